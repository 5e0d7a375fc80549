"""The frames of the sample clip: a plane passes the emblems of the twelve cities. See scripts/make-clip."""

import sys
from pathlib import Path

from .cities import CITIES
from .scenery import DAY
from .sprites import cloud, plane
from .svg import *

FRAMES = 120
SPACING = 250


def frame(number):
    progress = number / FRAMES
    sights = each(
        enumerate(CITIES),
        lambda i, city: at(130 + SPACING * i - progress *
                           (SPACING * len(CITIES) - 960), 470, city.landmarks[0].fitted(236, 250)))
    clouds = each(range(5), lambda i: at(100 + 320 * i - 400 * progress, 190 + i % 2 * 70, cloud(), 0.8))
    sway = math.sin(4 * math.pi * progress)
    return picture(
        f"{number:03}", 480, 272,
        rect(0, 0, 960, 544, vertical(*DAY.sky)) + faded(clouds, 0.35) + sights
        + rect(0, 470, 960, 74, GREEN) + at(140 + 680 * progress, 170 + 12 * sway, plane(), 0.7, -4 * sway)
        + text(480, 90, "Kelimelerle dünyayı gez!", 64, WHITE) + text(480, 522, "ÖRNEK VİDEO", 38, WHITE),
        (0, 0, 960, 544))


if __name__ == "__main__":
    for asset in map(frame, range(FRAMES)):
        asset.render(asset.source, Path(sys.argv[1]) / asset.path)
