from ..scenery import *

SOOT = "#a89078"


def gothic_tower(width, height, roof, ridge=0):
    """A tower under a steep roof, with a pinnacle at each corner."""
    pinnacle = block(13, height - 24, height + 22, SOOT) + spire(19, height + 22, height + roof * 0.55, SLATE)
    return shaded(block(width, 0, height, SOOT) + taper(width - 8, ridge, height, height + roof, SLATE)
                  + pair(ridge / 2, finial(height + roof - 4)) + cornice(width + 10, height - 8, SOOT)
                  + pair(width / 2, pinnacle) + arcade(2, width / 3, height - 84, 56, shape=lancet, fill=0.45))


def bridge_tower():
    return gothic_tower(140, 330, 150, 44) + lancet(76, 170) + arcade(5, 22, 190, 34, darker(SOOT, 0.3), lancet)


def charles_bridge():
    saint = block(22, 0, 20, SOOT) + taper(20, 10, 20, 58, SLATE) + circle(0, -64, 7, SLATE)
    return (viaduct(8, 150, 110, "#c4a888") + row(7, 150, saint + at(0, 114, shaded(spire(38, 0, 80, SOOT))), -114)
            + row(8, 150, at(0, 0, street_lamp(), 0.26), -114))


def clock_tower():
    dial = (circle(0, 0, 62, GILT) + circle(0, 0, 56, INK) + around(24, line("M0-53V-48", GILT, 2.5))
            + circle(0, 0, 44, "#3f9fe0") + path("M-42 13Q0-6 42 13A44 44 0 0 1-42 13Z", AUTUMN)
            + ring(8, -10, 26, INK, 9) + ring(8, -10, 31, GILT, 2) + line("M-30 34L34-38", GILT, 4))
    calendar = circle(0, 0, 52, GILT) + circle(0, 0, 46, CREAM) + around(12, circle(0, -33, 8, GILT)) + circle(0, 0, 16,
                                                                                                               RED)
    return (gothic_tower(160, 480, 150, 10) + block(140, 0, 300, darker(SOOT)) + spire(160, 300, 366, SLATE)
            + at(0, -214, dial) + at(0, -84, calendar))


def st_vitus():
    needle = shaded(block(58, 0, 280, SOOT) + spire(60, 280, 450, darker(SOOT, 0.35))
                    + arcade(1, 40, 190, 70, shape=lancet))
    belfry = shaded(block(84, 0, 330, SOOT) + onion(100, 330, 70, COPPER) + onion(54, 384, 60, COPPER)
                    + spire(14, 430, 510, COPPER) + arcade(1, 60, 180, 84, shape=lancet)) + clock_face(298, 17)
    return (at(40, 0, block(360, 0, 180, SOOT) + taper(350, 300, 180, 250, SLATE)
               + row(9, 42, spire(14, 170, 236, SOOT))
               + arcade(8, 42, 100, 66, shape=lancet)) + at(-150, 0, pair(34, needle)) + at(20, 0, belfry))


def castle():
    return at(0, -30, st_vitus()) + hall(760, 110, "#f5e2c0", TILE, 28)


def gabled_house(colour):
    return (shaded(block(104, 0, 150, colour) + path("M-52-150Q-26-156-26-190Q0-226 26-190Q26-156 52-150Z", colour))
            + cornice(108, 146, colour, 6) + windows(3, 30, 64, 2, 42) + arcade(2, 48, 0, 46, fill=0.7)
            + circle(0, -178, 8, WINDOW))


def tyn_church():
    tower = gothic_tower(88, 380, 190) + pair(20, spire(12, 440, 520, SLATE))
    return (block(120, 0, 300, SOOT) + spire(110, 300, 420, darker(SOOT)) + circle(0, -336, 13, GILT)
            + at(0, -190, lancet(44, 100)) + pair(90, tower))


