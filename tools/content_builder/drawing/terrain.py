"""The ground and what grows on it. The floors and `peaks` repeat sideways."""
import math
import random

from .canvas import box, ellipse, fill, fill_across, fill_radial, polygon, stroke
from .palette import faded, mix, shade


def _around(x, w):
    """A thing near an edge shows at the other edge too."""
    return (x - w, x, x + w)


def _blades(c, x, y, size, chance):
    for lean in (-0.55, -0.1, 0.45):
        tip = (x + lean * size * 1.2, y - size * chance.uniform(0.7, 1.2))
        polygon(c, [(x + lean * size * 0.5 - size * 0.16, y), tip, (x + lean * size * 0.5 + size * 0.16, y)])


def ground_shadow(c, x, y, radius):
    ellipse(c, x, y, radius, radius * 0.16)
    fill_radial(c, x, y, radius, radius * 0.16, "ink/45", "ink/30", "ink/0")


def turf(c, w, h, base="green", seed=1, blooms="cream"):
    """Grass with a ragged upper edge."""
    chance, edge = random.Random(seed), 14
    c.rectangle(0, edge, w, h - edge)
    fill(c, shade(base, -0.22), base, base, shade(base, -0.3))
    for x in range(0, int(w) + 1, 8):
        _blades(c, x, edge + 1, 7 + 5 * math.sin(x / w * math.tau * 7) ** 2, chance)
    fill(c, shade(base, -0.22))
    for _ in range(int(w * h / 900)):
        x, y = chance.uniform(10, w - 10), chance.uniform(edge + 10, h)
        _blades(c, x, y, 4 + 6 * y / h, chance)
        fill(c, faded(shade(base, chance.choice((-0.25, 0.2))), 0.7))
        if chance.random() < 0.14:
            ellipse(c, x, y - 9, 2.6, 2.2)
            fill(c, blooms)


def trail(c, w, h, base="sand", seed=1):
    """A trodden road with soft, wavy sides."""
    chance = random.Random(seed)

    def side(level, phase):
        return [(x, level + 6 * math.sin(x / w * math.tau * 2 + phase) + 3 * math.sin(x / w * math.tau * 7 + phase))
                for x in range(0, int(w) + 4, 4)]

    for inset, opacity in ((10, 0.35), (18, 1)):
        polygon(c, side(inset, inset) + side(h - inset, inset + 2)[::-1])
        fill(c, *(faded(shade(base, amount), opacity) for amount in (-0.2, 0, 0.04, -0.14)))
    for _ in range(int(w * h / 1500)):
        x, y, size = chance.uniform(0, w), chance.uniform(34, h - 34), chance.uniform(8, 40)
        for each in _around(x, w):
            ellipse(c, each, y, size, size * 0.16)
        fill(c, faded(shade(base, chance.choice((-0.25, 0.25))), 0.25))
    for _ in range(int(w * h / 5000)):
        x, y, size = chance.uniform(9, w - 9), chance.uniform(30, h - 30), chance.uniform(2, 6)
        ellipse(c, x, y, size * 1.3, size * 0.75)
        fill(c, shade(base, 0.25), shade(base, -0.4))


def cobbles(c, w, h, base="stone", seed=1, stones=11, joints=None):
    """Paving whose rows grow towards the viewer; the farthest has `stones` in it."""
    chance, top = random.Random(seed), 2
    c.rectangle(0, 0, w, h)
    fill(c, joints or shade(base, -0.3))
    while top < h:
        nearness = top / h
        depth, count = w / stones * (0.3 + 0.26 * nearness), round(stones * (1 - 0.35 * nearness))
        offset = chance.uniform(0, w)
        cuts = [offset + (index + chance.uniform(-0.2, 0.2)) * w / count for index in range(count)]
        for left, right in zip(cuts, cuts[1:] + [cuts[0] + w]):
            tint = shade(mix(base, "sand", chance.uniform(0, 0.12)), chance.uniform(-0.09, 0.07))
            for x in _around(left - w, w):
                c.save()
                c.translate(x, top)
                box(c, right - left, depth, min(8, depth * 0.45), inset=1)
                fill(c, shade(tint, 0.1), tint, shade(tint, -0.07))
                c.restore()
        top += depth
    c.rectangle(0, 0, w, h)
    fill(c, "ink/35", "ink/0", "ink/0", "ink/0", "ink/25")


