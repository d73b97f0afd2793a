#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Rooms small enough to read: no source file under src/ longer than 400 lines, and no function
longer than 60 (from the line of its opening brace to the line of its closing one).

Generated data (the fast evaluator's tables) and the opponents' long analyses, which are kept as
the game has always played them, are named below with their reason.

usage: code_size_check.py [SRC]   (default: the src/ folder beside tools/)
Prints each file or function over its limit and exits 1 if there is any.
"""
import os
import re
import sys

FILE_LIMIT = 400
FUNCTION_LIMIT = 60

# Over the limits on purpose, each with its reason.
LONG_FILES = {
    # Data, not code: written by tools/dev/make_eval_tables.cpp, compared by a test.
    'eval/fast_eval_tables.cpp',
}
LONG_FUNCTIONS = {
    # The opponents' analysis before the flop, step by step as the game has always played it
    # (its draws and log lines in that order are what the seeded games' fixtures hold).
    'ai/hole.cpp:judge_hole',
}

OPENERS = re.compile(r'^\s*(namespace\b|extern\s+"C"|(struct|class|union|enum)\b[^;(]*$)')


def strip(line):
    """The line without its comment, strings and character literals."""
    line = re.sub(r'"(\\.|[^"\\])*"', '""', line)
    line = re.sub(r"'(\\.|[^'\\])*'", "''", line)
    return line.split('//', 1)[0]


def functions(lines):
    """(name, first line, length) of every brace block that is a function body: one whose
    opening line (or the lines before it) reads as a declaration with a parameter list, outside
    any other function."""
    found = []
    stack = []  # per open brace: 'scope' (namespace, class, ...) or the function's name
    header = ''  # the text since the last ; { or }
    for number, raw in enumerate(lines, 1):
        code = strip(raw)
        if code.lstrip().startswith('#'):
            continue
        for char in code:
            if char == '{':
                inside_function = any(kind[0] == 'function' for kind in stack)
                text = ' '.join(header.split())
                if inside_function:
                    stack.append(('block', 0, ''))
                elif OPENERS.match(text) or text.endswith('=') or not text or '(' not in text:
                    stack.append(('scope', 0, ''))
                else:
                    name = re.findall(r'([~\w:]+)\s*\(', text)
                    stack.append(('function', number, name[0] if name else text[:40]))
                header = ''
            elif char == '}':
                if stack:
                    kind, start, name = stack.pop()
                    if kind == 'function':
                        found.append((name, start, number - start + 1))
                header = ''
            elif char == ';':
                header = ''
            else:
                header += char
        header += ' '
    return found


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', '..', 'src')
    faults = []
    for folder, _, names in sorted(os.walk(src)):
        for name in sorted(names):
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, src)
            lines = open(path, encoding='utf-8', errors='replace').read().split('\n')
            if lines and lines[-1] == '':
                lines.pop()
            if len(lines) > FILE_LIMIT and rel not in LONG_FILES:
                faults.append(f'{rel}: {len(lines)} lines (at most {FILE_LIMIT})')
            for function, start, length in functions(lines):
                if length > FUNCTION_LIMIT and f'{rel}:{function}' not in LONG_FUNCTIONS:
                    faults.append(f'{rel}:{start}: {function}, {length} lines '
                                  f'(at most {FUNCTION_LIMIT})')
    for fault in faults:
        print(fault)
    if faults:
        print(f'{len(faults)} over the limits')
        return 1
    print(f'every file in {os.path.normpath(src)} within {FILE_LIMIT} lines, '
          f'every function within {FUNCTION_LIMIT}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