def dancing_house():
    glass = path("M-170-60Q-96-210-150-380H-20Q-64-230-10-60Z", "#8fcbe0")
    mullions = each(range(90, 380, 36), lambda y: f"M-180 {-y}q90 16 180-6") + each(
        range(4), lambda i: f"M{-140 + 34 * i}-60Q{-90 + 9 * i}-220 {-126 + 28 * i}-380")
    panes = each(range(7), lambda floor: each(range(4), lambda i: at(
        14 + 44 * i, -70 - 46 * floor - i % 2 * 12, block(24, 0, 28, WINDOW, 2))))
    return (line("M-150 0L-130-70M-100 0L-104-70M-50 0L-70-70M-16 0L-36-70", MARBLE, 11)
            + at(80, 0, shaded(block(190, 44, 404, "#f0e2c8", 10)) + row(3, 64, block(18, 0, 46, MARBLE))) + panes
            + at(70, -440, around(5, ellipse(0, 0, 44, 20, "none", stroke=LEAD, stroke_width=4)))
            + glass + clipped(line(mullions, SLATE, 2.5), glass))


def petrin_tower():
    body = path("M-74 0Q-24-110-16-350H16Q24-110 74 0H40Q0-70-40 0Z", LEAD)
    return shaded(body + clipped(line("M0 0" + "l34-24-68-24 34 0" * 8, MARBLE, 3), body)
                  + block(96, 110, 142, SLATE, 5)
                  + arcade(5, 17, 118, 17) + block(58, 340, 378, SLATE, 5) + arcade(3, 16, 348, 20)
                  + dome(46, 378, 22, COPPER) + finial(398, 50))


def tram():
    return (line("M0-100L26-128-4-150", SLATE, 3) + pair(70, circle(0, -12, 12, INK)) + block(250, 12, 102, CREAM, 18)
            + block(250, 12, 52, "#d8323c", 6) + windows(7, 33, 60, 1, 54))


PASTELS = ("#f0b8a8", "#f5dc98", "#a8d0c0", "#f0c8d0", "#b8c8e8")
ROOFS = town(PASTELS, "#d0503a", 110)
HOUSE_ROW = each(range(11), lambda i: stand(20 + 104 * i, gabled_house(PASTELS[i % 5])))
HILL = path("M0 1V-60Q260-90 400-200Q540-270 700-190Q860-90 1080-70V1Z", "#5c9c5c")

CITY = City(
    "PRAGUE", "prague", "PRAG", "#7a3f9c",
    (Landmark(st_vitus(), 460, 515), Landmark(clock_tower(), 190, 660), Landmark(bridge_tower(), 170, 510),
     Landmark(tyn_church(), 300, 600), Landmark(dancing_house(), 350, 490)),
    (
        Scene(DAWN, water, stand(540, charles_bridge()) + stand(250, bridge_tower(), 1.25), street=ROOFS,
              behind=stand(770, castle(), 0.75, -110), front=stand(880, river_boat(), 0.9, 110), orb=(480, 960)),
        Scene(DUSK, square, HOUSE_ROW + stand(500, clock_tower(), 1.25), behind=stand(860, tyn_church(), 0.85),
              front=LAMPS),
        Scene(BRIGHT, water, HILL + stand(540, castle(), 1.05, -120) + ROOFS(random.Random(2)),
              front=stand(200, river_boat(), 1, 110)),
        Scene(SNOW, snowfield, stand(560, tyn_church(), 1.25) + HOUSE_ROW, behind=stand(170, clock_tower(), 0.75),
              front=flanking(fir(), 1.5, 200)),
        Scene(DAY, square, stand(850, hall(260, 330, PASTELS[0], TILE)) + stand(510, dancing_house(), 1.35),
              street=ROOFS,
              behind=stand(150, st_vitus(), 0.5, -90), front=stand(210, tram(), 1.1, 80)),
        Scene(GOLDEN, lawn, stand(540, petrin_tower(), 1.2, -210) + HILL
              + each(range(130, 1000, 90),
                     lambda x: stand(x, tree(BLOSSOM if x % 4 else LEAF), 0.9, abs(x - 540) / 3 - 150)),
              behind=stand(900, st_vitus(), 0.6, -90), front=flanking(tree(BLOSSOM), 1.8, 240), orb=(230, 900)),
    ))
