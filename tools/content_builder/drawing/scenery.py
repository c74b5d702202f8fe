"""Painted backdrops: a sky, then ridges that grow darker towards the viewer, then the ground."""
import math
import random
from collections import namedtuple

from .canvas import ellipse, fill, fill_radial, polygon
from .palette import faded, mix, shade

Mood = namedtuple("Mood", "zenith horizon light land ground weather growth")
MOODS = {
    "meadow": Mood("#3f8fe0", "#d9f0f7", "cream", "#2f7a48", "#6fae4c", "clouds", "trees"),
    "forest": Mood("#2f7f86", "#d5ecc0", "cream", "#153f2e", "#477a3a", "clouds", "pines"),
    "dusk": Mood("#2c2560", "#ffb072", "#ffe2a0", "#261a3e", "#3a2a48", "stars", "pines"),
    "night": Mood("#0b0c24", "#3d4a8c", "#e4ecff", "#12142c", "#1f2444", "stars", "pines"),
    "desert": Mood("#4b9bd8", "#ffe6b3", "white", "#b0703a", "#e0b872", "clouds", "spires"),
    "snow": Mood("#5c8fd0", "#eef6ff", "white", "#4d6f9c", "#e3eefa", "clouds", "pines"),
    "cave": Mood("#0e0b1c", "#2f6a80", "#7fe6e0", "#171428", "#38344e", "roof", "spires"),
    "lava": Mood("#1c0a14", "#e0562a", "#ffc060", "#241018", "#4a2622", "roof", "spires"),
}
_RIDGES = 4


def _mood(name):
    if name not in MOODS:
        raise ValueError(f"unknown mood '{name}'; there are {', '.join(MOODS)}")
    return MOODS[name]


def _weather(c, w, h, mood, chance):
    for _ in range(int(w / 9) if mood.weather == "stars" else int(w / 170) + 1):
        x, y = chance.uniform(0, w), chance.uniform(0.02, 0.45) * h
        if mood.weather == "stars":
            radius = chance.uniform(0.5, 1.6)
            ellipse(c, x, y, radius, radius)
            fill(c, faded("white", chance.uniform(0.3, 1) * (1 - 2 * y / h)))
        elif mood.weather == "clouds":
            size = chance.uniform(0.025, 0.05) * h
            for offset, bulk in ((-1.7, 0.55), (-0.7, 0.95), (0.5, 1.15), (1.7, 0.65)):
                ellipse(c, x + offset * size, y - bulk * size * 0.7, size * bulk * 1.25, size * bulk * 0.8)
            fill(c, "white/85", "white/35")
        else:
            for offset in (-70, 0, 60):
                polygon(c, [(x + offset - 55, 0), (x + offset + 55, 0), (x + offset, chance.uniform(0.08, 0.35) * h)])
                fill(c, mood.land, mix(mood.land, mood.horizon, 0.25))


def sky(c, w, h, mood="meadow", seed=1):
    mood = _mood(mood)
    c.rectangle(0, 0, w, h)
    fill(c, mood.zenith, mix(mood.zenith, mood.horizon, 0.45), mood.horizon, mood.horizon)
    x, y = w * 0.76, h * 0.27
    c.rectangle(0, 0, w, h)
    fill_radial(c, x, y, h * 0.55, h * 0.55, faded(mood.light, 0.5), faded(mood.light, 0.12), faded(mood.light, 0))
    if mood.weather != "roof":
        ellipse(c, x, y, h * 0.055, h * 0.055)
        fill(c, mood.light)
    _weather(c, w, h, mood, random.Random(seed))


def _plant(c, x, y, size, growth):
    if growth == "trees":
        c.rectangle(x - size * 0.05, y - size * 0.4, size * 0.1, size * 0.5)
        for dx, dy, radius in ((-0.2, 0.45, 0.24), (0.2, 0.47, 0.24), (0, 0.7, 0.28)):
            ellipse(c, x + dx * size, y - dy * size, radius * size, radius * size)
    elif growth == "pines":
        for tier in range(3):
            half, foot = size * (0.28 - 0.06 * tier), y + size * (0.08 - 0.27 * tier)
            polygon(c, [(x - half, foot), (x, foot - size * 0.55), (x + half, foot)])
    else:
        polygon(c, [(x - size * 0.25, y + size * 0.2), (x - size * 0.08, y - size * 0.7),
                    (x + size * 0.05, y - size * 0.8), (x + size * 0.25, y + size * 0.2)])


