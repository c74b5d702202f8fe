#!/usr/bin/env python3
"""Fails when the feature folders of src/features/ are not one-way, and prints how far they are from it.

The folders are in layers (feature-layers.txt, from the bottom up). A folder may include a folder of a layer below its
own, and of it only its public header: the header directly in that folder whose name is the folder's, in any case
(features/mail/Mail.h, features/fashioncollect/FashionCollect.h). Everything else in a folder is its own. A folder
that no other feature folder includes needs no layer: it stands above them all and may include any folder that a
layer names, so that a new feature on top changes neither list. So the check fails on
- two folders that include each other,
- an include of a folder that is not below the including one (above it, or beside it in its layer),
- an include of another folder's header that is not its public one, from anywhere in src/ (app too),
- a folder that no layer names and that another feature folder includes (it must take its place in a layer),
- a layer's folder that does not exist.
The includes that are still to be cut are listed in feature-cuts.txt. A listed one passes, one that is not listed fails,
and so does a listed one that is gone, so that the list only shrinks. Includes are found as the compiler finds them.

usage: check-features.py [ROOT]   (the checkout by default; the tests point it at a small tree of their own, whose
                                   scripts/ holds its own two lists)
"""

import os
import sys
from collections import defaultdict

from includes import includes, source_files, strongly_connected

LAYERS = 'scripts/feature-layers.txt'
CUTS = 'scripts/feature-cuts.txt'


def lines_of(path):
    """The lines of a list without their comments and blanks; none when there is no list."""
    if not os.path.exists(path):
        return []
    with open(path) as text:
        return [line.split('#')[0].strip() for line in text if line.split('#')[0].strip()]


def folder_of(path):
    """The feature folder of a path from src/, or None outside them (features/GameManagers.h is in none)."""
    parts = path.split('/')
    return parts[1] if parts[0] == 'features' and len(parts) > 2 else None


def is_public(header, folder):
    return os.path.dirname(header) == f'features/{folder}' and os.path.basename(header).lower() == f'{folder}.h'


def read_layers(root, folders, problems):
    """{folder: its layer, from 0 at the bottom}, noting in `problems` what the list gets wrong."""
    layer = {}
    for number, line in enumerate(lines_of(os.path.join(root, LAYERS))):
        for name in line.split():
            if name in layer:
                problems.append(f'{LAYERS} names features/{name} twice.')
            layer[name] = number
    for name in sorted(set(layer) - set(folders)):
        problems.append(f'{LAYERS} names features/{name}, which does not exist: take it out.')
    return layer


class Tree:
    """What the includes of a tree's src/ do to its feature folders."""

    def __init__(self, root, problems):
        src = os.path.join(root, 'src')
        top = os.path.join(src, 'features')
        self.folders = sorted(name for name in os.listdir(top)
                              if os.path.isdir(os.path.join(top, name))) if os.path.isdir(top) else []
        self.layer = read_layers(root, self.folders, problems)
        self.files = source_files(src)
        self.reaches = defaultdict(list)  # (from, to) -> ['src/file:line', ...]
        self.private = {}  # 'src/file header' -> 'src/file:line'
        for f, number, header in includes(src, self.files):
            into, source = folder_of(header), folder_of(f)
            if into is None or into == source:
                continue
            where = f'src/{f}:{number}'
            if source is not None:
                self.reaches[source, into].append(where)
            if not is_public(header, into):
                self.private.setdefault(f'src/{f} {header}', where)
        self.pairs = {f'{a} <-> {b}' for a, b in self.reaches if a < b and (b, a) in self.reaches}
        # A folder that no layer names is above every layer, so none may include it; it may include any listed one.
        self.top = max(self.layer.values(), default=-1) + 1
        self.unlisted = {(a, b): where for (a, b), where in self.reaches.items() if b not in self.layer}
        self.against = {f'{a} -> {b}' for a, b in self.reaches
                        if (a, b) not in self.unlisted and (b, a) not in self.reaches
                        and self.layer[b] >= self.layer.get(a, self.top)}

    def found(self):
        """Every violation, as a line of the list of cuts would name it."""
        return self.pairs | self.against | set(self.private)

    def against_count(self):
        """The folder-to-folder includes against the layers, besides the pairs, those of an unlisted folder too."""
        return len(self.against) + sum((b, a) not in self.reaches for a, b in self.unlisted)

    def largest_cycle(self):
        """The number of folders in the largest cycle of folders; 1 when there is none."""
        edges = {name: set() for name in self.folders}
        for a, b in self.reaches:
            edges.setdefault(a, set()).add(b)
            edges.setdefault(b, set())
        return max((len(component) for component in strongly_connected(edges)), default=0)

    def public_header(self, folder):
        return next((f for f in sorted(self.files) if is_public(f, folder)), f'features/{folder}/<{folder}>.h')


def explain(tree, line):
    """What is wrong with a violation that the list does not name, and what to do."""
    if '<->' in line:
        a, _, b = line.split()
        lower, higher = sorted((a, b), key=lambda name: tree.layer.get(name, tree.top))
        return (f'src/features/{a} and src/features/{b} include each other. The layers put {lower} below {higher}: '
                f'cut the includes of {higher} from {lower} ({", ".join(tree.reaches[lower, higher])}), telling '
                f'{higher} by an event that {lower} publishes, or letting {higher} register with {lower}.')
    if '->' in line:
        a, _, b = line.split()
        return (f'src/features/{a} includes src/features/{b}, which is not below it in {LAYERS}, through '
                f'{", ".join(tree.reaches[a, b])}. Tell that folder by an event instead, or move a folder to another '
                'layer if every include still goes down.')
    _, header = line.split()
    into = folder_of(header)
    return (f'{tree.private[line]} includes {header}, which is private to src/features/{into}: include its public '
            f'header, {tree.public_header(into)}, and declare there what is missing.')


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
    problems = []
    tree = Tree(root, problems)
    found = tree.found()

    listed = [' '.join(line.split()) for line in lines_of(os.path.join(root, CUTS))]
    for line in sorted(set(line for line in listed if listed.count(line) > 1)):
        problems.append(f'{CUTS} lists "{line}" twice.')
    problems += [explain(tree, line) for line in sorted(found - set(listed))]
    for (a, b), where in sorted(tree.unlisted.items()):
        problems.append(f'src/features/{b} is in no layer, which only a folder that no other feature folder includes '
                        f'may be, but src/features/{a} includes it ({", ".join(where)}): give {b} its place in '
                        f'{LAYERS} and docs/architecture.md, in the lowest layer above every folder that it includes.')
    for line in sorted(set(listed) - found):
        problems.append(f'{CUTS} lists "{line}", which is gone or no longer what the line says: take the line out, '
                        'so that it cannot come back unseen.')

    print(f'feature folders: {len(tree.folders)}; pairs that include each other: {len(tree.pairs)}; the largest '
          f'cycle of folders: {tree.largest_cycle()}; includes against the layers: {tree.against_count()} (folder to '
          f'folder, besides the pairs); includes of a header that is not public: {len(tree.private)}.')
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
