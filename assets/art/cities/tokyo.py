from ..scenery import *

VERMILION = "#e04a36"
NEON = ("#ff5fa8", "#4fe0f0", "#ffe05f", "#9f7fff", "#6ff0a0")


def fuji():
    mountain = path("M-560 1Q-230-150-70-440L-30-432 10-442 70-436Q230-150 560 1Z", "#5868b8")
    snow = path("M-300-460H300V-270L150-286 104-250 74-312 30-252-6-316-50-256-80-314-130-262-160-290-300-270Z", WHITE)
    return shaded(mountain + clipped(snow, mountain))


def eaves(width, bottom, height, colour=SLATE, ridge=0.4):
    half, top = width / 2, width * ridge / 2
    return at(0, -bottom, path(f"M{-half} -16Q{-top - 14} -12 {-top} {-height}H{top}Q{top + 14} -12 {half} -16"
                               f"Q{half - 12} 2 {half - 40} 2H{40 - half}Q{12 - half} 2 {-half} -16Z", colour))


def pagoda():
    def storey(i):
        width = 130 - 13 * i
        return (block(width, 80 * i, 80 * i + 60, VERMILION) + windows(3, width / 3.6, 80 * i + 14, 1, 50)
                + eaves(width + 110, 80 * i + 54, 36))

    return shaded(each(range(5), storey) + finial(406, 110)
                  + each(range(430, 490, 12), lambda y: block(18, y, y + 5, GILT)))


def thunder_gate():
    lantern = (ellipse(0, -112, 48, 58, RED) + block(52, 46, 58, INK) + block(52, 164, 176, INK)
               + ring(0, -112, 20, LAMP, 7))
    return (shaded(block(360, 0, 190, darker(VERMILION, 0.55)) + each((-170, -84, 84, 170), lambda x: at(
        x, 0, block(22, 0, 190, VERMILION))) + block(380, 172, 204, VERMILION) + eaves(500, 200, 64, ridge=0.6)
        + block(290, 262, 300, VERMILION) + eaves(440, 298, 80, ridge=0.6))
            + pair(127, arcade(3, 18, 40, 100, GILT, fill=0.3))
        + lantern)


def tokyo_tower():
    body = path("M-140 0Q-40-170-24-380L-8-600H8L24-380Q40-170 140 0H92Q0-170-92 0Z", VERMILION)
    bands = each((180, 370, 500), lambda y: block(200, y, y + 44, WHITE))
    lattice = each(range(0, 760, 30), lambda y: f"M-140 {140 - y}l280-280M140 {140 - y}l-280-280")
    return shaded(body + clipped(bands + line(lattice, darker(VERMILION, 0.3), 2), body)
                  + block(104, 270, 312, MARBLE, 6)
                  + windows(7, 13, 282, 1, 34) + block(46, 470, 496, MARBLE, 8) + taper(10, 4, 600, 720, VERMILION))


def torii(colour=VERMILION):
    return (mirrored(path("M100 0L88-270H114L132 0Z", colour) + rect(96, -34, 40, 35, INK))
            + block(320, 196, 220, colour)
            + block(26, 216, 270, colour) + path("M-172-284Q0-266 172-284L164-258Q0-246-164-258Z", colour)
            + path("M-196-312Q0-284 196-312L182-280Q0-262-182-280Z", INK))


def keep():
    def storey(i):
        width = 280 - 66 * i
        return (block(width, 70 + 84 * i, 130 + 84 * i, MARBLE) + windows(6 - i, 34, 88 + 84 * i, 1, 44)
                + eaves(width + 90, 124 + 84 * i, 40, COPPER, 0.55)
                + spire(90 - 14 * i, 128 + 84 * i, 170 + 84 * i, MARBLE))

    return shaded(taper(350, 290, 0, 72, LEAD) + each(range(3), storey) + pair(44, finial(330, 22)))


def cherry_tree():
    dice = random.Random(5)
    puffs = each(range(34),
                 lambda i: circle(*polar(dice.uniform(10, 96), dice.uniform(-105, 105)), dice.uniform(20, 32),
                                             lighter("#ee88b0", i / 60)))
    return line("M0 0Q8-50-4-100M2-60Q30-80 50-130M-2-84L-50-130", WOOD, 13) + at(0, -140, puffs)


def moon_bridge():
    posts = each(range(-180, 181, 45), lambda x: f"M{x} {-100 + x * x / 420:.0f}v-44")
    return line("M-205 0Q0-200 205 0", WOOD, 20) + line("M-200-48Q0-240 200-48" + posts, VERMILION, 9)


def stone_lantern():
    return shaded(block(54, 0, 14, LEAD) + block(22, 0, 70, LEAD) + block(52, 68, 112, LEAD) + spire(96, 110, 146, LEAD)
                  + circle(0, -148, 8, LEAD)) + block(26, 80, 104, LAMP)


def crossing(light, dice, skyline):
    stripes = each(range(-6, 7), lambda i: polygon(
        [(540 + 78 * i - 22, 1300), (540 + 78 * i + 22, 1300), (540 + 150 * i + 42, 1520), (540 + 150 * i - 42, 1520)]))
    return paved("#7880a0")(light, dice, skyline) + path(stripes, WHITE, opacity=0.22)


SHIBUYA = (billboard_street(NEON, (0, 1, 2, 6, 7, 8))
           + stand(540, shaded(block(190, 0, 600, "#b8c0d8", 14)) + windows(6, 28, 30, 9, 40)
                   + block(150, 450, 570, MARBLE, 10) + circle(0, -510, 34, RED)))
CHERRIES = grove(tree(BLOSSOM), tree(lighter(BLOSSOM)), gap=60)
PETALS = each(range(40),
              lambda i: stand(i * 397 % WIDTH, ellipse(0, 0, 9, 5, BLOSSOM), 0.6 + i % 3 * 0.3, i * 211 % 1300 - 700))

CITY = City(
    "TOKYO", "tokyo", "TOKYO", "#d03040",
    (Landmark(pagoda(), 240, 520), Landmark(tokyo_tower(), 280, 720), Landmark(torii(), 395, 315),
     Landmark(keep(), 370, 355), Landmark(thunder_gate(), 500, 380)),
    (
        Scene(DAY, water, stand(500, fuji(), 1.2) + CHERRIES(random.Random(1)) + stand(880, pagoda(), 0.85),
              front=stand(190, torii(), 0.55, 110)),
        Scene(BRIGHT, garden("#e8d8c0"), stand(540, tokyo_tower(), 1.2), far=towers, street=CHERRIES,
              behind=stand(880, keep(), 0.8)),
        Scene(EMBER, square, stand(830, pagoda(), 1.25) + stand(420, thunder_gate(), 1.2), street=grove(tree(), fir()),
              front=flanking(stone_lantern(), 1.3, 190), orb=(190, 790)),
        Scene(DAWN, water, stand(540, keep(), 1.3, -40) + CHERRIES(random.Random(2)) + flanking(cherry_tree(), 1.8, 0)
              + stand(540, moon_bridge()), front=PETALS),
        Scene(LAGOON, garden("#d8d0c0"), stand(540, thunder_gate(), 0.6) + flanking(fir(), 3.4, 0)
              + stand(540, torii("#b8804f"), 1.75), street=grove(fir(), tree(), gap=50),
              front=flanking(stone_lantern(), 1.3, 190), orb=(760, 640)),
        Scene(NIGHT, crossing, SHIBUYA, far=towers, behind=stand(760, tokyo_tower())),
    ))
