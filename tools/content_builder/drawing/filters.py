"""Changes to all that a recipe has drawn so far."""
from PIL import Image, ImageChops, ImageEnhance, ImageFilter, ImageOps

from .palette import colour


def _solid(image, base, mask):
    solid = Image.new("RGBA", image.size, tuple(round(part * 255) for part in colour(base)))
    solid.putalpha(ImageChops.multiply(solid.getchannel("A"), mask))
    return solid


def normal(image):
    return image


def pressed(image):
    return ImageEnhance.Brightness(image).enhance(0.72)


def lit(image):
    return ImageEnhance.Brightness(image).enhance(1.25)


def disabled(image):
    return ImageEnhance.Brightness(ImageEnhance.Color(image).enhance(0.05)).enhance(0.75)


def mirror(image):
    return ImageOps.mirror(image)


def tint(image, base):
    dyed = ImageOps.colorize(image.convert("L"), "black", "white", [round(part * 255) for part in colour(base)[:3]])
    dyed.putalpha(image.getchannel("A"))
    return dyed


def outline(image, base="ink", width=2):
    mask = image.getchannel("A").filter(ImageFilter.MaxFilter(2 * int(width) + 1))
    return Image.alpha_composite(_solid(image, base, mask), image)


def shadow(image, base="ink", width=3):
    mask = image.getchannel("A").filter(ImageFilter.GaussianBlur(width))
    return Image.alpha_composite(_solid(image, base, mask), image)


def blur(image, width=3):
    return image.convert("RGBa").filter(ImageFilter.GaussianBlur(width)).convert("RGBA")


FILTERS = [normal, pressed, lit, disabled, mirror, tint, outline, shadow, blur]
