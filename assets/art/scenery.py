"""Composes a 1080 x 1920 background from a light, a far distance, a town, landmarks and a ground."""

import random
from dataclasses import dataclass
from typing import Callable

from .light import *
from .props import *
from .sprites import cloud, sparkle

WIDTH, HEIGHT, HORIZON = 1080, 1920, 1240


# The far distance


def _ridge(dice, base, swing, step):
    heights = [base + dice.uniform(-swing, swing) for _ in range(WIDTH // step + 2)]
    curves = "".join(f"S{(i + 0.5) * step} {-height:.0f} {(i + 1) * step} {-height:.0f}"
                     for i, height in enumerate(heights[1:]))
    return f"M0 2V{-heights[0]:.0f}{curves}V2Z"


def hills(dice, colour="#5f8f78"):
    return path(_ridge(dice, 210, 60, 360), lighter(colour, 0.5)) + path(_ridge(dice, 130, 45, 300), colour)


def dunes(dice):
    return stretched(hills(dice, "#c8884c"), 1, 0.7)


def _street(dice, draw, narrowest, widest):
    street, x = "", -20
    while x < WIDTH:
        width = dice.randint(narrowest, widest)
        street += at(x + width / 2, 0, draw(width))
        x += width - 2
    return street


def towers(dice):
    def tower(width):
        height = dice.randint(150, 380)
        colour = dice.choice((SLATE, LEAD))
        return (block(width, 0, height, colour) + block(width * 0.6, height, height + dice.choice((0, 18, 34)), colour)
                + faded(windows(3, width / 4, 30, height // 30 - 1, 30), 0.45))

    return _street(dice, tower, 56, 96)


# What stands along the horizon


def town(walls, roof, tallest=100):
    def draw(dice):
        return _street(dice, lambda width: hall(width, dice.randint(54, tallest), dice.choice(walls), roof, 24), 56, 96)

    return draw


def grove(*plants, gap=70):
    def draw(dice):
        return _street(dice, lambda _: at(0, 4, dice.choice(plants), dice.uniform(0.55, 0.95)), gap // 2, gap * 3 // 2)

    return draw


# Grounds


def _below(fill, **more):
    return rect(0, HORIZON, WIDTH, HEIGHT - HORIZON, fill, **more)


def water(light, dice, skyline):
    surface = mix(light.sky[2], light.on("#4a9fe8"), 0.5)
    reflection = faded(at(0, HORIZON, stretched(skyline, 1, -0.7)), 0.3)

    def ripple(_):
        depth = dice.random()
        return rect(dice.uniform(-60, WIDTH), HORIZON + 16 + 560 * depth**1.6, dice.uniform(40, 110) * (1 + depth),
                    4 + 3 * depth, light.sky[4], 3, opacity=0.32 - 0.25 * depth)

    return (_below(surface) + clipped(reflection, _below(WHITE))
            + _below(vertical((surface, 0), (mix(surface, light.deep, 0.6), 0.85), light.deep))
            + each(range(46), ripple) + rect(0, HORIZON - 4, WIDTH, 10, light.on(darker(STONE, 0.35))))


def land(colour, *growth):
    """Rolling ground, strewn with the drawings of `growth`."""

    def draw(light, dice, _skyline):
        def bank(i):
            tone = mix(light.on(colour), light.deep, 0.1 + 0.15 * i)
            return at(0, HEIGHT, path(_ridge(dice, 590 - 135 * i, 24 + 9 * i, 400), vertical(tone, darker(tone))))

        def sprig(i):
            depth = i / 26
            return at(dice.uniform(0, WIDTH), HORIZON + 70 + 590 * depth, dice.choice(growth), 0.4 + 0.9 * depth)

        return _below(light.on(colour)) + each(range(4), bank) + faded(light.on(each(range(26), sprig)), 0.6)

    return draw


def paved(colour):
    def draw(light, _dice, _skyline):
        joints = (each(range(-9, 10), lambda i: f"M{540 + 70 * i} {HORIZON}L{540 + 330 * i} {HEIGHT}")
                  + each(range(1, 9), lambda i: f"M0 {HORIZON + 10 * i * i}H{WIDTH}"))
        return (_below(vertical(light.on(colour), mix(light.on(colour), light.deep, 0.6), light.deep))
                + line(joints, light.deep, 2.5, opacity=0.16))

    return draw


def garden(middle):
    """Lawns on both sides of a path or a canal that runs to the horizon."""

    def draw(light, dice, skyline):
        def strip(far, near, colour):
            tone = light.on(colour)
            return at(540, HEIGHT, taper(near, far, 0, HEIGHT - HORIZON, vertical(tone, mix(tone, light.deep, 0.7))))

        avenue = each(((110, 40, 0.45), (190, 130, 0.7), (300, 270, 1.0), (450, 480, 1.45)),
                      lambda x, y, size: at(540, HORIZON + y, pair(x / size, tree() if y > 200 else cypress()), size))
        return lawn(light, dice, skyline) + strip(120, 900, STONE) + strip(76, 680, middle) + light.on(avenue)

    return draw


TUFT = line("M0 0V-26M-6 0L-18-20M6 0L18-20", "#3c7a48", 5)
PEBBLES = dome(46, 0, 20, "#9c6c4c") + at(32, 2, dome(26, 0, 12, "#b8845c"))
DRIFT = line("M-60 0Q-10-20 60 0", WHITE, 5)

lawn = land("#6cbc60", TUFT, TUFT, at(0, 0, flower(WHITE), 0.5), at(0, 0, flower(BLOSSOM), 0.5))
desert = land("#f0b868", PEBBLES, recolour(DRIFT, lambda _: "#c88c50"))
snowfield = land("#e4ecfa", DRIFT)
square = paved("#d8b498")


# The sky


def _orb(light, x, y):
    if light.orb == "sun":
        return glow(x, y, 460, "#ffe9b0", 0.6) + circle(x, y, 84, "#ffe3a0")
    if light.orb == "moon":
        return glow(x, y - 420, 260, "#b8ccff", 0.3) + at(x, y - 420, path("M8-56A56 56 0 1 0 54 20A46 46 0 0 1 8-56Z",
                                                                           "#f4e8bc"))
    return ""


def _scatter(dice, count, bottom, draw):
    return each(range(count),
                lambda _: at(dice.uniform(0, WIDTH), dice.uniform(0, bottom), draw(), dice.uniform(0.5, 1)))


def sky(light, dice, orb=(760, 960), height=HORIZON):
    drawing = rect(0, 0, WIDTH, height + 2, vertical(*light.sky))
    if light.weather == "stars":
        drawing += _scatter(dice, 80, 860, lambda: circle(0, 0, 3, WHITE, opacity=dice.uniform(0.2, 0.7)))
        drawing += faded(_scatter(dice, 7, 700, lambda: at(0, 0, sparkle(), 0.11)), 0.7)
    drawing += _orb(light, *orb)
    opacity = 0.07 if light.weather else 0.75 if light.bright else 0.18
    for i, x in enumerate(dice.sample((90, 330, 720, 980), 4)):
        size = dice.uniform(1.2, 1.6) - 0.2 * i
        drawing += faded(at(x, 340 + 150 * i, stretched(cloud(), size * dice.choice((-1, 1)), size * 0.7)), opacity)
    if not light.weather:
        bird = line("M-22-4Q-10-14 0 0Q10-14 22-4", mix(light.deep, light.haze, 0.3), 3.5)
        drawing += at(dice.choice((200, 820)), dice.uniform(520, 660), bird + at(56, 34, bird, 0.8)
                      + at(-40, 50, bird, 0.7))
    return drawing


def _weather(light, dice):
    if light.weather == "snow":
        return _scatter(dice, 170, HEIGHT, lambda: circle(0, 0, 6, WHITE, opacity=dice.uniform(0.25, 0.7)))
    if light.weather == "rain":
        return _scatter(dice, 170, HEIGHT, lambda: line("M0 0l-12 48", WHITE, 2.5, opacity=0.2))
    return ""


@dataclass(frozen=True)
class Scene:
    """`main`, `behind` and `front` are drawings whose y = 0 is the horizon."""

    light: Light
    ground: Callable
    main: str
    behind: str = ""
    front: str = ""
    far: Callable = hills
    street: Callable = None
    orb: tuple = (820, 960)

    def draw(self, seed):
        light, dice = self.light, random.Random(seed)
        skyline = (light.on(self.far(dice), 0.72) + light.on(self.behind, 0.42)
                   + (light.on(self.street(dice), 0.4) if self.street else "") + light.featuring(self.main))
        return (sky(light, dice, self.orb) + at(0, HORIZON, skyline) + self.ground(light, dice, skyline)
                + at(0, HORIZON, light.featuring(self.front)) + _weather(light, dice))


@dataclass(frozen=True)
class Landmark:
    drawing: str
    width: int
    height: int

    def fitted(self, width, height):
        return at(0, 0, self.drawing, min(width / self.width, height / self.height))


@dataclass(frozen=True)
class City:
    key: str  # as in the level records
    prefix: str  # of its section keys
    name: str
    ink: str  # of its passport stamp
    landmarks: tuple  # five, the emblem first
    scenes: tuple  # one for each section


def stand(x, drawing, scale=1, y=0):
    """Places a drawing on the horizon, or `y` below it."""
    return at(x, y, drawing, scale)


def flanking(drawing, scale=1.4, y=200):
    """The drawing in the foreground on both sides."""
    return stand(130, drawing, scale, y) + stand(950, drawing, scale, y)


LAMPS = flanking(street_lamp())
