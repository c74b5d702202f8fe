"""Draws the parts of a rig: outlined, cel-shaded shapes around a pivot, with y up."""
import math
import re

import cairo

from drawing import canvas
from drawing.palette import colour, faded, shade

from .source import pair

_OUTLINE = 1.7
_LIGHT_OFFSET = (2.4, 2.8)  # the light comes from the front and above
_MARGIN = 2


def draw_part(context, rig, part, values=None):
    """Draws a part at the context's origin; `values` override the rig's own."""
    values = rig.values | (values or {})
    recipe = rig.parts[part]
    for _ in range(2):  # a value may name another
        recipe = re.sub(r"\$(\w+)", lambda match: values[match[1]], recipe)
    for words in filter(None, (shape.split() for shape in recipe.split("|"))):
        if words[0] == "use":
            draw_part(context, rig, words[1], values)
        else:
            _draw_shape(context, words)


def render_part(rig, part, scale, values=None):
    """The picture of a part at `scale` pixels to a unit, and its pivot from the top left corner."""
    recording = cairo.RecordingSurface(cairo.CONTENT_COLOR_ALPHA, None)
    context = cairo.Context(recording)
    context.scale(scale, -scale)
    draw_part(context, rig, part, values)
    left, top, width, height = (round(each) for each in recording.ink_extents())
    pivot = (_MARGIN - left, _MARGIN - top)
    target = canvas.new_context(width + 2 * _MARGIN, height + 2 * _MARGIN)
    target.set_source_surface(recording, *pivot)
    target.paint()
    return canvas.to_image(target), pivot


def _draw_shape(context, words):
    if words[0] == "around":
        count = int(words[1])
        for index in range(count):
            context.save()
            context.rotate(math.tau * index / count)
            _draw_shape(context, words[2:])
            context.restore()
        return
    context.set_line_join(cairo.LINE_JOIN_ROUND)
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    flat = words[0] == "flat"
    kind, paint, *arguments = words[1:] if flat else words
    if kind in _OUTLINES:
        _OUTLINES[kind](context, *arguments)
        canvas.fill(context, paint) if flat else _fill_shaded(context, colour(paint))
    else:
        _PAINTERS[kind](context, colour(paint), *arguments)


def _edge(paint):
    return shade(paint, -0.8)


def _fill_shaded(context, paint):
    path = context.copy_path()
    canvas.stroke(context, 2 * _OUTLINE, _edge(paint), keep=True)
    context.save()
    canvas.fill(context, shade(paint, -0.2), keep=True)
    context.clip()
    context.translate(*_LIGHT_OFFSET)
    context.append_path(path)
    canvas.fill(context, paint, shade(paint, 0.14))
    context.restore()


def _trace(context, words, closed):
    """A smooth curve through the points; one that ends in "!" is a corner."""
    points = [complex(*pair(word.rstrip("!"))) for word in words]
    count = len(points)

    def tangent(index):
        if words[index].endswith("!") or not closed and index in (0, count - 1):
            return 0
        return (points[(index + 1) % count] - points[index - 1]) / 5.5

    context.move_to(points[0].real, points[0].imag)
    for start in range(count if closed else count - 1):
        end = (start + 1) % count
        controls = (points[start] + tangent(start), points[end] - tangent(end), points[end])
        context.curve_to(*(number for point in controls for number in (point.real, point.imag)))
    if closed:
        context.close_path()


def _star(context, at, radius, points="4", depth="0.35"):
    (x, y), corners = pair(at), 2 * int(points)
    radii = (float(radius), float(radius) * float(depth))
    angles = (math.tau * index / corners for index in range(corners))
    canvas.polygon(context, [(x + radii[index % 2] * math.sin(angle), y + radii[index % 2] * math.cos(angle))
                             for index, angle in enumerate(angles)])


def _line(context, paint, width, *points):
    _trace(context, points, closed=False)
    canvas.stroke(context, float(width), paint)


def _limb(context, paint, width, *points):
    _line(context, _edge(paint), float(width) + 2 * _OUTLINE, *points)
    _line(context, shade(paint, -0.16), width, *points)
    context.save()
    context.translate(float(width) / 8, float(width) / 10)
    _line(context, paint, float(width) * 0.68, *points)
    context.restore()


def _glow(context, paint, at, radii):
    canvas.ellipse(context, *pair(at), *pair(radii))
    canvas.fill_radial(context, *pair(at), *pair(radii), paint, faded(paint, 0.45), faded(paint, 0))


def _ring(context, paint, at, radii, width):
    canvas.ellipse(context, *pair(at), *pair(radii))
    canvas.stroke(context, float(width), paint)


def _sweep(context, paint, radius, thickness, span):
    """The crescent that a blade leaves, between two angles that go clockwise from straight up."""
    steps, (start, end) = 32, pair(span)

    def point(step, inset):
        angle = math.radians(start + (end - start) * step / steps)
        reach = float(radius) - inset * math.sin(math.pi * (step / steps) ** 1.7)
        return reach * math.sin(angle), reach * math.cos(angle)

    outer = [point(step, 0) for step in range(steps + 1)]
    canvas.polygon(context, outer + [point(step, float(thickness)) for step in range(steps, -1, -1)])
    canvas.fill(context, paint)


_OUTLINES = {
    "oval": lambda context, at, radii: canvas.ellipse(context, *pair(at), *pair(radii)),
    "shape": lambda context, *points: _trace(context, points, closed=True),
    "poly": lambda context, *points: canvas.polygon(context, map(pair, points)),
    "star": _star,
}
_PAINTERS = {"line": _line, "limb": _limb, "glow": _glow, "ring": _ring, "sweep": _sweep}
