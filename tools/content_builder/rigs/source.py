"""Reads .rig files into rigs: parts, bones and movements."""
import re
from dataclasses import dataclass, field, replace

from builder import ContentError

BLANK = "blank"
_HEADING = re.compile(r"\[(abstract )?([\w-]+)(?:\s*:(.*))?\]")
_SETTING = re.compile(r"([/>*%:])([^/>*%:]+)")


@dataclass
class Bone:
    parent: str
    at: tuple
    depth: int
    turn: float
    image: str


@dataclass(frozen=True)
class Pose:
    """How a bone differs from the way it was declared."""
    turn: float = 0
    shift: tuple = (0, 0)
    scale: tuple = (1, 1)
    opacity: float = 1
    image: str = ""


@dataclass
class Movement:
    keys: list  # of (frame, the words that set the pose)
    loop_frames: int = 0
    armature: str = "main"


@dataclass
class Rig:
    name: str
    abstract: bool
    values: dict = field(default_factory=lambda: {"size": "1", "density": "2", "blend": "2"})
    parts: dict = field(default_factory=lambda: {BLANK: ""})
    bones: dict = field(default_factory=dict)
    poses: dict = field(default_factory=lambda: {"rest": ""})
    movements: dict = field(default_factory=dict)
    cloths: dict = field(default_factory=dict)

    def number(self, name):
        return float(self.values[name])

    def pose(self, words=""):
        """The pose of every bone: the rest pose, changed by words such as "@crouch arm/-30 body>2,0"."""
        poses = {name: Pose(image=bone.image) for name, bone in self.bones.items()}
        self._apply(poses, f"@rest {words}")
        return poses

    def _apply(self, poses, words):
        for word in words.split():
            if word.startswith("@"):
                self._apply(poses, self.poses[word[1:]])
                continue
            bone = re.match(r"\w+", word)[0]
            for sign, value in _SETTING.findall(word):
                poses[bone] = replace(poses[bone], **_setting(sign, value))


def pair(text):
    """ "3,4" as two numbers; a single number counts for both."""
    first, _, second = text.partition(",")
    return float(first), float(second or first)


def read_rigs(paths):
    """The rigs of all sources by name, each with the statements of its bases before its own."""
    blocks = {}
    for path in paths:
        _read_blocks(path, blocks)
    rigs = {name: Rig(name, abstract) for name, (abstract, _, _) in blocks.items() if not abstract}
    for rig in rigs.values():
        for place, statement in _statements(rig.name, blocks):
            try:
                keyword, name, rest = (statement.split(None, 2) + [""])[:3]
                for each in _spell_out(name):
                    _STATEMENTS[keyword](rig, each, rest)
            except (KeyError, ValueError) as error:
                raise ContentError(f"{place}: {error!r}") from error
    return rigs


def _read_blocks(path, blocks):
    statements = None
    for number, line in enumerate(path.read_text().splitlines(), 1):
        place = f"{path.name}:{number}"
        if not line.strip() or line.lstrip().startswith("# "):
            continue
        if heading := _HEADING.fullmatch(line):
            statements = []
            blocks[heading[2]] = (bool(heading[1]), (heading[3] or "").split(), statements)
        elif statements is None:
            raise ContentError(f"{place}: expected a [heading]")
        elif line[0].isspace() and statements:
            statements[-1][1] += " | " + line
        else:
            statements.append([place, line])


def _statements(name, blocks):
    if name not in blocks:
        raise ContentError(f"no .rig file has the base '{name}'")
    _, bases, own = blocks[name]
    return [statement for base in bases for statement in _statements(base, blocks)] + own


def _spell_out(name):
    series = re.search(r"\{([^{}]*)\}", name)
    if not series:
        return [name]
    choices = series[1].split(",")
    return [each for choice in choices for each in _spell_out(name[:series.start()] + choice + name[series.end():])]


def _setting(sign, value):
    if sign == "/":
        return {"turn": float(value)}
    if sign == "%":
        return {"opacity": float(value) / 100}
    if sign == ":":
        return {"image": value}
    return {"shift" if sign == ">" else "scale": pair(value)}


def _options(words):
    return dict(word.split("=") for word in words)


def _bone(rig, name, rest):
    parent, at, depth, *words = rest.split()
    options = _options(words)
    rig.bones[name] = Bone(parent.strip("-"), pair(at), int(depth), float(options.get("turn", 0)),
                           options.get("image", name))


def _move(rig, name, rest):
    header, *keys = rest.split("|")
    options = _options(header.split())
    keys = [(key.split(None, 1) + [""])[:2] for key in keys]
    if len(keys) < 2:
        raise ValueError("a movement needs two keys")
    rig.movements[name] = Movement([(int(frame), words) for frame, words in keys], int(options.get("loop", 0)),
                                   options.get("armature", "main"))


_STATEMENTS = {
    "let": lambda rig, name, rest: rig.values.update({name: rest.strip()}),
    "part": lambda rig, name, rest: rig.parts.update({name: rest}),
    "add": lambda rig, name, rest: rig.parts.update({name: f"{rig.parts[name]} | {rest}"}),
    "pose": lambda rig, name, rest: rig.poses.update({name: rest.replace("|", " ")}),
    "cloth": lambda rig, name, rest: rig.cloths.update({name: _options(rest.split())}),
    "bone": _bone,
    "move": _move,
}
