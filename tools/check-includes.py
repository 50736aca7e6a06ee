#!/usr/bin/env python3
"""Fails when the folders of the source tree include each other in a circle,
or when a file outside the platform layer (fileio/, process/) includes a
system's own header (POSIX or Windows).

Each top-level source folder is one unit, except that app/cli (the batch tool),
app/renderer (the picture renderer it runs) and export/dxf (the DXF writer) are units of their own, since they belong to
other build targets than their parents. An
include of "a/b.h" from a file in another unit is an edge; the edges must form
no cycle.
"""
import os
import re
import sys

SOURCE_FOLDERS = ["text", "resultsfile", "model", "geometry", "camera", "settings", "render", "export", "fileio", "process",
                  "app", "document", "view", "tables", "commands", "widgets"]
SPLIT = {("app", "cli"), ("app", "renderer"), ("export", "dxf")}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def unit(path):
    parts = path.split("/")
    if len(parts) > 2 and (parts[0], parts[1]) in SPLIT:
        return parts[0] + "/" + parts[1]
    return parts[0]


def edges(root):
    found = {}
    for top in SOURCE_FOLDERS:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in files:
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(folder, name), root)
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                    text = f.read()
                for inc in INCLUDE.findall(text):
                    if "/" not in inc or inc.split("/")[0] not in SOURCE_FOLDERS:
                        continue
                    a, b = unit(path), unit(inc)
                    if a != b:
                        found.setdefault((a, b), []).append(f"{path} includes {inc}")
    return found


# Headers of one operating system; only the platform layer may include them.
PLATFORM_FOLDERS = {"fileio", "process"}
SYSTEM_HEADER = re.compile(
    r'^\s*#\s*include\s*<((?:unistd|fcntl|dlfcn|pwd|spawn|poll|signal|iconv|windows|io|shlobj|shellapi)\.h'
    r'|sys/[a-z_]+\.h)>', re.M)


def system_includes(root):
    """Files outside the platform layer that include a system's own header."""
    found = []
    for top in SOURCE_FOLDERS:
        if top in PLATFORM_FOLDERS:
            continue
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in files:
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for header in SYSTEM_HEADER.findall(f.read()):
                        found.append(f"{os.path.relpath(path, root)} includes <{header}>")
    return found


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


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    found = edges(root)
    failed = False
    graph = {}
    for (a, b) in found:
        graph.setdefault(a, set()).add(b)
    for a, b in cycle_edges(graph):
        failed = True
        print(f"check-includes: {a} -> {b} closes a circle of folders:")
        for where in found[(a, b)]:
            print(f"  {where}")
    for where in system_includes(root):
        failed = True
        print(f"check-includes: {where}; system calls belong in fileio/ or process/")
    if not failed:
        print(f"check-includes: {len(found)} folder edges, no circle, no system header outside fileio/ and process/")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
