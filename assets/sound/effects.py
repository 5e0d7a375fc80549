"""The sound effects. Their notes come from one pentatonic scale, so that any of them can sound together."""

from .samples import RATE, rms, write_ogg
from .synth import bell, glide, horn, lasting, layer, marimba, metal, puff, run, whoosh, wood

LEAD_IN = 0.006  # seconds; the encoder smears an attack backwards, which would click at the very start
LOUDNESS = -18  # dBFS, of the loudest tenth of a second
# What is heard many times a minute, or is shrill, sits this many decibels lower.
SOFTER = {"collectLetter": 2, "releaseLetter": 4, "buttonClick": 4, "click5": 7, "coinCount": 5, "coins": 4,
          "isilti": 3,
          "fireworkLaunch": 8, "fireworkBang": 2, "pageturn": 4, "shuffleorposcard": 3, "moveword": 3}


def fanfare():
    chord = [(0.42, horn(pitch, 1.3), 0.55) for pitch in (60, 67, 72, 76)]
    return layer((0, run(lambda pitch: horn(pitch, 0.3), (55, 60, 64), 0.14)), *chord,
                 (0.5, run(bell, (84, 88, 91, 96), 0.08), 0.3))


def crackle():
    return (layer(*((0.12 + i * 0.045 + i * 7 % 5 * 0.008, puff(3000 + 170 * i, 2500, 0.04),
                     1 - i / 14) for i in range(13))))


EFFECTS = {
    # The puzzle
    "collectLetter": lambda: marimba(79, 0.2),
    "releaseLetter": lambda: marimba(72, 0.16),
    "correctWord": lambda: run(bell, (72, 76, 79, 84), 0.06),
    "correctWordButFound": lambda: run(marimba, (76, 76), 0.12),
    "wrongWord": lambda: layer((0, marimba(60, 0.25)), (0.13, marimba(55, 0.4))),
    "wordsGotoPuzzle": lambda: layer((0, whoosh(500, 2400, 0.35), 0.5), (0.2, run(marimba, (79, 81, 84), 0.06), 0.7)),
    "swap": lambda: layer((0, whoosh(700, 1800, 0.28), 0.6), (0.02, run(wood, (72, 79, 74, 81, 76), 0.05))),
    "hintletterappear": lambda: layer((0, glide(74, 86, 0.2)), (0.08, bell(91, 0.6), 0.6)),
    "finishpuzzle": lambda: layer((0, run(marimba, (60, 64, 67, 72, 76, 79), 0.075)),
                                  *((0.5, bell(pitch, 1.5), 0.5) for pitch in (72, 76, 79, 84))),
    "processbar": lambda: run(lambda pitch: marimba(pitch, 0.14), (67, 69, 72, 74, 76, 79, 81, 84), 0.055),
    "fireworkLaunch": lambda: layer((0, glide(76, 95, 0.75, 0.3)), (0, whoosh(900, 3200, 0.65), 0.2)),
    "fireworkBang": lambda: layer((0, glide(52, 34, 0.5)), (0, puff(900, 160, 0.7), 0.9), (0, crackle(), 0.3)),
    # Menus
    "buttonClick": lambda: layer((0, wood(76)), (0, glide(70, 62, 0.07), 0.6)),
    "click5": lambda: lasting(wood(88, 0.04), 0.064),
    "pop": lambda: glide(58, 79, 0.16),
    "start": lambda: layer((0, run(marimba, (67, 72), 0.09)), (0.18, bell(79))),
    "next2": lambda: run(lambda pitch: bell(pitch, 0.45), (74, 81), 0.09),
    "moveword": lambda: whoosh(300, 1700, 0.45),
    "shuffleorposcard": lambda: layer((0, whoosh(1800, 600, 0.32)), (0.25, wood(55, 0.08), 0.5)),
    "pageturn": lambda: layer((0, whoosh(1400, 3400, 0.22), 0.6), (0.17, puff(2200, 900, 0.14))),
    "stamp": lambda: layer((0, glide(55, 38, 0.28)), (0, puff(1100, 400, 0.1), 0.8), (0.1, wood(57), 0.3)),
    "lock": lambda: layer((0, run(wood, (81, 79, 81), 0.08)), (0.3, metal(76, 0.14)), (0.38, bell(84, 0.5), 0.6)),
    # Coins and gifts
    "coinfirst": lambda: layer((0, metal(91)), (0.07, metal(96, 0.55))),
    "coins": lambda: run(metal, (96, 93, 98), 0.04),
    "coinCount": lambda: run(lambda pitch: metal(pitch, 0.075), (93, 96, 91, 98, 93, 96) * 4, 0.075),
    "nocoin": lambda: layer((0, glide(67, 64, 0.22)), (0.17, glide(64, 57, 0.45))),
    "isilti": lambda: run(lambda pitch: bell(pitch, 0.5), (91, 96, 93, 100, 98, 103), 0.055),
    "kutu1": lambda: layer((0, wood(60, 0.1)), (0.04, glide(55, 76, 0.3)), (0.04, puff(800, 2000, 0.2), 0.4)),
    "dailygiftboxbring": lambda: layer((0, whoosh(350, 1200, 0.4), 0.6), (0.3, run(marimba, (60, 67), 0.1))),
    "dailygiftboxopen": lambda: layer((0, glide(60, 81, 0.14)),
                                      (0.06, run(bell, (72, 74, 76, 79, 81, 84, 88), 0.045), 0.6)),
    "dailygiftcoinoutbox": lambda: layer((0, run(metal, (84, 88, 91), 0.06)), (0.18, bell(96), 0.7),
                                         (0.18, bell(84), 0.7)),
    # Tournaments
    "leveluptournament": fanfare,
    "tournament_gameplay_star_collect": lambda: layer((0, whoosh(1200, 3000, 0.42), 0.25), (0.36, bell(88, 0.6))),
    "tournament_level_finish_star_collect": lambda: run(lambda pitch: bell(pitch, 0.35), (86, 93), 0.05),
}


def loudness(sound):
    window = RATE // 10
    return max(rms(sound[start:start + window]) for start in range(0, max(1, len(sound) - window), window // 4))


def render(source, target):
    name = source.decode()
    sound = layer((LEAD_IN, EFFECTS[name]()))
    write_ogg(sound, 10 ** ((LOUDNESS - SOFTER.get(name, 0)) / 20) / loudness(sound), 1, target)
