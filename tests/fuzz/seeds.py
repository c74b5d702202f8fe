"""Writes the fuzzers' seed inputs, one folder each, from the sample content and the protocol's schema.

The build runs it; see tests/fuzz/CMakeLists.txt.
"""
import argparse
import io
import re
import struct
import sys
import zipfile
from pathlib import Path

from Cryptodome.Cipher import AES

# The smallest files of a kind make the best seeds: the fuzzer mutates them fastest.
MOST_SEEDS = 40
LARGEST_SEED = 8 * 1024

REWARD = re.compile(r"=\s*((?:[a-z]+ -?\d+\*-?\d+;?)+)\s*$", re.MULTILINE)


def smallest(paths):
    sized = sorted((path.stat().st_size, path) for path in paths if path.stat().st_size <= LARGEST_SEED)
    return [path for _, path in sized[:MOST_SEEDS]]


def decipher(data, key):
    """As the client reads a table or a map: each block up to its first zero byte."""
    plain = AES.new(key, AES.MODE_ECB).decrypt(data + bytes(-len(data) % AES.block_size))
    return b"".join(plain[at:at + AES.block_size].split(b"\0")[0] for at in range(0, len(plain), AES.block_size))


class Seeds:
    def __init__(self, out):
        self.out = out

    def write(self, kind, name, data):
        folder = self.out / kind
        folder.mkdir(parents=True, exist_ok=True)
        (folder / name).write_bytes(data)


# Frames: the handshake, then one frame for each message of the server, with a value in every field.

def sample_fields(fields, records, depth=0):
    body = b""
    for each in fields:
        if each.is_vector:
            body += struct.pack("<i", 1) + sample_value(each.type[len("vec<"):-1], records, depth)
        else:
            body += sample_value(each.type, records, depth)
    return body


def sample_value(kind, records, depth):
    if kind == "i32":
        return struct.pack("<i", 1)
    if kind == "i64":
        return struct.pack("<q", 1)
    if kind == "f32":
        return struct.pack("<f", 1.5)
    if kind in ("str", "blob"):
        return struct.pack("<i", 2) + b"ab"
    return sample_fields(records[kind].fields, records, depth + 1)


def frame(content):
    return struct.pack("<i", len(content)) + content


def frames(seeds, source):
    sys.path.insert(0, str(source / "tools"))
    import protogen

    classes = protogen.all_classes(protogen.read_schema(source / "src" / "protocol" / "schema"))
    records = {each.name: each for each in classes if each.key is None}
    handshake = frame(struct.pack("<4i", 1, 2, 3, 4))
    for each in classes:
        if each.key and not each.to_server and each.handled:
            content = struct.pack("<3i", 0, *each.key) + sample_fields(each.fields, records)
            seeds.write("frames", each.name, handshake + frame(content))


def archives(seeds, content):
    layouts = smallest(content.glob("*.layout"))[:3]
    for method, name in ((zipfile.ZIP_DEFLATED, "deflated.zip"), (zipfile.ZIP_STORED, "stored.zip")):
        data = io.BytesIO()
        with zipfile.ZipFile(data, "w", method) as archive:
            archive.writestr("res/", b"")
            for path in layouts:
                archive.writestr(f"res/{path.name}", path.read_bytes())
            archive.writestr("version.txt", b"2\n")
        seeds.write("archives", name, data.getvalue())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=Path, required=True)
    parser.add_argument("--content", type=Path, required=True)
    parser.add_argument("--key-file", type=Path, required=True)
    parser.add_argument("--out", type=Path, required=True)
    args = parser.parse_args()
    key = args.key_file.read_bytes().strip()
    seeds = Seeds(args.out)

    frames(seeds, args.source)
    archives(seeds, args.content)
    for path in smallest(args.content.glob("*.ini")):
        seeds.write("ini", path.name, decipher(path.read_bytes(), key))
    for path in smallest(args.content.glob("*.tmx")):
        seeds.write("maps", path.name, decipher(path.read_bytes(), key))
    for path in smallest(args.content.glob("*.layout")):
        seeds.write("layouts", path.name, path.read_bytes())
    for path in smallest(args.content.glob("*.xml")):
        seeds.write("skeletons", path.name, path.read_bytes())
    rewards = set()
    for path in sorted((args.source / "content" / "tables").rglob("*.ini")):
        rewards.update(REWARD.findall(path.read_text(encoding="utf-8", errors="replace")))
    for number, text in enumerate(sorted(rewards)[:MOST_SEEDS]):
        seeds.write("rewards", f"{number}.txt", text.encode())


main()
