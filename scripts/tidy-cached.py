#!/usr/bin/env python3
"""Runs clang-tidy over the files of a compilation database, keeping each file's findings as ccache keeps objects.

Usage: tidy-cached.py BUILD ROOT PATH-REGEX JOBS CACHE

A file's findings are kept under a key made of what clang-tidy would read for it: the file as the preprocessor gives it
(its headers included, the checkout's root taken out of the paths, so that every clone of the checkout shares one
cache), its compile command, the checks' configuration and clang-tidy's version. A file whose key is kept is not
checked again: its findings, kept with clang-tidy's outcome, are printed and fail the run as if it had been. Every
file that matches is looked at in every run.
"""

import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
import time

ROOT_MARK = "@ROOT@"
# Each file's count of the warnings that the checks left out says nothing: it goes. The outcome stays clang-tidy's.
COUNT_LINE = re.compile(rb"^(\x1b\[[0-9;]*m)*[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$\n?", re.M)
# Entries unused for this long are removed.
KEEP_SECONDS = 30 * 24 * 3600


def settings_key(root):
    """What every file's findings depend on besides the file: clang-tidy itself and the checks' configuration."""
    digest = hashlib.sha256()
    digest.update(subprocess.run(["clang-tidy", "--version"], capture_output=True, check=True).stdout)
    configs = subprocess.run(
        ["git", "-C", root, "ls-files", "--cached", "--others", "--exclude-standard", "*.clang-tidy", ".clang-tidy"],
        capture_output=True, text=True, check=True).stdout.split()
    for config in sorted(set(configs)):
        digest.update(config.encode() + b"\0")
        with open(os.path.join(root, config), "rb") as file:
            digest.update(file.read() + b"\0")
    return digest.hexdigest()


def compile_command(entry):
    return entry["command"] if "command" in entry else shlex.join(entry["arguments"])


def preprocess_command(command):
    """The compile command turned into one that writes the preprocessed file to the standard output."""
    args = shlex.split(command)
    if "-o" in args:
        at = args.index("-o")
        del args[at:at + 2]
    return [arg for arg in args if arg != "-c"] + ["-E"]


def file_key(entry, root, settings):
    """The key of one file's findings, or None when the preprocessor fails (clang-tidy then tells why)."""
    result = subprocess.run(preprocess_command(compile_command(entry)), cwd=entry["directory"], capture_output=True)
    if result.returncode != 0:
        return None
    rooted = root.encode()
    digest = hashlib.sha256(settings.encode())
    for part in (compile_command(entry), entry["directory"], entry["file"]):
        digest.update(part.replace(root, ROOT_MARK).encode() + b"\0")
    digest.update(result.stdout.replace(rooted, ROOT_MARK.encode()))
    return digest.hexdigest()


def run_tidy(build, entry):
    result = subprocess.run(["clang-tidy", "-p", build, "-quiet", entry["file"]], stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT)
    return result.returncode, COUNT_LINE.sub(b"", result.stdout)


def store(path, status, output):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with tempfile.NamedTemporaryFile("wb", dir=os.path.dirname(path), delete=False) as file:
        file.write(b"%d\n" % status + output)
    os.replace(file.name, path)


def load(path):
    try:
        with open(path, "rb") as file:
            status, _, output = file.read().partition(b"\n")
        os.utime(path)
        return int(status), output
    except (OSError, ValueError):
        return None


def check(build, root, cache, settings, entry):
    """clang-tidy's outcome and output for one file, and whether they came from the cache."""
    key = file_key(entry, root, settings)
    path = os.path.join(cache, key[:2], key) if key else None
    if path and (kept := load(path)):
        status, output = kept
        return status, output.replace(ROOT_MARK.encode(), root.encode()), True
    status, output = run_tidy(build, entry)
    # Only a finished check is kept: 0 for none, 1 for findings. A crash or a signal is tried again next time.
    if path and status in (0, 1):
        store(path, status, output.replace(root.encode(), ROOT_MARK.encode()))
    return status, output, False


def trim(cache):
    now = time.time()
    for folder in os.scandir(cache):
        if not folder.is_dir():
            continue
        for entry in os.scandir(folder.path):
            if now - entry.stat().st_mtime > KEEP_SECONDS:
                os.remove(entry.path)


def main():
    build, root, pattern, jobs, cache = sys.argv[1:6]
    root = os.path.realpath(root)
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as file:
        entries = [entry for entry in json.load(file) if re.search(pattern, entry["file"])]
    # A file compiled into several targets is checked once, as run-clang-tidy did.
    entries = list({entry["file"]: entry for entry in entries}.values())
    if not entries:
        print(f"tidy: no file matches {pattern}", file=sys.stderr)
        return 1
    settings = settings_key(root)
    failed = kept = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=int(jobs)) as pool:
        futures = {pool.submit(check, build, root, cache, settings, entry): entry for entry in entries}
        for future in concurrent.futures.as_completed(futures):
            status, output, cached = future.result()
            kept += cached
            failed += status != 0
            if status != 0 and not output.strip():
                output = f"{futures[future]['file']}: clang-tidy exited with {status}\n".encode()
            sys.stdout.buffer.write(output)
            sys.stdout.buffer.flush()
    trim(cache)
    print(f"tidy: {len(entries)} files, {kept} of them from the cache ({cache}), {failed} with findings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
