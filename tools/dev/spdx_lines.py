#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the licence's SPDX line at the top of every source file git knows that lacks it (after a
script's #! line): the code, the build files, the tests and the tools. Run from anywhere; files
that have it are left alone, so running it again after new files came only touches those.

  tools/dev/spdx_lines.py [--check]    --check: only list the files without it (status 1 if any)
"""

import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TAG = "SPDX-License-Identifier: GPL-3.0-or-later"
SLASHES = (".cpp", ".h", ".js", ".mjs", ".h.in")
HASHES = (".py", ".sh", ".cmake")
HASH_FILES = ("CMakeLists.txt", ".ci/run", "packaging/velvet-limit.in")
LEFT_OUT = ("data/", "tests/fixtures/", "docs/")


def comment_for(path):
    if path.startswith(LEFT_OUT):
        return None
    if path.endswith(SLASHES):
        return "// " + TAG
    if path.endswith(HASHES) or path in HASH_FILES:
        return "# " + TAG
    return None


def main():
    check = "--check" in sys.argv[1:]
    files = subprocess.run(["git", "ls-files"], cwd=ROOT, capture_output=True, text=True,
                           check=True).stdout.split("\n")
    missing = []
    for path in files:
        line = comment_for(path)
        full = os.path.join(ROOT, path)
        if not line or not os.path.isfile(full):
            continue
        with open(full, encoding="utf-8") as source:
            text = source.read()
        if TAG in "\n".join(text.split("\n")[:3]):
            continue
        missing.append(path)
        if check:
            continue
        if text.startswith("#!"):
            first, rest = text.split("\n", 1)
            text = first + "\n" + line + "\n" + rest
        else:
            text = line + "\n" + text
        with open(full, "w", encoding="utf-8") as source:
            source.write(text)
    for path in missing:
        print(path)
    return 1 if check and missing else 0


if __name__ == "__main__":
    sys.exit(main())
