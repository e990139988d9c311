#!/usr/bin/env python3
"""Draws the one car of the workshop from the shapes of body/car_body.svg: the front-parts
station's car (body-parts fitted, its own openings still dark), the finished car in primer and six
paints, and the front-parts parts cut from the same drawing, so that every scene shows one car.

    tools/draw_car.py    (writes into content/art)
"""
import os
import re

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "art")
INK = "#2B2340"
BODY = ("M143.0 15.0 L489.0 15.0 L558.0 103.0 L603.0 111.0 Q614.0 113.0 614.0 129.0 L614.0 214.0 Q614.0 225.0 603.0 225.0 "
        "L561.0 225.0 A72 72 0 0 0 417.0 225.0 L215.0 225.0 A72 72 0 0 0 71.0 225.0 L28.0 225.0 Q17.0 225.0 17.0 214.0 "
        "L17.0 121.0 Q17.0 105.0 33.0 103.0 L83.0 103.0 Z")
BAY = "M416 100 H548 L575 112 V190 H556.5 A76 76 0 0 0 421.5 190 H416 Z"
SLOT = "M482 30 L495 30 L542 90 L530 90 Z"
FAN_SLOT = '<rect x="588" y="166" width="22" height="20" rx="4"'
BUMPER_SLOT = '<rect x="572" y="196" width="36" height="22" rx="6"'
PAINTS = {
    "primer": ["#EEF2F6", "#C3CCD7"],
    "red": ["#FF7A82", "#EF3E4A", "#B8243A"],
    "yellow": ["#FFF3B8", "#FFD23F", "#F5A623"],
    "purple": ["#C9B0FF", "#9B6BFF", "#6D4FD8"],
    "black": ["#6B7686", "#3B3D4A", "#1E1830"],
    "blue": ["#5B93FF", "#3D7BFF", "#2750B8"],
    "pink": ["#FFB8D8", "#FF7EB9", "#D94D8F"],
}

def paint_gradient(colours, gid="paint", extra=""):
    offs = ["0", "1"] if len(colours) == 2 else ["0", "0.55", "1"]
    stops = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in zip(offs, colours))
    return f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"{extra}>{stops}</linearGradient>'

INSIDE = '<linearGradient id="inside" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4A3F6B"/><stop offset="1" stop-color="#1E1830"/></linearGradient>'
GLASS = '<linearGradient id="glass" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#D4F1FF"/><stop offset="1" stop-color="#7FD3FF"/></linearGradient>'
SCREEN = '<linearGradient id="screen" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#D4F1FF"/><stop offset="1" stop-color="#5EC4FF"/></linearGradient>'
SEAT = '<linearGradient id="seat" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFB070"/><stop offset="1" stop-color="#E0661C"/></linearGradient>'
BACK_LAMP = '<linearGradient id="backLamp" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FF7A82"/><stop offset="1" stop-color="#B8243A"/></linearGradient>'
FRONT_LAMP = '<radialGradient id="frontLamp" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="#FFF3B8"/><stop offset="1" stop-color="#FFD23F"/></radialGradient>'
CHROME = '<linearGradient id="chrome" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#EEF2F6"/><stop offset="1" stop-color="#8893A3"/></linearGradient>'

def openings(bay_open, front_open):
    """The body's openings; the bay, the screen slot and the grill slots only where still empty."""
    s = [
        f'<path d="{BODY}" fill="url(#paint)" stroke-width="5"/>',
        '<path d="M102.0 95.0 L150.0 25.0 L218.0 25.0 L218.0 95.0 Z" fill="url(#inside)" stroke-width="4"/>',
        '<path d="M238.0 95.0 L238.0 25.0 L472.0 25.0 L528.0 95.0 Z" fill="url(#inside)" stroke-width="4"/>',
    ]
    if bay_open:
        s.append(f'<path d="{BAY}" fill="url(#inside)" stroke-width="4"/>')
    if front_open:
        s += [f'<path d="{SLOT}" fill="url(#inside)" stroke-width="3"/>',
              f'{FAN_SLOT} fill="url(#inside)" stroke-width="3"/>',
              f'{BUMPER_SLOT} fill="url(#inside)" stroke-width="3"/>']
    s += ['<circle cx="316.0" cy="9.0" r="6" fill="none" stroke-width="9"/>',
          '<circle cx="316.0" cy="9.0" r="6" fill="none" stroke="#8893A3" stroke-width="4"/>',
          '<path d="M17.0 190.0 L55.0 190.0" fill="none" stroke-width="3"/>',
          '<path d="M614.0 190.0 L570.0 190.0" fill="none" stroke-width="3"/>']
    return s

def seat():
    return ('<g transform="translate(118 25)" stroke-width="4">'
            '<rect x="16" y="3" width="36" height="16" rx="8" fill="url(#seat)" transform="rotate(-8 34 11)"/>'
            '<path d="M30 17 V23" fill="none" stroke-width="5"/>'
            '<path d="M6 66 L12 30 Q14 21 26 21 L46 21 Q58 21 56 33 L53 42 L80 42 Q89 42 89 52 L89 66 Z" fill="url(#seat)"/>'
            '<path d="M22 30 L17 60 M38 30 L34 60 M56 53 H84" fill="none" stroke-width="3" opacity="0.5"/>'
            '<path d="M16 34 Q17 28 23 26" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.8"/></g>')