def peaks(c, w, h, base="slate", haze="sky", caps="white", seed=1):
    """Mountains, lit from the right, whose feet are lost in the haze."""
    chance, count = random.Random(seed), max(2, round(w / h * 1.6))
    for index in sorted(range(count), key=lambda _: chance.random()):
        x, top = (index + chance.uniform(0.2, 0.8)) * w / count, chance.uniform(0.02, 0.4) * h
        half = (h - top) * chance.uniform(0.95, 1.25)
        spine = [(x + chance.uniform(-0.16, 0.12) * half * step, top + (h - top) * step) for step in (0.2, 0.45, 0.7, 1)]
        c.save()
        polygon(c, [(x - half, h), (x - half * 0.45, top + (h - top) * 0.4), (x, top),
                    (x + half * 0.35, top + (h - top) * 0.42), (x + half, h)])
        fill(c, mix(base, haze, 0.3), haze, keep=True)
        c.clip()
        snowline = [(x + step * 22, top + (h - top) * chance.uniform(0.16, 0.3)) for step in range(-8, 9)]
        polygon(c, [(x - half, top), *snowline, (x + half, top)])
        fill(c, caps)
        polygon(c, [(x - half, h), (x - half, top), (x, top), *spine])
        fill(c, faded(base, 0.55), faded(base, 0))
        c.restore()


def _crown(c, x, y, w, h, base, chance):
    """Foliage: clumps of leaves, each dark below and lit from above."""
    clumps = [(chance.uniform(0.75, 1) * math.cos(turn), chance.uniform(0.75, 1) * math.sin(turn))
              for turn in (step / 11 * math.tau for step in range(11))] + [(-0.35, 0.1), (0.35, 0.2), (0, -0.35)]
    radius = min(w, h) * 0.21
    centres = [(x + dx * (w / 2 - radius - 3), y + dy * (h / 2 - radius - 3), dy) for dx, dy in clumps]
    ellipse(c, x, y, w / 2 - radius, h / 2 - radius)
    for cx, cy, _ in centres:
        ellipse(c, cx, cy, radius, radius * 0.9)
    stroke(c, 4, shade(base, -0.55), keep=True)
    fill(c, shade(base, -0.3))
    for cx, cy, level in sorted(centres, key=lambda each: -each[2]):
        tint = shade(base, -0.14 * level)
        ellipse(c, cx, cy, radius, radius * 0.9)
        fill(c, mix(tint, "yellow", 0.22), tint, shade(tint, -0.2))
        for _ in range(5):
            ellipse(c, cx + chance.uniform(-0.5, 0.6) * radius, cy - chance.uniform(0, 0.6) * radius, 4.5, 2.4)
        fill(c, faded(mix(tint, "cream", 0.45), 0.5))


def _trunk(c, x, top, foot, half, bark):
    c.move_to(x - half * 2.1, foot)
    c.curve_to(x - half, foot - half, x - half, foot - half * 3, x - half * 0.8, top)
    c.line_to(x + half * 0.8, top)
    c.curve_to(x + half, foot - half * 3, x + half, foot - half, x + half * 2.1, foot)
    c.curve_to(x + half, foot + 4, x - half, foot + 4, x - half * 2.1, foot)
    stroke(c, 3, shade(bark, -0.6), keep=True)
    fill_across(c, x - half * 1.2, x + half * 1.2, shade(bark, -0.4), bark, shade(bark, 0.15))
    for offset in (-0.45, 0.05, 0.5):
        c.move_to(x + half * offset * 1.6, foot - half * 0.6)
        c.curve_to(x + half * offset, foot - half * 3, x + half * offset * 0.5, foot - half * 4, x + half * offset, top)
    stroke(c, 1.5, "ink/22")


def tree(c, w, h, base="green", bark="wood", seed=1):
    ground_shadow(c, w / 2, h - 12, w * 0.34)
    _trunk(c, w / 2, h * 0.4, h - 12, w * 0.065, bark)
    _crown(c, w / 2, h * 0.34, w, h * 0.68, base, random.Random(seed))


def bush(c, w, h, base="green", seed=1):
    _crown(c, w / 2, h * 0.58, w, h * 1.1, base, random.Random(seed))


