"""Builds the app's text fonts as plain TTF from the Fontsource packages.

Fontsource ships each typeface split by subset (latin, latin-ext, ...) and by weight, as WOFF, and gives
weights other than 400/700 a family name of their own ("Montserrat SemiBold"). We merge latin + latin-ext
into one TTF per weight and, where needed, rewrite the name table so that Qt sees ONE family per typeface
with proper styles (QFont("Montserrat") + weight 600 then picks the SemiBold file).

Marcellus carries the Reserved Font Name "Marcellus": its name table is left exactly as shipped.

usage: /usr/bin/python3 fonts.py NODE_MODULES OUT_DIR
"""
import os
import sys
import tempfile

from fontTools.merge import Merger
from fontTools.ttLib import TTFont

# (output file, package, file stem, weight, family to set or None to keep the shipped names, style)
FONTS = [
    ("Montserrat-Regular.ttf", "montserrat", "montserrat", 400, "Montserrat", "Regular"),
    ("Montserrat-Medium.ttf", "montserrat", "montserrat", 500, "Montserrat", "Medium"),
    ("Montserrat-SemiBold.ttf", "montserrat", "montserrat", 600, "Montserrat", "SemiBold"),
    ("Montserrat-Bold.ttf", "montserrat", "montserrat", 700, "Montserrat", "Bold"),
    ("Cinzel-Regular.ttf", "cinzel", "cinzel", 400, "Cinzel", "Regular"),
    ("Cinzel-Bold.ttf", "cinzel", "cinzel", 700, "Cinzel", "Bold"),
    ("Marcellus-Regular.ttf", "marcellus", "marcellus", 400, None, "Regular"),
]
SUBSETS = ["latin", "latin-ext"]
LICENCES = {"montserrat": "OFL-Montserrat.txt", "cinzel": "OFL-Cinzel.txt", "marcellus": "OFL-Marcellus.txt"}


def unwrap(path):
    """WOFF -> plain sfnt in a temporary file (the merger works on TTF files)."""
    font = TTFont(path)
    font.flavor = None
    tmp = tempfile.NamedTemporaryFile(suffix=".ttf", delete=False).name
    font.save(tmp)
    return tmp


def rename(font, family, style):
    ribbi = style in ("Regular", "Bold", "Italic", "Bold Italic")
    name = font["name"]
    for rec in list(name.names):
        if rec.nameID in (1, 2, 4, 6, 16, 17):
            name.removeNames(nameID=rec.nameID)
    # Legacy family/style (IDs 1/2) only know Regular/Bold/Italic; other weights get their own legacy
    # family and the real grouping lives in the typographic names (IDs 16/17), which Qt and fontconfig use.
    name.setName(family if ribbi else f"{family} {style}", 1, 3, 1, 0x409)
    name.setName(style if ribbi else "Regular", 2, 3, 1, 0x409)
    name.setName(f"{family} {style}", 4, 3, 1, 0x409)
    name.setName(f"{family}-{style}".replace(" ", ""), 6, 3, 1, 0x409)
    name.setName(family, 16, 3, 1, 0x409)
    name.setName(style, 17, 3, 1, 0x409)


def main():
    modules, out_dir = sys.argv[1], sys.argv[2]
    os.makedirs(out_dir, exist_ok=True)
    for out, package, stem, weight, family, style in FONTS:
        files = os.path.join(modules, "@fontsource", package, "files")
        parts = [unwrap(os.path.join(files, f"{stem}-{subset}-{weight}-normal.woff")) for subset in SUBSETS]
        font = Merger().merge(parts)
        if family:
            rename(font, family, style)
        # Fixed timestamps so that a rebuild gives byte-identical files.
        font["head"].created = font["head"].modified = 0xE1B7B100  # 2024-01-01 (seconds since 1904)
        font.recalcTimestamp = False
        target = os.path.join(out_dir, out)
        font.save(target, reorderTables=True)
        for p in parts:
            os.unlink(p)
        check = TTFont(target)
        n = check["name"]
        print(f"{out}: family {n.getDebugName(16) or n.getDebugName(1)!r} style {n.getDebugName(17) or n.getDebugName(2)!r}"
              f" weight {check['OS/2'].usWeightClass} code points {len(check.getBestCmap())}")
    for package, licence in LICENCES.items():
        with open(os.path.join(modules, "@fontsource", package, "LICENSE"), encoding="utf-8") as src, \
                open(os.path.join(out_dir, licence), "w", encoding="utf-8") as dst:
            dst.write(src.read())


if __name__ == "__main__":
    main()
