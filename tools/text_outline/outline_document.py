"""Replaces each <text> of an SVG document with a group of paths, its letters' outlines, and keeps
the <text> itself in a comment just before them. A document made so is read back to its <text>
first, so outlining it again makes the same bytes."""

import re
from pathlib import Path
from xml.sax.saxutils import quoteattr

from .font_face import FontFace
from .text_elements import LAYOUT_ATTRIBUTES, number, read_text_elements

FONT_FOLDER = Path(__file__).resolve().parents[2] / "content" / "fonts"
FONT_FILES = {("DejaVu Sans", False): "DejaVuSans.ttf", ("DejaVu Sans", True): "DejaVuSans-Bold.ttf"}
DEFAULT_FONT_SIZE = "12"  # CSS's "medium", as librsvg takes it

_OUTLINED = re.compile(
    rb"<!-- text: (<text\b.*?</text>) -->\n[ \t]*<g\b[^>]*>(?:\s*<path\b[^>]*/>)*\s*</g>", re.DOTALL)


class FontLibrary:
    def __init__(self, folder=FONT_FOLDER):
        self._folder = folder
        self._faces = {}

    def face(self, font):
        if font.get("font-style", "normal") != "normal":
            raise ValueError(f"font-style \"{font['font-style']}\" is not supported")
        key = (_family(font.get("font-family")), _is_bold(font.get("font-weight", "normal")))
        if key not in FONT_FILES:
            raise ValueError(f"no font for font-family \"{font.get('font-family')}\"")
        if key not in self._faces:
            self._faces[key] = FontFace(self._folder / FONT_FILES[key])
        return self._faces[key]


def restore_text(data):
    """The document as it was before outlining: each outlined text back as its <text>."""
    return _OUTLINED.sub(lambda match: match.group(1), data)


def outline_document(data, fonts):
    source = restore_text(data)
    out = source
    for text in reversed(read_text_elements(source)):
        original = source[text.start:text.end]
        if b"--" in original:
            raise ValueError("a <text> holding \"--\" cannot be kept in a comment")
        group = _outline_group(text, fonts, _indent_before(source, text.start))
        out = out[:text.start] + b"<!-- text: " + original + b" -->\n" + group + out[text.end:]
    return out


def _outline_group(text, fonts, indent):
    paths = [(run.attributes, d) for run, d in _run_outlines(text, fonts) if d]
    lines = [indent + b"<g" + _attributes(text.attributes) + b">"]
    lines += [indent + b"  <path" + _attributes(attributes) + b" d=\"" + d.encode() + b"\"/>"
              for attributes, d in paths]
    lines.append(indent + b"</g>")
    return b"\n".join(lines)


def _run_outlines(text, fonts):
    """Each run with the path data of its letters, set on one line from the text's x and y."""
    placed = []
    pen_x = 0.0
    for run in text.runs:
        face = fonts.face(run.font)
        scale = number(run.font.get("font-size", DEFAULT_FONT_SIZE)) / face.units_per_em
        spacing = number(run.font.get("letter-spacing", "0").replace("normal", "0"))
        glyphs = []
        for glyph, advance in face.shape(run.text):
            glyphs.append((glyph, pen_x))
            pen_x += advance * scale + spacing
        # librsvg sets each run apart, and Pango spaces letters only between those of a run.
        pen_x -= spacing
        placed.append((run, face, scale, glyphs))
    anchor = text.font.get("text-anchor", "start")
    shift = {"start": 0.0, "middle": pen_x / 2, "end": pen_x}[anchor]
    x = number(text.attributes.get("x")) + number(text.attributes.get("dx")) - shift
    y = number(text.attributes.get("y")) + number(text.attributes.get("dy"))
    return [(run, "".join(face.outline(glyph, scale, x + offset, y, _format_number)
                          for glyph, offset in glyphs))
            for run, face, scale, glyphs in placed]


def _format_number(value):
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def _attributes(attributes):
    return b"".join(f" {key}={quoteattr(value)}".encode()
                    for key, value in attributes.items() if key not in LAYOUT_ATTRIBUTES)


def _indent_before(data, offset):
    line_start = data.rfind(b"\n", 0, offset) + 1
    indent = data[line_start:offset]
    return indent if indent.strip() == b"" else b""


def _family(value):
    families = [f.strip().strip("'\"") for f in (value or "").split(",")]
    return next((f for f in families if f in {family for family, _ in FONT_FILES}), value)


def _is_bold(weight):
    return weight in {"bold", "bolder"} or weight.isdigit() and int(weight) >= 600
