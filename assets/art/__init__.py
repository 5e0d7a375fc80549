"""The pictures. Each topic module yields its assets from `pictures()`."""

from pathlib import Path

from pipeline import copied

from . import badges, crowns, icons, passport, portraits, rewards, seasons, sprites, travel
from .raster import font_file


def assets():
    yield copied("Fonts/main.ttf", font_file())
    for path in ("Videos/sample.ogv", "content/promo/sample.ogv"):
        yield copied(path, Path(__file__).with_name("sample.ogv"))
    for topic in (travel, passport, icons, sprites, rewards, portraits, crowns, seasons, badges):
        yield from topic.pictures()
