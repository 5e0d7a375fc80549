"""Gifts, shop goods and prizes."""

from .sprites import DEEP_GOLD, PALE_GOLD, bolt, bulb, coin, sack, sparkle, star, target
from .svg import *

BLUE, PURPLE, TIMBER = "#3f8fe0", "#8e62d9", "#a5643a"
MEDALS = (GOLD, "#c3cee2", "#e39a62")


def gift_body(colour):
    return (rect(-148, -250, 296, 244, darker(colour, 0.25), 22) + rect(-148, -250, 296, 230, colour, 22)
            + each(((-104, -160), (-66, -112), (-108, -62), (104, -160), (66, -112), (108, -62)),
                   lambda x, y: at(x, y, rounded(star_outline(15, 7), lighter(colour), 2)))
            + rect(-32, -250, 64, 244, GOLD) + rect(-32, -20, 64, 14, DEEP_GOLD) + rect(-20, -250, 10, 230, PALE_GOLD)
            + rect(-148, -250, 296, 44, INK, 10, opacity=0.18))


def gift_lid(colour):
    loop = (path("M0-84C30-190 140-206 128-130Q118-82 0-84Z", GOLD)
            + path("M14-92C46-150 104-166 96-128Q84-100 14-92Z", DEEP_GOLD))
    return (mirrored(loop) + rect(-172, -86, 344, 84, colour, 18) + rect(-172, -86, 344, 72, lighter(colour, 0.16), 18)
            + rect(-36, -86, 72, 84, GOLD) + rect(-22, -86, 10, 84, PALE_GOLD) + rect(-28, -122, 56, 46, "#ffd95e", 18))


def coin_stack(count):
    flat = (rect(-40, -12, 80, 12, DEEP_GOLD) + ellipse(0, 0, 40, 15, DEEP_GOLD) + ellipse(0, -12, 40, 15, "#ffd54d")
            + ellipse(0, -12, 27, 9, "#fbb325"))
    return each(range(count), lambda i: at(i * 7 % 5 - 2, -16 * i, flat))


def coin_heap(rows):
    return each(reversed(range(rows)), lambda i: row(rows + 1 - i, 36, at(0, 0, coin(), 0.23, 17 * i), -24 * i))


def chest(colour, contents):
    return (rect(-96, -88, 192, 110, GOLD, 30) + rect(-82, -74, 164, 100, darker(colour, 0.5), 20) + contents
            + rect(-104, 14, 208, 96, colour, 12) + line("M-100 58H100M-100 84H100", darker(colour), 4)
            + mirrored(rect(64, 14, 24, 96, GOLD)) + rect(-110, 8, 220, 24, "#ffd54d", 10)
            + rect(-22, 20, 44, 50, GOLD, 12) + circle(0, 40, 7, INK) + rect(-3, 40, 6, 18, INK, 3))


def twinkles():
    return at(-96, -92, sparkle(PALE_GOLD), 0.2) + at(102, -70, sparkle(PALE_GOLD), 0.14)


def coin_packs():
    loose = at(66, 74, coin(), 0.36, 12)
    purse = sack("#d09a5c") + at(0, 34, coin(), 0.42)
    return (at(-28, 50, coin_stack(4), 1.4) + at(40, 44, coin(), 0.46, 12),
            at(14, 46, coin_stack(7), 1.15) + at(-54, 84, coin_stack(4), 1.15) + loose,
            at(0, -6, purse, 0.92) + at(-78, 102, coin_stack(3)) + at(14, 14, loose),
            at(-50, -22, purse, 0.7, -8) + at(46, -14, purse, 0.76, 8) + at(0, 94, coin_heap(2) + row(6, 38, at(
                0, 4, coin(), 0.23))),
            chest(TIMBER, at(0, 6, coin_heap(3))) + twinkles(),
            at(0, 0, chest(RED, at(0, 0, coin_heap(4) + at(0, -92, coin(), 0.26))))
            + mirrored(at(84, 108, coin_stack(3))) + twinkles())


