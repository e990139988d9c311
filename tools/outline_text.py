#!/usr/bin/python3
"""Turns the text of SVG art into outlines: every <text> becomes paths of its letters in the font
it names (DejaVu Sans from content/fonts/), so a browser, which cannot load fonts for an SVG drawn
as an image, draws the same letters as librsvg. Each <text> is kept in a comment before its paths;
edit it there (or write a new <text>) and run the tool again.

    tools/outline_text.py [--check] FILE_OR_FOLDER...

--check changes nothing and fails, naming them, if any file holds a <text> or paths that its
comment would not make. Needs Debian's python3-fonttools.
"""

import argparse
import sys
from pathlib import Path
from xml.parsers.expat import ExpatError

from text_outline.outline_document import FontLibrary, outline_document


def svg_files(paths):
    for path in map(Path, paths):
        yield from sorted(path.rglob("*.svg")) if path.is_dir() else [path]


def main():
    parser = argparse.ArgumentParser(description="Turn the <text> of SVG files into outlines.")
    parser.add_argument("--check", action="store_true",
                        help="change nothing; fail if any file is not outlined as it would be")
    parser.add_argument("paths", nargs="+", help="SVG files, or folders to search for them")
    args = parser.parse_args()
    fonts = FontLibrary()
    stale = []
    for path in svg_files(args.paths):
        data = path.read_bytes()
        try:
            outlined = outline_document(data, fonts)
        except (ValueError, ExpatError) as error:
            sys.exit(f"{path}: {error}")
        if outlined == data:
            continue
        if args.check:
            stale.append(path)
        else:
            path.write_bytes(outlined)
            print(f"outlined {path}")
    for path in stale:
        print(f"{path}: holds <text> or outlines its comment does not make; "
              "run tools/outline_text.py on it", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
