"""Builds the app's line-icon font "Talvor Icons" from Tabler's outline SVGs with FontForge.

usage: SOURCE_DATE_EPOCH=... /usr/bin/python3 icons.py GLYPHS_TXT TABLER_OUTLINE_DIR OUT.ttf

GLYPHS_TXT has one glyph per line: "HEX tabler-name semantic-name" ('#' starts a comment).
Tabler icons are 24x24 stroked paths; FontForge expands the strokes into outlines on import.
"""
import os
import re
import sys
import tempfile

import fontforge

FAMILY = "Talvor Icons"


def read_table(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            hexcode, tabler, semantic = line.split()
            rows.append((int(hexcode, 16), tabler, semantic))
    codes = [r[0] for r in rows]
    if len(set(codes)) != len(codes):
        sys.exit("glyphs table: duplicate code point")
    return rows


def main():
    table, svg_dir, out = sys.argv[1:4]
    font = fontforge.font()
    font.encoding = "UnicodeFull"
    font.em = 1000
    font.ascent = 800
    font.descent = 200
    font.familyname = FAMILY
    font.fontname = "TalvorIcons-Regular"
    font.fullname = FAMILY
    font.weight = "Regular"
    font.copyright = "Icons from Tabler Icons (MIT License), Copyright (c) 2020-2026 Pawel Kuna"
    font.appendSFNTName("English (US)", "Preferred Family", FAMILY)
    font.appendSFNTName("English (US)", "Preferred Styles", "Regular")
    # A space so that text layout has an advance for blanks between icons.
    space = font.createChar(0x20, "space")
    space.width = 1000
    for code, tabler, semantic in read_table(table):
        svg = open(os.path.join(svg_dir, tabler + ".svg"), encoding="utf-8").read()
        # Every Tabler icon starts with an invisible 24x24 box; imported, it would become a filled square.
        svg = re.sub(r'<path[^>]*stroke="none"[^>]*/>', "", svg)
        with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as tmp:
            tmp.write(svg)
        glyph = font.createChar(code, semantic)
        glyph.importOutlines(tmp.name)
        os.unlink(tmp.name)
        glyph.removeOverlap()
        glyph.correctDirection()
        glyph.round()
        glyph.width = 1000
        if glyph.foreground.isEmpty():
            sys.exit(f"icon {tabler} imported empty")
    # Line box = the em square (800 up, 200 down): the 24x24 icons sit centred in it, so an icon in a Text
    # lines up with the middle of its line.
    for attr, value in (("hhea_ascent", 800), ("hhea_descent", -200), ("os2_typoascent", 800),
                        ("os2_typodescent", -200), ("os2_winascent", 800), ("os2_windescent", 200)):
        setattr(font, attr + "_add", False)
        setattr(font, attr, value)
    font.os2_typolinegap = 0
    font.hhea_linegap = 0
    font.generate(out)
    print(f"{out}: {len(read_table(table))} glyphs")


if __name__ == "__main__":
    main()
