#!/usr/bin/env python3
"""The repository's texts describe this program and its code: no comment,
test or README line points at documents or programs outside the repository.

Usage: check_texts.py SOURCE_DIR. Prints each offending line and exits 1."""
import pathlib
import re
import sys

FOLDERS = ["app", "bench", "cmake", "files", "framework", "fuzz", "report", "resources", "scripts",
           "setup", "store", "tests", "tools", "views"]
SUFFIXES = {".h", ".cpp", ".py", ".txt", ".cmake", ".ui", ".md", ".sh"}
PHRASES = [
    re.compile(r"\banalyser's program\b"),
    re.compile(r"\brecord descriptions?\b|\bthe description (names|gives|lists)\b"),
    re.compile(r"\bdescriptions? \(not the program's"),
    re.compile(r"\bgiven[- ]names?\b", re.IGNORECASE),
]


def files(root):
    yield root / "README.md"
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.is_file() and path.suffix in SUFFIXES and path.resolve() != pathlib.Path(__file__).resolve():
                yield path


def main():
    root = pathlib.Path(sys.argv[1])
    found = 0
    for path in files(root):
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            if any(p.search(line) for p in PHRASES):
                print(f"{path.relative_to(root)}:{number}: {line.strip()}")
                found += 1
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
