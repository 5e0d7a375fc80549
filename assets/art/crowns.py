"""Fifteen crowns for each season. Every rank adds something to the one before it; the season gives the style."""

from dataclasses import dataclass

from .sprites import sparkle
from .svg import *

RANKS = 15
BRONZE, SILVER = "#d98d55", "#c9d4e8"
BAND_TOP, BAND_BOTTOM = 68, 100


@dataclass(frozen=True)
class Style:
    gem: str
    velvet: str
    ornament: str  # an outline about 30 across, for the tips


STYLES = (
    Style("#4cc9f5", "#2f5fc0", star_outline(18, 8, 6)),
    Style("#3fd07f", "#1f8a5a", "M0 14C-20 6-14-12 0-20C14-12 20 6 0 14Z"),
    Style("#ff6a4a", "#c22f3f", star_outline(17, 12, 10)),
    Style("#c07cf5", "#6b3aa8", "M0-19L14-2 0 15-14-2Z"),
)


def gem(x, y, size, colour):
    return at(x, y, rounded("M0-12L10 0 0 12-10 0Z", darker(colour, 0.35), 3) + path("M0-12L10 0 0 12-10 0Z", colour)
              + path("M0-12V0H-10Z", lighter(colour, 0.6)), size)


def tips(rank, half):
    count = 3 if rank < 3 else 5 if rank < 11 else 7
    height = 62 + 4.4 * rank
    return [(side * (half + 12), BAND_TOP - height * (1 - 0.3 * abs(side))) for side in spread(count, 2 / (count - 1))]


def points(peaks, half, metal):
    dips = "".join(f"Q{(left[0] + x) * 0.47:.1f} {BAND_TOP + 6} {x:.1f} {y:.1f}" for left,
                   (x, y) in zip(peaks, peaks[1:]))
    outline = f"M{-half} {BAND_TOP + 8}L{peaks[0][0]:.1f} {peaks[0][1]:.1f}{dips}L{half} {BAND_TOP + 8}Z"
    return rounded(outline, darker(metal, 0.35), 6) + line(outline, metal, 5, vertical(lighter(metal, 0.45), metal))


def backing(rank, half, metal, style):
    """What rises behind the points: a cap, then arches and an orb, then wings and a halo."""
    top = 30 - 7 * rank
    dome = f"M{-half + 8} {BAND_TOP}C{-half - 26} {top} -20 {top - 14} 0 {top + 4}"
    feather = path("M0 0Q30-22 22-84Q-8-50 0 0Z", lighter(metal, 0.55), stroke=darker(metal, 0.25), stroke_width=3)
    stages = (
        (14, glow(0, -6, 124, style.gem, 0.9) + at(0, -6, path(star_outline(120, 70, 16), lighter(metal, 0.5)))),
        (13, mirrored(each((24, 10, -6), lambda turn: at(half - 12, 70 + turn, feather, 1.35 - turn / 45, turn)))),
        (7, mirrored(path(f"{dome}V{BAND_TOP}Z", style.velvet))),
        (9, mirrored(line(dome, darker(metal, 0.35), 14) + line(dome, metal, 9))),
        (10, circle(0, top - 10, 14, metal, stroke=darker(metal, 0.35), stroke_width=3)),
        (12, mirrored(line(dome, WHITE, 7, stroke_dasharray="0 13")) + gem(0, top - 36, 1.3, style.gem)),
    )
    return "".join(drawing for first, drawing in stages if rank >= first)


def band(rank, half, metal, style):
    jewels = each(spread((0, 1, 3, 3, 5)[min(rank, 4)], half * 0.38), lambda x: gem(x, 82, 0.85, style.gem))
    fur = rect(-half - 10, 92, 2 * half + 20, 18, WHITE, 9, stroke="#b8c0d4", stroke_width=2) + row(
        7, half * 0.29, ellipse(0, 0, 2.5, 4, INK), 101)
    return (rect(-half - 5, BAND_TOP, 2 * half + 10, BAND_BOTTOM - BAND_TOP, vertical(lighter(metal, 0.3), metal), 10,
                 stroke=darker(metal, 0.35), stroke_width=4) + (fur if rank >= 8 else "") + jewels)


def crown(rank, style):
    metal = (BRONZE, SILVER, GOLD)[rank // 5]
    half = 62 + 1.7 * rank
    peaks = tips(rank, half)
    tip = line(style.ornament, darker(metal, 0.35), 4, style.gem if rank >= 2 else metal)
    return (backing(rank, half, metal, style) + points(peaks, half, metal)
            + each(peaks, lambda x, y: at(x, y - 4, tip, 0.75 if x else 1)) + band(rank, half, metal, style)
            + (gem(0, 44, 0.7 + rank * 0.06, style.gem) if rank >= 6 else "")
            + (mirrored(at(92, -84, sparkle(), 0.16)) if rank == RANKS - 1 else ""))


def pictures():
    for season, style in enumerate(STYLES):
        for rank in range(RANKS):
            yield centred(f"Crowns/{season}/{rank}", 256, crown(rank, style))
