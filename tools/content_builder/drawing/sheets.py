"""Packs pictures into sprite sheets and bitmap fonts."""
import math
import plistlib

from PIL import Image

from .canvas import encode

_GAP = 2  # keeps filtering from mixing neighbours


def _arrange(images):
    """One picture that holds all `images` on shelves, and the top left corner of each."""
    area = sum((image.width + _GAP) * (image.height + _GAP) for image in images.values())
    width = max([int(math.sqrt(area) * 1.1)] + [image.width for image in images.values()]) + 2 * _GAP
    corners, x, y, bottom = {}, _GAP, _GAP, _GAP
    for name, image in sorted(images.items(), key=lambda entry: -entry[1].height):
        if x + image.width + _GAP > width:
            x, y = _GAP, bottom
        corners[name] = (x, y)
        x += image.width + _GAP
        bottom = max(bottom, y + image.height + _GAP)
    sheet = Image.new("RGBA", (width, bottom))
    for name, corner in corners.items():
        sheet.paste(images[name], corner)
    return sheet, corners


def pack(stem, images):
    """The files {name: bytes} of the sheet `stem`.plist, which holds `images` by frame name."""
    sheet, corners = _arrange(images)
    frames = {}
    for name, (x, y) in corners.items():
        size = "{%d,%d}" % images[name].size
        frames[name] = {"frame": "{{%d,%d},%s}" % (x, y, size), "offset": "{0,0}", "rotated": False, "sourceSize": size}
    metadata = {"format": 2, "textureFileName": stem.rpartition("/")[2] + ".png"}
    return {f"{stem}.plist": plistlib.dumps({"frames": frames, "metadata": metadata}), f"{stem}.png": encode(sheet)}


def pack_font(stem, glyphs):
    """The files {name: bytes} of the bitmap font `stem`.fnt, from pictures of one height by character."""
    sheet, corners = _arrange(glyphs)
    height = max(glyph.height for glyph in glyphs.values())
    lines = [f"common lineHeight={height} base={height} scaleW={sheet.width} scaleH={sheet.height} pages=1",
             f'page id=0 file="{stem.rpartition("/")[2]}.png"']
    for character, (x, y) in corners.items():
        width = glyphs[character].width
        lines.append(f"char id={ord(character)} x={x} y={y} width={width} height={height} "
                     f"xoffset=0 yoffset=0 xadvance={width - height // 10} page=0")
    return {f"{stem}.fnt": "\n".join(lines).encode() + b"\n", f"{stem}.png": encode(sheet)}
