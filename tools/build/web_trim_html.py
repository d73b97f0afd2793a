#!/usr/bin/env python3
"""Trims the built page (velvet-limit.html) for the wire: drops the comment lines of its own
script and style and the indentation of every line, so the words that explain the page stay in
web/shell.html and cost the player nothing before the first frame. Only whole comment lines go
(// lines, and /* ... */ and <!-- ... --> comments that start a line and end one, over one
line or several), so no code or text is ever cut.
    tools/build/web_trim_html.py build-web/velvet-limit.html
"""
import re
import sys

BLOCKS = (('/*', '*/'), ('<!--', '-->'))


def trimmed(page):
    source = [line.strip() for line in page.split('\n')]
    lines = []
    i = 0
    while i < len(source):
        line = source[i]
        if line.startswith('//'):
            i += 1
            continue
        block = next(((start, end) for start, end in BLOCKS if line.startswith(start)), None)
        if block:
            # The comment's last line: it must end there, with nothing after it.
            j = i
            while j < len(source) and block[1] not in source[j]:
                j += 1
            if j < len(source) and source[j].endswith(block[1]) and \
                    source[j].count(block[1]) == 1:
                i = j + 1
                continue
        if line:
            lines.append(line)
        i += 1
    return '\n'.join(lines) + '\n'


def main():
    path = sys.argv[1]
    with open(path, encoding='utf-8') as page:
        text = page.read()
    with open(path, 'w', encoding='utf-8') as page:
        page.write(trimmed(text))


if __name__ == '__main__':
    main()
