"""Turns a rig into the files that the client reads: the skeleton's XML, and its sheet."""
from dataclasses import replace
from xml.etree import ElementTree

from drawing import sheets

from .pictures import render_part

_LONGEST_TURN = 170  # the client jumps over a turn of half a circle between two keys


def export(rig):
    """The files {name: bytes} of the skeleton."""
    tracks = {name: _tracks(rig, movement) for name, movement in rig.movements.items()}
    shown = {pose.image for bones in tracks.values() for track in bones.values() for _, pose in track}
    pictures = _pictures(rig, sorted(shown | {bone.image for bone in rig.bones.values()}))

    root = ElementTree.Element("skeleton", name=rig.name)
    atlas, armatures, animations = (_add(root, name) for name in ("TextureAtlas", "armatures", "animations"))
    for name, (image, (x, y)) in pictures.items():
        _add(atlas, "SubTexture", name=name, pX=x, pY=y, width=image.width, height=image.height)
    for armature in sorted({movement.armature for movement in rig.movements.values()}):
        _add_bones(_add(armatures, "armature", name=armature), rig)
        animation = _add(animations, "animation", name=armature)
        for name, movement in rig.movements.items():
            if movement.armature == armature:
                _add_movement(animation, rig, name, tracks[name])
    for part, items in rig.cloths.items():
        cloths = _add(armatures, "armature", name=f"-{part}")
        for item in items:
            _add(cloths, "b", name=part, bi=_image_name(rig, f"{part}-{item}"), kX=0, kY=0)

    ElementTree.indent(root, "")
    sheet = sheets.pack(rig.name, {f"{name}.png": image for name, (image, _) in pictures.items()})
    return sheet | {f"{rig.name}.xml": ElementTree.tostring(root, "utf-8")}


def _add(element, tag, **attributes):
    texts = {key: value if isinstance(value, str) else f"{value + 0:.4g}" for key, value in attributes.items()}
    return ElementTree.SubElement(element, tag, texts)


def _image_name(rig, part):
    return f"{rig.name}/{part}"  # all sheets share one cache of frames


def _pictures(rig, parts):
    scale = rig.number("size") * rig.number("density")
    pictures = {part: render_part(rig, part, scale) for part in parts}
    for part, items in rig.cloths.items():
        for item, dye in items.items():
            pictures[f"{part}-{item}"] = render_part(rig, part, scale, {"dye": dye})
    return {_image_name(rig, part): picture for part, picture in pictures.items()}


def _tracks(rig, movement):
    """For each bone its keys (frame, pose), and then the frame at which the list ends."""
    keys = [(frame, rig.pose(words)) for frame, words in movement.keys]
    end = (movement.loop_frames, keys[0][1]) if movement.loop_frames else (keys[-1][0] + 1, keys[-1][1])
    return {bone: _split_long_turns([(frame, poses[bone]) for frame, poses in keys + [end]]) for bone in rig.bones}


def _split_long_turns(track):
    for index, ((start, first), (end, second)) in enumerate(zip(track, track[1:])):
        if abs(second.turn - first.turn) > _LONGEST_TURN and end - start > 1:
            middle = ((start + end) // 2, _between(first, second, (end - start) // 2 / (end - start)))
            return _split_long_turns(track[:index + 1] + [middle] + track[index + 1:])
    return track


def _between(first, second, share):
    def mix(a, b):
        return a + (b - a) * share

    return replace(first, turn=mix(first.turn, second.turn), opacity=mix(first.opacity, second.opacity),
                   shift=tuple(map(mix, first.shift, second.shift)), scale=tuple(map(mix, first.scale, second.scale)))


def _add_bones(armature, rig):
    size = rig.number("size")
    for name, bone in rig.bones.items():
        _add(armature, "b", name=name, parent=bone.parent, bi=_image_name(rig, bone.image), x=bone.at[0] * size,
             y=-bone.at[1] * size, z=bone.depth, kX=bone.turn, kY=bone.turn)


def _add_movement(animation, rig, name, tracks):
    movement, size, density = rig.movements[name], rig.number("size"), rig.number("density")
    played = movement.loop_frames or movement.keys[-1][0]
    element = _add(animation, "mov", name=name, dr=movement.loop_frames or played + 1, to=rig.number("blend"),
                   drTW=played, lp=int(movement.loop_frames > 0))
    for bone, track in tracks.items():
        if len({pose for _, pose in track}) == 1:
            track = track[:2] + track[-1:]  # not fewer: a lone key never sets its image
        frames = _add(element, "b", name=bone)
        for (frame, pose), (following, _) in zip(track, track[1:]):
            _add(frames, "f", dr=following - frame, img=_image_name(rig, pose.image), z=rig.bones[bone].depth,
                 x=pose.shift[0] * size, y=-pose.shift[1] * size, kX=pose.turn, kY=pose.turn,
                 cX=pose.scale[0] / density, cY=pose.scale[1] / density, alpha=pose.opacity)
