"""Reads the <text> elements of an SVG document: where each lies in the file, its own attributes,
and its characters in runs (one per <tspan> or stretch of plain text) with the font each takes
from its own attributes and its ancestors'."""

import re
from dataclasses import dataclass, field
from xml.parsers import expat

FONT_PROPERTIES = ("font-family", "font-weight", "font-style", "font-size", "letter-spacing",
                   "text-anchor")
# Attributes that place or size the letters: the outlines carry them out, so they stay off them.
LAYOUT_ATTRIBUTES = set(FONT_PROPERTIES) | {"x", "y", "dx", "dy"}
# What librsvg draws otherwise than a browser, or not at all; left to whoever needs it first.
UNSUPPORTED_ATTRIBUTES = {"rotate", "textLength", "lengthAdjust", "xml:space", "style"}


@dataclass
class Run:
    attributes: dict
    font: dict
    text: str = ""


@dataclass
class TextElement:
    start: int
    attributes: dict
    font: dict
    runs: list = field(default_factory=list)
    end: int = 0


def read_text_elements(data):
    """The document's <text> elements in document order; data is the file's bytes."""
    parser = expat.ParserCreate()
    parser.ordered_attributes = True
    inherited = [{}]
    texts = []
    open_runs = []

    def start(name, flat_attributes):
        attributes = dict(zip(flat_attributes[::2], flat_attributes[1::2]))
        font = {**inherited[-1], **{k: v for k, v in attributes.items() if k in FONT_PROPERTIES}}
        inherited.append(font)
        if name == "text":
            _check_attributes(name, attributes, allowed_positions={"x", "y", "dx", "dy"})
            texts.append(TextElement(parser.CurrentByteIndex, attributes, font))
            open_runs.append(Run({}, font))
        elif open_runs:
            if name != "tspan":
                raise ValueError(f"<{name}> inside <text> is not supported")
            _check_attributes(name, attributes, allowed_positions=set())
            # The outlines of nested runs are not nested, so each takes its outer runs' paint too.
            open_runs.append(Run({**open_runs[-1].attributes, **attributes}, font))

    def end(name):
        inherited.pop()
        if not open_runs:
            return
        open_runs.pop()
        if name == "text":
            texts[-1].end = data.index(b">", parser.CurrentByteIndex) + 1

    def characters(chars):
        if open_runs:
            run = open_runs[-1]
            runs = texts[-1].runs
            if not runs or runs[-1] is not run:
                runs.append(run := Run(run.attributes, run.font))
                open_runs[-1] = run
            run.text += chars

    parser.StartElementHandler = start
    parser.EndElementHandler = end
    parser.CharacterDataHandler = characters
    parser.Parse(data, True)
    for text in texts:
        text.runs = _collapse_white_space(text.runs)
    return texts


def _check_attributes(name, attributes, allowed_positions):
    for key, value in attributes.items():
        if key in UNSUPPORTED_ATTRIBUTES:
            raise ValueError(f"{key} on <{name}> is not supported")
        if key in {"x", "y", "dx", "dy"}:
            if key not in allowed_positions:
                raise ValueError(f"{key} on <{name}> is not supported: place the <text> instead")
            if len(value.replace(",", " ").split()) != 1:
                raise ValueError(f"{key}=\"{value}\": librsvg takes one position, not a list")


def _collapse_white_space(runs):
    """SVG's default white space: newlines go, tabs become spaces, runs of spaces become one and
    the text's leading and trailing spaces go, across the runs."""
    collapsed = []
    previous_is_space = True
    for run in runs:
        text = ""
        for ch in run.text.replace("\n", "").replace("\t", " "):
            if ch == " " and previous_is_space:
                continue
            text += ch
            previous_is_space = ch == " "
        if text:
            collapsed.append(Run(run.attributes, run.font, text))
    # Spaces were collapsed across the runs, so only the last run can end in one.
    if collapsed and previous_is_space:
        collapsed[-1].text = collapsed[-1].text[:-1]
    return [run for run in collapsed if run.text]


def number(value):
    """A number or length in user units (px) of an attribute; 0 where it is missing."""
    if value is None:
        return 0.0
    match = re.fullmatch(r"\s*([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)(px)?\s*", value)
    if not match:
        raise ValueError(f"\"{value}\" is not a length in user units")
    return float(match.group(1))
