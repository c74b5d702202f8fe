"""content/skeletons/*.rig: each rig becomes a skeleton with its sheet and its checksum (docs/skeletons.md)."""
import hashlib
from pathlib import Path

import drawing
import rigs
from builder import ContentError

_CODE = [Path(__file__), *rigs.CODE, *sorted(Path(drawing.__file__).parent.glob("*.py"))]


def build(builder):
    sources = builder.sources(rigs.SOURCES)
    for name, data in builder.cached("skeletons", sources + _CODE, lambda: _export_all(sources)).items():
        builder.write(name, data)
        if name.endswith(".xml"):
            row = f"[{name}]\nfile={name}\nmd5={hashlib.md5(data).hexdigest()}\n"
            builder.add_rows("skeletonVerify.ini", row, name)


def _export_all(sources):
    files = {}
    for rig in rigs.read_rigs(sources).values():
        try:
            files |= rigs.export(rig)
        except (KeyError, ValueError, TypeError) as error:
            raise ContentError(f"skeleton {rig.name}: {error!r}") from error
    return files
