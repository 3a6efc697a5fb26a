#!/usr/bin/env python3
"""The floor's rooms (platform, common, net) build into libraries of their own, and their test programs
link those alone: read from the build tree's link lines, lumrik_base and lumrik_base_views link no area
library, and lumrik_platform_tests, lumrik_common_tests and lumrik_net_tests link none either; their tests
include nothing of the areas above (support/ is the tests' own floor).
The hosts' tests stand on the hosts alone likewise: what lumrik_settings_tests and lumrik_notch_tests compile
(the tests of tests/settings/ and tests/notch/ outside their registered/ folders, and the test headers they
include) includes no feature area; the tests that show the features as the program registers them are in
registered/, a program over the composition root.
Every other area's test program links its own area's libraries (and what they stand on) and no other area's
but those layering/test_reach.txt lists for it.
Usage: test_links.py BUILD_DIR TESTS_DIR"""
import os
import re
import sys

from report import report

FLOOR_ROOMS = ('platform', 'common', 'net')
FLOOR_TARGETS = ['src/liblumrik_base', 'src/liblumrik_base_views'] + \
    [f'tests/lumrik_{room}_tests' for room in FLOOR_ROOMS]
AREA_LIBRARY = re.compile(r'liblumrik_(?!base|test_support)\w+\.(so|a)\b')
INCLUDE = re.compile(r'^\s*#\s*include\s+"(([^"/]+)/[^"]*)"')
LIBRARY = re.compile(r'src/liblumrik_(\w+?)(?:_views)?\.(?:so|a)\b')
# The test folders whose area is not their name (tests/CMakeLists.txt names the same).
OWN = {'telemetry': ['support'], 'wayland': [], 'notch_registered': ['notch'], 'settings_registered': ['settings']}
# What each room's tests may include, besides the tests' own support/: the rooms below it and itself.
TEST_INCLUDES = {room: FLOOR_ROOMS for room in FLOOR_ROOMS}
TEST_INCLUDES['settings'] = FLOOR_ROOMS + ('settings',)
TEST_INCLUDES['notch'] = FLOOR_ROOMS + ('settings', 'notch')
# A host's tests over the composition root (their own program).
REGISTERED = 'registered'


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
    for room, allowed in TEST_INCLUDES.items():
        problems += include_problems(tests_dir, room, allowed)
    problems += reach_problems(lines, tests_dir)
    return report(problems)


def include_problems(tests_dir, room, allowed):
    """The includes of tests/ROOM's tests (outside registered/) and of the test headers they reach that name
    an area other than those allowed."""
    problems, seen = [], set()
    pending = []
    room_dir = os.path.join(tests_dir, room)
    for root, folders, files in os.walk(room_dir):
        folders[:] = sorted(folder for folder in folders
                            if not (root == room_dir and folder == REGISTERED))
        pending += [os.path.join(root, name) for name in sorted(files) if name.endswith('.cpp')]
    while pending:
        path = pending.pop(0)
        if path in seen:
            continue
        seen.add(path)
        for number, line in enumerate(open(path, encoding='utf-8'), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            header = os.path.join(tests_dir, match.group(1))
            # support/ is the tests' own where the header is theirs (src/support/ is the support form's area).
            tests_own = match.group(2) == 'support' and os.path.isfile(header)
            if match.group(2) not in allowed and not tests_own:
                problems.append(f'{os.path.relpath(path, tests_dir)}:{number}: includes {match.group(2)}/, '
                                f'an area above {room}: test it in its area'
                                + (f' or in tests/{room}/{REGISTERED}/' if room not in FLOOR_ROOMS else ''))
            elif os.path.isfile(header):
                pending.append(header)
    return problems


def read_reach(tests_dir):
    """layering/test_reach.txt: test area -> the areas its program links besides its own."""
    reach = {}
    for line in open(os.path.join(tests_dir, 'layering', 'test_reach.txt'), encoding='utf-8'):
        line = line.split('#', 1)[0].strip()
        if line:
            area, over = line.split(':', 1)
            reach[area.strip()] = over.split()
    return reach


def areas_linked(line):
    return set(LIBRARY.findall(line)) - {'base', 'test_support'}


def reach_problems(lines, tests_dir):
    reach = read_reach(tests_dir)
    problems = []
    for output, line in sorted(lines.items()):
        match = re.fullmatch(r'tests/lumrik_(\w+)_tests', output)
        if not match or match.group(1) in FLOOR_ROOMS:
            continue
        area = match.group(1)
        over = reach.get(area, [])
        if 'app' in over:
            continue
        allowed = set()
        for named in OWN.get(area, [area]) + over:
            allowed.add(named)
            for library in (f'src/liblumrik_{named}_views', f'src/liblumrik_{named}'):
                for built, built_line in lines.items():
                    if built.startswith(library + '.'):
                        allowed |= areas_linked(built_line)
        for extra in sorted(areas_linked(line) - allowed):
            problems.append(f'{output} links the {extra} area\'s libraries: a test program links its own area '
                            f'and what layering/test_reach.txt lists for it')
    return problems


if __name__ == '__main__':
    sys.exit(main())
