from ..scenery import *

IRON, LIMESTONE = "#8a6650", "#ecdcc0"


def eiffel_tower():
    outline = "M-165 0Q-100-110-72-200Q-24-360-9-660H9Q24-360 72-200Q100-110 165 0H104C84-128-84-128-104 0Z"
    gap = "M-44-156Q-28-210-20-268H20Q28-210 44-156Z"
    body = path(outline + gap, IRON, fill_rule="evenodd", clip_rule="evenodd")
    lattice = each(range(0, 860, 26), lambda y: f"M-170 {170 - y}l340-340M170 {170 - y}l-340-340")
    return shaded(body + clipped(line(lattice, lighter(IRON, 0.35), 2.5), body) + block(212, 126, 154, darker(IRON), 3)
                  + arcade(11, 18, 132, 15) + block(122, 270, 290, darker(IRON), 3) + arcade(6, 18, 274, 11)
                  + block(38, 644, 672, darker(IRON), 4) + dome(22, 672, 22, IRON) + finial(690, 50, IRON)
                  + circle(0, -658, 6, LAMP))


def arc_de_triomphe():
    relief = (block(64, 0, 54, darker(LIMESTONE, 0.1)) + block(66, 196, 244, darker(LIMESTONE))
              + row(3, 18, arch(18, 62, darker(LIMESTONE, 0.25)), -54) + circle(0, -130, 14, darker(LIMESTONE, 0.25)))
    return shaded(path("M-170 0V-370H170V0H62V-180A62 62 0 0 0-62-180V0Z", LIMESTONE)
                  + line("M-68-176A68 68 0 0 1 68-176", darker(LIMESTONE), 10)
                  + pair(118, relief + cornice(112, 168, STONE))
                  + block(340, 268, 292, darker(LIMESTONE, 0.14)) + cornice(372, 294, LIMESTONE, 16)
                  + row(11, 29, circle(0, 0, 8, darker(LIMESTONE)), -340) + cornice(352, 366, LIMESTONE))


def glass_pyramid():
    glass = spire(420, 0, 270, "#8fd0ea")
    bars = each(range(-420, 211, 42), lambda x: f"M{x} 0l210-270M{-x} 0l-210-270")
    return shaded(glass + clipped(glow(0, 0, 210, LAMP, 0.9) + line(bars, SLATE, 2.5), glass))


def louvre():
    pavilion = (block(150, 0, 210, LIMESTONE) + windows(4, 32, 20, 4, 46) + cornice(162, 204, LIMESTONE)
                + shaded(path("M-74-212Q-70-290-36-304H36Q70-290 74-212Z", SLATE)) + spire(80, 212, 246, LIMESTONE))
    return hall(900, 170, LIMESTONE, SLATE) + pair(340, pavilion) + at(0, 0, pavilion, 1.15)


def notre_dame():
    tower = shaded(block(104, 0, 450, LIMESTONE) + arcade(2, 42, 330, 98, shape=lancet) + cornice(114, 444, LIMESTONE)
                   + arcade(2, 36, 176, 66, shape=lancet))
    portal = lancet(84, 118, darker(LIMESTONE)) + lancet(56, 92)
    return (shaded(spire(40, 300, 570, SLATE)) + block(120, 0, 320, LIMESTONE) + pair(106, tower) + row(3, 106, portal)
            + block(320, 132, 160, darker(LIMESTONE, 0.1)) + arcade(18, 17, 136, 20, LIMESTONE)
            + block(320, 274, 316, LIMESTONE) + arcade(16, 19, 280, 30, darker(LIMESTONE, 0.5), lancet)
            + cornice(328, 312, LIMESTONE, 7) + rose_window(217, 44, LIMESTONE))


def sacre_coeur():
    def cupola(width, bottom):
        return shaded(block(width, 0, bottom, MARBLE) + arcade(5, width / 5.5, bottom - width * 0.36, width * 0.28)
                      + dome(width, bottom, width * 0.85, MARBLE) + cornice(width + 8, bottom - 3, STONE, 6)
                      + at(0, -bottom - width * 0.8, block(width / 5, 0, width / 4, MARBLE)
                           + spire(width / 4, width / 4, width / 2, MARBLE)))

    return (cupola(140, 290) + pair(138, cupola(84, 190)) + block(370, 0, 130, STONE) + pair(140, arcade(2, 34, 40, 56))
            + shaded(block(180, 0, 170, MARBLE) + spire(200, 170, 226, MARBLE)) + arcade(3, 52, 0, 84, fill=0.7)
            + at(0, -130, arch(30, 56, COPPER)))


def red_mill():
    sail = block(5, 0, 130, WOOD) + rect(2, -130, 28, 96, MARBLE) + line("M16-130V-34M2-98H30M2-66H30", RED, 2.5)
    return (shaded(taper(100, 70, 0, 200, RED) + spire(88, 200, 256, darker(RED, 0.4))) + hall(190, 60, RED, SLATE)
            + at(0, -196, around(4, sail) + circle(0, 0, 10, LAMP), turn=40))


def seine_bridge():
    return row(7, 180, at(90, 0, street_lamp(), 0.42), -92) + viaduct(7, 180, 96, LIMESTONE)


BOULEVARD = town((LIMESTONE, STONE, "#f0d0b8"), SLATE, 130)
BUTTE = ellipse(0, 0, 470, 150, "#5c9c5c") + taper(190, 90, 0, 150, STONE)

CITY = City(
    "PARIS", "paris", "PARİS", "#3058b8",
    (Landmark(eiffel_tower(), 330, 745), Landmark(arc_de_triomphe(), 380, 380), Landmark(notre_dame(), 330, 570),
     Landmark(sacre_coeur(), 380, 480), Landmark(red_mill(), 270, 330)),
    (
        Scene(DAWN, garden("#e0c8a8"), stand(540, eiffel_tower(), 1.15), street=BOULEVARD,
              behind=stand(170, sacre_coeur(), 0.5, -100) + stand(920, notre_dame(), 0.55), orb=(770, 1000)),
        Scene(DAY, square, stand(540, arc_de_triomphe(), 1.4) + flanking(tree(), 1.7, 0), street=BOULEVARD,
              behind=stand(900, eiffel_tower(), 0.75), front=LAMPS),
        Scene(NIGHT, water, stand(540, louvre(), 1.1) + stand(540, glass_pyramid(), 1.25),
              behind=stand(320, eiffel_tower(), 0.9), street=BOULEVARD),
        Scene(EMBER, water, stand(500, notre_dame(), 1.25) + stand(220, tree(), 1.4) + stand(790, tree(), 1.2),
              street=BOULEVARD, behind=stand(150, eiffel_tower(), 0.6), front=stand(870, river_boat(), 1, 100),
              orb=(860, 950)),
        Scene(LAGOON, lawn, stand(590, clipped(BUTTE, block(1000, 0, 200, WHITE)))
              + stand(590, sacre_coeur(), 1.15, -136)
              + stand(200, red_mill(), 1.05), street=BOULEVARD, orb=(900, 900)),
        Scene(DUSK, water, stand(720, eiffel_tower(), 0.95) + stand(540, seine_bridge()), street=BOULEVARD,
              behind=stand(270, notre_dame(), 0.8), front=stand(220, river_boat(), 1.2, 120)),
    ))