def bundles():
    hints = at(-62, -44, bolt(), 0.44, -16) + at(62, -40, target(), 0.38) + at(0, -66, bulb(), 0.48)
    heap = at(0, 8, coin_heap(2))
    return {"starter": hints + heap + at(0, 122, stretched(gift_body(GREEN), 0.66, 0.48)),
            "daily": hints + at(0, 44, sack(BLUE), 0.68) + at(0, 68, coin(), 0.28),
            "weekly": chest(BLUE, hints + heap),
            "super": chest(PURPLE, hints + heap) + mirrored(at(84, 110, coin_stack(3))) + twinkles()}


def medal(place):
    metal = MEDALS[place - 1]
    return (mirrored(path("M6 40L66 20 96 110 62 102 42 126Z", RED))
            + at(0, -16, rounded(star_outline(102, 93, 16), darker(metal, 0.16), 5)
                 + circle(0, 0, 86, vertical(lighter(metal, 0.5), metal)) + ring(0, 0, 72, WHITE, 5, opacity=0.6)
                 + text(0, 42, str(place), 120, darker(metal, 0.62))))


def trophy():
    return (mirrored(line("M62-80H104Q108-14 46-2", DEEP_GOLD, 16)) + path("M-14 20H14Q14 62 40 76H-40Q-14 62-14 20Z",
                                                                          DEEP_GOLD)
            + path("M-72-104H72Q78 36 0 36T-72-104Z", vertical("#ffe066", "#ffb01f"))
            + rect(-82, -116, 164, 22, PALE_GOLD, 10) + at(0, -38, rounded(star_outline(32, 15), CREAM, 4))
            + rect(-62, 74, 124, 44, TIMBER, 10) + rect(-30, 87, 60, 18, PALE_GOLD, 5))


def podium():
    def step(x, top, place):
        metal = MEDALS[place - 1]
        return rect(x - 39, top, 78, 108 - top, metal, 12) + text(x, top + 58, str(place), 60, darker(metal, 0.62))

    return step(-80, 2, 2) + step(80, 30, 3) + step(0, -38, 1) + at(0, -86, star(), 0.34)


def team_shield():
    outline = "M0-112Q50-84 100-88C106 20 70 86 0 118C-70 86-106 20-100-88Q-50-84 0-112Z"
    member = circle(0, -30, 24, WHITE) + path("M-40 40a40 40 0 0 1 80 0Z", WHITE)
    return (rounded(outline, CREAM, 6) + at(0, 0, path(outline, vertical("#4cc4f5", BLUE)), 0.88)
            + faded(mirrored(at(44, -2, member, 0.66)), 0.65) + at(0, 0, member))


def crown_point():
    outline = "M-50 36L-62-30-26-4 0-52 26-4 62-30 50 36Z"
    return (circle(0, 6, 116, darker(PURPLE, 0.4)) + circle(0, -4, 116, vertical(lighter(PURPLE), PURPLE))
            + circle(0, -4, 92, darker(PURPLE, 0.2)) + rounded(outline, GOLD, 7))


def pictures():
    for suffix, colour in {"": RED, "_blue": BLUE, "_green": GREEN}.items():
        yield picture(f"Sprites/gift_body{suffix}", 320, 256, at(160, 256, gift_body(colour)))
        yield picture(f"Sprites/gift_lid{suffix}", 360, 200, at(180, 200, gift_lid(colour)))
    sprites = {
        **{f"coin_pack_{number}": pack for number, pack in enumerate(coin_packs(), 1)},
        **{f"bundle_{name}": bundle for name, bundle in bundles().items()},
        **{f"medal_{place}": medal(place) for place in (1, 2, 3)},
        "trophy": trophy(), "podium": podium(), "team_shield": team_shield(), "crown_point": crown_point(),
        "tournament_star": star("#5fd0ff", "#2478d0"),
        "needle": rounded("M0-116L24 0H-24Z", WHITE, 4) + rounded("M0 116L24 0H-24Z", "#a0a0a0", 4)
                  + circle(0, 0, 30, WHITE) + circle(0, 0, 12, "#707070"),
    }
    for name, drawing in sprites.items():
        yield centred(f"Sprites/{name}", 256, drawing)
    tail = path("M170 30H254L226 78 254 126H170Z", "#c8c8c8") + path("M170 100H206L170 126Z", "#888888")
    yield picture("Sprites/ribbon", 512, 128, at(256, 0, mirrored(tail) + rect(-206, 2, 412, 100, WHITE, 10)))
