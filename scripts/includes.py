"""The include lines of src/, found as the compiler finds them, for the checks of the layers.

An include is looked up from the including file's folder first, then from src/; one that leads to no file of src/ (a
system header, a generated message) is left out.
"""

import os
import re

INCLUDE = re.compile(r'^\s*#\s*include\s*["<]([^">]+)[">]')


def source_files(src):
    """Every header and source below src, as paths from src."""
    files = set()
    for directory, _, names in os.walk(src):
        for name in names:
            if name.endswith(('.h', '.cpp')):
                files.add(os.path.relpath(os.path.join(directory, name), src))
    return files


def includes(src, files):
    """(file, line number, header) for each include of a file of src, in the order of the files and their lines. The
    checks that run in one interpreter share one read of the sources."""
    key = (src, frozenset(files))
    if key not in _read:
        _read[key] = tuple(_includes(src, files))
    return _read[key]


_read = {}


def _includes(src, files):
    for f in sorted(files):
        with open(os.path.join(src, f), errors='replace') as text:
            for number, line in enumerate(text, 1):
                found = INCLUDE.match(line)
                if not found:
                    continue
                header = os.path.normpath(os.path.join(os.path.dirname(f), found.group(1)))
                if header not in files:
                    header = os.path.normpath(found.group(1))
                if header in files:
                    yield f, number, header


def strongly_connected(edges):
    """Tarjan's components of a graph given as {node: iterable of nodes}, without recursion."""
    index, low, on_stack, stack, components = {}, {}, set(), [], []
    for root in sorted(edges):
        if root in index:
            continue
        index[root] = low[root] = len(index)
        stack.append(root)
        on_stack.add(root)
        work = [(root, iter(sorted(edges[root])))]
        while work:
            node, targets = work[-1]
            for target in targets:
                if target not in index:
                    index[target] = low[target] = len(index)
                    stack.append(target)
                    on_stack.add(target)
                    work.append((target, iter(sorted(edges[target]))))
                    break
                if target in on_stack:
                    low[node] = min(low[node], index[target])
            else:
                work.pop()
                if work:
                    low[work[-1][0]] = min(low[work[-1][0]], low[node])
                if low[node] == index[node]:
                    component = set()
                    while True:
                        member = stack.pop()
                        on_stack.discard(member)
                        component.add(member)
                        if member == node:
                            break
                    components.append(component)
    return components
