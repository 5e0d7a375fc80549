from ..scenery import *

HONEY, STEEL = "#dcb878", "#5fa8d8"


def big_ben():
    return (shaded(block(92, 0, 400, HONEY)
                   + each(range(30, 360, 68), lambda y: arcade(4, 20, y, 52, shape=lancet, fill=0.3))
                   + block(116, 380, 490, HONEY) + cornice(126, 376, HONEY) + cornice(126, 486, HONEY)
                   + block(96, 494, 524, HONEY) + arcade(5, 17, 498, 22) + taper(108, 48, 524, 584, SLATE)
                   + block(48, 584, 612, GILT) + arcade(3, 14, 588, 20) + spire(58, 612, 700, SLATE) + finial(694)
                   + pair(55, spire(14, 494, 548, HONEY))) + clock_face(435, 40))


def parliament():
    tower = shaded(block(110, 0, 330, HONEY) + arcade(3, 30, 220, 76, shape=lancet)
                   + arcade(3, 30, 140, 56, shape=lancet)
                   + row(4, 34, spire(14, 330, 380, HONEY)))
    return (taper(560, 520, 130, 168, SLATE) + shaded(spire(50, 150, 310, HONEY)) + block(560, 0, 136, HONEY)
            + row(15, 39, spire(12, 134, 184, HONEY))
            + each((16, 76), lambda y: arcade(27, 20, y, 44, shape=lancet, fill=0.4))
            + at(-240, 0, tower))


def tower_bridge():
    turret = block(22, 40, 380, MARBLE) + spire(30, 380, 436, SLATE)
    tower = shaded(taper(104, 30, 370, 460, SLATE) + finial(458) + block(110, 0, 372, STONE) + pair(54, turret)
                   + each((170, 240, 310), lambda y: arcade(3, 24, y, 38, shape=lancet)
                          + cornice(132, y - 16, MARBLE, 6))
                   + at(0, -70, lancet(52, 72)) + block(160, 0, 56, darker(STONE), 6))
    chains = (line("M230-310Q310-130 440-84M230-280Q300-104 440-84L560-130", STEEL, 9)
              + line("M290-200V-70M340-140V-70M390-104V-70", MARBLE, 4))
    return (mirrored(chains) + block(1160, 58, 78, STEEL) + block(300, 300, 334, STEEL)
            + line("M-130-304" + "l13-26 13 26" * 10, MARBLE, 3) + pair(180, tower))


def bridge_towers():
    return clipped(tower_bridge(), block(600, 0, 500, WHITE))


def buckingham():
    return (line("M0-250V-400", MARBLE, 4) + rect(2, -400, 70, 42, "#2f4fa8")
            + line("M2-400L72-358M72-400L2-358", WHITE, 5)
            + line("M37-398V-360M4-379H70", RED, 9, cap="butt") + block(760, 0, 230, MARBLE)
            + cornice(772, 224, STONE, 14)
            + windows(19, 39, 90, 3, 44) + at(0, -70, shaded(portico(6, 34, 140, MARBLE)))
            + pair(310, at(0, -70, portico(4, 32, 140, MARBLE))) + block(764, 0, 72, STONE) + arcade(15, 49, 0, 52))


def guard():
    return (pair(9, block(15, 0, 70, INK)) + block(42, 64, 132, RED, 8) + pair(25, block(12, 72, 128, RED, 6))
            + block(42, 82, 90, WHITE) + each((100, 111, 122), lambda y: circle(0, -y, 2.5, GILT))
            + circle(0, -142, 13, "#f5c8a0") + block(36, 144, 198, INK, 17))


def london_eye():
    wheel = (around(32, line("M0 0V-250", LEAD, 1.8)) + ring(0, 0, 250, LEAD, 7) + ring(0, 0, 230, LEAD, 3)
             + around(24, ellipse(0, -266, 17, 11, STEEL, stroke=SLATE, stroke_width=2.5)))
    return at(0, -310, wheel) + line("M-96 0L0-310 96 0", SLATE, 12) + circle(0, -310, 20, RED)


