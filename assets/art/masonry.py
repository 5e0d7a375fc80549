"""The pieces that landmarks are built from. A landmark stands on (0, 0) in daylight colours; heights run upwards."""

from .svg import *

# Two colours that the light treats apart: windows are lit after dusk, and lamps always shine.
WINDOW, LAMP = "#3d4a70", "#ffd98b"
MARBLE, STONE, SAND, BRICK, LEAD, TILE = "#f6efe4", "#dccbb0", "#e8bf85", "#c05a48", "#8797b5", "#d4674a"
COPPER, LEAF, WOOD, SLATE, GILT = "#6dbba5", "#4c9a5f", "#7a4f3a", "#4d5878", "#f5bd3f"


def shaded(drawing):
    """Puts the right half in shadow, which makes a flat shape read as solid."""
    shadow = recolour(drawing, lambda colour: colour if colour in (WINDOW, LAMP) else darker(colour, 0.15))
    return drawing + clipped(shadow, rect(0, -2000, 2000, 2400, WHITE))


def block(width, bottom, top, colour, radius=None):
    return rect(-width / 2, -top, width, top - bottom + 0.6, colour, radius)


def taper(width, top_width, bottom, top, colour):
    corners = [(-width / 2, 0.6 - bottom), (-top_width / 2, -top), (top_width / 2, -top), (width / 2, 0.6 - bottom)]
    return path(polygon(corners), colour)


def spire(width, bottom, top, colour):
    return taper(width, 0, bottom, top, colour)


def cornice(width, height, colour, thickness=9):
    return block(width, height, height + thickness, lighter(colour, 0.25), 2)


def finial(bottom, height=30, colour=GILT):
    return taper(5, 2, bottom - 2, bottom + height, colour) + circle(0, -bottom - height * 0.35, height / 7, colour)


def dome(width, bottom, height, colour):
    return path(f"M{-width / 2} {0.6 - bottom}a{width / 2} {height} 0 0 1 {width} 0Z", colour)


def onion(width, bottom, height, colour):
    outline = "M-34 1C-62-22-54-52-22-72Q-4-84 0-100Q4-84 22-72C54-52 62-22 34 1Z"
    return at(0, -bottom, stretched(path(outline, colour), width / 100, height / 100))


def arch(width, height, colour=WINDOW):
    return path(f"M{-width / 2} 0.5V{width / 2 - height}a{width / 2} {width / 2} 0 0 1 {width} 0V0.5Z", colour)


def lancet(width, height, colour=WINDOW):
    half, spring = width / 2, width * 0.7 - height
    return path(f"M{-half} 0.5V{spring}q0 {-width * 0.4} {half} {-width * 0.7}q{half} {width * 0.3} {half} "
                f"{width * 0.7}V0.5Z", colour)


def arcade(count, step, bottom, height, colour=WINDOW, shape=arch, fill=0.55):
    """A row of arched openings, each taking the part `fill` of its step."""
    return row(count, step, shape(step * fill, height, colour), -bottom)


def windows(columns, step, bottom, floors, storey=36):
    pane = block(step * 0.4, 0, storey * 0.52, WINDOW, 1.5)
    return each(range(floors), lambda floor: row(columns, step, pane, -bottom - floor * storey))


def colonnade(count, step, bottom, top, colour):
    column = block(step * 0.45, bottom, top, colour) + block(step * 0.7, top - 7, top, colour)
    return block((count - 1) * step, bottom, top, darker(colour, 0.5)) + row(count, step, column)


def portico(count, step, height, colour):
    width = count * step
    return (colonnade(count, step, 0, height, colour) + block(width + 20, 0, 14, colour)
            + block(width, height, height + 22, colour)
            + spire(width + 24, height + 22, height + 22 + width / 5, colour)
            + spire(width - 50, height + 29, height + 10 + width / 5, darker(colour)))


def battlements(width, bottom, colour, step=22):
    return row(round(width / step), step, block(step * 0.6, bottom - 1, bottom + step * 0.7, colour))


def clock_face(height, radius):
    return at(0, -height, circle(0, 0, 58, GILT) + circle(0, 0, 50, LAMP) + around(12, line("M0-45V-38", SLATE, 4))
              + line("M-20-16L0 0 26-24", SLATE, 6), radius / 50)


def rose_window(height, radius, colour):
    return at(0, -height, circle(0, 0, 56, lighter(colour)) + circle(0, 0, 48, WINDOW)
              + around(12, line("M0 0V-48", colour, 4)) + circle(0, 0, 13, colour), radius / 50)


def pair(distance, drawing, y=0):
    """The drawing on both sides of the middle, lit from the same side."""
    return at(-distance, y, drawing) + at(distance, y, drawing)


def viaduct(count, step, height, colour, rise=0.72):
    """A bridge of round arches."""
    radius = step * 0.38
    holes = each(spread(count, step), lambda x: f"M{x - radius} 0V{min(0, radius - height * rise)}"
                 f"a{radius} {min(radius, height * rise)} 0 0 1 {2 * radius} 0V0Z")
    return (block(count * step, 0, height, colour) + path(holes, darker(colour, 0.55))
            + cornice(count * step, height - 4, colour))


def hall(width, height, wall, roof, step=34):
    """A plain building with rows of windows under a hipped roof."""
    return (block(width, 0, height, wall) + taper(width + 10, max(10, width - 50), height, height + 34, roof)
            + cornice(width + 10, height - 6, wall, 6)
            + windows(int(width / step), step, 16, int((height - 14) / 38), 38))
