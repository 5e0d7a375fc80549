"""A small vocabulary for writing SVG. Every shape is a string, so drawings are joined with `+`; y runs down."""

import hashlib
import math
import re

from pipeline import Asset

from .raster import rasterise

INK, CREAM, RED, GOLD, GREEN, WHITE = "#22304f", "#fff8ec", "#e54c5d", "#ffc233", "#35b86b", "#ffffff"

_COLOUR = re.compile(r"#[0-9a-f]{6}\b")
_definitions = {}


def picture(name, width, height, body, view=None):
    """The asset `name`.png. `view` is the (x, y, width, height) of the drawing that fills it."""
    used = "".join(_definitions[key] for key in sorted(set(re.findall(r"url\(#(_\w+)\)", body))))
    box = " ".join(map(str, view or (0, 0, width, height)))
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{box}">'
           f"<defs>{used}</defs>{body}</svg>")
    return Asset(name + ".png", svg.encode(), rasterise)


def centred(name, size, body):
    """A square picture of a drawing that reaches from -128 to 128."""
    return picture(name, size, size, body, (-128, -128, 256, 256))


def element(tag, content="", **attributes):
    written = "".join(f' {name.replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
                      for name, value in attributes.items() if value is not None)
    return f"<{tag}{written}>{content}</{tag}>"


def _define(tag, content, **attributes):
    key = "_" + hashlib.sha256(element(tag, content, **attributes).encode()).hexdigest()[:12]
    _definitions[key] = element(tag, content, id=key, **attributes)
    return f"url(#{key})"


# Colours


def mix(colour, other, amount):
    return _hex(a + (b - a) * amount for a, b in zip(_channels(colour), _channels(other)))


def multiply(colour, light):
    return _hex(a * b / 255 for a, b in zip(_channels(colour), _channels(light)))


def darker(colour, amount=0.18):
    return mix(colour, "#2a2050", amount)


def lighter(colour, amount=0.3):
    return mix(colour, WHITE, amount)


def brightness(colour):
    red, green, blue = _channels(colour)
    return (0.3 * red + 0.59 * green + 0.11 * blue) / 255


def recolour(drawing, change):
    """Passes every flat colour of the drawing through `change`."""
    return _COLOUR.sub(lambda found: change(found.group()), drawing)


def _channels(colour):
    return bytes.fromhex(colour[1:])


def _hex(channels):
    return "#" + bytes(round(channel) for channel in channels).hex()


def _stops(stops):
    """Evenly spaced stops, each a colour or a (colour, opacity)."""
    pairs = [(stop, 1) if isinstance(stop, str) else stop for stop in stops]
    return "".join(element("stop", offset=i / (len(pairs) - 1), stop_color=colour, stop_opacity=opacity)
                   for i, (colour, opacity) in enumerate(pairs))


def vertical(*stops):
    return _define("linearGradient", _stops(stops), x2=0, y2=1)


def radial(*stops):
    return _define("radialGradient", _stops(stops))


# Shapes


def rect(x, y, width, height, fill, radius=None, **more):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **more)


def circle(x, y, radius, fill, **more):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **more)


def ring(x, y, radius, colour, width, **more):
    return circle(x, y, radius, "none", stroke=colour, stroke_width=width, **more)


def ellipse(x, y, rx, ry, fill, **more):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **more)


def path(outline, fill, **more):
    return element("path", d=outline, fill=fill, **more)


def line(outline, colour, width, fill="none", cap="round", **more):
    return path(outline, fill, stroke=colour, stroke_width=width, stroke_linecap=cap, stroke_linejoin="round", **more)


def rounded(outline, fill, radius=6):
    """A filled outline with softened corners."""
    return line(outline, fill, 2 * radius, fill)


def text(x, y, words, size, fill, **more):
    return element("text", words, x=x, y=y, font_size=size, fill=fill, text_anchor="middle",
                   font_family="Nunito ExtraBold, Nunito", font_weight=800, **more)


def polygon(points):
    return "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def polar(radius, degrees):
    """The point at an angle clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star_outline(outer, inner, points=5):
    return polygon(polar(inner if i % 2 else outer, 180 * i / points) for i in range(2 * points))


def glow(x, y, radius, colour, opacity=0.8):
    return circle(x, y, radius, radial((colour, opacity), (colour, opacity * 0.3), (colour, 0)))


# Arranging


def at(x, y, drawing, scale=1, turn=0):
    return element("g", drawing, transform=f"translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({scale:.3f})")


def stretched(drawing, x, y):
    return element("g", drawing, transform=f"scale({x:.3f} {y:.3f})")


def flipped(drawing):
    return stretched(drawing, -1, 1)


def mirrored(drawing):
    return drawing + flipped(drawing)


def faded(drawing, opacity):
    return element("g", drawing, opacity=opacity)


def clipped(drawing, shape):
    return element("g", drawing, clip_path=_define("clipPath", shape))


def each(items, draw):
    """Draws every item; a tuple is spread over the arguments."""
    return "".join(draw(*item) if isinstance(item, tuple) else draw(item) for item in items)


def around(count, drawing):
    return each(range(count), lambda i: at(0, 0, drawing, turn=360 * i / count))


def spread(count, step):
    """`count` positions, `step` apart and centred on 0."""
    return [(i - (count - 1) / 2) * step for i in range(count)]


def row(count, step, drawing, y=0):
    return each(spread(count, step), lambda x: at(x, y, drawing))
