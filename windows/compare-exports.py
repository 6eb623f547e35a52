#!/usr/bin/env python3
"""Compares the export files of two runs, folder by folder.

Usage: compare-exports.py LINUX_DIR WINDOWS_DIR

The runs write at different seconds, so names are paired in order within each company's
folder; the bytes must be the same. Exits 1 on any difference or when nothing was written.
"""
import pathlib
import sys


def files(root):
    root = pathlib.Path(root)
    return {folder.name: sorted(p for p in folder.iterdir() if p.is_file())
            for folder in sorted(root.iterdir()) if folder.is_dir()}


def main(linux_dir, windows_dir):
    linux, windows = files(linux_dir), files(windows_dir)
    differences = compared = 0
    for folder in sorted(set(linux) | set(windows)):
        left, right = linux.get(folder, []), windows.get(folder, [])
        if len(left) != len(right):
            differences += 1
            print(f"{folder}: {len(left)} file(s) on Linux, {len(right)} on Windows")
            continue
        for a, b in zip(left, right):
            compared += 1
            same = a.read_bytes() == b.read_bytes()
            differences += not same
            print(f"{folder}: {a.name} (Linux) and {b.name} (Windows), {a.stat().st_size} bytes: "
                  + ("the same bytes" if same else "DIFFERENT"))
    if compared == 0:
        print("no export file was written")
        return 1
    print(f"{compared} file(s) compared, {differences} difference(s)")
    return 1 if differences else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
