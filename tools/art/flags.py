"""Renders one 96x96 PNG flag per country into assets/, named by the lower-cased English country name.

usage: python3 flags.py FLAG_ICONS_DIR ALIASES_TSV OUT_DIR

Canonical names are flag-icons' ISO 3166-1 entries (country.json); ALIASES_TSV adds the other names people
type. The square (1x1) SVGs are pre-rendered with rsvg-convert: Qt's SVG renderer draws some of them wrongly.
"""
import json
import os
import subprocess
import sys
import unicodedata

SIZE = 96


def main():
    flag_dir, aliases_tsv, out_dir = sys.argv[1:4]
    countries = json.load(open(os.path.join(flag_dir, "country.json"), encoding="utf-8"))
    svg_of = {c["code"]: os.path.join(flag_dir, c["flag_1x1"]) for c in countries}
    names = {}
    for c in countries:
        if c.get("iso"):
            names[c["name"].lower()] = c["code"]
    with open(aliases_tsv, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            alias, code = line.split("\t")
            if code not in svg_of:
                sys.exit(f"{aliases_tsv}:{number}: no flag {code!r}")
            if alias != alias.lower() or alias in names:
                sys.exit(f"{aliases_tsv}:{number}: {alias!r} is not lower-case or is already a name")
            names[alias] = code
    rendered = {}
    for name, code in sorted(names.items()):
        name = unicodedata.normalize("NFC", name)
        if "/" in name or "\\" in name:
            sys.exit(f"{name!r}: not a file name")
        target = os.path.join(out_dir, name + ".png")
        if code in rendered:
            # Aliases are plain copies: a few KB each, and the app needs nothing but the file name.
            with open(rendered[code], "rb") as src, open(target, "wb") as dst:
                dst.write(src.read())
            continue
        subprocess.run(["rsvg-convert", "-w", str(SIZE), "-h", str(SIZE), "-o", target, svg_of[code]], check=True)
        # Strip the time stamps so that a rebuild gives identical files.
        subprocess.run(["/usr/bin/convert", target, "-strip", "-define", "png:compression-level=9",
                        "-define", "png:exclude-chunks=date,time", target], check=True)
        rendered[code] = target
    print(f"{len(names)} flag files ({len(rendered)} distinct flags) -> {out_dir}")


if __name__ == "__main__":
    main()
