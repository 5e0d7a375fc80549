"""Times of day and weathers, and how they colour what is drawn in daylight colours."""

from dataclasses import dataclass, replace

from .masonry import LAMP, WINDOW
from .svg import WHITE, brightness, lighter, mix, multiply, recolour


@dataclass(frozen=True)
class Light:
    sky: tuple  # from the top down to the horizon
    tint: str  # multiplies the daylight colours
    haze: str  # what distant things fade into
    deep: str  # the foot of the picture
    orb: str = ""  # "sun" or "moon"
    lamps: bool = False
    weather: str = ""  # "stars", "snow" or "rain"
    bright: bool = False  # for the sections with dark cells

    def on(self, drawing, distance=0.1):
        """The drawing as seen in this light, from near (0) to lost in the haze (1)."""

        def change(colour):
            if colour == LAMP or (colour == WINDOW and self.lamps):
                return mix(LAMP, self.haze, distance * 0.7)
            seen = mix(multiply(colour, self.tint), self.haze, distance)
            # Toning down white stone lets the pale cells stand out against it.
            return seen if self.bright else mix(seen, self.deep, max(0, brightness(seen) - 0.68) * 0.8)

        return recolour(drawing, change)

    def featuring(self, drawing):
        """The drawing as the subject of a scene: clear of haze, and floodlit under the stars."""
        tint = "#dcc4b8" if self.weather == "stars" else lighter(self.tint, 0.22)
        return replace(self, tint=tint).on(drawing, 0.04)


# Pale cells lie over these, so nothing in them comes near white.
SUNSET = Light(("#3a3a8c", "#7a4f9e", "#c46ba0", "#f58b86", "#ffc58a"), "#b484b8", "#b8659c", "#1f2358", "sun", True)
DAWN = Light(("#3d5aa8", "#6f78c0", "#b78cc4", "#f0a2ac", "#ffc9a0"), "#e8c0c4", "#b08cb8", "#34346e", "sun")
DAY = Light(("#1c62b8", "#2a80d0", "#45a0e0", "#6fbce8", "#a0d6ec"), "#f0e4d4", "#74aed8", "#123f6e")
GOLDEN = Light(("#2c5ea8", "#5c82bc", "#c898a0", "#f4a468", "#ffc46c"), "#f4d0b0", "#cf9068", "#40304e", "sun")
EMBER = Light(("#55286e", "#97386f", "#d85a62", "#f58a52", "#ffb95e"), "#c47c88", "#c0586a", "#351a44", "sun", True)
DUSK = Light(("#182560", "#283c88", "#4658a8", "#8870b4", "#dc90a4"), "#a89cc8", "#5f5aa0", "#141a48", "", True,
             "stars")
NIGHT = Light(("#0c1238", "#141f55", "#1e3372", "#2b4c8c", "#41699f"), "#8c94c4", "#2a407e", "#0a1030", "moon", True,
              "stars")
LAGOON = Light(("#14607e", "#1c8496", "#3aa8a8", "#7cc4b0", "#d0d8a4"), "#e0e0cc", "#62aaa4", "#0f3f52", "sun")
SNOW = Light(("#2f4478", "#46609a", "#6882b6", "#8fa2cc", "#bcbcdc"), "#ccd0ec", "#8698c6", "#33457c", "", True, "snow")
RAIN = Light(("#2c3f5c", "#405a7a", "#5a7894", "#7c98aa", "#a4b6bc"), "#b4bccc", "#6c88a0", "#1c2a42", "", True, "rain")
# Dark cells lie over these. The top stays deep enough for the white header.
BRIGHT = Light(("#3488d8", "#8fd0f5", "#bfe6fa", "#dff3fb", "#fdf6e0"), WHITE, "#c4e2f2", "#2a7fb4", bright=True)
MORNING = Light(("#6a80d4", "#c0c8f2", "#f4d6e4", "#ffe4d0", "#fff2c8"), "#fff4ec", "#ecd0dc", "#6870b4", "sun",
                bright=True)
