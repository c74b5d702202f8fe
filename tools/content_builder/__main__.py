"""Turns the text sources in content/ into the files that the client reads.

Every module in steps/ has a function `build(builder)`; they run in the order of their `ORDER` (50 by default).
"""
import argparse
import importlib
import sys
from pathlib import Path

from builder import Builder, ContentError


def main():
    parser = argparse.ArgumentParser(prog="content_builder", description=__doc__)
    parser.add_argument("--source", type=Path, required=True, help="the folder of text sources")
    parser.add_argument("--out", type=Path, required=True, help="the folder to fill; other files in it are removed")
    parser.add_argument("--key-file", type=Path, required=True, help="the data key; made when it is missing")
    args = parser.parse_args()

    names = sorted(path.stem for path in (Path(__file__).parent / "steps").glob("*.py"))
    steps = [importlib.import_module(f"steps.{name}") for name in names]
    builder = Builder(args.source, args.out, args.key_file)
    try:
        for step in sorted(steps, key=lambda step: getattr(step, "ORDER", 50)):
            step.build(builder)
    except ContentError as error:
        sys.exit(f"content: {error}")
    builder.remove_stale_files()


main()
