"""What people have built, seen from the front and standing on the lower edge of its picture."""
import math
import random

from .canvas import ellipse, fill, fill_across, fill_radial, polygon, stroke
from .palette import faded, shade
from .terrain import ground_shadow


def _block(c, x, y, w, h, base):
    c.rectangle(x, y, w, h)
    stroke(c, 3, shade(base, -0.6), keep=True)
    fill(c, shade(base, 0.1), shade(base, -0.15))


def _arch(c, x, top, half, foot):
    c.new_sub_path()
    c.arc(x, top + half, half, math.pi, 0)
    c.line_to(x + half, foot)
    c.line_to(x - half, foot)
    c.close_path()


def _courses(c, base, size, chance):
    """Fills the path with bricks or shingles, `size` high."""
    left, top, right, bottom = c.path_extents()
    c.save()
    fill(c, shade(base, -0.35), keep=True)
    c.clip()
    for row in range(int((bottom - top) / size) + 1):
        for column in range(-1, int((right - left) / size / 2) + 1):
            tint = shade(base, chance.uniform(-0.1, 0.08) - 0.16 * row * size / (bottom - top))
            c.rectangle(left + (2 * column + row % 2) * size + 0.8, top + row * size + 0.8, 2 * size - 1.6, size - 1.6)
            fill(c, shade(tint, 0.1), tint)
    c.restore()


def _roof(c, points, base, chance):
    polygon(c, points)
    stroke(c, 5, shade(base, -0.6), keep=True)
    _courses(c, base, 10, chance)


def _window(c, x, y, shutters):
    for side in (-26, 16):
        _block(c, x + side, y + 4, 10, 34, shutters)
    _arch(c, x, y, 15, y + 38)
    stroke(c, 5, "brown", keep=True)
    fill(c, "cream", "gold", "amber")
    c.rectangle(x - 1.2, y, 2.4, 38)
    c.rectangle(x - 15, y + 17, 30, 2.4)
    fill(c, "brown")
    _block(c, x - 20, y + 38, 40, 7, "wood")
    for index, bloom in enumerate(("pink", "red", "cream", "pink", "red")):
        ellipse(c, x - 15 + index * 7.5, y + 36, 3.6, 3.6)
        fill(c, bloom)


def house(c, w, h, roof="crimson", plaster="cream", bays=3, seed=1):
    """Half-timbered, with a door in the middle bay and a gable above it."""
    chance, bays = random.Random(seed), int(bays)
    left, right, eaves, foot = w * 0.09, w * 0.91, h * 0.5, h - 8
    ground_shadow(c, w / 2, foot, w / 2)
    c.rectangle(w * 0.7, 4, 26, h * 0.3)
    _courses(c, "stone", 8, chance)
    c.rectangle(left, eaves, right - left, foot - eaves)
    fill(c, shade(plaster, -0.35), plaster, plaster, shade(plaster, -0.12))
    c.rectangle(left, foot - 28, right - left, 28)
    _courses(c, "stone", 9.4, chance)
    bay = (right - left) / bays
    for index in range(bays + 1):
        _block(c, left + index * bay - 3.5, eaves, 7, foot - eaves, "wood")
    _block(c, left, foot - 33, right - left, 5, "wood")
    for index in range(bays):
        x = left + (index + 0.5) * bay
        if index != bays // 2:
            _window(c, x, foot - 100, shade(roof, -0.1))
            continue
        _arch(c, x, foot - 96, 26, foot)
        stroke(c, 8, "stone-", keep=True)
        fill(c, "wood+", "wood-")
        for plank in (-13, 0, 13):
            c.rectangle(x + plank, foot - 91, 1.4, 91)
        fill(c, "ink/35")
        ellipse(c, x + 17, foot - 42, 3, 3)
        fill(c, "gold")
    _roof(c, [(4, eaves + 8), (w * 0.18, h * 0.12), (w * 0.82, h * 0.12), (w - 4, eaves + 8)], roof, chance)
    gable = [(w / 2 - bay * 0.75, eaves + 10), (w / 2, h * 0.17), (w / 2 + bay * 0.75, eaves + 10)]
    polygon(c, gable)
    stroke(c, 6, "wood", keep=True)
    fill(c, shade(plaster, -0.3), plaster)
    for width, tint in ((14, shade(roof, -0.6)), (9, shade(roof, 0.12))):
        for point in gable:
            c.line_to(*point)
        stroke(c, width, tint)
    ellipse(c, w / 2, eaves - h * 0.07, 12, 12)
    stroke(c, 6, "brown", keep=True)
    fill(c, "cream", "amber")


