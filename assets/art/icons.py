"""Icons and avatars, which come from pinned packages."""

import json
import re
from pathlib import Path

from pipeline import package

from .svg import WHITE, at, circle, element, lighter, picture, vertical

# The filled forms of these are solid triangles or sit in a box.
STROKED = ("caret-", "arrow-right", "arrow-clockwise", "check", "circle-notch", "crosshair", "globe",
           "magnifying-glass", "minus", "plus", "prohibit", "shuffle", "sign-out", "x")

# Accounts store an index into this list: only append.
AVATARS = ("fox cat-face dog-face panda lion owl rabbit-face bear koala tiger-face frog penguin monkey-face unicorn "
           "octopus turtle butterfly honeybee dolphin parrot tulip sunflower watermelon rocket").split()
AVATAR_GROUNDS = ("#4fb8e8", "#8e7be8", "#54c48a", "#f2788a", "#3fbfc0", "#ffc85a", "#6f95ee")


def icon(name, colour=WHITE):
    """A Phosphor icon, 256 units square."""
    stroked = name.startswith(STROKED)
    weight = "bold" if stroked else "fill"
    file = package("@phosphor-icons/core") / f"assets/{weight}/{name}-{weight}.svg"
    return element("g", re.sub(r"</?svg[^>]*>", "", file.read_text()), fill=colour, stroke=colour,
                   stroke_width=10 if stroked else 0, stroke_linejoin="round")


def pictures():
    for name in Path(__file__).with_name("icons.txt").read_text().split():
        yield picture(f"Icons/{name}", 128, 128, icon(name), (0, 0, 256, 256))

    emoji = json.loads((package("@iconify-json/fluent-emoji-flat") / "icons.json").read_text())["icons"]
    for index, name in enumerate(AVATARS):
        ground = AVATAR_GROUNDS[index % len(AVATAR_GROUNDS)]
        disc = circle(128, 128, 127, vertical(lighter(ground), ground))
        yield picture(f"Avatars/{index}", 256, 256, disc + at(40, 38, emoji[name]["body"], 5.5))
