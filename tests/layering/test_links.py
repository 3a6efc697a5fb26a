#!/usr/bin/env python3
"""The floor's rooms (platform, common, net) build into libraries of their own, and their test programs
link those alone: read from the build tree's link lines, lumrik_base and lumrik_base_views link no area
library, and lumrik_platform_tests, lumrik_common_tests and lumrik_net_tests link none either; their tests
include nothing of the areas above (support/ is the tests' own floor).
Usage: test_links.py BUILD_DIR TESTS_DIR"""
import os
import re
import sys

from report import report

FLOOR_ROOMS = ('platform', 'common', 'net')
FLOOR_TARGETS = ['src/liblumrik_base', 'src/liblumrik_base_views'] + \
    [f'tests/lumrik_{room}_tests' for room in FLOOR_ROOMS]
AREA_LIBRARY = re.compile(r'liblumrik_(?!base|test_support)\w+\.(so|a)\b')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/')


def link_lines(build_dir):
    """The LINK_LIBRARIES of each linked output of build.ninja, by output path."""
    lines, output = {}, None
    for line in open(os.path.join(build_dir, 'build.ninja'), encoding='utf-8'):
        if line.startswith('build '):
            output = line[len('build '):].split(':', 1)[0].split()[0]
        elif output and line.startswith('  LINK_LIBRARIES = '):
            lines[output] = line
    return lines


def main():
    build_dir, tests_dir = sys.argv[1], sys.argv[2]
    if not os.path.exists(os.path.join(build_dir, 'build.ninja')):
        print('not a Ninja build tree: the link lines are read from build.ninja')
        return 77
    lines = link_lines(build_dir)
    problems = []
    for target in FLOOR_TARGETS:
        found = [output for output in lines if output == target or output.startswith(target + '.')]
        if not found:
            problems.append(f'{target}: not in the build tree')
        for output in found:
            if match := AREA_LIBRARY.search(lines[output]):
                problems.append(f'{output} links {match.group(0)}: the floor links no area library')
    for room in FLOOR_ROOMS:
        for root, _, files in os.walk(os.path.join(tests_dir, room)):
            for name in sorted(files):
                path = os.path.join(root, name)
                for number, line in enumerate(open(path, encoding='utf-8'), 1):
                    match = INCLUDE.match(line)
                    if match and match.group(1) not in FLOOR_ROOMS + ('support',):
                        problems.append(f'{os.path.relpath(path, tests_dir)}:{number}: includes '
                                        f'{match.group(1)}/, an area above the floor: test it in its area')
    return report(problems)


if __name__ == '__main__':
    sys.exit(main())
