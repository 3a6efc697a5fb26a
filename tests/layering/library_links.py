#!/usr/bin/env python3
"""Each area's library stands only on the libraries it links: read from a build tree whose libraries are
shared, every function, object or class of the program that a library of src/ uses (its undefined dynamic
symbols in the lumrik namespace) is defined in that library's own links, followed down (DT_NEEDED). A feature
that called into the composition root, or into an area it is not declared over (lumrik_area in
src/CMakeLists.txt), fails here; statically the same would fail to link.
Usage: library_links.py BUILD_DIR"""
import os
import re
import subprocess
import sys

from report import report

NEEDED = re.compile(r'\(NEEDED\)\s+Shared library: \[(liblumrik_\w+\.so)\]')


def symbols(path, undefined):
    kind = '--undefined-only' if undefined else '--defined-only'
    out = subprocess.run(['nm', '-D', kind, path], capture_output=True, text=True, check=True).stdout
    return {line.split()[-1] for line in out.splitlines() if '6lumrik' in line}


def needed(path):
    out = subprocess.run(['readelf', '-d', path], capture_output=True, text=True, check=True).stdout
    return NEEDED.findall(out)


def demangled(symbol):
    return subprocess.run(['c++filt', symbol], capture_output=True, text=True).stdout.strip()


def main():
    folder = os.path.join(sys.argv[1], 'src')
    libraries = sorted(name for name in os.listdir(folder) if re.fullmatch(r'liblumrik_\w+\.so', name))
    if not libraries:
        print('no shared libraries in this tree (LUMRIK_SHARED_LIBS off): nothing to read')
        return 77
    defined = {name: symbols(os.path.join(folder, name), False) for name in libraries}
    problems = []
    for name in libraries:
        below, todo = set(), [name]
        while todo:
            library = todo.pop()
            if library not in below and library in defined:
                below.add(library)
                todo += needed(os.path.join(folder, library))
        reachable = set().union(*(defined[library] for library in below))
        for symbol in sorted(symbols(os.path.join(folder, name), True) - reachable):
            owners = [library for library in libraries if symbol in defined[library]]
            if owners:
                problems.append(f'{name} uses {demangled(symbol)}, defined in {", ".join(owners)}, '
                                f'which it does not link')
    return report(problems)


if __name__ == '__main__':
    sys.exit(main())
