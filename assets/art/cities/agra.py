from ..scenery import *

REDSTONE = "#c9614a"


def chhatri(width, bottom, wall, roof=MARBLE):
    """A domed kiosk on slender pillars."""
    top = bottom + width * 0.55
    return shaded(block(width * 0.86, bottom, top, wall) + arcade(3, width * 0.27, bottom + 2, width * 0.45, fill=0.7)
                  + onion(width, top, width * 0.85, roof) + block(width * 1.2, top - 2, top + 4, wall)
                  + finial(top + width * 0.8, width / 4))


def minaret(height, colour=MARBLE):
    return shaded(taper(38, 24, 0, height, colour) + each((0.34, 0.67, 1), lambda part: block(
        50 - 12 * part, height * part - 4, height * part + 4, darker(colour, 0.14)))) + chhatri(34, height + 4, colour)


def iwan(width, height, wall, trim):
    return (block(width, 0, height, trim) + block(width - 14, 0, height - 7, wall)
            + lancet(width * 0.68, height * 0.84, darker(wall, 0.3)) + lancet(width * 0.3, height * 0.38))


def taj_mahal():
    niches = each((44, 128), lambda y: arcade(2, 54, y, 68, darker(MARBLE, 0.3), lancet, 0.68))
    return (shaded(block(150, 0, 290, MARBLE) + onion(216, 280, 210, MARBLE) + cornice(156, 274, STONE, 8)
                   + finial(484, 54))
            + pair(122, chhatri(70, 216, MARBLE)) + shaded(block(380, 0, 216, MARBLE) + pair(130, niches))
            + at(0, -34, iwan(146, 220, MARBLE, STONE)) + each((-188, -73, 73, 188), lambda x: at(x, 0, taper(
                9, 4, 30, 286 - abs(x) * 0.2, MARBLE))) + pair(290, minaret(330)) + block(640, 0, 36, STONE))


def red_fort():
    bastion = (shaded(taper(150, 130, 0, 260, REDSTONE) + arcade(3, 38, 180, 50, shape=lancet)
                      + cornice(142, 150, SAND, 7)
                      + battlements(132, 260, REDSTONE)) + chhatri(84, 266, REDSTONE))
    return (block(560, 0, 150, darker(REDSTONE, 0.1)) + battlements(560, 150, REDSTONE) + iwan(170, 240, REDSTONE, SAND)
            + row(3, 46, chhatri(34, 240, REDSTONE)) + pair(150, bastion))


def akbars_tomb():
    niches = each((14, 112), lambda y: at(0, -y, iwan(84, 88, REDSTONE, MARBLE)))
    return (pair(110, at(0, -200, minaret(170), 0.9)) + pair(206, at(0, -210, minaret(210)))
            + shaded(block(460, 0, 214, REDSTONE) + cornice(470, 210, MARBLE, 6)) + pair(160, niches)
            + iwan(200, 280, REDSTONE, MARBLE) + row(7, 24, path(star_outline(9, 4, 4), MARBLE), -256))


def victory_gate():
    niches = each((60, 160, 250), lambda y: arcade(1, 80, y, 72, shape=lancet))
    return (row(3, 90, chhatri(70, 410, REDSTONE, SAND)) + pair(178, chhatri(56, 340, REDSTONE, SAND))
            + shaded(block(430, 0, 340, REDSTONE) + pair(176, niches)) + at(0, -50, iwan(270, 360, REDSTONE, SAND))
            + row(9, 29, chhatri(20, 410, REDSTONE))
            + each(range(5), lambda i: block(560 - 30 * i, 10 * i, 10 * i + 10, (
                SAND, darker(SAND))[i % 2])))


def elephant():
    hide = "#98a0b8"
    return (pair(38, block(32, 0, 80, hide, 8)) + ellipse(0, -92, 72, 54, hide) + circle(70, -112, 38, hide)
            + line("M96-108Q116-60 104-30Q108-16 122-24", hide, 18) + ellipse(50, -108, 22, 32, darker(hide))
            + circle(86, -122, 4, INK) + line("M88-88Q98-72 116-76", WHITE, 6)
            + path("M-44-136Q-10-154 24-142V-72H-44Z", "#d8387f") + line("M-44-74H24", GILT, 7)
            + at(-10, 0, chhatri(54, 144, GILT, RED)))


def rowing_boat():
    return (line("M50-70L84 10", WOOD, 3) + at(44, 0, taper(22, 14, 14, 60, MARBLE) + circle(0, -68, 9, AUTUMN))
            + at(-20, -12, dome(80, 0, 40, SAND)) + path("M-110-34Q0-4 110-34Q80 0 50 0H-50Q-80 0-110-34Z", WOOD))


TREES = grove(tree(), tree("#3c8a58"), palm())
CLOISTER = stand(540, block(1100, 0, 110, darker(REDSTONE, 0.12)) + arcade(20, 54, 10, 76, shape=lancet)
                 + pair(430, chhatri(70, 110, REDSTONE)))

CITY = City(
    "ARGA", "agra", "AGRA", "#b8306c",
    (Landmark(taj_mahal(), 640, 540), Landmark(red_fort(), 560, 405), Landmark(akbars_tomb(), 480, 485),
     Landmark(victory_gate(), 560, 530), Landmark(at(-28, 0, elephant()), 250, 235)),
    (
        Scene(DAY, garden("#58b8f0"), stand(540, taj_mahal(), 1.28), street=TREES),
        Scene(DAWN, lawn, CLOISTER + stand(540, red_fort(), 1.35), street=TREES,
              front=stand(170, elephant(), 1.05, 170),
              orb=(900, 880)),
        Scene(EMBER, water, stand(660, taj_mahal(), 0.95), street=TREES, behind=stand(160, red_fort(), 0.55),
              front=stand(230, rowing_boat(), 1.3, 110), orb=(270, 900)),
        Scene(LAGOON, garden("#e0b898"), stand(540, akbars_tomb(), 1.35), street=TREES, orb=(930, 940)),
        Scene(NIGHT, paved(REDSTONE), CLOISTER + stand(540, victory_gate(), 1.3),
              front=stand(920, flipped(elephant()), 1, 170)),
        Scene(BRIGHT, water, stand(540, taj_mahal()) + flanking(tree(BLOSSOM), 1.9, 0), street=TREES,
              front=flanking(lotus(), 1.2, 200) + stand(220, lotus(), 1.5, 560) + stand(900, lotus(), 1.6, 600)),
    ))