def _ridge(c, w, h, mood, nearness, chance):
    """Its waves fit the width a whole number of times, so that the picture repeats sideways."""
    rocky = nearness < 0.5
    waves = [(max(1, round(w / h * rate)), chance.uniform(0, math.tau), 1 / rate) for rate in (1, 2.3, 5.1)]

    def height(x):
        swings = [(math.sin(x / w * math.tau * count + phase), weight) for count, phase, weight in waves]
        level = sum((math.asin(swing) if rocky else swing) * weight for swing, weight in swings)
        return h * (0.5 + 0.38 * nearness + level * (0.085 - 0.06 * nearness))

    tint = mix(mix(mood.horizon, mood.zenith, 0.4), mood.land, 0.25 + 0.75 * nearness)
    polygon(c, [(x, height(x)) for x in range(0, int(w) + 4, 4)] + [(w, h), (0, h)])
    fill(c, tint, mix(tint, mood.horizon, 0.5 * (1 - nearness)))
    for _ in range(0 if rocky else int(w / h * 12)):
        x, size = chance.uniform(0, w), h * chance.uniform(0.07, 0.16) * nearness
        for repeat in (-w, 0, w):
            _plant(c, x + repeat, height(x), size, mood.growth)
        fill(c, shade(tint, 0.04), tint)


def hills(c, w, h, mood="meadow", seed=1):
    chance = random.Random(seed)
    for index in range(_RIDGES):
        _ridge(c, w, h, _mood(mood), index / (_RIDGES - 1), chance)


def ground(c, w, h, mood="meadow", seed=1):
    base, chance = _mood(mood).ground, random.Random(seed)
    c.rectangle(0, 0, w, h)
    fill(c, shade(base, -0.2), base, base, shade(base, -0.25))
    for _ in range(int(w * h / 2500)):
        x, y, size = chance.uniform(0, w), chance.uniform(0.04, 1) * h, chance.uniform(4, 26)
        ellipse(c, x, y, size, size * 0.22)
        fill(c, faded(shade(base, chance.choice((-0.3, 0.25))), 0.35))


def scene(c, w, h, mood="meadow", seed=1, floor=0):
    """Sky and hills, over a ground that takes `floor` percent of the height."""
    horizon = round(h * (1 - floor / 100))
    sky(c, w, horizon, mood, seed)
    hills(c, w, horizon, mood, seed)
    if floor:
        c.translate(0, horizon)
        ground(c, w, h - horizon, mood, seed)


def castle(c, w, h, base="night", windows="gold"):
    """A silhouette for the skyline."""
    c.scale(w / 100, h / 100)
    c.rectangle(8, 68, 84, 32)
    for x in range(10, 90, 6):
        c.rectangle(x, 64, 3.5, 5)
    towers = ((10, 48, 6), (30, 36, 6), (50, 22, 9), (69, 42, 6), (90, 52, 6))
    for x, top, half in towers:
        c.rectangle(x - half, top, 2 * half, 100 - top)
        polygon(c, [(x - half - 2, top + 0.5), (x, top - 2.4 * half), (x + half + 2, top + 0.5)])
    fill(c, shade(base, 0.08), base)
    for x, top, _ in towers:
        c.rectangle(x - 1, top + 6, 2, 5)
    fill(c, windows)


def vignette(c, w, h, base="ink/70"):
    c.rectangle(0, 0, w, h)
    fill_radial(c, w / 2, h / 2, w * 0.72, h * 0.72, faded(base, 0), faded(base, 0.1), base)


PAINTERS = [sky, hills, ground, scene, castle, vignette]
