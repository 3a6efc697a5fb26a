#!/usr/bin/env python3
"""Prints the tests the last ctest run of a build tree failed, each with the end of its output, so that the
last lines of a long log (all a CI page may keep) name what failed and how.
Usage: test_failures.py BUILD_DIR [LINES]   (LINES: how much of each test's output, default 25)"""
import os
import re
import sys

START = re.compile(r'^\d+/\d+ Testing: (.+)$')


def outputs(log_path):
    """Each test's output in the run's log, by name."""
    found, name, lines, inside = {}, None, [], False
    with open(log_path, encoding='utf-8', errors='replace') as log:
        for line in log:
            line = line.rstrip('\n')
            start = START.match(line)
            if start:
                name, lines, inside = start.group(1), [], False
            elif name and line == 'Output:':
                inside = None  # the dashes follow
            elif name and inside is None and line.startswith('-----'):
                inside = True
            elif name and inside and line == '<end of output>':
                found[name], inside = lines, False
            elif name and inside:
                lines.append(line)
    return found


def main():
    build = sys.argv[1]
    keep = int(sys.argv[2]) if len(sys.argv) > 2 else 25
    temporary = os.path.join(build, 'Testing', 'Temporary')
    failed_path = os.path.join(temporary, 'LastTestsFailed.log')
    if not os.path.exists(failed_path):
        print('no test failed')
        return 0
    failed = [line.strip().split(':', 1)[-1] for line in open(failed_path, encoding='utf-8') if line.strip()]
    if not failed:
        print('no test failed')
        return 0
    log_path = os.path.join(temporary, 'LastTest.log')
    found = outputs(log_path) if os.path.exists(log_path) else {}
    print(f'{len(failed)} failed: ' + ' '.join(failed))
    for name in failed:
        lines = found.get(name, ['(no output in the log)'])
        # A journey prints its own steps and its failure, then the program's log: the failure first, as the
        # log's end may be far past it.
        if '--- log' in lines:
            own = lines[:lines.index('--- log')]
            print(f'--- {name}, its last steps:')
            for line in own[-12:]:
                print('    ' + line[:300])
        print(f'--- {name}, the end of its output:')
        for line in lines[-keep:]:
            print('    ' + line[:300])
    return 0


if __name__ == '__main__':
    sys.exit(main())
