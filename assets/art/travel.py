"""The backgrounds and everything else that shows the cities."""

import random
from dataclasses import replace

from .cities import CITIES, istanbul
from .scenery import *


def splash_skyline():
    sights = (stand(130, istanbul.galata_tower(), 0.7) + stand(540, istanbul.blue_mosque(), 0.85)
              + stand(950, istanbul.maidens_tower(), 0.8))
    return at(0, 520, SUNSET.on(istanbul.HOUSES(random.Random(1)), 0.4) + SUNSET.on(sights))


def globe():
    lands = ("M-118-44Q-96-100-44-108Q-20-92-40-72Q-30-52-56-42Q-70-30-60-12Q-30-14-20 12Q-26 44-46 60Q-48 88-62 96"
             "Q-76 60-72 34Q-92 14-80-10Q-104-20-118-44Z"
             "M4-66Q14-96 40-92Q60-112 90-96L130-30Q112-4 98-22Q90 8 76-18Q60-30 54-14Q72 0 62 22Q56 66 36 74Q22 50 24 24"
             "Q-8 20-4-12Q4-38 34-34Q44-46 24-48Q6-46 4-66ZM80 52Q98 34 114 46Q108 76 82 72Z")
    return (circle(0, 0, 128, vertical("#5cc4f2", "#2a72cc"))
            + clipped(rounded(lands, "#f3e2a8", 5) + rounded(lands, "#62c370", 2)
                      + ring(-16, -18, 158, INK, 50, opacity=0.16), circle(0, 0, 128, WHITE))
            + ring(0, 0, 126, "#c8f0ff", 4))


def city_pictures(city):
    for number, scene in enumerate(city.scenes, 1):
        section = f"{city.prefix}{number}"
        drawing = scene.draw(section)
        yield picture(f"Prefabs/{section}", WIDTH, HEIGHT, drawing)
        yield picture(f"Thumbnails/{section}", 320, 320, drawing, (70, 430, 940, 940))
    yield picture(f"Cities/{city.key}", 960, 400, panorama(city), (0, HORIZON - 400, WIDTH, 450))
    for index, landmark in enumerate(city.landmarks):
        yield picture(f"Buildings/{city.key}/{index}", 256, 320, at(128, 320, landmark.fitted(252, 316)))


def panorama(city):
    """The city's landmarks side by side, in the light and on the ground of its first scene."""
    first = city.scenes[0]
    sights = each(zip((130, 950, 320, 770), reversed(city.landmarks[1:])),
                  lambda x, landmark: stand(x, landmark.fitted(220, 290)))
    main = sights + stand(540, city.landmarks[0].fitted(400, 370))
    return replace(first, main=main, behind="", front="").draw(city.key)


def pictures():
    for city in CITIES:
        yield from city_pictures(city)
    yield picture("Backgrounds/welcome", WIDTH, HEIGHT, istanbul.WELCOME.draw("welcome"))
    yield picture("Backgrounds/splash", WIDTH, HEIGHT, sky(SUNSET, random.Random(4), (760, 1560), HEIGHT))
    yield picture("Sprites/splash_skyline", WIDTH, 520, splash_skyline())
    yield centred("Sprites/globe", 512, globe())
    yield centred("Sprites/route", 768, line("M-126 0A126 126 0 0 1 126 0", WHITE, 2.4, stroke_dasharray="5 7"))
