"""What every step of the content builder shares: sources, outputs and the data key."""
import hashlib
import os
import pickle
import secrets

from Cryptodome.Cipher import AES


class ContentError(Exception):
    """A fault in a source. The message names the file."""


class Builder:
    def __init__(self, source, out, key_file):
        self.source = source
        self.out = out
        self.key = _read_or_make_key(key_file)
        self.tables = {}
        self._cache = out.with_name(out.name + ".cache")
        self._written = set()

    def sources(self, pattern):
        """The source files that match a glob such as "tables/**/*.ini", in a fixed order."""
        return sorted(self.source.glob(pattern))

    def write(self, name, data):
        """Writes one output file from text or bytes; an unchanged file is left alone."""
        path = self.out / name
        if path in self._written:
            raise ContentError(f"{name} is produced twice")
        self._written.add(path)
        data = data.encode() if isinstance(data, str) else data
        if not path.is_file() or path.read_bytes() != data:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)

    def add_rows(self, table, text, origin):
        """Adds INI text to a table such as "resources.ini". Errors in it name `origin`."""
        self.tables.setdefault(table, []).append((text, origin))

    def encipher(self, text):
        """A table or map as it ships: filled up to whole blocks with zero bytes, then AES-256 in ECB mode."""
        data = text.encode()
        return AES.new(self.key, AES.MODE_ECB).encrypt(data + bytes(-len(data) % AES.block_size))

    def cached(self, name, inputs, make):
        """The result of `make()`, kept under `name` and computed anew only when a file of `inputs` has changed."""
        digest = hashlib.sha256(b"\0".join(path.read_bytes() for path in inputs)).digest()
        entry = self._cache / name
        if entry.is_file() and (stored := entry.read_bytes()).startswith(digest):
            return pickle.loads(stored[len(digest):])
        result = make()
        entry.parent.mkdir(parents=True, exist_ok=True)
        entry.write_bytes(digest + pickle.dumps(result))
        return result

    def remove_stale_files(self):
        for path in list(self.out.rglob("*")):
            if path.is_file() and path not in self._written:
                path.unlink()


def _read_or_make_key(path):
    if not path.exists():
        with open(os.open(path, os.O_WRONLY | os.O_CREAT, 0o600), "w") as file:
            file.write(secrets.token_hex(16))
    return path.read_bytes().strip()
