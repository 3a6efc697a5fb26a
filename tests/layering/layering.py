#!/usr/bin/env python3
"""The rule of the house (docs/LAYERING.md), checked on the includes of src/.

Rooms, from the bottom: platform < common < net < settings < notch < the feature areas < settings/ui/pages < app.
- src/notch/ and src/settings/ (outside ui/pages) include no feature area;
- nothing outside src/app/ includes src/app/;
- no circle between rooms (each room of markets counts apart towards the others);
- inside markets, a room includes only the rooms below it: data < alerts < stocks < crypto < converter <
  pages (the area's own headers at its top, src/markets/*.h, stand just over data);
- common/ includes only platform/ and itself; net/ only platform/, common/ and itself;
- the includes still listed in known_debt.txt are the notch's remaining ties to features; the list only
  shrinks: a new tie fails, and so does a listed one that is gone (remove its line);
- an include from one feature area into another is listed in feature_ties.txt, which only shrinks the same way;
- src/notch/ and src/settings/ (outside ui/pages) name no feature type either: a forward declaration there
  (`class X;`, `struct X;`) of a class a feature area defines fails, unless known_debt.txt lists it as
  "file: class X";
- no file uses Qt's animation classes: motion runs on a FrameTween (or the notch's animator) on the
  injected clock and scheduler.
Usage: layering.py SRC_DIR [DEBT_FILE]"""
import os
import re
import sys

from report import report

FEATURES = {'markets', 'music', 'clipboard', 'calendar', 'audio', 'power', 'colorpicker', 'tray', 'support',
            'onboarding', 'lockscreen', 'activities', 'switcher', 'share', 'remote'}
# What the lowest rooms may include besides themselves.
BELOW = {'common': {'platform'}, 'net': {'platform', 'common'}}
# The rooms of markets from the bottom; 'markets' is the area's own headers at its top, just over data.
MARKETS_ORDER = {'markets/data': 0, 'markets': 1, 'markets/alerts': 2, 'markets/stocks': 3, 'markets/crypto': 4,
                 'markets/converter': 5, 'markets/pages': 6}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
QT_ANIMATION = re.compile(r'\bQ(?:Abstract|Variant|Property|Sequential|Parallel|Pause)Animation(?:Group)?\b')
FORWARD = re.compile(r'^\s*(class|struct)\s+(\w+)\s*;', re.M)
# A class defined in a header: `class X {`, `class X : public Y {`, `struct LUMRIK_EXPORT X final {` (the
# name is the last word before the body or the base list).
DEFINITION = re.compile(r'^(?:template\s*<[^;{]*>\s*)?(?:class|struct)\s+(?:\w+\s+)*?(\w+)(?:\s+final)?\s*'
                        r'(?:\{|:[^:;][^;]*?\{)', re.M)


def room_of(path):
    """The room of a file or include path relative to src/: the area, each room of markets apart
    (markets/*.h, at the area's top, are the markets room's own), and settings/ui/pages apart from settings."""
    parts = path.split('/')
    if path.startswith('settings/ui/pages/'):
        return 'settings/ui/pages'
    if parts[0] == 'markets' and len(parts) > 2:
        return 'markets/' + parts[1]
    return parts[0] if len(parts) > 1 else None


def area_of(room):
    return room.split('/')[0]


def read_list(path):
    entries = set()
    if os.path.exists(path):
        for line in open(path, encoding='utf-8'):
            line = line.split('#', 1)[0].strip()
            if line:
                entries.add(line)
    return entries


def feature_types(src):
    """The classes the feature areas define in their headers: name -> the first header found."""
    types = {}
    for root, _, files in os.walk(src):
        for name in sorted(files):
            path = os.path.relpath(os.path.join(root, name), src)
            room = room_of(path)
            if not name.endswith('.h') or room is None or area_of(room) not in FEATURES:
                continue
            for found in DEFINITION.findall(open(os.path.join(root, name), encoding='utf-8').read()):
                types.setdefault(found, path)
    return types


