"""The furniture of the screens. A painter fills the box (0, 0, w, h); its other parameters are the recipe's words.

Whatever is stretched as a nine-slice keeps its detail within the outer thirds.
"""
import math

from .canvas import box, ellipse, fill, fill_across, fill_radial, polygon, stroke
from .palette import faded, shade


def _stud(c, x, y, radius, metal):
    polygon(c, [(x - radius, y), (x, y - radius), (x + radius, y), (x, y + radius)])
    stroke(c, 2, "ink", keep=True)
    fill(c, shade(metal, 0.6), shade(metal, -0.2))


def frame(c, w, h, metal="gold", round=10, width=3):
    box(c, w, h, round, width / 2 + 1)
    stroke(c, width + 2, "ink/85", keep=True)
    stroke(c, width, shade(metal, 0.45), metal, shade(metal, -0.35))


def panel(c, w, h, base="navy", metal="gold"):
    box(c, w, h, 14, 3)
    fill(c, shade(base, 0.03), shade(base, -0.2), shade(base, -0.4))
    for inset in range(5, 14, 2):
        box(c, w, h, 18, inset)
        stroke(c, 2, faded("ink", (14 - inset) / 22))
    frame(c, w, h, metal, 14, 4)
    box(c, w, h, 14, 10.5)
    stroke(c, 1, faded(metal, 0.35))
    for x, inward_x in ((10, 1), (w - 10, -1)):
        for y, inward_y in ((10, 1), (h - 10, -1)):
            c.move_to(x + 16 * inward_x, y)
            c.curve_to(x + 6 * inward_x, y + 2 * inward_y, x + 2 * inward_x, y + 6 * inward_y, x, y + 16 * inward_y)
            c.line_to(x, y)
            fill(c, shade(metal, -0.15))
            _stud(c, x - 2 * inward_x, y - 2 * inward_y, 6.5, metal)


def plate(c, w, h, base="ink/60", edge="slate/70", round=8):
    box(c, w, h, round, 1)
    fill(c, base, keep=True)
    stroke(c, 1.5, edge)


def card(c, w, h, base="slate", edge=None):
    box(c, w, h, 10, 1)
    fill(c, shade(base, -0.1), shade(base, -0.45))
    frame(c, w, h, edge or shade(base, 0.15), 10, 1.5)


def slot(c, w, h, base="slate"):
    box(c, w, h, 10, 2)
    fill_radial(c, w / 2, h * 0.55, w * 0.7, h * 0.7, shade(base, -0.15), shade(base, -0.8))
    frame(c, w, h, base, 10, 2.5)


def button(c, w, h, base="amber", metal="gold", round=12):
    box(c, w, h, round, 2)
    fill(c, shade(base, 0.2), base, shade(base, -0.4))
    c.save()
    c.rectangle(0, 0, w, h * 0.48)
    c.clip()
    box(c, w, h, round, 5)
    fill(c, "white/22", "white/4", "white/0")
    c.restore()
    frame(c, w, h, metal, round, 2)


def tab(c, w, h, base="amber", metal="gold"):
    """A button whose lower corners are cut off by the edge of the picture."""
    button(c, w, h + 12, base, metal)


def orb(c, w, h, base="navy", metal="gold"):
    rim = max(1.5, min(w, h) / 22)
    outline = (w / 2, h / 2, w / 2 - rim / 2 - 1.5, h / 2 - rim / 2 - 1.5)
    ellipse(c, *outline)
    fill_radial(c, w * 0.42, h * 0.3, w * 0.7, h * 0.7, shade(base, 0.35), base, shade(base, -0.55))
    ellipse(c, w / 2, h * 0.29, w * 0.3, h * 0.18)
    fill(c, "white/35", "white/0")
    ellipse(c, *outline)
    stroke(c, rim + 2, "ink/85", keep=True)
    stroke(c, rim, shade(metal, 0.45), metal, shade(metal, -0.35))


def bar(c, w, h, base="green", round=6):
    box(c, w, h, round)
    fill(c, shade(base, 0.55), shade(base, 0.05), shade(base, -0.1), shade(base, -0.4))


def ribbon(c, w, h, base="crimson", metal="gold"):
    tail = min(h * 0.75, w / 5)
    for outer, inward in ((2, 1), (w - 2, -1)):
        inner = outer + inward * tail * 1.3
        polygon(c, [(outer, h * 0.24), (inner, h * 0.24), (inner, h - 2), (outer, h - 2),
                    (outer + inward * tail * 0.45, h * 0.6)])
        fill(c, shade(base, -0.2), shade(base, -0.5), keep=True)
        stroke(c, 1.5, shade(metal, -0.35))
    c.translate(tail, 0)
    button(c, w - 2 * tail, h * 0.86, base, metal, 6)


def band(c, w, h, base="ink/75"):
    """A strip that fades out at both ends, to lay text on."""
    c.rectangle(0, 0, w, h)
    fill_across(c, 0, w, faded(base, 0), base, base, base, faded(base, 0))


def glow(c, w, h, base="gold"):
    c.rectangle(0, 0, w, h)
    fill_radial(c, w / 2, h / 2, w / 2, h / 2, base, faded(base, 0.4), faded(base, 0))


def halo(c, w, h, base="yellow", round=14):
    """A shining border that marks the selected cell."""
    for width, opacity in ((10, 0.15), (7, 0.3), (4, 0.9)):
        box(c, w, h, round, 5)
        stroke(c, width, faded(base, opacity))
    box(c, w, h, round, 5)
    stroke(c, 1.5, shade(base, 0.8))


def rays(c, w, h, base="gold", count=12):
    for index in range(int(count)):
        angles = [(index + part) * math.tau / count for part in (0, 0.5)]
        polygon(c, [(w / 2, h / 2)] + [(w / 2 + w * math.cos(a), h / 2 + h * math.sin(a)) for a in angles])
    fill_radial(c, w / 2, h / 2, w / 2, h / 2, base, faded(base, 0))


PAINTERS = [frame, panel, plate, card, slot, button, tab, orb, bar, ribbon, band, glow, halo, rays]