def st_pauls():
    belfry = shaded(block(84, 0, 230, MARBLE) + windows(1, 60, 30, 2, 80) + colonnade(4, 18, 230, 290, MARBLE)
                    + onion(70, 290, 64, LEAD) + finial(348)) + clock_face(202, 17)
    return (shaded(block(220, 0, 250, STONE) + colonnade(10, 23, 250, 326, MARBLE) + cornice(236, 324, MARBLE)
                   + block(186, 330, 362, MARBLE) + dome(190, 362, 116, LEAD) + colonnade(3, 13, 474, 520, MARBLE)
                   + spire(44, 520, 556, LEAD) + line("M0-552V-590M-11-578H11", GILT, 5))
            + block(400, 0, 170, STONE) + pair(180, belfry) + colonnade(8, 30, 0, 90, MARBLE)
            + at(0, -90, portico(6, 32, 76, MARBLE)))


def bus():
    return (block(230, 14, 140, "#d8323c", 16) + windows(6, 35, 98, 1, 52) + windows(6, 35, 48, 1, 52)
            + block(230, 82, 89, CREAM) + pair(70, circle(0, -16, 18, INK) + circle(0, -16, 8, LEAD)))


def phone_box():
    return block(64, 0, 150, "#d8323c") + dome(68, 150, 20, "#d8323c") + block(46, 134, 146, CREAM) + windows(3, 16, 30,
                                                                                                              5, 20)


def swan():
    return (path("M-50-34Q-20-20 0-34Q24-30 34-14Q34 0 14 0H-20Q-44-4-50-34Z", WHITE)
            + line("M26-12C44-30 10-56 28-68Q38-72 42-62", WHITE, 10) + path("M44-68L58-56 41-57Z", AUTUMN))


def bandstand():
    return shaded(row(5, 48, block(7, 0, 130, MARBLE)) + block(220, 0, 34, STONE) + finial(206)
                  + path("M-130-124Q-40-146 0-210Q40-146 130-124Z", COPPER))


TERRACES = town((BRICK, STONE, "#b08068"), SLATE, 120)
PARK = grove(tree(), tree(AUTUMN), tree(GILT), gap=60)

CITY = City(
    "LONDON", "london", "LONDRA", "#27408f",
    (Landmark(bridge_towers(), 600, 490), Landmark(big_ben(), 130, 725), Landmark(london_eye(), 565, 590),
     Landmark(st_pauls(), 450, 595), Landmark(bus(), 270, 140)),
    (
        Scene(DUSK, water, stand(400, parliament(), 1.05) + stand(740, big_ben(), 1.12), street=TERRACES,
              behind=stand(960, london_eye(), 0.6), front=stand(200, river_boat(), 1, 110)),
        Scene(SUNSET, water, stand(540, tower_bridge(), 1.25), street=TERRACES, behind=stand(120, st_pauls(), 0.55),
              front=stand(880, river_boat(), 1, 110), orb=(540, 990)),
        Scene(DAY, garden("#d08878"), stand(540, buckingham(), 1.12), street=grove(tree()),
              front=flanking(guard(), 1.3, 170)),
        Scene(GOLDEN, water, stand(520, bandstand(), 1.5) + stand(190, tree(AUTUMN), 3) + stand(900, tree(), 2.6),
              street=PARK, behind=stand(730, big_ben(), 0.7), orb=(370, 870),
              front=stand(170, swan(), 1.5, 130) + stand(900, flipped(swan()), 1.2, 90)),
        Scene(BRIGHT, water, stand(490, london_eye(), 1.25), street=TERRACES, behind=stand(930, big_ben(), 0.7),
              front=stand(850, river_boat(), 1.1, 110)),
        Scene(RAIN, paved("#8c94a8"), stand(540, st_pauls(), 1.25), street=TERRACES, far=towers,
              front=stand(210, bus(), 1.2, 90) + stand(900, phone_box(), 1.2, 110)),
    ))