def host_forward_declarations(src, debt, seen_debt):
    """Forward declarations in the notch and settings rooms of a class a feature area defines."""
    types = feature_types(src)
    problems = []
    for root, _, files in os.walk(src):
        for name in sorted(files):
            path = os.path.relpath(os.path.join(root, name), src)
            if not name.endswith(('.h', '.cpp')) or room_of(path) not in ('notch', 'settings'):
                continue
            for kind, declared in FORWARD.findall(open(os.path.join(root, name), encoding='utf-8').read()):
                if declared not in types:
                    continue
                entry = f'{path}: class {declared}'
                if entry in debt:
                    seen_debt.add(entry)
                    continue
                problems.append(f'{path}: {kind} {declared}; names a type of the feature area '
                                f'{area_of(room_of(types[declared]))} ({types[declared]}): hand it through a slot '
                                'the area fills')
    return problems


def main():
    src = sys.argv[1]
    debt_file = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), 'known_debt.txt')
    debt = read_list(debt_file)
    ties_file = os.path.join(os.path.dirname(__file__), 'feature_ties.txt')
    ties = read_list(ties_file)
    problems = []
    seen_debt = set()
    seen_ties = set()
    edges = {}
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.relpath(os.path.join(root, name), src)
            room = room_of(path)
            if room is None:
                continue
            text = open(os.path.join(root, name), encoding='utf-8').read()
            animation = QT_ANIMATION.search(text)
            if animation:
                problems.append(f'{path}: uses {animation.group(0)} (motion runs on a FrameTween on the injected '
                                'clock and scheduler)')
            for target in INCLUDE.findall(text):
                target_room = room_of(target)
                if target_room is None or not os.path.exists(os.path.join(src, target)):
                    continue  # a system, generated or same-folder header
                entry = f'{path}: {target}'
                if entry in debt:
                    seen_debt.add(entry)
                    continue
                if room in ('notch', 'settings') and area_of(target_room) in FEATURES:
                    problems.append(f'{entry}: the {room} room includes the feature area {area_of(target_room)}')
                if area_of(room) in BELOW and area_of(target_room) not in BELOW[area_of(room)] | {area_of(room)}:
                    problems.append(f'{entry}: {area_of(room)}/ includes only ' +
                                    ', '.join(sorted(BELOW[area_of(room)])) + ' and itself')
                if area_of(room) in FEATURES and area_of(target_room) in FEATURES and \
                        area_of(room) != area_of(target_room):
                    if entry in ties:
                        seen_ties.add(entry)
                    else:
                        problems.append(f'{entry}: a new include of one feature area into another (shared '
                                        'vocabulary belongs below the features, a host\'s part in a registration)')
                if target_room == 'app' and room != 'app':
                    problems.append(f'{entry}: only src/app/ includes src/app/')
                if area_of(room) == 'markets' and area_of(target_room) == 'markets' and target_room != room:
                    if room not in MARKETS_ORDER or target_room not in MARKETS_ORDER:
                        problems.append(f'{entry}: a markets room not in the order of markets\' rooms')
                    elif MARKETS_ORDER[target_room] >= MARKETS_ORDER[room]:
                        problems.append(f'{entry}: {room} includes only the markets rooms below it (' +
                                        ' < '.join(r for r in MARKETS_ORDER if r != 'markets') + ')')
                if target_room != room:
                    edges.setdefault(room, {}).setdefault(target_room, entry)
    problems += host_forward_declarations(src, debt, seen_debt)
    for entry in sorted(debt - seen_debt):
        problems.append(f'{entry}: listed in known_debt.txt but gone: remove the line')
    for entry in sorted(ties - seen_ties):
        problems.append(f'{entry}: listed in feature_ties.txt but gone: remove the line')
    # Circles between rooms: a room that reaches itself through other rooms.
    def reach(start):
        stack, found = [(start, [start])], {}
        while stack:
            node, trail = stack.pop()
            for nxt in edges.get(node, {}):
                if nxt not in found:
                    found[nxt] = trail + [nxt]
                    stack.append((nxt, trail + [nxt]))
        return found
    reported = set()
    for room in sorted(edges):
        trail = reach(room).get(room)
        if trail and frozenset(trail) not in reported:
            reported.add(frozenset(trail))
            links = [edges[a][b] for a, b in zip(trail, trail[1:])]
            problems.append('circle ' + ' -> '.join(trail) + ' (' + '; '.join(links) + ')')
    return report(problems)


if __name__ == '__main__':
    sys.exit(main())
