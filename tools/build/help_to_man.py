#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the manual page from the help that --help prints (packaging/help.txt), so the two never
part: the page's template holds the prose, and each line "@HELP <section>@" in it becomes that
section of the help (its entries as .TP paragraphs); "@VERSION@" becomes the version.

  help_to_man.py HELP TEMPLATE VERSION OUTPUT

The help's layout: a section starts with an unindented line ending in ":" ("Options:"); an entry
is a line indented by two blanks, its term, two blanks or more, and the start of its text; a term
too long for that stands alone and the text follows; continuation lines are indented further.
"""

import re
import sys


def roff(text):
    """Plain text as roff: backslashes and minus signs escaped, no line that starts a request."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text.startswith((".", "'")) else text


def read_sections(path):
    sections = {}
    current = None
    with open(path, encoding="utf-8") as help_file:
        for line in help_file.read().splitlines():
            if line and not line.startswith(" ") and line.endswith(":"):
                current = line[:-1]
                sections[current] = []
            elif current is not None and line.startswith("  ") and not line.startswith("   "):
                # The term is the shortest run up to two blanks (so a term of one letter is
                # not taken with its text), or the whole line when it stands alone.
                match = re.match(r"  (\S(?:.*?\S)??)(?: {2,}(.*))?$", line)
                sections[current].append([match.group(1), match.group(2) or ""])
            elif current is not None and line.strip():
                entry = sections[current][-1]
                entry[1] = (entry[1] + " " + line.strip()).strip()
    return sections


def term(section, words):
    """The entry's term as roff: options bold with their arguments in italics, files in italics,
    keys and statuses bold."""
    if section == "Files":
        return ".I " + roff(words)
    if section == "Options":
        parts = words.split(" ", 1)
        if len(parts) == 1:
            return ".B " + roff(parts[0])
        return '.BI %s " %s"' % (roff(parts[0]), roff(parts[1]))
    return ".B " + roff(words)


def section_text(section, entries):
    out = []
    for words, text in entries:
        out.append(".TP" if section == "Files" else ".TP 16")
        out.append(term(section, words))
        out.append(roff(text))
    return out


def main():
    help_path, template_path, version, output_path = sys.argv[1:5]
    sections = read_sections(help_path)
    out = []
    with open(template_path, encoding="utf-8") as template:
        for line in template.read().splitlines():
            match = re.match(r"@HELP (.+)@$", line)
            if match:
                if match.group(1) not in sections:
                    sys.exit("help_to_man: the help has no section %r" % match.group(1))
                out.extend(section_text(match.group(1), sections[match.group(1)]))
            else:
                out.append(line.replace("@VERSION@", version))
    with open(output_path, "w", encoding="utf-8") as page:
        page.write("\n".join(out) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
