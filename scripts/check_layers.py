#!/usr/bin/env python3
"""Fails when a source includes a header of a layer it may not use.

Each layer is a folder of the repository; the table says which other layers its files may
include. Arrows point down only: the program uses the runtime, the runtime knows no program, and
only the Qt presenter includes Qt. The build runs this check (target check_layers), so a
wrong-way include stops the build as a missing library would.
"""
import os
import re
import sys

# The layers, each with the folders it is made of. A folder belongs to the layer that names the
# longest folder holding it.
FOLDERS = {
    "runtime/core": ["runtime/core"],
    "runtime/media": ["runtime/media"],
    "runtime/db": ["runtime/db"],
    "runtime/plugin_host": ["runtime/plugin_host"],
    # The presenter seam and the built-in headless presenter belong to the user interface.
    "runtime/ui": ["runtime/ui", "runtime/present", "runtime/present/headless"],
    "runtime/present/qt": ["runtime/present/qt"],
    "runtime/testing": ["runtime/testing"],
    "game": ["game"],
    "game_state": ["game_state"],
    "resources": ["resources"],
    "window_kit": ["window_kit"],
    "game_window": ["game_window"],
    "windows": ["windows"],
    "app": ["app"],
    "plugin": ["plugin"],
}

RUNTIME = ["runtime/core", "runtime/media", "runtime/db", "runtime/plugin_host", "runtime/ui"]

# layer: the layers (or single headers) its files may include, besides its own.
MAY_INCLUDE = {
    "runtime/core": [],
    "runtime/media": ["runtime/core"],
    "runtime/db": ["runtime/core"],
    "runtime/plugin_host": ["runtime/core"],
    "runtime/ui": ["runtime/core", "runtime/media"],
    "runtime/present/qt": ["runtime/core", "runtime/media", "runtime/ui"],
    "runtime/testing": ["runtime/core", "runtime/media", "runtime/db", "runtime/ui"],
    "game": [],
    "game_state": ["runtime/core", "runtime/db", "runtime/ui"],
    "resources": ["runtime/core", "runtime/media"],
    "window_kit": ["runtime/core", "runtime/media", "runtime/ui"],
    "game_window": ["game", "game_state", "resources", "window_kit",
                    "runtime/core", "runtime/media", "runtime/ui"],
    "windows": ["game_window", "game_state", "resources", "window_kit",
                "runtime/core", "runtime/media", "runtime/db", "runtime/ui"],
    "app": ["game_window", "windows", "game_state", "resources", "window_kit"] + RUNTIME,
    # The plug-in knows nothing of ours but the boundary it is loaded through.
    "plugin": ["runtime/plugin_host/PluginAbi.h"],
}
# Only the desktop presenter includes the toolkit.
QT_LAYERS = {"runtime/present/qt"}

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)


def layer_of(path):
    """The layer of `path` (relative to the repository), or None outside every layer."""
    best, longest = None, -1
    for layer, folders in FOLDERS.items():
        for folder in folders:
            if path.startswith(folder + "/") and len(folder) > longest:
                best, longest = layer, len(folder)
    return best


def sources_of(root, layer):
    """The repository paths of the layer's own C and C++ files."""
    for top in FOLDERS[layer]:
        for directory, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                path = os.path.relpath(os.path.join(directory, name), root)
                if name.endswith((".h", ".cpp", ".inl", ".c")) and layer_of(path) == layer:
                    yield path


def wrong_way_includes(root, layer, path):
    with open(os.path.join(root, path), encoding="utf-8") as f:
        lines = f.read().splitlines()
    for number, line in enumerate(lines, 1):
        m = INCLUDE.match(line)
        if not m:
            continue
        target = m.group(1)
        if target.startswith("Q") and layer not in QT_LAYERS:
            yield f"{path}:{number}: {layer} may not include Qt ({target})"
            continue
        if not os.path.exists(os.path.join(root, target)):
            continue  # a system or third-party header
        other = layer_of(target)
        if other in (None, layer) or other in MAY_INCLUDE[layer] or target in MAY_INCLUDE[layer]:
            continue
        yield f"{path}:{number}: {layer} may not include {other} ({target})"


def main(root):
    problems = [p for layer in FOLDERS for path in sources_of(root, layer)
                for p in wrong_way_includes(root, layer, path)]
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print(f"check_layers: {len(problems)} include(s) run the wrong way", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")))
