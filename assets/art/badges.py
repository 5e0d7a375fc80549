"""The layers of team badges. Teams store indices into these lists: only append."""

from .icons import icon
from .svg import *

SHAPES = (
    "M0-112Q50-88 100-92C106 20 70 84 0 114C-70 84-106 20-100-92Q-50-88 0-112Z",
    "M-110 0A110 110 0 0 1 110 0A110 110 0 0 1-110 0Z",
    polygon(polar(114, 60 * i) for i in range(6)),
    "M-94-106H94V56L0 114-94 56Z",
    "M-92-108H92V112L0 80-92 112Z",
    star_outline(115, 96, 12),
    "M-68-104H68Q70-70 104-68V68Q70 70 68 104H-68Q-70 70-104 68V-68Q-70-70-68-104Z",
    "M-104-84L-66-110Q-30-88 0-112Q30-88 66-110L104-84Q80-40 98 10"
    "C112 80 40 88 0 114C-40 88-112 80-98 10Q-80-40-104-84Z",
)
RIMS = (GOLD, "#d5deee", "#e39a62")
SYMBOLS = ("star crown lightning heart anchor flame moon-stars bird cat horse flower-tulip sword rocket-launch "
           "castle-turret paw-print").split()


def frame(outline, metal):
    return line(outline, darker(metal, 0.45), 21) + line(outline, vertical(lighter(metal, 0.55), metal), 14)


def patterns():
    stripes = row(5, 64, rect(-16, -200, 32, 400, WHITE))
    quarter = rect(0, 0, 128, 128, WHITE)
    return ("", rect(0, -128, 128, 256, WHITE), stripes, at(0, 0, stripes, turn=90), around(2, quarter),
            at(0, 0, rect(-36, -200, 72, 400, WHITE), turn=45),
            each((-70, 10, 90), lambda y: line(f"M-140 {y + 70}L0 {y - 30} 140 {y + 70}", WHITE, 32)),
            around(8, path("M0 0L-38-190H38Z", WHITE)), around(2, rect(-26, -128, 52, 256, WHITE))
            + rect(-128, -26, 256, 52, WHITE),
            each(range(-3, 4), lambda i: row(5 + i % 2, 56, circle(0, 0, 13, WHITE), 40 * i)))


def symbol(name):
    # The shadow stays dark under any tint, so a symbol shows even on its own colour.
    return at(0, 0, faded(at(-124, -120, icon(name, INK)), 0.45) + at(-128, -130, icon(name)), 0.52)


def pictures():
    for index, outline in enumerate(SHAPES):
        yield centred(f"Badges/frame_{index}", 256, frame(outline, RIMS[index % len(RIMS)]))
        yield centred(f"Badges/mask_{index}", 256, path(outline, WHITE))
    for index, pattern in enumerate(patterns()):
        yield centred(f"Badges/pattern_{index}", 256, pattern)
    for index, drawing in enumerate(["", *map(symbol, SYMBOLS)]):
        yield centred(f"Badges/symbol_{index}", 256, drawing)
