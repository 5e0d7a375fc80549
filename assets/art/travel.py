"""The backgrounds and everything else that shows the cities."""

import random

from .cities import CITIES, istanbul
from .scenery import *


def splash_skyline():
    sights = (stand(130, istanbul.galata_tower(), 0.7) + stand(540, istanbul.blue_mosque(), 0.85)
              + stand(950, istanbul.maidens_tower(), 0.8))
    return at(0, 520, SUNSET.on(istanbul.HOUSES(random.Random(1)), 0.4) + SUNSET.on(sights))


def pictures():
    for city in CITIES:
        for number, scene in enumerate(city.scenes, 1):
            section = f"{city.prefix}{number}"
            yield picture(f"Prefabs/{section}", WIDTH, HEIGHT, scene.draw(section))
    yield picture("Backgrounds/welcome", WIDTH, HEIGHT, istanbul.CITY.scenes[0].draw("welcome"))
    yield picture("Backgrounds/splash", WIDTH, HEIGHT, sky(SUNSET, random.Random(4), (760, 1640), HEIGHT))
    yield picture("Sprites/splash_skyline", WIDTH, 520, splash_skyline())
