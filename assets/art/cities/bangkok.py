from ..scenery import *

ROOF_ORANGE, ROOF_GREEN = "#e8742f", "#2f8f68"


def gable(width, bottom, height, colour):
    horn = line(f"M{width / 2} {-bottom}q20-4 16-32", GILT, 7)
    edge = f"M{-width / 2} {-bottom}Q{-width / 6} {-bottom - height * 0.4} 0 {-bottom - height}"
    return (mirrored(path(edge + f"V{-bottom}Z", colour) + line(edge, GILT, 9) + horn)
            + line(f"M0 {-bottom - height}q-10-24 8-48", GILT, 6))


def ordination_hall(wall, pediment):
    def wing(width, bottom):
        return (taper(width, width - 70, bottom, bottom + 70, ROOF_GREEN)
                + taper(width - 34, width - 86, bottom + 12, bottom + 70, ROOF_ORANGE)
                + mirrored(line(f"M{width / 2 - 35} {-bottom - 68}q18-8 14-40M{width / 2} {-bottom}q16-4 14-24", GILT,
                                6)))

    return shaded(block(500, 0, 130, wall) + arcade(9, 54, 30, 74, shape=lancet, fill=0.45) + wing(360, 226)
                  + wing(470, 176)
                  + wing(580, 120) + colonnade(6, 42, 0, 170, wall) + gable(250, 226, 170, ROOF_ORANGE)
                  + gable(290, 166, 170, pediment) + at(0, -222, path(star_outline(40, 20, 8), GILT))
                  + lancet(50, 120, GILT) + block(540, 0, 22, STONE))


def chedi():
    return shaded(each(range(4), lambda i: block(250 - 26 * i, 24 * i, 24 * i + 24, lighter(GILT, i % 2 * 0.25), 8))
                  + path("M-84-96Q-62-116-60-180Q-56-232 0-232T60-180Q62-116 84-96Z", GILT) + block(62, 228, 260, GILT)
                  + spire(46, 260, 500, GILT) + each(range(7), lambda i: cornice(50 - 4.5 * i, 268 + 18 * i, GILT, 6)))


def prang():
    def tier(i):
        width = 54 + 230 * (1 - i / 11)**2.2
        return block(width, 36 * i, 36 * i + 36, "#ecdcc8") + block(width + 10, 36 * i + 28, 36 * i + 36,
                                                                    "#c89878") + row(
            int(width / 20), 18, circle(0, 0, 4, (ROOF_GREEN, WINDOW)[i % 2]), -36 * i - 14)

    return shaded(each(range(11), tier) + block(54, 396, 460, "#ecdcc8") + dome(54, 460, 50, "#ecdcc8")
                  + arcade(1, 36, 400, 50, shape=lancet) + finial(506, 56))


def wat_arun():
    return pair(210, at(0, 0, prang(), 0.52)) + prang()


def buddha():
    fold = darker(GILT, 0.3)
    return shaded(block(340, 0, 30, BRICK, 6) + arcade(9, 36, 28, 34, BLOSSOM, lancet, 0.95)
                  + block(310, 56, 120, GILT, 32)
                  + path("M-62-110L-78-250Q-70-280-20-286H20Q70-280 78-250L62-110Z", GILT)
                  + mirrored(line("M76-254Q112-190 104-150L20-118", GILT, 38) + ellipse(43, -322, 7, 28, GILT))
                  + line("M60-274Q10-200-58-180M-70-112Q0-84 70-112", fold, 4) + ellipse(0, -332, 41, 50, GILT)
                  + dome(86, 352, 42, fold) + dome(44, 388, 24, fold) + onion(24, 408, 46, GILT)
                  + mirrored(line("M9-334Q18-327 28-334", fold, 3.5)) + line("M-11-304Q0-297 11-304", fold, 3.5))


