#!/usr/bin/env python3
"""Checks that the program meets Windows through the wide API only.

A Windows text in the system's code page is unreadable on a Windows set to another language, so
the product calls no A function, names no A structure or message, converts no text with the
system's code page (CP_ACP, CP_THREAD_ACP) and tests no lead byte of the system's code page.
Which names have an A form is read from the mingw-w64 headers: every name that the headers have
both as nameA and as nameW. Prints one line per fault and exits 1 when there is any.

    tools/check-wide.py [source root]
"""
import os
import re
import runpy
import sys

HEADER_FOLDERS = ("/usr/share/mingw-w64/include", "/usr/x86_64-w64-mingw32/include",
                  "/usr/i686-w64-mingw32/include")

IDENTIFIER = re.compile(r"\b[A-Za-z_][A-Za-z0-9_]*\b")
PAIRED_NAME = re.compile(rb"\b[A-Za-z_][A-Za-z0-9_]*[AW]\b")
SYSTEM_CODE_PAGE = {"CP_ACP", "CP_THREAD_ACP", "CP_OEMCP", "IsDBCSLeadByte"}


def LayersSourceFiles():
    """The floor check's walk over the rooms' sources, so both checks read the same files."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-layers.py")
    return runpy.run_path(path)["SourceFiles"]


def NarrowNames():
    """Every nameA of the Windows headers that has a nameW beside it."""
    names = set()
    for folder in HEADER_FOLDERS:
        if not os.path.isdir(folder):
            continue
        for name in os.listdir(folder):
            path = os.path.join(folder, name)
            if name.lower().endswith(".h") and os.path.isfile(path):
                with open(path, "rb") as header:
                    names.update(PAIRED_NAME.findall(header.read()))
    return {n.decode() for n in names if n.endswith(b"A") and n[:-1] + b"W" in names}


def WithoutCommentsAndStrings(line, in_comment):
    """The line's code: block comments (which may span lines), line comments and literals gone."""
    code, i = [], 0
    while i < len(line):
        if in_comment:
            end = line.find("*/", i)
            if end < 0:
                return "".join(code), True
            i, in_comment = end + 2, False
        elif line.startswith("/*", i):
            in_comment = True
            i += 2
        elif line.startswith("//", i):
            break
        elif line[i] in "\"'":
            quote, i = line[i], i + 1
            while i < len(line) and line[i] != quote:
                i += 2 if line[i] == "\\" else 1
            i += 1
            code.append(" ")
        else:
            code.append(line[i])
            i += 1
    return "".join(code), in_comment


def Faults(root, narrow):
    source_files = LayersSourceFiles()
    for _, path in source_files(root):
        shown = os.path.relpath(path, root)
        in_comment = False
        with open(path, encoding="utf-8-sig", errors="replace") as source:
            for number, line in enumerate(source, 1):
                code, in_comment = WithoutCommentsAndStrings(line, in_comment)
                for name in IDENTIFIER.findall(code):
                    if name in narrow:
                        yield f"{shown}:{number}: {name} is the system code page's form; use {name[:-1]}W"
                    elif name in SYSTEM_CODE_PAGE:
                        yield f"{shown}:{number}: {name} reads text in the system's code page"


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    narrow = NarrowNames()
    if not narrow:
        print("wide: no Windows headers found to learn the A names from (make deps installs them)")
        return 1
    faults = list(Faults(os.path.abspath(root), narrow))
    for fault in faults:
        print(fault)
    if faults:
        print(f"wide: {len(faults)} use(s) of the system code page's API (tools/check-wide.py)")
        return 1
    print("wide: the program meets Windows through the W functions only")
    return 0


if __name__ == "__main__":
    sys.exit(main())
