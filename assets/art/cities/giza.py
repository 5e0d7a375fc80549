from ..scenery import *

SANDSTONE, LAPIS = "#e6b06a", "#2f6fb8"


def pyramid():
    whole = spire(620, 0, 400, lighter(SANDSTONE, 0.2))
    courses = line(each(range(24, 330, 24), lambda y: f"M-310 {-y}H310"), darker(SANDSTONE, 0.4), 2, opacity=0.3)
    return (whole + spire(110, 329, 400, lighter(SANDSTONE, 0.55)) + path("M0-400L310 0.6H96Z", darker(SANDSTONE, 0.3))
            + clipped(courses, whole))


def pyramids():
    return at(-250, 0, pyramid(), 0.62) + at(270, 0, pyramid(), 0.48) + pyramid()


def pharaoh_head(stone, stripe):
    """240 wide and 250 high, from the chest up."""
    cloth = path("M-50-250H50Q100-220 122-100L66-70V0H-66V-70L-122-100Q-100-220-50-250Z", stone)
    stripes = line(each(range(14, 250, 24), lambda y: f"M-130 {-y}H130"), stripe, 10)
    feature = darker(stone, 0.55)
    eye = path("M10-158Q24-170 40-158Q24-150 10-158Z", feature) + line("M10-174Q26-183 42-173", feature, 3.5)
    return (cloth + clipped(stripes, cloth) + block(64, 0, 110, darker(stone, 0.1))
            + mirrored(ellipse(55, -150, 9, 18, stone))
            + path("M-52-200H52V-140Q48-82 0-80Q-48-82-52-140Z", lighter(stone, 0.2)) + block(110, 194, 208, stripe, 4)
            + ellipse(0, -218, 7, 16, GILT) + mirrored(eye)
            + line("M-9-128Q0-122 9-128M-17-108Q0-101 17-108", feature, 4)
            + taper(26, 18, 40, 82, darker(stone, 0.3)))


def sphinx():
    paw = block(104, 0, 70, lighter(SANDSTONE, 0.12), 30) + row(3, 24, block(4, 0, 34, darker(SANDSTONE, 0.35)))
    return shaded(pair(150, dome(170, 0, 130, darker(SANDSTONE, 0.14))) + dome(280, 0, 240, SANDSTONE)
                  + at(0, -170, pharaoh_head(SANDSTONE, darker(SANDSTONE, 0.2))) + pair(96, paw)
                  + arch(60, 110, darker(SANDSTONE, 0.3)))


def camel(rider=""):
    hide = "#8c5630"
    return (line("M-44-70L-52-36-46 0M-30-70L-24-36-30 0M26-70L22-36 30 0M38-72L46-38 44 0M-58-92L-66-62", hide, 8)
            + path("M-60-88Q-54-112-34-116Q-10-156 18-118Q40-108 52-96Q66-98 66-134Q70-152 88-146L108-136Q108-126 86-126"
                   "Q88-70 44-66Q0-54-44-66Q-60-72-60-88Z", hide)
            + path("M-32-120Q-10-152 16-120V-86H-32Z", RED) + line("M-32-88H16", GILT, 5) + rider)


def obelisk():
    return shaded(taper(64, 42, 24, 380, SANDSTONE) + spire(42, 380, 424, GILT) + block(96, 0, 28, darker(SANDSTONE))
                  + line("M0-50V-360", darker(SANDSTONE, 0.35), 12, stroke_dasharray="16 9 5 9", cap="butt"))


def temple():
    ankh = ring(0, -66, 12, WOOD, 6) + line("M0-54V0M-18-46H18", WOOD, 6)
    pylon = (shaded(taper(240, 190, 0, 290, SANDSTONE) + taper(196, 224, 290, 318, lighter(SANDSTONE)))
             + row(8, 23, block(14, 266, 284, LAPIS)) + row(3, 56, ankh, -120) + windows(2, 70, 220, 1, 50))
    return (block(200, 0, 220, darker(SANDSTONE, 0.12)) + block(76, 0, 160, WINDOW) + pair(180, pylon)
            + mirrored(path("M0-200H64L44-182H0Z", LAPIS)) + circle(0, -192, 14, RED))


def felucca():
    return (path("M-80-22H92L62 0H-62Z", WOOD) + line("M10-20V-150", WOOD, 4)
            + path("M84-44L-56-270Q-40-130-74-36Z", MARBLE)
            + line("M88-38L-58-274", WOOD, 4))


def tent():
    return (path("M-150 0L-120-80Q-40-90 0-140Q40-90 120-80L150 0Z", BRICK) + spire(90, 0, 104, LAMP)
            + line("M-122-72H-24M122-72H24", CREAM, 7))


RIDER = taper(34, 16, 128, 176, MARBLE) + circle(0, -184, 11, MARBLE)
CARAVAN = at(-300, 0, camel(), 0.9) + at(-100, 0, camel(at(-8, 0, RIDER))) + at(100, 0, camel(), 0.95) + at(
    310, 0, camel(at(-8, 0, RIDER)), 1.1)
PALMS = grove(palm(), gap=90)

CITY = City(
    "GIZA", "giza", "GİZA", "#a86a10",
    (Landmark(pyramids(), 890, 400), Landmark(sphinx(), 470, 425), Landmark(obelisk(), 100, 425),
     Landmark(temple(), 600, 320), Landmark(at(-20, 0, camel()), 230, 160)),
    (
        Scene(GOLDEN, desert, stand(540, pyramids(), 1.2), far=dunes, orb=(800, 850),
              front=stand(170, camel(), 1, 130) + stand(950, palm(), 1.6, 220)),
        Scene(DAY, desert, stand(540, sphinx(), 1.45), far=dunes, behind=stand(230, pyramid())
              + stand(880, pyramid(), 0.8)),
        Scene(SUNSET, water, stand(130, palm(), 1.7) + stand(950, flipped(palm()), 1.5), far=dunes, street=PALMS,
              behind=stand(430, pyramids(), 0.85), front=stand(740, felucca(), 1.5, 70)
              + stand(200, felucca(), 0.9, 140),
              orb=(640, 900)),
        Scene(EMBER, desert, stand(520, CARAVAN, 1.15, 4), far=dunes, behind=stand(680, pyramids(), 1.05),
              orb=(300, 900)),
        Scene(NIGHT, water, stand(540, tent(), 1.2) + stand(230, palm(), 2.4) + stand(850, flipped(palm()), 2.1)
              + stand(790, flipped(camel()), 0.8), far=dunes, street=PALMS, behind=stand(560, pyramids())),
        Scene(DAWN, paved(SANDSTONE), stand(540, temple(), 1.2) + flanking(obelisk(), 1.2, 0), far=dunes,
              behind=stand(600, pyramid(), 1.55), front=flanking(sphinx(), 0.45, 220), orb=(300, 740)),
    ))
