"""The figures and effects of content/skeletons/: their sources, pictures and skeleton files (docs/skeletons.md)."""
from pathlib import Path

from .export import export
from .portraits import figure_painter
from .source import read_rigs

CODE = sorted(Path(__file__).parent.glob("*.py"))
SOURCES = "skeletons/*.rig"

__all__ = ["CODE", "SOURCES", "export", "figure_painter", "read_rigs"]
