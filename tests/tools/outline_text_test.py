"""tools/outline_text.py: the shipped art is outlined and up to date, the outlines look as librsvg
sets the text, and a file outlined once is outlined again to the same bytes."""

import re
import subprocess
import tempfile
import unittest
import zlib
from pathlib import Path

from text_outline.outline_document import FontLibrary, outline_document, restore_text

CONTENT = Path(__file__).resolve().parents[2] / "content"
FONT = 'font-family="DejaVu Sans" font-weight="bold" font-size="48"'

# Each drawn by librsvg as text and as outlines, on a 500 x 80 viewBox at one pixel a unit.
LOOK_CASES = {
    "kerning pairs": f'<text x="10" y="60" {FONT}>AVATAR To Wave</text>',
    "no kerning across runs": f'<text x="10" y="60" {FONT}>A<tspan fill="red">V</tspan>A To</text>',
    "no ligatures": f'<text x="10" y="60" {FONT}>fifty fluffy</text>',
    "regular weight, anchored at its end":
        '<text x="490" y="60" text-anchor="end" font-family="DejaVu Sans" font-size="40">Regular end</text>',
    "letter spacing between the letters of each run, centred":
        f'<text x="250" y="60" text-anchor="middle" {FONT} letter-spacing="6">Spa<tspan fill="red">ced</tspan> out</text>',
    "font and anchor from the group, a smaller run":
        f'<g {FONT} text-anchor="middle"><text x="250" y="60">Big<tspan font-size="20">small</tspan>Big</text></g>',
    "white space collapsed across runs":
        f'<text x="10" y="60" {FONT}>  lots <tspan fill="red">  of\n\t</tspan>  space  </text>',
    "stroke under the fill, turned, faint":
        f'<g stroke="#2B2340"><text x="40" y="60" {FONT} transform="rotate(-4 250 40)" fill="#FFD23F" '
        'stroke-width="8" stroke-linejoin="round" paint-order="stroke" opacity="0.6">Paused</text></g>',
}


def document(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 500 80">'
            f'<rect width="500" height="80" fill="#808080"/>{body}</svg>\n').encode()


def rasterise(svg):
    with tempfile.NamedTemporaryFile(suffix=".svg") as file:
        file.write(svg)
        file.flush()
        return read_png(subprocess.run(["rsvg-convert", file.name], check=True,
                                       capture_output=True).stdout)


def read_png(data):
    """The pixel rows of an 8-bit RGB or RGBA PNG, as rsvg-convert writes it, and its channels."""
    chunks, offset = {}, 8
    while offset < len(data):
        length = int.from_bytes(data[offset:offset + 4], "big")
        kind = data[offset + 4:offset + 8]
        chunks[kind] = chunks.get(kind, b"") + data[offset + 8:offset + 8 + length]
        offset += 12 + length
    header = chunks[b"IHDR"]
    channels = {2: 3, 6: 4}[header[9]]
    assert header[8] == 8 and header[12] == 0, "not 8 bits a channel, or interlaced"
    raw = zlib.decompress(chunks[b"IDAT"])
    stride = int.from_bytes(header[0:4], "big") * channels
    rows, previous = [], bytearray(stride)
    for start in range(0, len(raw), stride + 1):
        kind, row = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + up) & 255
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                nearest = min((abs(p - left), 0, left), (abs(p - up), 1, up), (abs(p - corner), 2, corner))
                row[i] = (row[i] + nearest[2]) & 255
        rows.append(row)
        previous = row
    return rows, channels


def share_alike(image_a, image_b, tolerance=48):
    """The share of pixels whose channels all lie within the tolerance."""
    (rows_a, channels), (rows_b, _) = image_a, image_b
    alike = total = 0
    for row_a, row_b in zip(rows_a, rows_b):
        for i in range(0, len(row_a), channels):
            total += 1
            alike += all(abs(row_a[i + c] - row_b[i + c]) <= tolerance for c in range(channels))
    return alike / total


class OutlineTextTest(unittest.TestCase):
    fonts = FontLibrary()

    def test_shipped_art_holds_only_outlines_its_comments_make(self):
        stale = [str(path.relative_to(CONTENT)) for path in sorted(CONTENT.rglob("*.svg"))
                 if outline_document(path.read_bytes(), self.fonts) != path.read_bytes()]
        self.assertEqual(stale, [], "a browser cannot draw <text> with our font: run "
                                    "tools/outline_text.py on these")

    def test_outlines_look_as_librsvg_sets_the_text(self):
        for name, body in LOOK_CASES.items():
            with self.subTest(name):
                text = document(body)
                outlined = outline_document(text, self.fonts)
                self.assertNotIn(b"<text", re.sub(rb"<!--.*?-->", b"", outlined, flags=re.DOTALL))
                self.assertGreater(share_alike(rasterise(text), rasterise(outlined)), 0.999)

    def test_outlining_again_makes_the_same_bytes_and_keeps_the_text(self):
        original = document('\n  <g font-family="DejaVu Sans">\n    <text x="10" y="60" font-size="30"\n'
                            '          fill="#FFFFFF">Fit <tspan fill="red">it</tspan></text>\n  </g>\n'
                            '  <text x="490" y="30" text-anchor="end" font-family="DejaVu Sans">Two</text>\n')
        outlined = outline_document(original, self.fonts)
        self.assertNotEqual(outlined, original)
        self.assertEqual(outline_document(outlined, self.fonts), outlined)
        self.assertEqual(restore_text(outlined), original)
        # The next artist edits the kept <text>; outlining again follows the edit.
        self.assertEqual(outline_document(outlined.replace(b">Two<", b">Three<"), self.fonts),
                         outline_document(original.replace(b">Two<", b">Three<"), self.fonts))

    def test_refuses_text_it_would_set_otherwise_than_librsvg(self):
        refused = {
            "a list of positions": '<text x="10" y="60" dy="0 -7 7" font-family="DejaVu Sans">Wave</text>',
            "a placed run": '<text x="10" y="60" font-family="DejaVu Sans">a<tspan x="50">b</tspan></text>',
            "a font it lacks": '<text x="10" y="60" font-family="Comic Neue">Hi</text>',
            "text on a path": '<text font-family="DejaVu Sans"><textPath href="#p">Hi</textPath></text>',
            "a double hyphen, which no comment can keep":
                '<text x="10" y="60" font-family="DejaVu Sans">a -- b</text>',
        }
        for name, body in refused.items():
            with self.subTest(name), self.assertRaises(ValueError):
                outline_document(document(body), self.fonts)


if __name__ == "__main__":
    unittest.main()
