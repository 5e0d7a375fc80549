from ..scenery import *

KREMLIN_RED, ROOF_GREEN = "#c84c40", "#3c8f70"


def striped_onion(width, bottom, colour, stripe):
    bulb = onion(width, bottom, width * 1.1, colour)
    swirls = each(range(-3, 3), lambda i: f"M{i * 26} 0C{i * 30 + 50}-30 {i * 14 + 30}-70 0-108")
    return bulb + clipped(at(0, -bottom, line(swirls, stripe, 10), width / 100), bulb) + finial(bottom + width * 1.05,
                                                                                                36)


def chapel(width, height, colour, stripe):
    return shaded(block(width * 0.66, 0, height, KREMLIN_RED) + block(width * 0.9, 0, height - 76, KREMLIN_RED)
                  + arcade(3, width * 0.3, height - 84, width * 0.26, MARBLE, fill=0.95)
                  + arcade(3, width * 0.19, height - 46, 34, fill=0.4) + cornice(width * 0.76, height - 6, MARBLE, 7)
                  + striped_onion(width, height, colour, stripe))


def st_basils():
    tent = shaded(block(104, 0, 340, KREMLIN_RED) + arcade(4, 26, 322, 26, MARBLE, fill=0.95) + arcade(3, 26, 262, 44)
                  + taper(88, 22, 346, 500, "#e8c8a0") + line("M-24-350L-6-496M24-350L6-496", ROOF_GREEN, 5)
                  + onion(46, 498, 52, GILT) + finial(546, 40))
    return (tent + at(-96, 0, chapel(92, 290, GILT, ROOF_GREEN)) + at(96, 0, chapel(92, 300, RED, ROOF_GREEN))
            + at(-170, 0, chapel(112, 200, "#2f7fd8", WHITE)) + at(170, 0, chapel(112, 206, RED, WHITE))
            + chapel(96, 180, ROOF_GREEN, GILT) + block(470, 0, 76, KREMLIN_RED) + taper(484, 450, 76, 92, ROOF_GREEN)
            + arcade(9, 50, 0, 60, MARBLE, fill=0.8) + arcade(9, 50, 0, 50))


def spasskaya():
    return (shaded(block(140, 0, 250, KREMLIN_RED) + cornice(152, 244, MARBLE) + row(4, 44, spire(16, 250, 310, MARBLE))
                   + block(98, 250, 390, KREMLIN_RED) + cornice(108, 386, MARBLE) + block(64, 390, 456, KREMLIN_RED)
                   + arcade(3, 19, 404, 40, MARBLE) + spire(70, 456, 600, ROOF_GREEN) + windows(2, 56, 150, 1, 70)
                   + arch(64, 104, MARBLE) + arch(48, 94)) + clock_face(338, 32)
            + at(0, -616, path(star_outline(28, 12), "#ff4050")))


def kremlin_wall():
    turret = shaded(block(84, 0, 180, KREMLIN_RED) + cornice(96, 174, MARBLE) + spire(80, 182, 310, ROOF_GREEN)
                    + arcade(2, 30, 124, 30))
    return block(1100, 0, 96, darker(KREMLIN_RED, 0.08)) + battlements(1100, 96, KREMLIN_RED, 26) + pair(400, turret)


def golden_domes():
    def drum(width, height):
        return shaded(block(width * 0.68, 0, height, MARBLE) + arcade(3, width * 0.2, height - 56, 42, fill=0.4)
                      + onion(width, height, width, GILT) + finial(height + width - 4, 40))

    return (drum(120, 300) + pair(100, drum(80, 250)) + block(290, 0, 150, MARBLE)
            + arcade(4, 72, 0, 186, STONE, fill=1) + arcade(4, 72, 0, 178, MARBLE, fill=0.82)
            + arcade(4, 72, 90, 50, fill=0.2))


def bolshoi():
    horse = path("M-9 0V-30L-5-52 9-56 14-42 6-40 10-24V0H5V-14H-4V0Z", SLATE)
    return (shaded(block(480, 0, 320, "#f0d8b8") + spire(510, 320, 400, "#f0d8b8")
                   + line("M-255-320L0-400 255-320Z", MARBLE, 9)
                   + block(620, 0, 220, "#f0d8b8") + cornice(632, 216, MARBLE) + windows(13, 46, 30, 3, 62)
                   + portico(8, 50, 190, MARBLE)) + at(0, -288, mirrored(at(13, 0, horse) + at(38, 0, horse))
                                                        + taper(14, 8, 30, 74, SLATE) + circle(0, -80, 7, SLATE)))


def park_gate():
    pylon = shaded(block(130, 0, 230, STONE) + arch(66, 150))
    return (row(8, 52, shaded(block(22, 0, 230, MARBLE))) + pair(270, pylon) + block(690, 226, 290, STONE)
            + cornice(710, 286, STONE, 12) + text(0, -244, "ПАРК ГОРЬКОГО", 38, darker(STONE, 0.55), letter_spacing=6))


def ostankino():
    return shaded(path("M-84 0Q-22-70-17-200L-11-560H11L17-200Q22-70 84 0H44Q0-70-44 0Z", MARBLE)
                  + block(64, 430, 486, LEAD, 14) + windows(5, 11, 440, 2, 20) + block(44, 270, 290, LEAD, 6)
                  + taper(16, 3, 560, 790, MARBLE)
                  + each((590, 660, 730), lambda y: block(18 - y / 60, y, y + 32, RED)))


BLOCKS = town(("#f0d8a0", "#e8b8a8", "#b8d0c8"), ROOF_GREEN, 120)

CITY = City(
    "MOSCOW", "moscow", "MOSKOVA", "#b82838",
    (Landmark(st_basils(), 490, 590), Landmark(spasskaya(), 160, 645), Landmark(golden_domes(), 300, 460),
     Landmark(bolshoi(), 635, 405), Landmark(ostankino(), 170, 790)),
    (
        Scene(BRIGHT, square, stand(900, kremlin_wall(), 0.8) + stand(800, spasskaya(), 1.05)
              + stand(350, st_basils(), 0.95),
              street=BLOCKS, front=LAMPS),
        Scene(SNOW, snowfield, stand(540, st_basils(), 1.35), street=grove(fir()), behind=stand(950, spasskaya(), 0.65),
              front=flanking(fir(), 1.6, 240)),
        Scene(SUNSET, water, stand(330, golden_domes(), 1.1) + stand(540, kremlin_wall())
              + stand(690, spasskaya(), 1.1),
              front=stand(220, river_boat(), 1, 110), orb=(850, 900)),
        Scene(NIGHT, square, stand(540, bolshoi(), 1.3), street=BLOCKS, front=flanking(fountain(), 1, 150)),
        Scene(LAGOON, garden("#e0c8a8"), stand(540, park_gate(), 1.15), street=grove(tree(AUTUMN), tree(GILT), tree()),
              orb=(280, 800)),
        Scene(DAWN, water, stand(560, ostankino(), 1.15) + stand(240, golden_domes(), 0.6), far=towers,
              street=grove(tree(), fir()), orb=(830, 850)),
    ))
