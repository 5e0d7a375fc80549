"""One module for each city: its landmarks and the scenes of its six sections."""

from . import istanbul

CITIES = [module.CITY for module in (istanbul,)]