def tower(c, w, h, base="stone", roof="blue"):
    chance, eaves = random.Random(1), h * 0.34
    c.rectangle(w * 0.16, eaves, w * 0.68, h - eaves)
    stroke(c, 4, shade(base, -0.6), keep=True)
    _courses(c, base, 13, chance)
    c.rectangle(w * 0.16, eaves, w * 0.68, h - eaves)
    fill_across(c, w * 0.16, w * 0.84, "ink/45", "ink/5", "white/10", "ink/20")
    for top in (0.45, 0.68):
        _arch(c, w / 2, h * top, 9, h * top + 36)
        stroke(c, 5, shade(base, -0.5), keep=True)
        fill(c, "gold", "amber")
    _roof(c, [(4, eaves + 6), (w * 0.33, h * 0.19), (w / 2, 4), (w * 0.67, h * 0.19), (w - 4, eaves + 6)], roof, chance)


def rampart(c, w, h, base="stone"):
    """A wall with battlements; it repeats sideways when its width is a multiple of 64."""
    for x in range(16, int(w), 64):
        c.rectangle(x, 0, 32, 32)
    c.rectangle(0, 32, w, h - 32)
    _courses(c, base, 16, random.Random(1))
    c.rectangle(0, 48, w, h - 48)
    fill(c, "ink/35", "ink/5", "ink/10", "ink/40")
    c.rectangle(0, 42, w, 7)
    fill(c, shade(base, 0.2), shade(base, -0.1))


def gateway(c, w, h, base="stone", beyond="ink>night"):
    c.rectangle(2, 26, w - 4, h - 26)
    for index in range(5):
        c.rectangle(2 + index * (w - 4) / 4.5, 2, (w - 4) / 9, 24)
    stroke(c, 4, shade(base, -0.6), keep=True)
    _courses(c, base, 13, random.Random(2))
    top, half = h * 0.3, w * 0.3
    _arch(c, w / 2, top, half, h + 20)
    stroke(c, 28, shade(base, -0.5), keep=True)
    stroke(c, 22, shade(base, 0.2), base, keep=True)
    fill(c, beyond, keep=True)
    c.clip()
    for x in range(int(w / 2 - half), int(w / 2 + half), 17):
        c.rectangle(x, top, 4, half * 0.85)
    for drop in (0.3, 0.65):
        c.rectangle(0, top + half * drop, w, 4)
    fill(c, "slate-")


def pillar(c, w, h, base="stone"):
    ground_shadow(c, w / 2, h - 8, w / 2)
    c.rectangle(w * 0.25, 20, w * 0.5, h - 40)
    stroke(c, 3, shade(base, -0.6), keep=True)
    fill_across(c, w * 0.25, w * 0.75, shade(base, -0.4), base, shade(base, 0.2), shade(base, -0.1))
    for flute in (0.35, 0.45, 0.55, 0.65):
        c.rectangle(w * flute - 1, 26, 2, h - 56)
    fill(c, "ink/20")
    for inset, y, height in ((0.2, 16, 10), (0.12, 2, 14), (0.2, h - 34, 10), (0.12, h - 24, 16)):
        _block(c, w * inset, y, w * (1 - 2 * inset), height, base)


def flame(c, w, h, base="orange"):
    c.rectangle(0, 0, w, h)
    fill_radial(c, w / 2, h / 2, w / 2, h / 2, faded(base, 0.65), faded(base, 0.2), faded(base, 0))
    for size, tint in ((1, shade(base, -0.1)), (0.72, shade(base, 0.35)), (0.4, "cream")):
        c.save()
        c.translate(w / 2, h * 0.7)
        c.scale(w * 0.2 * size, h * 0.55 * size)
        c.move_to(0, 0)
        c.curve_to(-1.2, 0, -1.1, -0.35, -0.7, -0.62)
        c.line_to(-0.42, -0.45)
        c.curve_to(-0.5, -0.7, 0.05, -0.8, 0.1, -1)
        c.curve_to(0.55, -0.75, 0.35, -0.6, 0.5, -0.48)
        c.line_to(0.78, -0.6)
        c.curve_to(1.15, -0.3, 1.1, 0, 0, 0)
        c.restore()
        fill(c, tint)


