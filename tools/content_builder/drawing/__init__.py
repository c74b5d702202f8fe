"""Draws the sample game's pictures from one-line recipes (docs/art.md). Shared by every step that makes images."""
from .canvas import encode
from .palette import colour
from .recipe import paint

__all__ = ["colour", "encode", "paint"]
