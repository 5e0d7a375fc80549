"""Plays a MIDI file of score.py into a seamless loop."""

import re
import subprocess
from array import array

from .samples import RATE, rms, write_ogg

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
LOUDNESS = -19  # dBFS


def play(midi, folder):
    score, recording = folder / "score.mid", folder / "recording.raw"
    score.write_bytes(midi)
    subprocess.run(["fluidsynth", "-niq", "-r", str(RATE), "-T", "raw", "-O", "float", "-F", recording,
                    "-o", "synth.reverb.room-size=0.7", "-o", "synth.chorus.active=0", SOUND_FONT, score], check=True)
    return array("f", recording.read_bytes())


def render(midi, target):
    samples = play(midi, target.parent)
    length = 2 * round(float(re.search(rb"loop=([\d.]+);", midi).group(1)) * RATE)
    # What rings on after the last bar sounds under the first, exactly as it would in a second round.
    loop = samples[:length]
    for i, sample in enumerate(samples[length:]):
        loop[i] += sample
    write_ogg(loop, 10 ** (LOUDNESS / 20) / rms(loop[::7]), 2, target)