def side_glass():
    return ('<g transform="translate(238 25)">'
            '<path d="M3 67 L3 3 L233 3 L286 67 Z" fill="url(#glass)" stroke-width="10"/>'
            '<path d="M3 67 L3 3 L233 3 L286 67 Z" fill="none" stroke="#C3CCD7" stroke-width="4"/>'
            '<path d="M174 5 V65" stroke-width="9"/><path d="M174 5 V65" stroke="#C3CCD7" stroke-width="4"/>'
            '<path d="M30 56 L62 14 M48 56 L72 24 M200 56 L226 22" stroke="#FFFFFF" stroke-width="5" opacity="0.7"/></g>')

def door():
    return ('<g transform="translate(228 103)">'
            '<rect x="3" y="3" width="178" height="108" rx="12" fill="url(#paint)" stroke-width="5"/>'
            '<path d="M14 30 H170" fill="none" stroke-width="3" opacity="0.5"/>'
            '<rect x="26" y="40" width="36" height="12" rx="6" fill="#6B7686" stroke-width="3"/>'
            '<path d="M14 12 H120" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.8"/></g>')

def lights():
    return ('<g transform="translate(5 118)">'
            '<rect x="2.5" y="2.5" width="35" height="55" rx="9" fill="url(#backLamp)" stroke-width="4"/>'
            '<path d="M9 12 V30" stroke="#FFFFFF" stroke-width="4" opacity="0.8"/>'
            '<path d="M6 40 H34" stroke-width="3" opacity="0.5"/></g>'
            '<g transform="translate(576 125)">'
            '<rect x="2.5" y="2.5" width="43" height="35" rx="12" fill="#DCE3EA" stroke-width="4"/>'
            '<rect x="8" y="7" width="32" height="26" rx="9" fill="url(#frontLamp)" stroke-width="3"/>'
            '<path d="M14 14 Q16 11 21 11" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.9"/></g>')

# The front-parts station's parts, drawn where they sit on the car.
def bonnet(outline=5):
    return (f'<path d="{BAY}" fill="url(#paint)" stroke-width="{outline}"/>'
            '<path d="M440 128 H470 M440 140 H470" fill="none" stroke-width="3" opacity="0.5"/>'
            '<path d="M424 108 H540" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.8"/>')

def front_screen():
    return ('<path d="M480 27 L497 27 L545 93 L528 93 Z" fill="url(#screen)" stroke-width="4"/>'
            '<path d="M489 35 L528 87" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.75"/>')

def fan_grill():
    return ('<rect x="586" y="164" width="26" height="24" rx="5" fill="url(#chrome)" stroke-width="3.5"/>'
            '<path d="M592 171 H606 M592 176 H606 M592 181 H606" fill="none" stroke="#1E1830" stroke-width="3"/>')

def bumper_grill():
    return ('<rect x="570" y="194" width="40" height="26" rx="8" fill="url(#chrome)" stroke-width="3.5"/>'
            '<g fill="#1E1830" stroke="none"><circle cx="581" cy="203" r="3"/><circle cx="591" cy="203" r="3"/>'
            '<circle cx="601" cy="203" r="3"/><circle cx="586" cy="212" r="3"/><circle cx="596" cy="212" r="3"/></g>')

HIGHLIGHTS = ('<path d="M150.0 21.0 L480.0 21.0" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.8"/>'
              '<path d="M24.0 115.0 L80.0 109.0" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.7"/>')

def svg(viewbox, defs, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{viewbox}">\n  <defs>\n    ' + "\n    ".join(defs) +
            '\n  </defs>\n  <g stroke="' + INK + '" stroke-linejoin="round" stroke-linecap="round">\n    ' +
            "\n    ".join(body) + '\n  </g>\n</svg>\n')

def write(rel, text):
    with open(os.path.join(ART, rel), "w") as f:
        f.write(text)

def car(paint, built):
    defs = [paint_gradient(PAINTS[paint]), INSIDE, GLASS, SEAT, BACK_LAMP, FRONT_LAMP]
    body = openings(bay_open=not built, front_open=not built) + [seat(), side_glass(), door(), lights()]
    if built:
        defs += [SCREEN, CHROME]
        body += [bonnet(outline=4), front_screen(), fan_grill(), bumper_grill()]
    return svg("0 0 632 250", defs, body + [HIGHLIGHTS])

# The front-parts station shows the car at 1.25 times its size; a part drawn for it is cut from the
# car's own drawing at that scale, so it meets the car's lines exactly. Their lines are thinned by
# the same factor, so that an outline there is as wide as on every other sprite.
FRONT_SCALE = 1.25
def thinned(text):
    return re.sub(r'stroke-width="([0-9.]+)"', lambda m: f'stroke-width="{float(m.group(1)) / FRONT_SCALE:g}"', text)

def front_part(box, defs, body):
    x, y, w, h = box
    vb = f"0 0 {w * FRONT_SCALE:g} {h * FRONT_SCALE:g}"
    return thinned(svg(vb, defs, [f'<g transform="scale({FRONT_SCALE}) translate({-x} {-y})">'] + body + ['</g>']))

if __name__ == "__main__":
    write("front/car.svg", thinned(car("primer", built=False)))
    for paint in PAINTS:
        write(f"paint/car_{paint}.svg", car(paint, built=True))
    write("front/bonut.svg", front_part((413, 97, 165, 96), [paint_gradient(PAINTS["primer"])], [bonnet()]))
    write("front/front_screen.svg", front_part((476, 24, 72, 72), [SCREEN], [front_screen()]))
    write("front/fan_grill.svg", front_part((583, 161, 32, 30), [CHROME], [fan_grill()]))
    write("front/bumper_grill.svg", front_part((567, 191, 46, 32), [CHROME], [bumper_grill()]))
