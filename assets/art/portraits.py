"""Silhouettes of the portraits that are still to come, and the avatar of someone unknown."""

from .svg import *

SHADE, TRIM = "#33305e", "#57538f"


def bust():
    return (ellipse(0, -14, 38, 47, SHADE) + mirrored(circle(38, -10, 9, SHADE))
            + path("M-18 20Q-16 52-54 60Q-94 70-96 128H96Q94 70 54 60Q16 52 18 20Z", SHADE))


def costumes():
    collar = line("M-28 56L0 92 28 56", TRIM, 6)
    return (
        # a sultan
        ellipse(0, -66, 62, 40, SHADE) + line("M-52-52Q-10-56 30-96M52-52Q20-54 0-70", TRIM, 4)
        + path("M0-76Q-14-108 10-126Q14-100 0-76Z", GOLD) + circle(0, -70, 8, RED) + collar,
        # a queen
        path("M-40-50Q-70 10-62 62H62Q70 10 40-50Z", SHADE) + rounded("M-32-56L-42-96-18-78 0-108 18-78 42-96 32-56Z",
                                                                     GOLD, 2)
        + line("M-28 62Q0 100 28 62", CREAM, 7, stroke_dasharray="0 11"),
        # a gentleman
        rect(-38, -118, 76, 70, SHADE, 8) + rect(-62, -56, 124, 12, SHADE, 6) + rect(-38, -70, 76, 13, RED)
        + mirrored(rounded("M0 66L22 55V77Z", RED, 2)),
        # a pharaoh
        path("M-36-76H36Q66-50 78 24L46 50V92H-46V50L-78 24Q-66-50-36-76Z", SHADE)
        + mirrored(line("M44-40H54M46-20H62M46 0H68M42 20H70", GOLD, 6)) + line("M-36-44Q0-58 36-44M0-54V-82", GOLD, 8),
        # an explorer
        path("M-46-44C-50-108 50-108 46-44L74-28Q0-44-74-28Z", SHADE) + line("M-44-50Q0-60 44-50", GREEN, 9) + collar,
        # a painter
        at(0, -60, ellipse(8, 0, 56, 22, RED) + line("M8-18V-30", RED, 7), turn=12)
        + mirrored(circle(40, 12, 20, SHADE))
        + line("M-24 52Q0 68 24 52M14 62L26 100", RED, 12),
    )


def pictures():
    disc = circle(0, 0, 127, WHITE)
    for index, costume in enumerate(costumes()):
        yield centred(f"Silhouettes/{index}", 512, clipped(bust() + costume, disc))
    yield centred("Silhouettes/ground", 512, circle(0, 0, 127, radial("#fff3cf", "#ffe2a0", "#f7b96e")))
    yield centred("Sprites/avatar_unknown", 256, circle(0, 0, 127, "#aab6d0")
                  + clipped(circle(0, -24, 48, WHITE) + ellipse(0, 118, 90, 82, WHITE), disc))
