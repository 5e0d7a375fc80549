"""One module for each city: its landmarks and the scenes of its six sections."""

from . import agra, bangkok, cappadocia, giza, istanbul, london, moscow, newyork, paris, prague, rome, tokyo

CITIES = [module.CITY for module in (istanbul, cappadocia, paris, rome, london, prague, moscow, giza, agra, tokyo,
                                     bangkok, newyork)]
