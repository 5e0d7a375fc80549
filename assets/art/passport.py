"""The passport and its stamps."""

from .cities import CITIES
from .svg import *

WIDTH, HEIGHT = 720, 1000
LEATHER, PAPER = "#8f2238", "#fdf4e0"
BORDERS = (
    rect(-146, -146, 292, 292, "none", 44),
    path(polygon(polar(160, 22.5 + 45 * i) for i in range(8)), "none"),
    path("M-142 146V-50C-142-182 142-182 142-50V146Z", "none"),
    path("M-112-146H112Q114-114 146-112V112Q114 114 112 146H-112Q-114 114-146 112V-112Q-114-114-112-146Z", "none"),
)


def emblem(colour):
    meridians = each((40, 84), lambda rx: ellipse(0, 0, rx, 120, "none", stroke=colour, stroke_width=6))
    return (ring(0, 0, 120, colour, 9) + meridians
            + line("M-120 0H120M-100-64Q0-40 100-64M-100 64Q0 40 100 64", colour, 6)
            + around(16, at(0, -158, path(star_outline(13, 6), colour))))


def leaf(fill, inset=0):
    """A page with its spine on the left."""
    return path(f"M0 {inset}H{WIDTH - 44}q{44 - inset} 0 {44 - inset} {44 - inset}V{HEIGHT - 44}"
                f"q0 {44 - inset} {inset - 44} {44 - inset}H0Z", fill)


def cover():
    return (leaf(vertical(lighter(LEATHER, 0.08), darker(LEATHER))) + rect(0, 0, 34, HEIGHT, INK, opacity=0.25)
            + rect(64, 36, 620, 928, "none", 24, stroke=GOLD, stroke_width=4, stroke_dasharray="14 10", opacity=0.6)
            + text(374, 220, "PASAPORT", 92, GOLD, letter_spacing=4) + at(374, 520, emblem(GOLD), 1.15)
            + text(374, 850, "ZIDADA TARVISA DIZAVA", 38, GOLD, letter_spacing=3))


def page():
    waves = each(range(70, 950, 30), lambda y: f"M40 {y}q40-22 80 0" + "t80 0" * 7)
    return (rect(0, 0, WIDTH, HEIGHT, "#e6d6b4", 24) + rect(4, 4, WIDTH - 8, HEIGHT - 8, PAPER, 21)
            + line(waves, "#f3e6c8", 2) + at(360, 500, emblem("#f0e0bc"), 1.4))


def inside():
    return at(WIDTH, 0, flipped(leaf(darker(LEATHER, 0.1)) + leaf(PAPER, 18))) + at(369, 380, emblem("#d8b878")) + text(
        369, 680, "İYİ YOLCULUKLAR!", 56, LEATHER) + text(369, 750, "Her şehir için bir damga", 38, "#8a7554")


def stamp(city, border):
    sight = recolour(city.landmarks[0].fitted(200, 150),
                     lambda colour: mix(city.ink, PAPER, min(0.72, max(0, brightness(colour) - 0.42) * 1.3)))
    return (element("g", border, stroke=city.ink, stroke_width=8, stroke_linejoin="round")
            + at(0, 0, element("g", border, stroke=city.ink, stroke_width=2.5), 0.925)
            + at(0, 28, sight) + line("M-108 29H108", city.ink, 4) + text(0, 66, city.name, 35, city.ink)
            + row(3, 22, path(star_outline(7, 3), city.ink), 121))


def pictures():
    for name, drawing in {"cover": cover(), "page": page(), "inside": inside()}.items():
        yield picture(f"Passport/{name}", WIDTH, HEIGHT, drawing)
    for index, city in enumerate(CITIES):
        yield picture(f"Stamps/{city.key}", 320, 320, at(160, 160, stamp(city, BORDERS[index % len(BORDERS)])))
