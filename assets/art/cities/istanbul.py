from ..scenery import *


def minaret(height, colour=MARBLE):
    balconies = each((0.58, 0.8), lambda part: taper(18, 32, height * part - 10, height * part, colour)
                     + block(32, height * part, height * part + 8, colour))
    return shaded(taper(24, 16, 0, height, colour) + balconies + spire(20, height, height + 84, SLATE)
                  + finial(height + 80, 18))


def cupola(width, bottom, wall):
    drum = block(width + 8, 0, bottom, wall) + arcade(int(width / 22), 21, bottom - 26, 19, fill=0.45)
    return shaded(drum + dome(width, bottom, width * 0.44, LEAD) + finial(bottom + width * 0.44, width / 5))


def blue_mosque():
    wall = "#d9d4d0"
    return (pair(205, minaret(380)) + cupola(190, 250, wall) + pair(118, cupola(36, 232, wall))
            + pair(112, cupola(110, 160, wall)) + cupola(140, 165, wall) + pair(180, cupola(66, 108, wall))
            + row(3, 96, cupola(70, 100, wall)) + block(470, 0, 76, wall) + cornice(478, 72, wall)
            + arcade(11, 40, 10, 48, shape=lancet) + pair(262, minaret(320)) + pair(325, minaret(250)))


def hagia_sophia():
    wall = "#e59a82"
    buttress = shaded(block(58, 0, 215, wall) + dome(58, 215, 22, LEAD) + at(0, -150, arch(18, 40)))
    return (pair(215, minaret(360)) + pair(160, cupola(120, 140, wall)) + cupola(230, 272, wall)
            + block(250, 0, 238, wall) + cornice(260, 232, wall) + at(0, -90, arch(170, 128, darker(wall)))
            + arcade(5, 26, 160, 26) + arcade(7, 22, 118, 26) + pair(118, buttress) + block(450, 0, 84, wall)
            + taper(460, 430, 84, 100, LEAD) + arcade(9, 46, 14, 48) + pair(262, minaret(330)))


def galata_tower():
    return shaded(taper(132, 120, 0, 380, STONE) + each((110, 200), lambda y: arcade(3, 36, y, 28, fill=0.35))
                  + cornice(128, 270, STONE, 6) + arcade(4, 28, 312, 48, fill=0.62) + cornice(148, 376, STONE, 14)
                  + block(108, 390, 436, STONE) + arcade(5, 20, 398, 26) + spire(128, 436, 580, SLATE) + finial(574, 40)
                  + arch(34, 60, WOOD))


def maidens_tower():
    tower = shaded(block(84, 0, 210, MARBLE) + windows(2, 36, 120, 2, 42) + cornice(112, 208, MARBLE)
                   + block(62, 216, 272, MARBLE) + arcade(3, 19, 226, 36) + onion(78, 272, 64, LEAD) + finial(330, 70))
    return (at(-40, 0, tower + rect(2, -398, 34, 21, RED)) + at(30, -20, hall(230, 70, MARBLE, TILE))
            + shaded(taper(380, 340, 0, 26, darker(STONE, 0.25))))


def topkapi_gate():
    turret = shaded(block(76, 0, 220, STONE) + cornice(88, 212, STONE) + spire(84, 220, 350, LEAD) + finial(344)
                    + arcade(1, 30, 150, 32))
    return (block(460, 0, 120, darker(STONE, 0.08)) + battlements(460, 120, STONE) + block(170, 0, 170, STONE)
            + battlements(130, 170, STONE) + lancet(84, 124, MARBLE) + arch(56, 88) + block(70, 132, 152, LEAF)
            + pair(104, turret))


def bosphorus_bridge():
    hangers = each(range(-270, 271, 30), lambda x: f"M{x} -120V{-160 - 240 * (x / 300)**2:.0f}")
    pylon = shaded(pair(15, block(14, 0, 410, LEAD)) + each((100, 250, 388), lambda y: block(36, y, y + 16, LEAD)))
    return (line(hangers, LEAD, 2.5) + line("M-600-120Q-420-200-300-400Q0 80 300-400Q420-200 600-120", SLATE, 6)
            + block(1240, 104, 122, SLATE) + row(40, 30, circle(0, 0, 3, LAMP), -113) + pair(300, pylon))


