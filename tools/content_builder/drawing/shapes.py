"""Plain shapes. One colour is shaded from top to bottom and outlined; `edge=none` leaves the shape flat."""
import math

from .canvas import box, ellipse, fill, polygon, stroke
from .palette import shade

_EDGE = 2
_OUTLINES = {  # in percent of the box, y up
    "triangle": "0,0 100,0 50,100",
    "diamond": "0,50 50,100 100,50 50,0",
    "arrow": "0,30 45,30 45,0 100,50 45,100 45,70 0,70",
    "chevron": "5,0 100,50 5,100 30,50",
    "plus": "36,0 64,0 64,36 100,36 100,64 64,64 64,100 36,100 36,64 0,64 0,36 36,36",
    "cross": "0,18 18,0 50,32 82,0 100,18 68,50 100,82 82,100 50,68 18,100 0,82 32,50",
    "check": "0,48 38,5 100,78 84,95 38,40 16,64",
    "shield": "50,100 95,88 95,45 80,20 50,0 20,20 5,45 5,88",
    "hexagon": "50,100 95,75 95,25 50,0 5,25 5,75",
}


def _finish(c, base, edge):
    if edge == "none" or "/" in base and edge is None:
        fill(c, base)
        return
    fill(c, *([base] if ">" in base else [shade(base, 0.3), base, shade(base, -0.25)]), keep=True)
    stroke(c, _EDGE, edge or shade(base.split(">")[-1], -0.7))


def _place(w, h, points):
    """Points in percent with y up, as pixels that leave room for the outline."""
    return [(1 + (w - _EDGE) * x / 100, h - 1 - (h - _EDGE) * y / 100) for x, y in points]


def _parse(points):
    return [tuple(map(float, point.split(","))) for point in points.split()]


def rect(c, w, h, base="slate", edge="none", round=0):
    box(c, w, h, round, 0 if edge == "none" else 1)
    _finish(c, base, edge)


def disc(c, w, h, base="gold", edge=None):
    ellipse(c, w / 2, h / 2, w / 2 - 1, h / 2 - 1)
    _finish(c, base, edge)


def ring(c, w, h, base="gold", width=4):
    ellipse(c, w / 2, h / 2, (w - width) / 2 - 0.5, (h - width) / 2 - 0.5)
    stroke(c, width, base)


def poly(c, w, h, points, base="gold", edge=None):
    polygon(c, _place(w, h, _parse(points)))
    _finish(c, base, edge)


def line(c, w, h, points, base="gold", width=3):
    for point in _place(w, h, _parse(points)):
        c.line_to(*point)
    stroke(c, width, base)


def star(c, w, h, base="gold", edge=None, points=5, depth=0.5):
    corners = []
    for index in range(int(points) * 2):
        radius, angle = 50 * (depth if index % 2 else 1), index * math.pi / points
        corners.append((50 + radius * math.sin(angle), 50 + radius * math.cos(angle)))
    polygon(c, _place(w, h, corners))
    _finish(c, base, edge)


def _outlined(name, points):
    def painter(c, w, h, base="gold", edge=None):
        poly(c, w, h, points, base, edge)

    painter.__name__ = name
    return painter


PAINTERS = [rect, disc, ring, poly, line, star] + [_outlined(*entry) for entry in _OUTLINES.items()]