def brazier(c, w, h, base="orange", stand="stone"):
    """Its flame takes the upper square of the picture."""
    rim = w * 0.68
    ground_shadow(c, w / 2, h - 8, w * 0.36)
    flame(c, w, w, base)
    _block(c, w * 0.43, rim, w * 0.14, h - rim - 12, stand)
    _block(c, w * 0.3, h - 20, w * 0.4, 12, stand)
    polygon(c, [(w * 0.24, rim), (w * 0.76, rim), (w * 0.64, rim + w * 0.15), (w * 0.36, rim + w * 0.15)])
    stroke(c, 3, "brown", keep=True)
    fill(c, "gold", "bronze-")


def lamp(c, w, h, light="gold"):
    x = w / 2
    ground_shadow(c, x, h - 6, w * 0.3)
    c.rectangle(0, 0, w, w)
    fill_radial(c, x, w / 2, w / 2, w / 2, faded(light, 0.6), faded(light, 0))
    _block(c, x - 2, w / 2, 4, h - w / 2 - 8, "navy")
    _block(c, x - 6, h - 28, 12, 21, "navy")
    polygon(c, [(x - 11, w / 2 - 12), (x + 11, w / 2 - 12), (x + 7, w / 2 + 14), (x - 7, w / 2 + 14)])
    stroke(c, 4, "night", keep=True)
    fill(c, "cream", light)
    polygon(c, [(x - 16, w / 2 - 11), (x, w / 2 - 25), (x + 16, w / 2 - 11)])
    fill(c, "navy")


def fence(c, w, h, base="bronze"):
    """It repeats sideways when its width is a multiple of 32."""
    for level in (0.38, 0.68):
        _block(c, -4, h * level, w + 8, 5, shade(base, -0.15))
    for x in range(16, int(w), 32):
        polygon(c, [(x - 5, h), (x - 5, 10), (x, 3), (x + 5, 10), (x + 5, h)])
        stroke(c, 3, shade(base, -0.6), keep=True)
        fill(c, shade(base, 0.2), shade(base, -0.2))


def stall(c, w, h, cloth="red"):
    ground_shadow(c, w / 2, h - 8, w / 2)
    for x in (0.12, 0.88):
        _block(c, w * x - 3, h * 0.2, 6, h * 0.8 - 8, "wood")
    for index in range(12):
        ellipse(c, w * (0.19 + index * 0.056), h * 0.65 - index % 2 * 4, 7, 7)
        stroke(c, 2, "brown", keep=True)
        fill(c, ("red+>red", "lime>green", "yellow>amber")[index // 4])
    for level in (0.67, 0.76, 0.85):
        _block(c, w * 0.1, h * level, w * 0.8, h * 0.09, "bronze")
    stripes = 7
    for index in range(stripes):
        near, far = (w - 6) / stripes, w * 0.76 / stripes
        c.move_to(w * 0.12 + index * far, 3)
        c.rel_line_to(far, 0)
        c.arc(3 + (index + 0.5) * near, h * 0.28, near / 2, 0, math.pi)
        c.close_path()
        stroke(c, 2.5, shade(cloth, -0.55), keep=True)
        tint = "cream" if index % 2 else cloth
        fill(c, shade(tint, 0.1), tint, shade(tint, -0.2))


def barrel(c, w, h, base="bronze"):
    c.move_to(w * 0.18, 3)
    c.curve_to(0, h * 0.3, 0, h * 0.7, w * 0.18, h - 3)
    c.line_to(w * 0.82, h - 3)
    c.curve_to(w, h * 0.7, w, h * 0.3, w * 0.82, 3)
    c.close_path()
    stroke(c, 3, "brown", keep=True)
    fill_across(c, 0, w, shade(base, -0.45), base, shade(base, 0.1), shade(base, -0.2))
    for level in (0.24, 0.68):
        _block(c, w * 0.08, h * level, w * 0.84, 3, "slate")


def banner(c, w, h, cloth="crimson"):
    polygon(c, [(7, 5), (w - 7, 5), (w - 7, h - 3), (w / 2, h * 0.82), (7, h - 3)])
    stroke(c, 4, "gold-", keep=True)
    fill_across(c, 0, w, shade(cloth, -0.25), shade(cloth, 0.12), shade(cloth, -0.2))
    _block(c, 2, 2, w - 4, 4, "bronze")


PAINTERS = [house, tower, rampart, gateway, pillar, flame, brazier, lamp, fence, stall, barrel, banner]
