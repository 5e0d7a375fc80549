"""Plants, boats and other things that many scenes share. They stand on (0, 0) like landmarks."""

from .masonry import *

BLOSSOM, AUTUMN = "#f7a8c4", "#e8903a"


def tree(colour=LEAF):
    return (taper(12, 7, 0, 60, WOOD) + circle(26, -62, 31, darker(colour)) + circle(-26, -64, 31, colour)
            + circle(4, -92, 39, colour) + circle(-9, -102, 20, lighter(colour, 0.16)))


def cypress(colour="#357a58"):
    return shaded(path("M-8 0C-30-30-18-110 0-160C18-110 30-30 8 0Z", colour))


def fir(colour="#357a66"):
    return shaded(block(10, 0, 24, WOOD) + spire(84, 18, 96, colour) + spire(66, 58, 126, colour)
                  + spire(46, 96, 156, colour))


def stone_pine():
    return (line("M0 0Q6-70-4-130M3-80L34-132M0-90L-36-132", WOOD, 8) + ellipse(0, -138, 78, 20, darker(LEAF))
            + ellipse(-24, -150, 48, 21, LEAF) + ellipse(26, -152, 44, 23, LEAF))


def palm():
    frond = path("M0 0Q44-40 92 6Q48-14 0 4Z", LEAF)
    crown = mirrored(each((-52, -14, 26), lambda angle: at(0, 0, frond, 0.9, angle)))
    return line("M0 0Q-6-90 16-170", "#94693f", 10) + at(16, -172, crown)


def flower(colour, petals=5):
    return around(petals, ellipse(0, -13, 9, 12, colour)) + circle(0, 0, 7, GILT)


def tulip(colour=RED):
    return (line("M0 0V-70", LEAF, 5) + mirrored(path("M0 0Q-30-18-26-58Q-6-36 0 0Z", LEAF))
            + shaded(path("M0-62C-26-62-22-92-19-106L-8-94 0-110 8-94 19-106C22-92 26-62 0-62Z", colour)))


def lotus():
    petal = "M0 0Q-20-26 0-54Q20-26 0 0Z"
    return ellipse(0, 2, 62, 13, LEAF) + each(
        ((-62, 0), (62, 0), (-30, 0.25), (30, 0.25), (0, 0.5)),
        lambda angle, pale: at(0, 0, path(petal, lighter("#f27ba6", pale)), turn=angle))


def street_lamp():
    return (glow(0, -196, 70, LAMP, 0.5) + taper(12, 5, 0, 180, SLATE) + block(20, 0, 26, SLATE, 4)
            + taper(16, 30, 180, 212, LAMP) + spire(40, 212, 232, SLATE))


def balloon(colour, stripe=CREAM):
    envelope = path("M-14-34C-34-62-66-84-66-126A66 64 0 0 1 66-126C66-84 34-62 14-34Z", colour)
    gores = each(((0.68, stripe), (0.28, colour)),
                 lambda width, tone: stretched(recolour(envelope, lambda _: tone), width, 1))
    return (line("M-12-34L-8-14M12-34L8-14", WOOD, 2) + block(22, 0, 16, WOOD, 3) + shaded(envelope + gores)
            + ellipse(0, -28, 4, 7, LAMP))


def ferry():
    return (at(-6, 0, block(24, 66, 108, MARBLE) + block(24, 88, 98, GILT) + block(24, 102, 110, SLATE))
            + line("M64-60V-116", MARBLE, 3) + block(150, 46, 72, MARBLE, 6) + block(216, 20, 50, MARBLE, 6)
            + windows(9, 22, 29, 1, 24) + windows(6, 22, 54, 1, 20) + taper(236, 276, 0, 24, MARBLE)
            + taper(236, 250, 0, 8, SLATE) + block(262, 19, 24, GILT))


def sailing_boat(sail=MARBLE):
    return (path("M-56-20H62L42 0H-42Z", BRICK) + path("M-4-26V-150Q-44-90-54-26Z", sail)
            + path("M4-26V-128Q40-80 52-26Z", darker(sail, 0.12)) + line("M0-20V-154", WOOD, 3))


def river_boat():
    return (block(190, 16, 46, MARBLE, 12) + windows(8, 21, 24, 1, 28) + block(170, 44, 50, RED, 3)
            + path("M-120-20H132L108 0H-112Z", SLATE))


def fountain():
    jets = mirrored(line("M0-92Q26-170 56-60M0-60Q70-110 96-20", "#cdeefb", 5, opacity=0.8))
    return jets + shaded(taper(26, 12, 0, 96, STONE) + taper(30, 110, 46, 64, STONE) + block(240, 0, 22, STONE, 6))


def firework(colour):
    return glow(0, 0, 130, colour, 0.3) + around(14, line("M0-34V-72", colour, 4) + circle(0, -92, 4, colour))


def billboard_street(colours, plots):
    """Tall buildings hung with banners, on some of the nine plots across a scene."""

    def building(plot):
        height = 340 + plot * 137 % 200
        colour, other = colours[plot % len(colours)], colours[(plot + 2) % len(colours)]
        banner = (block(40, height - 250, height - 30, colour, 8)
                  + line(f"M0 {56 - height}v176", LAMP, 9, stroke_dasharray="1 27"))
        ticker = block(128, 64, 104, other, 6) + line("M-46-84q12-14 23 0t23 0 23 0 23 0", LAMP, 5)
        return at(60 + 120 * plot, 0, shaded(block(124, 0, height, lighter(LEAD, plot % 2 * 0.3)))
                  + faded(windows(4, 27, 20, height // 36 - 1), 0.45) + at(36 - plot % 2 * 72, 0, banner) + ticker)

    return each(plots, building)
