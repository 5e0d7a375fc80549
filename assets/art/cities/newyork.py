from ..scenery import *


def liberty():
    fold = darker(COPPER, 0.28)
    crown = each(range(-75, 76, 25), lambda angle: at(0, 0, spire(10, 16, 56, COPPER), turn=angle))
    figure = (path("M-52 0L-42-120-44-206Q-20-232 0-232Q30-230 42-206L46-110 56 0Z", COPPER)
              + line("M-30-208L-52-270-58-326", COPPER, 22)
              + line("M-36-200Q0-150 40-140M-38-150Q0-100 42-96M-20-100L-26-6"
                                                                   "M8-84V-6M32-76L36-6", fold, 4)
              + at(54, -168, block(36, -30, 36, lighter(COPPER, 0.2), 3), turn=14)
              + line("M36-204L58-150 40-138", COPPER, 18)
              + at(0, -258, crown) + block(18, 224, 244, COPPER) + ellipse(0, -254, 19, 23, lighter(COPPER, 0.15))
              + line("M-19-262Q0-276 19-262", fold, 5)
              + at(-58, -330, glow(0, -34, 60, LAMP) + taper(10, 34, 0, 20, fold) + onion(26, 20, 42, LAMP)))
    return shaded(taper(320, 300, 0, 44, darker(STONE)) + taper(200, 180, 44, 84, STONE)
                  + taper(140, 116, 84, 220, STONE)
                  + arcade(3, 28, 150, 46) + cornice(140, 210, STONE, 14)) + at(0, -222, figure)


def setbacks(colour, *tiers):
    """A skyscraper of (width, height) tiers, ribbed with windows."""
    return each(reversed(tiers), lambda width, height: block(width, 0, height, colour) + row(
        max(1, int(width / 22)), 19, line(f"M0-14V{14 - height}", WINDOW, 7, cap="butt", stroke_dasharray="18 7")))


def empire_state():
    return shaded(finial(650, 110, LEAD) + taper(34, 18, 570, 660, LEAD)
                  + setbacks(STONE, (220, 90), (170, 190), (124, 480), (92, 540), (60, 580)))


def chrysler():
    arches = each(reversed(range(5)), lambda i: at(0, -400 - 26 * i, arch(92 - 17 * i, 60, "#dce4f0")
                                                   + row(3, 22 - 4 * i, spire(9, 30, 46, WINDOW))))
    return shaded(spire(16, 540, 670, "#dce4f0") + arches + setbacks("#b8c0d0", (160, 130), (100, 410)))


def one_world():
    return (finial(620, 130, LEAD) + taper(140, 84, 0, 620, "#6fa8d8") + path("M-70 0L0-620 70 0Z", "#9ccbec")
            + path("M70 0L0-620H42Z", "#4f84bc"))


def bridge_pier():
    granite = "#cfa47c"
    holes = "M14-130V-290Q14-326 40-346Q66-326 66-290V-130ZM-14-130V-290Q-14-326-40-346Q-66-326-66-290V-130Z"
    return shaded(path("M-95 0L-85-400H85L95 0Z" + holes, granite, fill_rule="evenodd") + cornice(190, 392, granite, 18)
                  + cornice(184, 360, granite, 6))


def brooklyn_bridge():
    stays = mirrored(line(each(range(90, 281, 38), lambda x: f"M70-390L{x}-120"), SLATE, 2.5))
    return (pair(280, stays) + line("M-640-130Q-440-180-280-400Q0 40 280-400Q440-180 640-130", SLATE, 7)
            + block(1280, 104, 128, SLATE) + row(42, 30, circle(0, 0, 3, LAMP), -116) + pair(280, bridge_pier()))


def taxi():
    return (block(30, 72, 84, CREAM, 3) + rounded("M-54-40L-36-70H30L54-40Z", GILT, 4) + block(190, 14, 46, GILT, 12)
            + path("M-44-46L-32-66H-4V-46ZM4-46V-66H27L43-46Z", WINDOW)
            + line("M-40-32H40", INK, 6, cap="butt", stroke_dasharray="7 7")
            + pair(58, circle(0, -15, 16, INK) + circle(0, -15, 7, LEAD)))


def times_tower():
    apple = (mirrored(ellipse(15, 0, 28, 36, RED)) + path("M0-34Q2-62 26-58Q22-36 0-34Z", LEAF))
    screens = (block(144, 330, 580, "#ffe9b0", 8) + at(0, -446, apple, 1.3) + block(144, 110, 316, "#7fd0f0", 8)
               + at(0, -213, path(star_outline(56, 24), WHITE)) + block(200, 56, 96, ROSE, 6))
    return finial(600, 90, LEAD) + circle(0, -650, 18, GILT) + shaded(block(170, 0, 600, LEAD)) + screens


def bow_bridge():
    return (path("M-330 0V-70Q0-150 330-70V0H250Q0-130-250 0Z", MARBLE)
            + line("M-326-60Q0-138 326-60", darker(MARBLE, 0.3), 10, cap="butt", stroke_dasharray="7 9"))


def midtown(seed):
    dice = random.Random(seed)
    return each(range(30, WIDTH, 102), lambda x: stand(x, shaded(setbacks(
        dice.choice((BRICK, STONE, LEAD, "#7fa0c8")), (104, dice.randint(110, 200)), (72, dice.randint(210, 330))))))


ROSE = "#e8509c"

CITY = City(
    "NEW YORK", "newyork", "NEW YORK", "#1c6f9c",
    (Landmark(liberty(), 320, 630), Landmark(empire_state(), 220, 765), Landmark(chrysler(), 160, 670),
     Landmark(bridge_pier(), 200, 415), Landmark(taxi(), 230, 90)),
    (
        Scene(DAY, water, stand(500, liberty(), 1.3, 6), far=towers, front=stand(880, ferry(), 0.8, 100),
              behind=midtown(1) + stand(860, one_world(), 0.7) + stand(170, empire_state(), 0.6)),
        Scene(EMBER, water, stand(540, brooklyn_bridge(), 1.1), far=towers, behind=midtown(2)
              + stand(600, one_world(), 0.9),
              front=stand(200, ferry(), 0.7, 110), orb=(410, 820)),
        Scene(BRIGHT, paved("#a8b0c4"),
              billboard_street((ROSE, "#3fbfe0", AUTUMN, "#8e62d9", GREEN), (0, 1, 2, 6, 7, 8))
              + stand(540, times_tower(), 1.15), far=towers, behind=midtown(3),
              front=stand(190, taxi(), 1.3, 110) + stand(890, flipped(taxi()), 1.1, 70)),
        Scene(GOLDEN, water, grove(tree(AUTUMN), tree(GILT), tree(BRICK), gap=50)(random.Random(1))
              + flanking(tree(AUTUMN), 2.5, 0) + stand(540, bow_bridge()), far=towers,
              behind=midtown(4) + stand(400, empire_state(), 0.8) + stand(680, chrysler(), 0.8), orb=(850, 800)),
        Scene(DAWN, paved("#8c94a8"), midtown(5) + stand(540, empire_state(), 1.2), far=towers,
              behind=stand(840, chrysler(), 0.85), front=stand(200, taxi(), 1.2, 100), orb=(260, 830)),
        Scene(NIGHT, water, stand(300, one_world()) + stand(590, empire_state(), 0.9) + stand(830, chrysler(), 0.85)
              + midtown(6), far=towers, front=stand(140, liberty(), 0.5, 130)),
    ))
