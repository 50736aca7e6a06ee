#!/usr/bin/env python3
"""Checks the structure of the source tree and fails when

- a file includes a file of a higher layer (the order is LAYER_ORDER below);
- folders of one layer include each other in a circle (each folder is a unit
  of its own, a subfolder too: render and render/scene are two units);
- a folder holding sources has no layer in FOLDER_LAYERS;
- a .cpp file of a source folder is listed by no CMakeLists.txt, so that no
  file is silently left out of the build;
- a file outside the platform layer (fileio/, process/) includes a system's
  own header (POSIX or Windows).

Usage: tools/check-includes.py [ROOT]
"""
import os
import re
import sys

LAYER_ORDER = ["core", "display", "render", "document", "view", "commands", "app"]

# The layer of each source folder. A subfolder not named here is in the layer
# of its nearest named parent; export/ itself holds no sources, and each of its
# subfolders is named, since they belong to different layers.
FOLDER_LAYERS = {
    "text": "core",
    "resultsfile": "core",
    "model": "core",
    "geometry": "core",
    "camera": "core",
    "settings": "core",
    "fileio": "core",
    "process": "core",
    # Writers without Qt: DXF drawings (the batch tool's too), the AVI and GIF
    # clips, the encoder module the clips load, the jet-force data file.
    "export/dxf": "core",
    "export/animation": "core",
    "export/gif": "core",
    "export/avimodule": "core",
    "export/jetforce": "core",
    # The results-file writer of the tests and samples: it stands on the file
    # format's headers and nothing but tests and tools include it.
    "tools": "core",
    "display": "display",
    "render": "render",
    "document": "document",
    "view": "view",
    # Qt pieces the view's dialogs, the tables and the shell share.
    "widgets": "view",
    # The results table window: it shows the document beside the view and
    # selects in the view, and nothing below the commands includes it.
    "tables": "view",
    "commands": "commands",
    # The Qt-side exports: each is a command's dialog and action over the
    # document and the view, and only the shell includes them.
    "export/image": "commands",
    "export/print": "commands",
    "export/savename": "commands",
    "export/animationui": "commands",
    "export/dxfui": "commands",
    "export/jetforceui": "commands",
    "app": "app",
}

# The platform layer: the only folders that may include a system's headers.
PLATFORM_FOLDERS = {"fileio", "process"}

SOURCE_SUFFIXES = (".h", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SYSTEM_HEADER = re.compile(
    r'^\s*#\s*include\s*<((?:unistd|fcntl|dlfcn|pwd|spawn|poll|signal|iconv|windows|io|shlobj|shellapi)\.h'
    r'|sys/[a-z_]+\.h)>', re.M)
# A source named in a CMake list: a plain or variable-prefixed path.
LISTED_SOURCE = re.compile(r'(?<![\w${}./+-])([\w${}./+-]+\.(?:cpp|c))(?![\w.])')


def top_folders():
    return sorted({folder.split("/")[0] for folder in FOLDER_LAYERS})


def layer_of(unit):
    """The layer of a folder (relative, '/'-separated), or None."""
    while unit:
        if unit in FOLDER_LAYERS:
            return FOLDER_LAYERS[unit]
        unit = os.path.dirname(unit)
    return None


def source_files(root):
    """Every .h and .cpp of the source folders, relative and '/'-separated."""
    found = []
    for top in top_folders():
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    found.append(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/"))
    return found


def read(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        return f.read()


def include_edges(root, files):
    """{(unit, included unit): ["a includes b", ...]} between different folders."""
    tops = set(top_folders())
    edges = {}
    for path in files:
        for inc in INCLUDE.findall(read(root, path)):
            if "/" not in inc or inc.split("/")[0] not in tops:
                continue
            a, b = os.path.dirname(path), os.path.dirname(inc)
            if a != b:
                edges.setdefault((a, b), []).append(f"{path} includes {inc}")
    return edges


def cycle_edges(graph):
    """The edges (a, b) where a is reachable again from b."""
    def reaches(start, goal):
        seen, todo = set(), [start]
        while todo:
            x = todo.pop()
            if x == goal:
                return True
            for y in graph.get(x, ()):
                if y not in seen:
                    seen.add(y)
                    todo.append(y)
        return False
    return sorted((a, b) for a in graph for b in graph[a] if reaches(b, a))


def layer_problems(edges):
    problems = []
    graph = {}
    for (a, b), where in sorted(edges.items()):
        la, lb = layer_of(a), layer_of(b)
        if la is None or lb is None:
            continue  # reported as a folder without a layer
        if LAYER_ORDER.index(lb) > LAYER_ORDER.index(la):
            problems.append(f"{a} ({la}) includes {b} ({lb}), a higher layer:\n"
                            + "".join(f"  {w}\n" for w in where))
        elif la == lb:
            graph.setdefault(a, set()).add(b)
    for a, b in cycle_edges(graph):
        problems.append(f"{a} -> {b} closes a circle of folders in the {layer_of(a)} layer:\n"
                        + "".join(f"  {w}\n" for w in edges[(a, b)]))
    return problems


def unmapped_folders(files, edges):
    folders = {os.path.dirname(p) for p in files} | {b for (_, b) in edges}
    return [f"{folder}/ holds sources but has no layer in FOLDER_LAYERS\n"
            for folder in sorted(folders) if layer_of(folder) is None]


def listed_sources(root):
    """The sources the CMake files name: every CMakeLists.txt outside tests/,
    bench/ and build trees, and cmake/*.cmake (included from the top, so their
    relative paths start there)."""
    lists = []
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root).replace(os.sep, "/")
        if rel == ".":
            dirs[:] = [d for d in dirs if d not in ("tests", "bench") and not d.startswith((".", "build"))]
        if "CMakeLists.txt" in files:
            lists.append((os.path.join(folder, "CMakeLists.txt"), folder))
    cmake_dir = os.path.join(root, "cmake")
    if os.path.isdir(cmake_dir):
        lists += [(os.path.join(cmake_dir, n), root) for n in sorted(os.listdir(cmake_dir)) if n.endswith(".cmake")]
    listed = set()
    for path, base in lists:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = re.sub(r"#[^\n]*", "", f.read())
        for name in LISTED_SOURCE.findall(text):
            name = name.replace("${PROJECT_SOURCE_DIR}", root).replace("${CMAKE_SOURCE_DIR}", root)
            name = name.replace("${CMAKE_CURRENT_SOURCE_DIR}", base)
            if "${" in name:
                continue
            listed.add(os.path.normpath(os.path.join(base, name)))
    return listed


def unlisted_sources(root, files):
    listed = listed_sources(root)
    return [f"{p} is listed by no CMakeLists.txt; add it to its folder's list\n"
            for p in files if p.endswith(".cpp") and os.path.normpath(os.path.join(root, p)) not in listed]


def system_includes(root, files):
    found = []
    for path in files:
        if path.split("/")[0] in PLATFORM_FOLDERS:
            continue
        for header in SYSTEM_HEADER.findall(read(root, path)):
            found.append(f"{path} includes <{header}>; system calls belong in fileio/ or process/\n")
    return found


def problems(root):
    files = source_files(root)
    edges = include_edges(root, files)
    return (unmapped_folders(files, edges) + layer_problems(edges)
            + unlisted_sources(root, files) + system_includes(root, files))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    found = problems(os.path.abspath(root))
    for p in found:
        print("check-includes: " + p, end="")
    if not found:
        print("check-includes: every include goes to its own layer or below, no circle within a layer, "
              "every .cpp listed, no system header outside fileio/ and process/")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
