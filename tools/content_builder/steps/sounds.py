"""Plays the scores of content/sounds/*.txt into wave files. common.txt describes their format."""
import array
import functools
import io
import math
import random
import re
import wave
from pathlib import Path

from builder import ContentError

_RATE = 22050
_LOUDNESS = 7000  # of one voice, in 16-bit steps
_RELEASE_SECONDS = 0.02
_SEMITONES = dict(zip("cdefgab", (0, 2, 4, 5, 7, 9, 11)))
_NOTE = re.compile(r"(?:([a-g])(#?)(\d)|-)(?::(\d+))?")
# The strength of each overtone, the seconds of the attack, and how fast the tone dies away.
_INSTRUMENTS = {
    "harp": ((1, 0.4, 0.15), 0.004, 5),
    "bell": ((1, 0, 0.3, 0, 0.15), 0.002, 7),
    "flute": ((1, 0.15), 0.05, 1),
    "drum": ((1.5,), 0.002, 18),
    "noise": ((), 0.015, 14),
}


def build(builder):
    for path in builder.sources("sounds/*.txt"):
        files = builder.cached(f"sounds/{path.name}", [path, Path(__file__)], lambda: _play_all(path))
        for name, data in files.items():
            builder.write(name, data)


def _play_all(path):
    files = {}
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        try:
            name, beat, score = line.split(None, 2)
            files[name] = _encode([_play_voice(voice.split(), float(beat)) for voice in score.split("|")])
        except ValueError as error:
            raise ContentError(f"{path.name}:{number}: {error}") from error
    return files


def _play_voice(words, beat):
    instrument, *notes = words
    if instrument not in _INSTRUMENTS:
        raise ValueError(f"unknown instrument '{instrument}'")
    return [sample for note in notes for sample in _play_note(instrument, note, beat)]


@functools.cache
def _play_note(instrument, note, beat):
    match = _NOTE.fullmatch(note)
    if not match:
        raise ValueError(f"'{note}' is no note")
    letter, sharp, octave, beats = match.groups()
    count = int(beats or 1) * round(beat * _RATE)
    if not letter:
        return [0] * count
    pitch = 440 * 2 ** ((_SEMITONES[letter] + len(sharp) - 9) / 12 + int(octave) - 4)
    overtones, attack, decay = _INSTRUMENTS[instrument]
    chance, hiss, samples = random.Random(note), 0, []
    for index in range(count):
        time = index / _RATE
        hiss += (chance.uniform(-3, 3) - hiss) * min(1, math.tau * pitch / _RATE)
        tone = sum(strength * math.sin(math.tau * pitch * time * n) for n, strength in enumerate(overtones, 1))
        envelope = min(1, time / attack, (count - index) / _RATE / _RELEASE_SECONDS) * math.exp(-decay * time)
        samples.append((tone if overtones else hiss) * envelope)
    return samples


def _encode(voices):
    """A shorter voice starts over until the longest has ended."""
    length = max(map(len, voices))
    mixed = (sum(voice[index % len(voice)] for voice in voices if voice) for index in range(length))
    out = io.BytesIO()
    with wave.open(out, "wb") as file:
        file.setparams((1, 2, _RATE, length, "NONE", ""))
        file.writeframes(array.array("h", (max(-32767, min(32767, round(x * _LOUDNESS))) for x in mixed)).tobytes())
    return out.getvalue()
