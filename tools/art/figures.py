"""Builds the games' body face: Marcellus with Cinzel's figures.

Marcellus draws 0 as a round O and 1 as a capital I, so "+10 points" reads "+IO points". Cinzel's
figures, drawn for the same Roman capitals, read as figures. They are copied in, scaled from Cinzel's cap
height to Marcellus's, and the result gets a family name of its own: Marcellus's licence reserves its name
for the unmodified font.

usage: /usr/bin/python3 figures.py MARCELLUS.ttf CINZEL.ttf OUT.ttf
"""
import sys

from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

FAMILY = "Talvor Quest"
STYLE = "Regular"
FIGURES = range(0x30, 0x3A)


def main():
    body_path, donor_path, out_path = sys.argv[1:4]
    body = TTFont(body_path)
    donor = TTFont(donor_path)
    scale = body["OS/2"].sCapHeight / donor["OS/2"].sCapHeight
    body_cmap, donor_cmap = body.getBestCmap(), donor.getBestCmap()
    donor_glyphs = donor.getGlyphSet()
    for code in FIGURES:
        target, source = body_cmap[code], donor_cmap[code]
        pen = TTGlyphPen(None)
        donor_glyphs[source].draw(TransformPen(pen, (scale, 0, 0, scale, 0, 0)))
        glyph = pen.glyph()
        body["glyf"][target] = glyph
        glyph.recalcBounds(body["glyf"])
        advance, _ = donor["hmtx"][source]
        body["hmtx"][target] = (round(advance * scale), glyph.xMin if glyph.numberOfContours else 0)
    # Kerning written for Marcellus's own figures would misplace the new ones.
    figure_names = {body_cmap[c] for c in FIGURES}
    strip_pair_kerning(body, figure_names)

    name = body["name"]
    for rec in list(name.names):
        if rec.nameID in (1, 2, 3, 4, 6, 16, 17):
            name.removeNames(nameID=rec.nameID)
    name.setName(FAMILY, 1, 3, 1, 0x409)
    name.setName(STYLE, 2, 3, 1, 0x409)
    name.setName(f"{FAMILY} {STYLE}", 3, 3, 1, 0x409)
    name.setName(f"{FAMILY} {STYLE}", 4, 3, 1, 0x409)
    name.setName(f"{FAMILY}-{STYLE}".replace(" ", ""), 6, 3, 1, 0x409)
    name.setName(FAMILY, 16, 3, 1, 0x409)
    name.setName(STYLE, 17, 3, 1, 0x409)
    # Fixed timestamps so that a rebuild gives byte-identical files.
    body["head"].created = body["head"].modified = 0xE1B7B100  # 2024-01-01 (seconds since 1904)
    body.recalcTimestamp = False
    body.save(out_path, reorderTables=True)
    check = TTFont(out_path)
    print(f"{out_path}: family {check['name'].getDebugName(1)!r}, figures from {donor_path} scaled {scale:.3f}")


def strip_pair_kerning(font, names):
    if "GPOS" not in font:
        return
    for lookup in font["GPOS"].table.LookupList.Lookup:
        for sub in lookup.SubTable:
            if lookup.LookupType == 9:
                sub = sub.ExtSubTable
            if getattr(sub, "LookupType", lookup.LookupType) != 2 or sub.Format != 1:
                continue
            for first, pairs in zip(sub.Coverage.glyphs, sub.PairSet):
                if first in names:
                    pairs.PairValueRecord = []
                else:
                    pairs.PairValueRecord = [r for r in pairs.PairValueRecord if r.SecondGlyph not in names]
                pairs.PairValueCount = len(pairs.PairValueRecord)


if __name__ == "__main__":
    main()
