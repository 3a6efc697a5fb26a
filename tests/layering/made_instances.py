#!/usr/bin/env python3
"""Process-wide instances are made in the composition root (src/app/, the *Instances.cpp files), and the
platform layer's own in src/platform/: a room above the platform makes none (`sharedInstance<`) and opens
no settings store of its own (`UserDefaults::standard()`); it is handed what it uses. Each such call
elsewhere fails, and a `shared()` there that makes its own instance fails with its own word: its definition
belongs in src/app/, with what it uses handed to the constructor.
Usage: made_instances.py SRC_DIR"""
import os
import re
import sys

from report import report
from shared_calls import DEFINITION

MAKES = re.compile(r'\bsharedInstance<|\bUserDefaults::standard\(\)')


def scan(src):
    """The calls that make an instance or open the standard store, per file, and the shared() definitions
    that make their own instance (path, line, type)."""
    counts, making = {}, []
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.relpath(os.path.join(root, name), src)
            if path.startswith(('app/', 'platform/')):
                continue
            lines = [line.split('//', 1)[0] for line in open(os.path.join(root, name), encoding='utf-8')]
            n = sum(len(MAKES.findall(line)) for line in lines)
            if n:
                counts[path] = n
            for number, line in enumerate(lines, 1):
                definition = DEFINITION.match(line)
                if not definition:
                    continue
                # The body, to the closing brace at the start of a line.
                body = []
                for rest in lines[number:]:
                    if rest.startswith('}'):
                        break
                    body.append(rest)
                if any('sharedInstance<' in rest for rest in body):
                    making.append((path, number, definition.group(1)))
    return counts, making


def main():
    counts, making = scan(sys.argv[1])
    problems = [f'{path}:{number}: {name}::shared() makes its own instance: define it in src/app/ with what '
                'it uses handed to the constructor' for path, number, name in making]
    problems += [f'{path}: makes an instance or opens the standard settings store {n} times: hand it in from '
                 'src/app/' for path, n in sorted(counts.items())]
    return report(problems, f'{len(counts)} files make instances outside src/app/ and src/platform/')


if __name__ == '__main__':
    sys.exit(main())
