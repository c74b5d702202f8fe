"""The game's one palette."""
import re

PALETTE = {
    "ink": "#150f1f", "night": "#1e1b33", "navy": "#2b2c52", "slate": "#4b5178", "grey": "#858a9c",
    "silver": "#c9cfdd", "white": "#ffffff", "black": "#000000", "cream": "#fff1cf", "parchment": "#ead3a0",
    "gold": "#f2be4b", "yellow": "#ffe45c", "amber": "#dd8b27", "orange": "#f2762e", "bronze": "#a9743a",
    "wood": "#6e4526", "brown": "#422818", "red": "#d2403c", "crimson": "#8c2136", "pink": "#ee7fb0",
    "purple": "#9654d8", "violet": "#54368c", "blue": "#3c7fdc", "sky": "#84cdf5", "teal": "#28a6a0",
    "green": "#4cab45", "lime": "#a5dd55", "forest": "#24603b", "sand": "#dcb876", "stone": "#8d8579",
    "skin": "#f3c59c",
}
_SYNTAX = re.compile(r"(#[0-9a-fA-F]{6}|[a-z]+)([+-]*)(?:/(\d+))?")
_SHADE_STEP = 0.2


def colour(text):
    """(r, g, b, a) in 0..1 of "gold" or "#rrggbb"; each "+" lightens, each "-" darkens, "/40" is 40% opaque."""
    if not isinstance(text, str):
        return text
    match = _SYNTAX.fullmatch(text)
    code = match and PALETTE.get(match[1], match[1])
    if not code or code[0] != "#":
        raise ValueError(f"unknown colour '{text}'")
    base = (*(part / 255 for part in bytes.fromhex(code[1:])), int(match[3] or 100) / 100)
    steps = match[2].count("+") - match[2].count("-")
    return shade(base, _SHADE_STEP * steps) if steps else base


def mix(first, second, amount):
    return tuple(a + (b - a) * amount for a, b in zip(colour(first), colour(second)))


def shade(base, amount):
    """Lighter for a positive amount, darker for a negative one; shadows lean towards ink, not black."""
    return (*mix(base, "white" if amount > 0 else "ink", min(abs(amount), 1))[:3], colour(base)[3])


def faded(base, opacity):
    return (*colour(base)[:3], colour(base)[3] * opacity)