def ortakoy_mosque():
    return (pair(104, minaret(330)) + cupola(160, 205, MARBLE)
            + shaded(block(190, 0, 180, MARBLE) + cornice(202, 174, MARBLE) + arch(150, 164, STONE)
                     + arcade(3, 42, 20, 52) + arcade(3, 42, 88, 46)))


def bazaar():
    lamps = each(enumerate((RED, "#3fbfc0", "#8e62d9", "#3fbfc0", RED)), lambda i, colour: at(
        16 * i - 32, -98 + i % 2 * 16, line("M0 0V-34", WOOD, 1.5) + onion(13, -8, 20, colour)))
    carpet = block(50, 0, 56, RED) + block(38, 6, 50, SLATE) + at(0, -28, path(star_outline(16, 9, 4), GILT))
    shop = arch(104, 150, BRICK) + arch(86, 138, LAMP) + lamps + carpet
    return (row(6, 130, cupola(104, 200, STONE)) + block(820, 0, 180, STONE) + cornice(830, 174, STONE)
            + mirrored(at(190, 0, shop) + at(325, 0, shop))
            + shaded(block(230, 0, 290, MARBLE) + spire(260, 290, 350, MARBLE) + circle(0, -268, 30, GILT))
            + block(150, 196, 226, LEAF, 4) + at(0, 0, shop, 1.25))


HOUSES = town(("#e8b48a", "#d98878", "#f0dcc0", "#a8b8c8"), TILE)
TULIPS = each(range(14), lambda i: stand(20 + 80 * i, tulip((RED, GILT, BLOSSOM)[i % 3]), 1.1 + i % 2 * 0.3, 690))

WELCOME = Scene(SUNSET, water, stand(380, blue_mosque(), 0.9) + stand(880, galata_tower(), 0.85), street=HOUSES,
                front=stand(820, ferry(), 0.8, 90), orb=(740, 960))

CITY = City(
    "ISTANBUL", "istanbul", "İSTANBUL", "#c8374d",
    (Landmark(blue_mosque(), 690, 480), Landmark(galata_tower(), 150, 620), Landmark(maidens_tower(), 380, 400),
     Landmark(hagia_sophia(), 560, 460), Landmark(topkapi_gate(), 460, 380)),
    (
        Scene(SUNSET, water, stand(560, maidens_tower(), 1.25, 6), street=HOUSES, orb=(770, 970),
              behind=stand(230, blue_mosque(), 0.55, -50) + stand(930, galata_tower(), 0.55, -30),
              front=stand(190, ferry(), 0.75, 100)),
        Scene(MORNING, water, stand(540, galata_tower(), 1.1, -70) + stand(540, row(5, 124, hall(126, 130, SAND, TILE)))
              + stand(540, row(8, 140, hall(120, 84, "#e8a090", TILE))), street=HOUSES,
              behind=stand(190, blue_mosque(), 0.45, -90), front=stand(860, ferry(), 0.9, 110)),
        Scene(BRIGHT, water, stand(540, stretched(bosphorus_bridge(), 1.1, 1.35)) + stand(690, ortakoy_mosque(), 0.62),
              street=HOUSES,
              front=stand(850, ferry(), 0.9, 100) + stand(150, sailing_boat(), 0.8, 170)),
        Scene(GOLDEN, garden("#5ab4e0"), stand(540, hagia_sophia(), 1.3), street=grove(tree(), cypress()),
              front=TULIPS, orb=(900, 900)),
        Scene(NIGHT, water, stand(540, blue_mosque(), 1.22), street=HOUSES, front=stand(200, ferry(), 0.7, 120)),
        Scene(DUSK, square, stand(540, bazaar(), 1.05), street=HOUSES,
              behind=stand(800, ortakoy_mosque(), 1.3) + stand(210, galata_tower(), 0.9), front=LAMPS),
    ))
