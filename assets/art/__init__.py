"""The pictures. Each topic module yields its assets from `pictures()`."""

from pipeline import copied

from . import badges, crowns, icons, passport, portraits, rewards, seasons, sprites, travel
from .raster import font_file


def assets():
    yield copied("Fonts/main.ttf", font_file())
    for topic in (travel, passport, icons, sprites, rewards, portraits, crowns, seasons, badges):
        yield from topic.pictures()
