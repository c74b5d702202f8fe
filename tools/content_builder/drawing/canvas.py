"""Small helpers over cairo. Paths are in pixels with y down."""
import io
import math
import struct
import zlib

import cairo
from PIL import Image

from .palette import colour


def new_context(width, height):
    context = cairo.Context(cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height))
    context.set_line_join(cairo.LINE_JOIN_ROUND)
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    return context


def to_image(context):
    surface = context.get_target()
    surface.flush()
    size = (surface.get_width(), surface.get_height())
    return Image.frombytes("RGBA", size, bytes(surface.get_data()), "raw", "BGRa", surface.get_stride())


def draw_image(context, image, x, y, width, height):
    image = image.resize((max(1, round(width)), max(1, round(height))), Image.LANCZOS)
    pixels = bytearray(image.tobytes("raw", "BGRa"))
    context.set_source_surface(cairo.ImageSurface.create_for_data(pixels, cairo.FORMAT_ARGB32, *image.size), x, y)
    context.paint()


def encode(image, name=".png"):
    """The bytes of an image file, in the format that `name` ends with."""
    out = io.BytesIO()
    if name.endswith(".jpg"):
        image.convert("RGB").save(out, "JPEG", quality=90)
    elif image.mode in _PNG_COLOUR_TYPES:
        return _unfiltered_png(image)
    else:
        image.save(out, "PNG", compress_level=1)
    return out.getvalue()


_PNG_COLOUR_TYPES = {"RGB": 2, "RGBA": 6}


def _unfiltered_png(image):
    """A PNG whose rows are stored as they are, without a filter. The client decodes such a file in a little over half
    the time of one whose filters are chosen row by row, as PIL's are, and over the sample's art it is a quarter
    smaller too."""
    width, height = image.size
    pixels = image.tobytes()
    stride = len(pixels) // height
    rows = b"".join(b"\0" + pixels[row * stride:(row + 1) * stride] for row in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, _PNG_COLOUR_TYPES[image.mode], 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(rows, 6)) + _chunk(b"IEND", b"")


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def _add_stops(gradient, colours):
    colours = [stop for each in colours for stop in (each.split(">") if isinstance(each, str) else [each])]
    for index, stop in enumerate(colours):
        gradient.add_color_stop_rgba(index / max(1, len(colours) - 1), *colour(stop))
    return gradient


def _set_colours(context, colours):
    _, top, _, bottom = context.path_extents()
    context.set_source(_add_stops(cairo.LinearGradient(0, top, 0, max(bottom, top + 1)), colours))


def fill(context, *colours, keep=False):
    """Fills the path with colours that run from its top to its bottom; "sky>blue" is two colours."""
    _set_colours(context, colours)
    context.fill_preserve() if keep else context.fill()


def stroke(context, width, *colours, keep=False):
    _set_colours(context, colours)
    context.set_line_width(width)
    context.stroke_preserve() if keep else context.stroke()


def fill_across(context, left, right, *colours):
    context.set_source(_add_stops(cairo.LinearGradient(left, 0, right, 0), colours))
    context.fill()


def fill_radial(context, x, y, radius_x, radius_y, *colours):
    gradient = _add_stops(cairo.RadialGradient(0, 0, 0, 0, 0, 1), colours)
    gradient.set_matrix(cairo.Matrix(1 / radius_x, 0, 0, 1 / radius_y, -x / radius_x, -y / radius_y))
    context.set_source(gradient)
    context.fill()


def box(context, width, height, radius=0, inset=0):
    """The path of a rounded box, `inset` pixels inside (0, 0, width, height)."""
    radius = max(0, min(radius - inset, width / 2 - inset, height / 2 - inset))
    near, right, bottom = inset + radius, width - inset - radius, height - inset - radius
    context.new_sub_path()
    for quarter, (x, y) in enumerate([(right, bottom), (near, bottom), (near, near), (right, near)]):
        context.arc(x, y, radius, quarter * math.pi / 2, (quarter + 1) * math.pi / 2)
    context.close_path()


def ellipse(context, x, y, radius_x, radius_y):
    context.save()
    context.translate(x, y)
    context.scale(max(radius_x, 0.01), max(radius_y, 0.01))
    context.new_sub_path()
    context.arc(0, 0, 1, 0, math.tau)
    context.restore()


def polygon(context, points):
    context.new_sub_path()
    for point in points:
        context.line_to(*point)
    context.close_path()
