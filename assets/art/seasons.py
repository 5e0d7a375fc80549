"""The four landscapes of the crown seasons: whole, and in the pieces that their panels build up."""

from .props import *
from .sprites import cloud

# Sky from the top, then the ground.
LANDS = {
    "north": ("#3f74c8", "#a8d8f5", "#eef5ff"),
    "east": ("#2fa8b8", "#d0f2d0", "#72c268"),
    "south": ("#f08a4a", "#ffe2a0", "#edbd74"),
    "west": ("#7a54b0", "#f7b8a0", "#b98a52"),
}
CRAG = "#8a7c98"


def mountain():
    return shaded(spire(240, 0, 196, "#7f9cd0") + path("M0-196L46-120 24-134 8-110-12-134-28-114-46-120Z", WHITE))


def ivy():
    leaf = path("M0 0Q8-24 34-16Q28 8 0 0Z", "#2f9450")
    return line("M0 0Q18-40 0-80T0-160T0-232", "#25753f", 6) + each(
        range(8), lambda i: at(0, -18 - 28 * i, flipped(leaf) if i % 2 else leaf))


def rock():
    return shaded(path("M-78 0L-54-40-46-124-10-136 30-128 38-70 56-62 78 0Z", "#c9663f")
                  + line("M-46-96H32M-52-44H56", "#e08858", 7))


def cactus():
    return shaded(line("M0-10V-132", LEAF, 28) + line("M0-56H-18Q-32-56-32-72V-98M0-40H18Q32-40 32-56V-84", LEAF, 18))


def skull():
    return (mirrored(path("M16-56Q40-54 42-78Q56-44 18-38Z", STONE))
            + path("M-22-58H22Q30-36 16-24L11-2H-11L-16-24Q-30-36-22-58Z", MARBLE)
            + mirrored(ellipse(11, -38, 6, 7, WOOD) + ellipse(4, -11, 2, 4, WOOD)))


def castle():
    turret = shaded(block(46, 0, 120, STONE) + spire(60, 120, 176, BRICK) + arcade(1, 24, 76, 24))
    return (shaded(block(66, 0, 150, STONE) + spire(80, 150, 216, BRICK) + arcade(2, 26, 112, 24))
            + block(160, 0, 76, MARBLE) + battlements(110, 76, MARBLE) + arch(40, 54, WOOD) + pair(78, turret))


def cliff():
    return each(((-190, 1.3), (200, 1.0), (110, 1.5), (-90, 0.9), (10, 0.7)),
                lambda x, size: at(x, 0, shaded(path("M-64 0L-46-56-6-82 40-62 64 0Z", CRAG)), size))


def leaves():
    places = ((-190, -400), (-110, -440), (-150, -300), (170, -420), (90, -380), (200, -330), (-60, -70), (-210, -230))
    return each(enumerate(places), lambda i, place: at(
        *place, path("M-16 0Q0-16 18 0Q0 16-16 0Z", (AUTUMN, GILT, BRICK)[i % 3]), turn=50 * i))


def backdrop(land, width, height):
    top, low, ground = LANDS[land]
    half = width / 2
    return (block(width, 0, height, vertical(top, low, low))
            + faded(at(-half * 0.6, 110 - height, cloud(), 0.5) + at(half * 0.62, 160 - height, cloud(), 0.4), 0.4)
            + block(width, 0, 116, darker(ground, 0.1))
            + path(f"M{-half} 0V-70Q{-half / 2}-110 0-70T{half}-70V0Z", ground))


def banners():
    blooms = row(12, 80, at(0, 0, flower(BLOSSOM), 0.8) + at(40, 18, flower(WHITE), 0.6), -44)
    return (pair(210, mountain(), -100) + pair(370, at(0, 0, mountain(), 1.35), -80)
            + pair(300, at(0, 0, fir(), 0.7), -30),
            pair(250, tree(BLOSSOM), -90) + pair(370, at(0, 0, tree(), 1.7), -60) + blooms + pair(450, ivy()),
            pair(350, at(0, 0, rock(), 1.5), -96) + pair(240, cactus(), -50) + pair(420, cactus(), -14)
            + at(120, -20, skull(), 0.7),
            at(320, -100, castle()) + at(-400, -70, tree(AUTUMN), 1.6) + at(-270, -80, tree(GILT), 1.2)
            + pair(260, at(0, 0, cliff(), 0.7)) + pair(240, leaves(), 60))


def pictures():
    pieces = {
        "mountain": (240, 200, mountain()), "tree": (140, 180, at(0, 0, tree(), 1.2)), "ivy": (80, 240, ivy()),
        "flower": (56, 56, at(0, -28, flower(BLOSSOM))), "rock": (160, 140, rock()), "cactus": (90, 150, cactus()),
        "skull": (100, 80, skull()), "castle": (220, 220, castle()), "cliff": (480, 130, cliff()),
        "autumn_tree": (140, 180, at(0, 0, tree(AUTUMN), 1.2)), "leaves": (480, 480, leaves()),
        **{land: (480, 480, backdrop(land, 480, 480)) for land in LANDS},
        **{f"banner_{season}": (960, 400, backdrop(land, 960, 400) + scenery)
           for season, (land, scenery) in enumerate(zip(LANDS, banners()))},
    }
    for name, (width, height, drawing) in pieces.items():
        yield picture(f"Seasons/{name}", width, height, at(width / 2, height, drawing))
    for season, letter in enumerate("KDGB"):
        yield centred(f"Seasons/letter_{season}", 128,
                      text(0, 84, letter, 240, INK, stroke=INK, stroke_width=26, stroke_linejoin="round")
                      + text(0, 84, letter, 240, WHITE))
