"""The sounds: synthesised effects, and tunes played by FluidSynth."""

from pathlib import Path

from pipeline import Asset

from . import effects, music, score, tunes


def assets():
    shared = Path(__file__).with_name("samples.py").read_bytes()
    for path, tune in tunes.TUNES.items():
        yield Asset(f"Sounds/{path}.ogg", score.midi(tune), music.render, shared)
    synthesiser = Path(__file__).with_name("synth.py").read_bytes()
    for name in effects.EFFECTS:
        yield Asset(f"Sounds/{name}.ogg", name.encode(), effects.render, shared + synthesiser)
