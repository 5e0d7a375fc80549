from ..scenery import *

TUFF, CAP = "#ecc9a0", "#8a6258"
CANVAS = ("#e8484f", "#2f9fd8", "#f5a623", "#8e62d9", "#2fb58a", "#f06ba0")


def openings(*places):
    return each(places, lambda x, y: at(x, -y, arch(16, 26)))


def cone(width, height, colour=TUFF):
    half = width / 2
    return shaded(path(f"M{-half} 1Q{-half * 0.5} {-height * 0.4} {-half * 0.2} {-height * 0.92}Q0 {-height * 1.08} "
                       f"{half * 0.2} {-height * 0.92}Q{half * 0.55} {-height * 0.45} {half} 1Z", colour))


def chimney(height):
    strata = line(f"M-34 {-height * 0.42}q34 12 68 0M-25 {-height * 0.62}q25 9 50 0", darker(TUFF, 0.12), 6, cap="butt")
    cap = shaded(path("M-48 0Q-30-26-8-66Q0-74 8-66Q32-28 48 0Q0 18-48 0Z", CAP))
    return cone(170, height) + strata + at(0, 30 - height * 0.96, cap) + arch(26, 44) + openings((-12, height * 0.27))


def three_beauties():
    return at(-140, 0, chimney(300)) + at(140, 0, chimney(250), 0.9) + chimney(410)


def uchisar():
    rock = ("M-330 1Q-240-90-190-200L-150-330-110-350-86-440-30-470 10-430 50-455 104-420 126-310 170-270Q220-110 "
            "330 1Z")
    caves = [(x + y % 23 - 11, y + x % 31) for y, count in ((90, 5), (160, 4), (230, 4), (300, 3), (370, 2))
             for x in spread(count, 66)]
    return (line("M-30-465V-540", WOOD, 4) + rect(-28, -540, 46, 28, RED) + shaded(path(rock, TUFF)) + openings(*caves)
            + pair(215, cone(150, 210) + openings((0, 110))) + row(5, 104, stone_house()))


def stone_house():
    return shaded(block(92, 0, 62, "#f3dcb8") + cornice(100, 60, TUFF, 7) + arcade(2, 40, 8, 40))


def rock_church():
    front = block(120, 0, 130, "#d9a878") + arch(56, 96, BRICK) + arch(38, 80) + arcade(4, 26, 104, 20, BRICK)
    return (at(-150, 0, cone(210, 290) + openings((0, 160), (-20, 90), (24, 70)))
            + at(160, 0, cone(190, 240) + openings((0, 130), (-16, 50))) + cone(320, 440) + front
            + openings((-30, 190), (26, 210), (0, 290)))


def dovecote():
    holes = each(((5, 130), (4, 200), (3, 270)), lambda count, y: block(count * 28, y - 10, y + 32, MARBLE, 6)
                 + arcade(count, 26, y, 20))
    return cone(340, 450, "#eab8a0") + holes + arch(40, 64)


def dove():
    return (path("M-34 6L-12-2Q-26-34-4-50Q4-24 12-10Q26-22 32-10L42-7 31-2Q20 20-8 12L-30 20Z", WHITE)
            + path("M2-8Q4-36 24-44Q20-22 12-8Z", "#d5deee"))


def canyon_wall():
    cracks = line("M60-500V-300M150-470V-220M236-390V-160M110-260V-110", darker("#c98f68"), 7)
    return (path("M0 1V-560L110-548 190-500 204-420 282-396 300-250 350-200 420 1Z", "#c98f68") + cracks
            + openings((190, 250), (100, 340), (270, 130)) + at(50, -548, tree(), 0.6) + at(140, -524, tree(), 0.45))


def flight(*balloons):
    return each(enumerate(balloons), lambda i,
                place: stand(place[0], balloon(CANVAS[i % 6], "#ffe2b0"), place[2], -place[1]))


def mesas(_dice):
    return (path("M0 1V-170L90-176 130-240H330L390-150 600-130 680-200H860L900-270H1080V1Z", "#c88a80")
            + path("M0 1V-90L240-120 420-70 700-100 1080-80V1Z", "#a8706a"))


CONES = grove(cone(130, 170), cone(110, 130), cone(120, 200, "#e8b098"), gap=80)
VALLEY = land("#e8b078", PEBBLES, TUFT)

CITY = City(
    "CAPPADOCIA", "cappadocia", "KAPADOKYA", "#c2571a",
    (Landmark(balloon(CANVAS[0]), 140, 192), Landmark(three_beauties(), 450, 440), Landmark(uchisar(), 660, 545),
     Landmark(rock_church(), 520, 450), Landmark(dovecote(), 340, 460)),
    (
        Scene(DAWN, VALLEY, flight((330, 330, 2.1), (800, 480, 1.3), (620, 230, 0.8), (900, 240, 0.6))
              + stand(170, three_beauties(), 0.5), behind=flight((130, 560, 0.6), (600, 640, 0.5), (980, 700, 0.4)),
              far=mesas, street=CONES, front=stand(950, chimney(300), 1, 260), orb=(720, 1040)),
        Scene(DAY, VALLEY, stand(520, three_beauties(), 1.45), behind=flight((190, 520, 0.7), (880, 430, 0.9)),
              far=mesas, street=CONES, front=flanking(chimney(240), 0.9, 280)),
        Scene(EMBER, VALLEY, stand(520, uchisar(), 1.25), behind=flight((890, 560, 0.7), (160, 460, 0.5)), far=mesas,
              street=CONES, orb=(880, 930)),
        Scene(NIGHT, VALLEY, stand(540, rock_church(), 1.3) + flanking(row(2, 100, stone_house()), 1, 0), far=mesas,
              street=CONES, behind=stand(900, uchisar(), 0.6, -60), front=LAMPS),
        Scene(LAGOON, water, canyon_wall() + stand(WIDTH, flipped(canyon_wall()), 0.9) + stand(540, rock_church(), 0.5)
              + each((70, 200, 330, 770, 890, 1010), lambda x: stand(x, tree(), 1 + x % 3 * 0.2)),
              street=grove(tree(), cypress()), behind=flight((600, 520, 0.6)), orb=(520, 920)),
        Scene(GOLDEN, VALLEY, stand(420, dovecote(), 1.3) + stand(770, dovecote(), 0.85)
              + each(((700, -560, 1.2), (830, -480, 0.9), (190, -430, 1), (620, -660, 0.7)),
                     lambda x, y, size: stand(x, dove(), size, y)),
              far=mesas, street=CONES, behind=stand(130, uchisar(), 0.5, -60), orb=(930, 900)),
    ))
