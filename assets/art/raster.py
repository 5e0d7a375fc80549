"""Turns SVG into PNG."""

import os
import subprocess
from xml.sax.saxutils import escape

from pipeline import package


def font_file():
    return package("@expo-google-fonts/nunito") / "800ExtraBold/Nunito_800ExtraBold.ttf"


def rasterise(svg, target):
    # With the game's font as the only one, lettering is the same on every machine.
    fonts = target.with_name("fonts.conf")
    fonts.write_text(f"<fontconfig><dir>{escape(str(font_file().parent))}</dir>"
                     f"<cachedir>{escape(str(target.parent))}</cachedir></fontconfig>")
    subprocess.run(["rsvg-convert", "--output", target], input=svg, check=True,
                   env={**os.environ, "FONTCONFIG_FILE": str(fonts)})
