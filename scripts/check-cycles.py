#!/usr/bin/env python3
"""Fails when an include cycle spans two folders of src/, each feature folder counted as a folder of its own.

A header and its source are one unit, as they are one piece of code. Within a folder, units may include each other in
a cycle; across folders the includes go one way, so that a feature is built, read and changed in its own folder. A
folder asks one below it through that folder's public header and tells one above it by an event (see
docs/architecture.md; check-features.py holds the feature folders to their layers). An include is found as the
compiler finds it: from the including file's folder, then from src/.

usage: check-cycles.py [ROOT]   (the checkout by default; the tests point it at a small tree of their own)
"""

import os
import sys

from includes import includes, source_files, strongly_connected


def folder_of(unit):
    parts = unit.split('/')
    return '/'.join(parts[:2]) if parts[0] == 'features' and len(parts) > 2 else parts[0]


def include_graph(src):
    files = source_files(src)
    edges = {os.path.splitext(f)[0]: {} for f in files}
    for f, number, header in includes(src, files):
        unit, target = os.path.splitext(f)[0], os.path.splitext(header)[0]
        if target != unit:
            edges[unit].setdefault(target, f'src/{f}:{number}')
    return edges


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
    edges = include_graph(os.path.join(root, 'src'))
    status = 0
    for component in strongly_connected(edges):
        folders = sorted({folder_of(unit) for unit in component})
        if len(folders) < 2:
            continue
        status = 1
        crossing = sorted(
            where for unit in component for target, where in edges[unit].items()
            if target in component and folder_of(target) != folder_of(unit))
        print(f'src/{" and src/".join(folders)} include each other in a cycle of {len(component)} units, through:',
              file=sys.stderr)
        for where in crossing:
            print(f'  {where}', file=sys.stderr)
        print('Break it where a folder reaches up: tell the folder above by an event that it hears '
              '(see docs/architecture.md).', file=sys.stderr)
    return status


if __name__ == '__main__':
    sys.exit(main())
