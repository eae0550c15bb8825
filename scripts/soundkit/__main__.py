"""Renders the recipes in assets/sounds/src/ to Ogg files and measures the result."""

import argparse
import pathlib
import runpy
import sys

from .recording import RECORDINGS

SOUNDS = pathlib.Path(__file__).resolve().parents[2] / "assets" / "sounds"


def main():
    parser = argparse.ArgumentParser(prog="render-sounds", description=__doc__)
    parser.add_argument("names", nargs="*", metavar="NAME", help="Click or ClickSound; every recording if none")
    parser.add_argument("--check", action="store_true", help="only measure the files that are there")
    options = parser.parse_args()

    for recipes in sorted((SOUNDS / "src").glob("*.py")):
        runpy.run_path(str(recipes))
    symbols = [name.removesuffix("Sound") + "Sound" for name in options.names] or list(RECORDINGS)
    if unknown := [symbol for symbol in symbols if symbol not in RECORDINGS]:
        parser.error("no recipe for " + ", ".join(unknown))

    failed = 0
    for symbol in symbols:
        recording, path = RECORDINGS[symbol], SOUNDS / f"{symbol}.ogg"
        if not options.check:
            recording.render(path)
        line, faults = recording.inspect(path) if path.exists() else (symbol, ["not rendered"])
        print(line, *(f"  FAULT: {fault}" for fault in faults), flush=True)
        failed += bool(faults)
    print(f"{len(symbols) - failed} sound, {failed} faulty")
    return 1 if failed else 0


sys.exit(main())
