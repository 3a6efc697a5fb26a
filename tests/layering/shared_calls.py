#!/usr/bin/env python3
"""Process-wide instances are reached only from the composition root (src/app/): a service gets what it
uses through its constructor. The files of src/ outside src/app/ that still call a `shared()` are listed in
shared_calls.txt with their number of calls; the list only shrinks: a file calling more than it lists, or
an unlisted file calling one, fails, and so does a line that now counts too many (lower or remove it).
Usage: shared_calls.py SRC_DIR [--write]   (--write rewrites the counts of the list from the tree, keeping
its comments; only for lowering them)"""
import os
import re
import sys

from report import report

# A qualified name counts too (log::LogRing::shared(), Outer::Inner::shared()): once per call.
CALL = re.compile(r'(?<![\w:])((?:\w+::)*\w+)::shared\(\)')
# "Type& Type::shared()" at the start of a line: the definition, not a call.
DEFINITION = re.compile(r'^\S.*\b(\w+)::shared\(\)\s*(\{.*)?$')


def count_calls(src):
    counts = {}
    for root, _, files in os.walk(src):
        for name in files:
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.relpath(os.path.join(root, name), src)
            if path.startswith('app/'):
                continue
            n = 0
            for line in open(os.path.join(root, name), encoding='utf-8'):
                stripped = line.split('//', 1)[0]
                if DEFINITION.match(stripped):
                    continue
                n += len(CALL.findall(stripped))
            if n:
                counts[path] = n
    return counts


def read_list(list_file):
    """The counts a list allows ({path: number}) and its lines; none when there is no list."""
    listed, lines = {}, []
    if os.path.exists(list_file):
        lines = open(list_file, encoding='utf-8').read().splitlines()
        for line in lines:
            body = line.split('#', 1)[0].strip()
            if body:
                path, _, number = body.rpartition(':')
                listed[path.strip()] = int(number)
    return listed, lines


def compare(counts, listed, what, remedy):
    """The problems of a count against the list: a file over its line or unlisted, a line above its count."""
    problems = []
    for path, n in sorted(counts.items()):
        if path not in listed:
            problems.append(f'{path}: {what} {n} times, none listed: {remedy}')
        elif n > listed[path]:
            problems.append(f'{path}: {what} {n} times, {listed[path]} listed: {remedy}')
    for path, n in sorted(listed.items()):
        if counts.get(path, 0) < n:
            problems.append(f'{path}: listed with {n}, {counts.get(path, 0)} left: lower the line')
    return problems


def main():
    src = sys.argv[1]
    list_file = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'shared_calls.txt')
    listed, lines = read_list(list_file)
    counts = count_calls(src)
    if '--write' in sys.argv:
        out = []
        for line in lines:
            body = line.split('#', 1)[0].strip()
            if not body:
                out.append(line)
                continue
            path = body.rpartition(':')[0].strip()
            reason = line[line.index('#'):] if '#' in line else ''
            if counts.get(path):
                out.append(f'{path}: {min(counts[path], listed[path])}' + (f'  {reason}' if reason else ''))
        open(list_file, 'w', encoding='utf-8').write('\n'.join(out) + '\n')
        return 0
    problems = compare(counts, listed, 'calls shared()', 'take it through the constructor')
    return report(problems, f'{len(counts)} files, {sum(counts.values())} calls outside src/app/ '
                            f'({sum(listed.values())} allowed)')


if __name__ == '__main__':
    sys.exit(main())
