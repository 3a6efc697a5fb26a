#!/usr/bin/env python3
"""Process-wide instances are made in the composition root (src/app/, the *Instances.cpp files), and the
platform layer's own in src/platform/: a room above the platform makes none (`sharedInstance<`) and opens
no settings store of its own (`UserDefaults::standard()`); it is handed what it uses. The files elsewhere
that still do are listed in made_instances.txt with their number of such calls; the list only shrinks: a
file calling more than it lists, or an unlisted file calling one, fails, and so does a line that now counts
too many (lower or remove it). A `shared()` outside src/app/ and src/platform/ that makes its own instance
fails with its own word: its definition belongs in src/app/.
Usage: made_instances.py SRC_DIR"""
import os
import re
import sys

from report import report
from shared_calls import DEFINITION, compare, read_list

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
    src = sys.argv[1]
    listed, _ = read_list(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'made_instances.txt'))
    counts, making = scan(src)
    problems = [f'{path}:{number}: {name}::shared() makes its own instance: define it in src/app/ with what '
                'it uses handed to the constructor' for path, number, name in making if path not in listed]
    problems += compare(counts, listed, 'makes an instance or opens the standard settings store',
                        'hand it in from src/app/')
    return report(problems, f'{len(counts)} files, {sum(counts.values())} calls outside src/app/ and '
                            f'src/platform/ ({sum(listed.values())} allowed)')


if __name__ == '__main__':
    sys.exit(main())
