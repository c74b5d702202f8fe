"""Runs a recipe: layers separated by "|", each a painter or a filter with its words and options."""
import inspect
import math
import re

from . import buildings, filters, lettering, ornaments, scenery, shapes, terrain
from .canvas import draw_image, new_context, to_image

_MODULES = (ornaments, shapes, lettering, scenery, terrain, buildings)
_PAINTERS = {each.__name__: each for module in _MODULES for each in module.PAINTERS}
_FILTERS = {each.__name__: each for each in filters.FILTERS}
_TOKEN = re.compile(r'"([^"]*)"|(\|)|(\w+)=(\S+)|([^\s|]+)')
_NUMBER = re.compile(r"-?[\d.]+")


def paint(size, recipe, find_image=None, **more_painters):
    """The picture (a Pillow image) of a recipe at a size such as "64x64", "64" or "x40" (as wide as its text).

    `find_image(name)` supplies the pictures of `use` layers, and `more_painters` further kinds of layer.
    Raises ValueError for a faulty recipe.
    """
    layers = _parse(recipe)
    width, height = _picture_size(size, layers)
    context = new_context(width, height)
    painters = dict(_PAINTERS | more_painters, use=lambda c, w, h, name: draw_image(c, find_image(name), 0, 0, w, h))
    for (kind, *words), options in layers:
        if kind in _FILTERS:
            image = _call(kind, _FILTERS[kind], [to_image(context), *words], options)
            context = new_context(width, height)
            draw_image(context, image, 0, 0, width, height)
        elif kind in painters:
            _paint_layer(context, width, height, kind, painters[kind], words, options)
        else:
            raise ValueError(f"unknown layer '{kind}'")
    return to_image(context)


def _parse(recipe):
    layers = [([], {})]
    for token in _TOKEN.finditer(recipe):
        quoted, separator, key, value, word = token.groups()
        if separator:
            layers.append(([], {}))
        elif key:
            layers[-1][1][key] = value
        else:
            layers[-1][0].append(word or quoted)
    return [layer for layer in layers if layer[0]]


def _picture_size(size, layers):
    if not re.fullmatch(r"[1-9]\d*|([1-9]\d*)?x[1-9]\d*", size):
        raise ValueError(f"'{size}' is no size")
    width, _, height = size.partition("x")
    height = int(height or width)
    if width:
        return int(width), height
    texts = [words[1] for words, _ in layers if words[0] == "text" and len(words) > 1]
    return max((lettering.text_width(each, height) for each in texts), default=height), height


def _length(text, whole):
    return float(text[:-1]) * whole / 100 if text.endswith("%") else float(text)


def _paint_layer(context, width, height, kind, painter, words, options):
    across, _, down = options.pop("size", "100%").partition("x")
    w, h = _length(across, width), _length(down or across, height)
    right, _, up = options.pop("at", "0,0").partition(",")
    opacity = float(options.pop("alpha", 100)) / 100
    context.push_group()
    context.translate(width / 2 + _length(right, width), height / 2 - _length(up, height))
    context.rotate(math.radians(float(options.pop("turn", 0))))
    context.translate(-w / 2, -h / 2)
    _call(kind, painter, [context, w, h, *words], options)
    context.pop_group_to_source()
    context.paint_with_alpha(opacity)


def _call(kind, function, arguments, options):
    options = {key: float(value) if _NUMBER.fullmatch(value) else value for key, value in options.items()}
    try:
        inspect.signature(function).bind(*arguments, **options)
    except TypeError as error:
        raise ValueError(f"layer '{kind}': {error}") from error
    return function(*arguments, **options)
