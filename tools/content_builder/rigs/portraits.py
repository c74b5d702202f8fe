"""The art layer `figure`: a rig in its rest pose, as a head icon, a portrait or at full length."""
import math

import cairo

from .pictures import draw_part
from .source import pair


def figure_painter(rigs):
    def figure(context, width, height, name, view="full"):
        if name not in rigs or view not in rigs[name].values:
            raise ValueError(f"there is no view '{view}' of a skeleton '{name}'")
        rig = rigs[name]
        centre, extent = rig.values[view].split()
        x, y = pair(centre)
        scale = min(width, height) / float(extent)
        context.save()
        context.push_group()
        context.transform(cairo.Matrix(scale, 0, 0, -scale, width / 2 - x * scale, height / 2 + y * scale))
        _draw_at_rest(context, rig, _bones_in_view(rig, view))
        context.pop_group_to_source()
        context.mask(_vignette(view, width, height))
        context.restore()

    return figure


def _vignette(view, width, height):
    """A head is cut round, and a portrait fades out at its foot."""
    if view == "head":
        radius = min(width, height) * 0.53
        mask = cairo.RadialGradient(width / 2, height * 0.45, radius - 1, width / 2, height * 0.45, radius)
    else:
        mask = cairo.LinearGradient(0, height * (0.88 if view == "half" else 0.99), 0, height)
    mask.add_color_stop_rgba(0, 0, 0, 0, 1)
    mask.add_color_stop_rgba(1, 0, 0, 0, 0)
    return mask


def _bones_in_view(rig, view):
    """A head icon shows the bone "head" and what hangs on it, if there is one."""
    if view != "head" or "head" not in rig.bones:
        return list(rig.bones)
    return [name for name, bone in rig.bones.items() if "head" in (name, bone.parent)]


def _draw_at_rest(context, rig, shown):
    poses, places = rig.pose(), {"": cairo.Matrix()}
    for name, bone in rig.bones.items():
        local = cairo.Matrix(x0=bone.at[0] + poses[name].shift[0], y0=bone.at[1] + poses[name].shift[1])
        local.rotate(-math.radians(bone.turn + poses[name].turn))
        places[name] = local * places[bone.parent]
    for name in sorted(shown, key=lambda each: rig.bones[each].depth):
        if poses[name].opacity > 0:
            context.save()
            context.transform(places[name])
            context.scale(*poses[name].scale)
            draw_part(context, rig, poses[name].image)
            context.restore()
