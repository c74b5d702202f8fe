"""Emoji, outlined word art and digits."""
import functools
import math

import cairo
from PIL import Image, ImageDraw, ImageFont

from .canvas import draw_image, fill, new_context, stroke
from .ornaments import slot
from .palette import shade

_EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
_EMOJI_STRIKE = 109  # the only size that the font holds
_TYPE_SIZE = 0.78  # of the box's height
_BASELINE = 0.76


@functools.cache
def _emoji_font():
    return ImageFont.truetype(_EMOJI_FONT, _EMOJI_STRIKE)


@functools.cache
def _emoji_image(symbol):
    image = Image.new("RGBA", (160, 140))
    ImageDraw.Draw(image).text((0, 0), symbol, font=_emoji_font(), embedded_color=True)
    if not image.getbbox():
        raise ValueError(f"'{symbol}' is no emoji")
    # Text is blended onto the clear picture, which leaves its colours premultiplied.
    return Image.frombytes("RGBa", image.size, image.tobytes()).convert("RGBA").crop(image.getbbox())


def emoji(c, w, h, symbol):
    image = _emoji_image(symbol)
    scale = min(w / image.width, h / image.height)
    width, height = image.width * scale, image.height * scale
    draw_image(c, image, round((w - width) / 2), round((h - height) / 2), width, height)


def icon(c, w, h, symbol, base="slate"):
    slot(c, w, h, base)
    c.translate(round(w * 0.15), round(h * 0.15))
    emoji(c, w * 0.7, h * 0.7, symbol)


def _outline_width(height):
    return max(2.5, height / 8)


def _set_font(c, height):
    c.select_font_face("DejaVu Serif", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    c.set_font_size(height * _TYPE_SIZE)


def text_width(words, height):
    c = new_context(1, 1)
    _set_font(c, height)
    return math.ceil(c.text_extents(words).x_advance + _outline_width(height))


def text(c, w, h, words, base="gold", edge="ink"):
    """Centred, as tall as the box allows, and made smaller when it would not fit the width."""
    height = h * min(1, w / text_width(words, h))
    _set_font(c, height)
    c.move_to((w - c.text_extents(words).x_advance) / 2, (h - height) / 2 + height * _BASELINE)
    c.text_path(words)
    stroke(c, _outline_width(height), edge, keep=True)
    fill(c, *([base] if ">" in base else [shade(base, 0.7), base, shade(base, -0.2)]))


def digits(c, w, h, characters, base="gold", edge="ink"):
    """A strip of equal cells, one for each character."""
    for character in characters:
        text(c, w / len(characters), h, character, base, edge)
        c.translate(w / len(characters), 0)


PAINTERS = [emoji, icon, text, digits]