def pine(c, w, h, base="forest"):
    ground_shadow(c, w / 2, h - 10, w * 0.4)
    _trunk(c, w / 2, h * 0.6, h - 10, w * 0.05, "wood-")
    for tier in range(5):
        half, hem = w * (0.47 - 0.075 * tier), h * (0.82 - 0.145 * tier)
        fringe = [(w / 2 + half * step / 4, hem + (9 if step % 2 == 0 else 0) - abs(step) * 3) for step in range(-4, 5)]
        polygon(c, [(w / 2, hem - h * 0.235), *fringe])
        stroke(c, 3, shade(base, -0.55), keep=True)
        fill_across(c, w / 2 - half, w / 2 + half, shade(base, -0.3), base, mix(base, "lime", 0.3))


def rock(c, w, h, base="stone", seed=1):
    """A boulder, or in a tall picture a stalagmite."""
    chance, foot = random.Random(seed), h - 7
    ground_shadow(c, w / 2, foot, w / 2)
    for x, half, rise in ((0.45, 0.32, 1), (0.74, 0.19, 0.5), (0.22, 0.16, 0.33)):
        x, half, rise = x * w, half * w, rise * (foot - 3)
        flat = 0.5 if w > h else 0.1
        summit = (x + half * flat * 0.6, foot - rise)
        left = [(x - half, foot), (x - half * (0.45 + flat * 0.8), foot - rise * chance.uniform(0.45, 0.6)),
                (x - half * flat, foot - rise * 0.92), summit]
        polygon(c, left + [(x + half * (0.4 + flat), foot - rise * chance.uniform(0.45, 0.65)), (x + half, foot)])
        stroke(c, 3, shade(base, -0.6), keep=True)
        fill(c, shade(base, 0.22), base, shade(base, -0.25))
        polygon(c, left + [(x - half * 0.15, foot - rise * 0.5), (x + half * 0.1, foot)])
        fill(c, "ink/25")


def crystals(c, w, h, base="teal"):
    foot = h - 10
    c.rectangle(0, 0, w, h)
    fill_radial(c, w / 2, h * 0.55, w / 2, h * 0.45, faded(base, 0.6), faded(base, 0))
    for x, lean, length in ((0.5, 0.06, 0.8), (0.42, -0.42, 0.55), (0.58, 0.5, 0.5), (0.48, -0.1, 0.3)):
        c.save()
        c.translate(x * w, foot)
        c.rotate(lean)
        half, rise = w * 0.075, length * h
        polygon(c, [(-half * 0.7, 0), (-half, half * 1.8 - rise), (0, -rise), (half, half * 1.8 - rise), (half * 0.7, 0)])
        stroke(c, 2.5, shade(base, -0.5), keep=True)
        fill(c, shade(base, 0.55), base, shade(base, -0.3))
        polygon(c, [(0, 0), (0, -rise), (half, half * 1.8 - rise), (half * 0.7, 0)])
        fill(c, "white/40", "white/5")
        c.restore()


def mushrooms(c, w, h, base="red"):
    for x, size in ((0.4, 1), (0.76, 0.55)):
        x, half, rim = x * w, size * w * 0.34, h - 4 - size * h * 0.45
        c.rectangle(x - half * 0.24, rim, half * 0.48, h - 4 - rim)
        stroke(c, 2, "brown", keep=True)
        fill(c, "sand-", "cream")
        c.move_to(x - half, rim)
        c.curve_to(x - half, rim - size * h * 0.58, x + half, rim - size * h * 0.58, x + half, rim)
        c.close_path()
        stroke(c, 2.5, shade(base, -0.6), keep=True)
        fill(c, shade(base, 0.2), shade(base, -0.15))
        for dx, dy in ((-0.5, 0.12), (0, 0.3), (0.5, 0.15)):
            ellipse(c, x + dx * half, rim - dy * size * h, half * 0.15, half * 0.11)
        fill(c, "cream")


def shafts(c, w, h, base="cream/30"):
    """Slanting light."""
    for x, width in ((0.5, 0.16), (0.74, 0.07), (0.88, 0.11)):
        polygon(c, [(x * w, 0), ((x + width) * w, 0), ((x + width * 1.7 - 0.5) * w, h), ((x - 0.5) * w, h)])
        fill(c, base, faded(base, 0))


PAINTERS = [turf, trail, cobbles, peaks, tree, bush, pine, rock, crystals, mushrooms, shafts]
