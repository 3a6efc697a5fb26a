#!/usr/bin/env python3
"""Every process-wide instance is handed to the instance owner (platform/SharedInstance.h), which destroys
them in reverse order as the program ends: none is made with new into a static pointer, which would live
on, never destroyed. An instance the application object owns (made with it as the parent) is its own.
Usage: owned_instances.py SRC_DIR"""
import os
import re
import sys

from report import report

# "static T* name = new ..." or "static T* name = [] { ... }();", on one line or the next.
STATIC_POINTER = re.compile(r'\bstatic\s+(?:const\s+)?(?:auto|[\w:<>]+)\s*\*\s*(?:const\s+)?\w+\s*=\s*(new\b|\[|$)')
APPLICATION_PARENT = re.compile(r'QCoreApplication::instance\(\)\)|\bqApp\)')


def main():
    src = sys.argv[1]
    problems = []
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.join(root, name)
            if os.path.relpath(path, src) == os.path.join('platform', 'SharedInstance.h'):
                continue  # the owner's own static
            lines = open(path, encoding='utf-8').read().splitlines()
            for number, line in enumerate(lines, 1):
                match = STATIC_POINTER.search(line.split('//', 1)[0])
                if not match:
                    continue
                made = line if match.group(1) else line + (lines[number] if number < len(lines) else '')
                if match.group(1) != '[' and 'new ' not in made:
                    continue
                # The statement, to its end: the application object as the parent of what it makes.
                end = number - 1
                while end + 1 < len(lines) and not lines[end].rstrip().endswith(';'):
                    end += 1
                statement = ' '.join(lines[number - 1:end + 1])
                if APPLICATION_PARENT.search(statement):
                    continue
                problems.append(f'{os.path.relpath(path, src)}:{number}: a static pointer to an instance '
                                'never destroyed: make it through sharedInstance')
    return report(problems)


if __name__ == '__main__':
    sys.exit(main())
