"""Arranges a tune and writes it as MIDI.

A bar is one character for each eighth note: 1 to 7 are the steps of the scale, 8, 9, A, B and C go on upwards,
a to g are the octave below, "-" holds the note and "." rests. The melody counts from the key note; the figure and
the bass count from the root of the bar's chord.
"""

import random
import re
import struct
from dataclasses import dataclass

EIGHTH = 240  # ticks
LEAD_IN = 24  # ticks; keeps the first attack away from the seam of the loop
STEPS = "abcdefg123456789ABC"
LEAD, ANSWER, FIGURE, BASS, PAD = range(5)
DRUMS = 9
# By program: the sound font's vibraphone, horn and woodwinds would drown the other voices.
VOLUMES = {11: 90, 60: 74, 68: 90, 71: 80, 73: 88, 75: 88, 77: 86}


@dataclass(frozen=True)
class Tune:
    tempo: int  # quarter notes a minute
    key: int  # the MIDI note of the melody's step 1
    scale: tuple
    melody: str
    chords: str  # the root's step, for each bar
    figure: str
    bass: str
    voices: tuple  # General MIDI programs, from 0: lead, answer, figure, bass, pad
    pad: str = "135"
    drums: str = ""  # one bar: "o" low, "x" high
    swing: float = 0  # how late the off-beats come, in eighths


def pitch(tune, step):
    return tune.key + 12 * (step // 7) + tune.scale[step % 7]


def step_of(character):
    return STEPS.index(character) - 7


def notes_in(bar):
    """(start, length, character) in eighths."""
    return [(found.start(), len(found.group()), found.group()[0]) for found in re.finditer(r"[^-.]-*", bar)]


def bar_notes(tune, bar, chord, singer):
    """(channel, start, length, pitch, velocity) for one bar."""
    root = (step_of(chord) + 2) % 7 - 2
    for channel, line, shift, velocity in ((singer, bar, 0, 80), (FIGURE, tune.figure, root - 7, 58),
                                           (BASS, tune.bass, root - 14, 64)):
        for start, length, character in notes_in(line):
            ring = max(length, min(3, len(bar) - start)) if channel == FIGURE else length
            yield channel, start, ring, pitch(tune, step_of(character) + shift), velocity
    for character in tune.pad:
        yield PAD, 0, len(bar), pitch(tune, step_of(character) + root - 7), 40
    for start, _, character in notes_in(tune.drums):
        yield DRUMS, start, 1, {"o": 64, "x": 62}[character], 38


def events(tune):
    """(tick, message): the melody once on the lead and once on the answering voice."""
    bars, chords = tune.melody.split(), tune.chords.replace(" ", "")
    metre = len(tune.figure)
    if len(bars) != len(chords) or any(len(bar) != metre for bar in bars):
        raise ValueError(f"the bars do not fit the chords or the figure: {tune.melody}")
    dice = random.Random(tune.melody)
    for channel, (program, pan) in enumerate(zip(tune.voices, (56, 72, 44, 64, 84))):
        yield 0, bytes((0xC0 | channel, program))
        yield 0, bytes((0xB0 | channel, 7, VOLUMES.get(program, 100)))
        yield 0, bytes((0xB0 | channel, 10, pan))
        yield 0, bytes((0xB0 | channel, 91, 80))
    for number, (bar, chord) in enumerate(zip(bars * 2, chords * 2)):
        for channel, start, length, note, velocity in bar_notes(tune, bar, chord,
                                                                LEAD if number < len(bars) else ANSWER):
            begin, end = (round((number * metre + beat + beat % 2 * tune.swing) * EIGHTH) for beat in (start, start
                                                                                                       + length))
            yield LEAD_IN + begin, bytes((0x90 | channel, note, velocity + (6 if start == 0 else 0)
                                          + dice.randint(-5, 5)))
            yield LEAD_IN + end - 8, bytes((0x80 | channel, note, 0))


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))


def midi(tune):
    """The MIDI file. Its first event is a marker that holds the loop's length in seconds."""
    ticks = 2 * len(tune.melody.split()) * len(tune.figure) * EIGHTH
    quarter = 60_000_000 // tune.tempo
    marker = f"loop={ticks / (2 * EIGHTH) * quarter / 1e6:.6f};".encode()
    head = [(0, b"\xff\x06" + bytes([len(marker)]) + marker), (0, b"\xff\x51\x03" + quarter.to_bytes(3, "big"))]
    track, now = b"", 0
    for tick, message in [*head, *sorted(events(tune), key=lambda event: event[0]),
                          (ticks + 12 * EIGHTH, b"\xff\x2f\x00")]:
        track += _variable_length(tick - now) + message
        now = tick
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 2 * EIGHTH) + b"MTrk" + struct.pack(">I", len(track)) + track
