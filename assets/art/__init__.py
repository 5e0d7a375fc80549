"""The pictures. Each topic module yields its assets from `pictures()`."""

from pipeline import copied

from . import icons, sprites, travel
from .raster import font_file


def assets():
    yield copied("Fonts/main.ttf", font_file())
    for topic in (travel, icons, sprites):
        yield from topic.pictures()
