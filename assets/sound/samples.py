"""Levels and encoding of sound held as numbers from -1 to 1."""

import math
import subprocess
import sys
from array import array

RATE = 44100
CEILING = 10 ** (-3 / 20)


def rms(samples):
    return math.sqrt(sum(sample * sample for sample in samples) / len(samples))


def write_ogg(samples, gain, channels, target):
    """Encodes the samples at that gain, or at the highest that stays clear of clipping."""
    scale = 32767 * min(gain, CEILING / max(map(abs, samples)))
    pcm = array("h", [round(sample * scale) for sample in samples])
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={channels}", f"--raw-rate={RATE}", "--quality=4",
                    f"--raw-endianness={int(sys.byteorder == 'big')}", "--serial=1", f"--output={target}", "-"],
                   input=pcm.tobytes(), check=True)
