"""The voices that effects are made of. A pitch is a MIDI note number; a sound is a list of samples."""

import math
import random

from .samples import RATE


def _hertz(pitch):
    return 440 * 2 ** ((pitch - 69) / 12)


def _struck(seconds, attack=0.003):
    """An envelope that starts and ends at exactly nothing, so that no voice clicks."""
    count = int(seconds * RATE)
    return [min(1, i / (attack * RATE)) * math.exp(-4.5 * i / count) * (1 - i / count) for i in range(count)]


def layer(*parts):
    """Mixes (start in seconds, sound) or (start, sound, gain) parts."""
    mixed = [0.0] * max(int(part[0] * RATE) + len(part[1]) for part in parts)
    for start, sound, *gain in parts:
        level = gain[0] if gain else 1
        for i, sample in enumerate(sound, int(start * RATE)):
            mixed[i] += sample * level
    return mixed


def glide(start, end, seconds, attack=0.003):
    """A struck sine that slides between two pitches."""
    envelope, phase, sound = _struck(seconds, attack), 0, []
    for i, level in enumerate(envelope):
        phase += 2 * math.pi * _hertz(end + (start - end) * math.exp(-5 * i / len(envelope))) / RATE
        sound.append(level * math.sin(phase))
    return sound


def _partials(pitch, seconds, partials, attack=0.003):
    """Each partial is (frequency ratio, gain, part of the length that it lasts)."""

    def sine(ratio, life):
        step = 2 * math.pi * _hertz(pitch) * ratio / RATE
        return [level * math.sin(step * i) for i, level in enumerate(_struck(seconds * life, attack))]

    return layer(*((0, sine(ratio, life), gain) for ratio, gain, life in partials))


def marimba(pitch, seconds=0.35):
    return _partials(pitch, seconds, ((1, 1, 1), (4, 0.22, 0.25)))


def bell(pitch, seconds=0.8):
    return _partials(pitch, seconds, ((1, 1, 1), (2, 0.3, 0.6), (3, 0.1, 0.35), (5.4, 0.04, 0.15)))


def metal(pitch, seconds=0.2):
    return _partials(pitch, seconds, ((1, 1, 1), (1.51, 0.35, 0.7), (2.76, 0.2, 0.4)), 0.001)


def wood(pitch, seconds=0.06):
    return _partials(pitch, seconds, ((1, 1, 1), (2.3, 0.4, 0.5)), 0.001)


def horn(pitch, seconds=0.5):
    return _partials(pitch, seconds, ((1, 1, 1), (2, 0.55, 1), (3, 0.3, 0.9), (4, 0.14, 0.7)), 0.025)


def _noise(start, end, envelope):
    """Noise through a band-pass filter whose middle moves from `start` to `end` hertz."""
    dice, low, band, sound = random.Random(start), 0, 0, []
    for i, level in enumerate(envelope):
        tuning = 2 * math.sin(math.pi * start * (end / start) ** (i / len(envelope)) / RATE)
        low += tuning * band
        band += tuning * (dice.uniform(-1, 1) - low - 0.6 * band)
        sound.append(level * band / math.sqrt(tuning))
    return sound


def whoosh(start, end, seconds):
    count = int(seconds * RATE)
    return _noise(start, end, [math.sin(math.pi * i / count) ** 2 for i in range(count)])


def puff(start, end, seconds):
    return _noise(start, end, _struck(seconds))


def run(voice, pitches, gap):
    """The pitches one after another."""
    return layer(*((i * gap, voice(pitch)) for i, pitch in enumerate(pitches)))


def lasting(sound, seconds):
    return sound + [0.0] * (int(seconds * RATE) - len(sound))
