"""The small pictures of the puzzle and its menus. Drawings reach from -128 to 128 unless they say otherwise."""

from .svg import *

DEEP_GOLD, PALE_GOLD = "#e8920c", "#ffe999"


def coin():
    return (circle(0, 6, 116, "#c9770a") + circle(0, -4, 116, vertical("#ffe066", "#ffb01f"))
            + circle(0, -4, 88, DEEP_GOLD) + circle(0, 0, 84, "#fbb325")
            + at(0, 8, rounded(star_outline(54, 26), DEEP_GOLD)) + rounded(star_outline(54, 26), "#fff3bd")
            + line("M-94-40A101 101 0 0 1-40-97", WHITE, 9, opacity=0.7))


def star(colour=GOLD, edge=DEEP_GOLD):
    facet = path(polygon([(0, 0), polar(102, 0), polar(52, -36)]), WHITE, opacity=0.35)
    outline = star_outline(104, 54)
    return at(0, 16, rounded(outline, edge, 17)) + at(0, 8, rounded(outline, colour, 14) + around(5, facet))


def bulb():
    return (rect(-20, 92, 40, 28, "#8f9bb8", 14) + rect(-36, 52, 72, 52, "#dfe6f5", 14)
            + line("M-32 74H32M-30 90H30", "#a9b4cf", 6)
            + path("M-38 58C-38 24-82 12-82-38A82 82 0 0 1 82-38C82 12 38 24 38 58Z", vertical("#ffe675", "#ffb420"))
            + line("M0 54V4M-24-18L0 4 24-18", DEEP_GOLD, 10) + line("M-56-46A58 58 0 0 1-16-94", WHITE, 12))


def bolt():
    outline = "M30-110L-68 14H-8L-28 104 68-26H8Z"
    return (at(3, 8, rounded(outline, DEEP_GOLD, 10)) + rounded(outline, GOLD, 9)
            + path("M24-98L-58 8H-34Z", PALE_GOLD))


def target():
    return (circle(0, 5, 98, darker(RED, 0.3)) + circle(0, 0, 98, RED) + circle(0, 0, 72, CREAM)
            + circle(0, 0, 46, RED) + circle(0, 0, 20, CREAM)
            + around(4, line("M0-112V-72", DEEP_GOLD, 24) + line("M0-112V-72", GOLD, 15)))


def sack(cloth):
    return (path("M-30-58L-56-104Q-30-122-12-106Q8-124 24-106Q44-118 58-102L30-58Z", darker(cloth, 0.12))
            + path("M-30-62C-84-28-108 20-104 62Q-100 118 0 118T104 62C108 20 84-28 30-62Z",
                   vertical(cloth, cloth, darker(cloth, 0.14)))
            + rect(-42, -72, 84, 20, RED, 10))


def hand():
    outline = ("M-48 30V-98a20 20 0 0 1 40 0V-30a17 17 0 0 1 34 2V-20a16 16 0 0 1 32 4V-6a15 15 0 0 1 30 6V46"
               "Q88 78 68 100H-34Q-62 66-92 24C-102 4-78-10-62 10Z")
    return (line(outline, INK, 7, WHITE) + line("M-8-30V6M26-20V10M58-6V16", INK, 6)
            + rect(-42, 94, 118, 28, RED, 10, stroke=INK, stroke_width=7))


def sparkle(colour=WHITE):
    return path("M0-120Q14-14 120 0Q14 14 0 120Q-14 14-120 0Q-14-14 0-120Z", colour)


def rays():
    wedges = "".join(polygon([(0, 0), polar(140, angle - 8), polar(140, angle + 8)]) for angle in range(0, 360, 30))
    return clipped(circle(0, 0, 128, radial(WHITE, (WHITE, 0.6), (WHITE, 0))), path(wedges, WHITE))


def cloud(colour=WHITE):
    """240 wide and 110 high, on the line y = 0."""
    return (rect(-120, -52, 240, 52, colour, 26) + circle(-52, -52, 36, colour) + circle(8, -60, 50, colour)
            + circle(62, -44, 32, colour))


def plane():
    return (rounded("M4-10L-26-44H-10L40-10Z", darker(RED), 4) + rounded("M-112-52H-98L-62-12H-102Z", RED, 5)
            + path("M-112-16H70C100-16 122 2 122 12S100 28 70 28H-44Q-90 24-112-16Z", vertical(WHITE, WHITE, "#c9d6ee"))
            + rounded("M-4 14L-44 56H-26L42 14Z", RED, 4) + rounded("M-96-4L-118 12H-106L-74-4Z", RED, 3)
            + row(6, 21, circle(6, -2, 5.5, "#3f8fd6")) + path("M84-8Q100-5 110 4H84Z", "#3f8fd6"))


def help_heart():
    outline = "M0 104C-60 62-114 22-114-36C-114-104-30-122 0-58C30-122 114-104 114-36C114 22 60 62 0 104Z"
    return (at(0, 10, path(outline, darker(RED, 0.3))) + path(outline, vertical("#ff7d8a", RED))
            + line("M-88-38Q-86-68-58-70", WHITE, 13, opacity=0.75))


def window_icon():
    tile = rect(-72, -64, 144, 144, "#e3cfa8", 28) + rect(-72, -74, 144, 144, CREAM, 28) + text(0, 42, "Z", 124, RED)
    return (rect(-124, -124, 248, 248, vertical("#3a3a8c", "#a85fa8", "#f58b86", "#ffcf8a"), 56)
            + at(0, 4, tile, turn=-8) + at(78, -80, star(), 0.3, 14))


def pictures():
    arrow = "M-34-104H34V0H88L0 100-88 0H-34Z"
    sprites = {
        "coin": coin(), "star": star(), "hint_random": bulb(), "hint_multi": bolt(), "hint_pickup": target(),
        "word_bag": sack(CREAM), "hand": hand(), "help": help_heart(), "window_icon": window_icon(),
        "arrow_down": at(0, 10, rounded(arrow, DEEP_GOLD, 12)) + rounded(arrow, GOLD, 12),
        "sparkle": sparkle(), "glow": glow(0, 0, 128, WHITE, 1),
    }
    for name, drawing in sprites.items():
        yield centred(f"Sprites/{name}", 256, drawing)
    yield centred("Sprites/rays", 512, rays())
    yield picture("Sprites/cloud", 256, 128, at(128, 120, cloud()))
    yield picture("Sprites/plane", 256, 128, at(128, 62, plane()))
    for index, name in {2: "hint_random", 5: "coin", 6: "star", 7: "help"}.items():
        yield centred(f"Inline/{index}", 96, sprites[name])
