from ..scenery import *

TRAVERTINE = "#e9cb9c"


def colosseum():
    outer = path("M-350 1V-310Q-170-360 60-346L90-262 140-250 170-172Q280-168 350-150V1Z", TRAVERTINE)

    def bay(angle):
        x, squeeze = polar(350, angle)[0], math.cos(math.radians(angle))
        tiers = each(range(3), lambda tier: at(0, -tier * (76 + 10 * squeeze) - 4, arch(38, 60)))
        return at(x, 0, stretched(tiers + at(0, -264 - 34 * squeeze, block(14, 0, 18, WINDOW)), squeeze, 1))

    ledges = each((1, 2, 3), lambda tier: f"M-350 {-76 * tier + 4}Q0 {-98 * tier} 350 {-76 * tier + 4}")
    return (path("M0 0V-290L200-270 230-236 320-222V0Z", "#b98660") + at(220, -180, arcade(4, 42, 0, 36))
            + shaded(outer + clipped(each(range(-75, 76, 10), bay) + line(ledges, lighter(TRAVERTINE, 0.4), 9), outer)))


def statue(colour=MARBLE):
    return path("M-12 0L-8-34-14-54Q0-62 14-54L8-34 13 0Z", colour) + circle(0, -66, 7.5, colour)


def trevi_fountain():
    rocks = path("M-300 1L-250-44-190-34-130-76-60-62 0-96 70-60 140-78 200-36 260-46 300 1Z", STONE)
    falls = each(((0, 70, 84), (-140, 34, 60), (140, 34, 60)), lambda x, width, top: at(x, 0, taper(
        width * 1.5, width, 0, top, "#7fd8ea")))
    centre = (block(290, 0, 380, MARBLE) + at(0, -80, arch(104, 200, darker(STONE, 0.3))) + at(0, -92, statue(), 1.9)
              + pair(102, at(0, -110, block(38, 0, 90, darker(STONE, 0.3)) + statue()))
              + each((-136, -68, 68, 136),
                     lambda x: at(x, 0, block(18, 60, 296, STONE) + at(0, -300, statue(STONE), 0.8)))
              + cornice(310, 292, STONE, 12) + block(100, 322, 360, STONE) + cornice(304, 376, STONE)
              + dome(110, 384, 36, MARBLE) + circle(0, -424, 22, STONE))
    return shaded(block(660, 0, 300, TRAVERTINE) + cornice(676, 294, TRAVERTINE, 14) + windows(11, 58, 90, 3, 70)
                  + centre + rocks) + falls


def pantheon():
    return shaded(dome(400, 240, 130, LEAD) + block(430, 230, 262, STONE) + block(470, 0, 236, "#cf9470")
                  + cornice(482, 228, STONE) + cornice(478, 150, STONE, 6) + portico(8, 46, 180, TRAVERTINE)
                  + line("M-150-191H150", darker(TRAVERTINE, 0.4), 7, stroke_dasharray="9 7", cap="butt"))


def ruin(count, height):
    column = shaded(taper(28, 22, 30, height, TRAVERTINE) + taper(24, 42, height - 24, height, TRAVERTINE))
    width = count * 56
    lintel = path(f"M{-width / 2} {-height}v-48h{width * 0.7}l12 20h{width * 0.3 - 24}l12 28Z", TRAVERTINE)
    return row(count, 56, column) + lintel + block(width + 24, 0, 34, darker(TRAVERTINE))


def st_peters():
    def cupola():
        ribs = mirrored(line("M28-312Q26-400 6-436M62-312Q58-396 10-436", MARBLE, 5))
        return shaded(colonnade(8, 24, 230, 300, MARBLE) + block(196, 0, 232, STONE) + dome(180, 310, 130, LEAD) + ribs
                      + cornice(200, 298, MARBLE, 14) + colonnade(3, 14, 436, 474, MARBLE) + spire(48, 474, 510, LEAD)
                      + line("M0-506V-544M-11-532H11", GILT, 5))

    return (at(0, 0, cupola(), 1.1) + pair(180, at(0, -40, cupola(), 0.52)) + block(520, 0, 190, TRAVERTINE)
            + windows(11, 46, 20, 3, 56) + cornice(532, 186, TRAVERTINE) + row(11, 50, at(0, 0, statue(), 0.45), -194)
            + shaded(portico(4, 46, 140, MARBLE)))


def angel_castle():
    wings = mirrored(path("M6-50Q30-92 44-88Q36-52 8-36Z", COPPER))
    return (at(0, -330, wings + statue(COPPER))
            + shaded(block(130, 0, 330, TRAVERTINE) + windows(3, 36, 286, 1) + block(340, 0, 250, "#cf9470")
                     + block(360, 214, 262, "#dca67c") + arcade(11, 31, 226, 24) + windows(4, 70, 150, 1, 40))
            + block(480, 0, 110, "#c48860") + battlements(480, 110, "#c48860")
            + pair(230, shaded(taper(100, 84, 0, 140, "#cf9470") + battlements(88, 140, "#cf9470"))))


ROOFS = town(("#f0b878", "#e09070", "#f3dcb8"), TILE)
PINES = grove(stone_pine(), cypress(), cypress(), gap=80)
ANGEL_BRIDGE = viaduct(8, 140, 74, MARBLE) + row(7, 140, at(0, 0, statue(), 0.8), -78)

CITY = City(
    "ROME", "rome", "ROMA", "#a8402c",
    (Landmark(colosseum(), 700, 355), Landmark(st_peters(), 535, 605), Landmark(pantheon(), 485, 375),
     Landmark(ruin(3, 300), 200, 350), Landmark(angel_castle(), 560, 425)),
    (
        Scene(GOLDEN, lawn, stand(540, stretched(colosseum(), 1.15, 1.3)), street=PINES,
              front=flanking(stone_pine(), 1.3, 210), orb=(860, 850)),
        Scene(DUSK, water, stand(540, trevi_fountain(), 1.28), street=ROOFS),
        Scene(DAY, square, stand(540, pantheon(), 1.5), street=ROOFS, front=LAMPS),
        Scene(DAWN, lawn, stand(340, ruin(6, 300), 1.15) + stand(830, ruin(3, 400), 1.15), street=PINES,
              behind=stand(660, colosseum(), 0.6), front=flanking(cypress(), 1.6, 260), orb=(640, 900)),
        Scene(SUNSET, square, stand(540, pair(380, colonnade(10, 30, 0, 100, STONE) + cornice(310, 98, STONE, 16)))
              + stand(540, st_peters(), 1.2), street=ROOFS, front=flanking(fountain(), 1, 170), orb=(880, 930)),
        Scene(MORNING, water, stand(600, angel_castle(), 1.25, -30) + stand(540, ANGEL_BRIDGE), street=PINES,
              behind=stand(160, st_peters(), 0.65), orb=(900, 880)),
    ))
