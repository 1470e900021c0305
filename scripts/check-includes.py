#!/usr/bin/env python3
"""Fails when a source file includes one from a layer above its own.

Every #include "..." names a path from the repository root. Each folder
belongs to a layer; a file may include from its own layer and the layers its
row allows, nothing else. docs/architecture.md draws the same table.
"""
import os
import re
import sys

# Folder prefix -> the folders its files may include from (besides its own).
# The longest matching prefix decides, so a room can be stricter than its layer.
ALLOWED = {
    'ground': [],
    'platform': ['ground'],
    'level': ['ground', 'platform'],
    # The level model and file format stay plain: the drawing is above them.
    'level/model': ['ground', 'level/tiles'],
    'level/pmg': ['ground', 'level/tiles', 'level/model'],
    'level/groups': ['ground', 'level/tiles', 'level/model', 'level/pmg'],
    'level/tiles': ['ground', 'platform'],
    'level/drawing': ['ground', 'platform', 'level'],
    'audio': ['ground', 'platform'],
    'simulation': ['ground', 'platform', 'level', 'audio'],
    'screens': ['ground', 'platform', 'level', 'audio', 'simulation'],
    # The toolkit serves every screen and knows none of them.
    'screens/gui': ['ground', 'platform', 'level', 'audio'],
    # The editor's model is plain C++ that tests drive without a window.
    'screens/cset/model': ['ground', 'level'],
    'program': ['ground', 'platform', 'level', 'audio', 'simulation', 'screens'],
    'tools/coopla-tool': ['ground', 'platform', 'level', 'audio', 'simulation', 'tools/assetgen/lib'],
    'tools/assetgen': ['ground', 'platform', 'level'],
    'benchmarks': ['ground', 'platform', 'level', 'audio', 'simulation', 'tests/support', 'tests/simulation'],
}
SOURCE_ENDINGS = ('.cpp', '.h', '.cpp.in')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def room_of(path):
    best = None
    for prefix in ALLOWED:
        if path == prefix or path.startswith(prefix + '/'):
            if best is None or len(prefix) > len(best):
                best = prefix
    return best


def allowed(source, target):
    own = room_of(source)
    if own is None:
        return True  # tests and others: not part of a layer
    # The own room, and anything below it, is always fine.
    if target.startswith(own + '/'):
        return True
    return any(target == p or target.startswith(p + '/') for p in ALLOWED[own])


def main(root):
    failures = []
    for folder, _, names in os.walk(root):
        rel_folder = os.path.relpath(folder, root)
        if rel_folder.split(os.sep)[0] in ('build', '.git') or rel_folder.startswith('build'):
            continue
        for name in names:
            if not name.endswith(SOURCE_ENDINGS):
                continue
            path = os.path.normpath(os.path.join(rel_folder, name))
            with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m or room_of(path) is None:
                        continue
                    if not os.path.exists(os.path.join(root, m.group(1))):
                        failures.append(f'{path}:{number}: includes "{m.group(1)}", '
                                        'which is not a path from the repository root')
                    elif not allowed(path, m.group(1)):
                        failures.append(f'{path}:{number}: includes "{m.group(1)}", '
                                        f'which is above the layer of {room_of(path)}/')
    for failure in failures:
        print(failure)
    if failures:
        print(f'{len(failures)} include(s) against the direction of the layers '
              '(see docs/architecture.md)')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else '.'))