def guardian(colour):
    return shaded(block(130, 0, 24, STONE)
                  + mirrored(line("M22-150L44-96 34-34", colour, 30) + rect(20, -38, 42, 14, GILT, 6))
                  + taper(110, 60, 120, 180, RED) + taper(62, 100, 176, 270, GILT)
                  + mirrored(line("M50-256L78-204 10-186", colour, 22) + path("M36-268L84-296 66-250Z", GILT))
                  + block(14, 24, 200, MARBLE) + circle(0, -298, 30, colour) + pair(12, circle(0, -302, 7, WHITE)
                                                                                     + circle(0, -302, 3, INK))
                  + block(28, 278, 286, WHITE, 4) + taper(70, 30, 314, 346, GILT) + spire(30, 346, 430, GILT))


def market_boat(fruit):
    heap = row(3, 17, circle(0, 0, 10, fruit), -30) + row(2, 17, circle(0, 0, 10, lighter(fruit, 0.2)), -44)
    return (at(-50, 0, heap) + at(6, 0, heap.replace(fruit, LEAF)) + at(66, 0, taper(36, 22, 14, 66, "#3f6fc0")
            + circle(0, -72, 11, "#e0a878") + spire(66, 76, 102, SAND)) + line("M84-56L116 12", WOOD, 4)
            + path("M-130-40Q-80-22 0-22T130-40Q104 0 60 0H-60Q-104 0-130-40Z", "#9c6238"))


def stilt_house(roof):
    return (row(4, 48, block(8, 0, 60, WOOD)) + shaded(block(170, 56, 160, "#b87c4c") + gable(210, 158, 120, roof))
            + windows(3, 50, 84, 1, 90) + row(7, 26, arch(26, 16, roof), -142))


def sky_lanterns(count):
    dice = random.Random(8)
    lantern = glow(0, -24, 62, "#ffb050", 0.55) + path("M-14 0L-22-42Q0-60 22-42L14 0Z", vertical("#f08030", "#ffdf90"))
    return each(range(count),
                lambda _: stand(dice.uniform(40, 1040), lantern, dice.uniform(0.35, 1.1), dice.uniform(-980, -220)))


PALMS = grove(palm(), tree(), tree("#3c8a58"))
FLOATS = each(((150, 130), (930, 170), (260, 480), (840, 560)),
              lambda x, y: stand(x, glow(0, -50, 70, LAMP) + lotus() + ellipse(0, -62, 5, 11, LAMP), 0.8 + y / 800, y))

CITY = City(
    "BANGKOK", "bangkok", "BANGKOK", "#14786e",
    (Landmark(ordination_hall(MARBLE, BRICK), 620, 450), Landmark(wat_arun(), 580, 565), Landmark(chedi(), 250, 500),
     Landmark(buddha(), 340, 455), Landmark(guardian(ROOF_GREEN), 180, 430)),
    (
        Scene(DAY, square, stand(220, chedi(), 1.25) + stand(620, ordination_hall("#f5dc98", "#2f4fa8"), 1.15),
              street=PALMS,
              behind=stand(920, prang(), 0.9)),
        Scene(DAWN, water, stand(540, ordination_hall(MARBLE, BRICK), 1.35), street=PALMS,
              front=flanking(lotus(), 1.2, 190), orb=(860, 800)),
        Scene(LAGOON, water, each(enumerate((RED, ROOF_ORANGE, "#3f8fe0", BRICK)), lambda i, roof: stand(
            165 + 250 * i, stilt_house(roof), 1.1 + i % 2 * 0.2)), street=PALMS, behind=flanking(palm(), 2.5, 0),
              front=stand(220, market_boat(AUTUMN), 1.4, 120) + stand(850, flipped(market_boat(RED)), 1.5, 170)
              + stand(560, market_boat(GILT), 0.9, 50), orb=(560, 820)),
        Scene(GOLDEN, square, stand(540, buddha(), 1.5) + stand(190, guardian(ROOF_GREEN), 1.15)
              + stand(890, guardian("#3f6fc0"), 1.15), street=PALMS, orb=(540, 730)),
        Scene(NIGHT, water, stand(540, wat_arun(), 1.3), far=towers, street=PALMS,
              front=stand(200, river_boat(), 1, 110)),
        Scene(DUSK, water, stand(380, ordination_hall(MARBLE, BRICK), 0.8) + stand(780, chedi()) + sky_lanterns(34),
              street=PALMS, front=FLOATS),
    ))
