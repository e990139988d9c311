"""One TrueType face, shaped as Pango and HarfBuzz shape it for librsvg: the cmap and the pair
kerning of the 'kern' feature, unhinted. librsvg sets no ligatures, so neither does this."""

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

_EXTENSION_LOOKUP_TYPE = 9


class FontFace:
    def __init__(self, path):
        self._font = TTFont(path)
        self.units_per_em = self._font["head"].unitsPerEm
        self._cmap = self._font.getBestCmap()
        self._glyphs = self._font.getGlyphSet()
        self._metrics = self._font["hmtx"].metrics
        self._kerning_lookups = self._kerning_subtables()

    def shape(self, text):
        """The glyphs of text with their advances in font units, kerning included."""
        glyphs = [self._glyph_of(ch) for ch in text]
        advances = [self._metrics[g][0] for g in glyphs]
        for subtables in self._kerning_lookups:
            for i in range(len(glyphs) - 1):
                advances[i] += _pair_adjustment(glyphs[i], glyphs[i + 1], subtables)
        return list(zip(glyphs, advances))

    def outline(self, glyph, scale, x, y, number):
        """The glyph's outline as SVG path data, its origin at (x, y), y growing downwards."""
        pen = SVGPathPen(self._glyphs, ntos=number)
        self._glyphs[glyph].draw(TransformPen(pen, (scale, 0, 0, -scale, x, y)))
        return pen.getCommands()

    def _glyph_of(self, ch):
        glyph = self._cmap.get(ord(ch))
        if glyph is None:
            raise ValueError(f"the font has no glyph for {ch!r}")
        return glyph

    def _kerning_subtables(self):
        """The subtables of each lookup of the 'kern' feature for Latin text, in lookup order."""
        table = self._font["GPOS"].table
        scripts = {r.ScriptTag: r.Script for r in table.ScriptList.ScriptRecord}
        script = scripts.get("latn") or scripts["DFLT"]
        lookup_indices = sorted(
            index
            for feature_index in script.DefaultLangSys.FeatureIndex
            if table.FeatureList.FeatureRecord[feature_index].FeatureTag == "kern"
            for index in table.FeatureList.FeatureRecord[feature_index].Feature.LookupListIndex)
        lookups = []
        for index in lookup_indices:
            lookup = table.LookupList.Lookup[index]
            lookups.append([s.ExtSubTable if lookup.LookupType == _EXTENSION_LOOKUP_TYPE else s
                            for s in lookup.SubTable])
        return lookups


def _pair_adjustment(first, second, subtables):
    """The first glyph's advance change from the first subtable that applies to the pair."""
    for subtable in subtables:
        if subtable.LookupType != 2 or first not in subtable.Coverage.glyphs:
            continue
        if subtable.Format == 1:
            pair_set = subtable.PairSet[subtable.Coverage.glyphs.index(first)]
            for record in pair_set.PairValueRecord:
                if record.SecondGlyph == second:
                    return _x_advance(record.Value1)
        else:
            class1 = subtable.ClassDef1.classDefs.get(first, 0)
            class2 = subtable.ClassDef2.classDefs.get(second, 0)
            return _x_advance(subtable.Class1Record[class1].Class2Record[class2].Value1)
    return 0


def _x_advance(value):
    return getattr(value, "XAdvance", 0) if value is not None else 0
