"""The sacks of the bagging line, drawn around (0, 0). What fills one shows between its back and its front."""
from kit import *
from plant.machinery import edge

SACK = (102, 136)  # the size of an open one: it then stands on the bench, the scale and the belt
SEALED_SACK = (140, 156)
MOUTH = -54


def _cloth(shape, colour):
    return patterned(shape, colour, outside(oval(-14, -14, 56, 76), flat(shape, edge(colour), .2)))


def _slack_body(top, colour):
    """`top` runs from the left shoulder to the right one."""
    shape = path(top + "Q40 -26 47 -6Q51 20 47 46L49 63Q44 67 36 64Q0 68 -36 64Q-44 67 -49 63L-47 46Q-51 20 -47 -6"
                       "Q-40 -26 -46 -50Z")
    creases = "M-46 52l10 -6M46 52l-10 -6M-43 -22l12 5M43 -22l-12 5"
    return _cloth(shape, colour) + shine("M-40 -4q-3 16 -1 34", 4) + stroke(creases, edge(colour), 2, .6)


def sack_back(colour):
    """Its lining is pale, so that an empty one looks empty."""
    return (_slack_body("M-46 -50H46", colour) + solid(oval(0, MOUTH, 48, 12), tone(colour, .35))
            + flat(oval(0, MOUTH + 1, 43, 9.5), fade(CREAM, tone(CREAM, -.22), towards=(0, 1))))


def sack_front(colour, label):
    """`label` is drawn around (0, 0), up to 64 across."""
    cuff = f"M-48 {MOUTH}a48 12 0 0 0 96 0q3 8 0 16a48 12 0 0 1 -96 0q-3 -8 0 -16Z"
    return (_slack_body("M-46 -50Q0 -22 46 -50", colour) + at(0, 18, label) + solid(path(cuff), tone(colour, .35))
            + stroke(f"M-42 {MOUTH + 14}q42 12 84 0", edge(colour), 1.5, .7, "4 5"))


def sealed_sack(colour, label):
    """Fat as a pillow, under a golden seam."""
    pillow = path("M-48 -56H48C70 -26 72 26 57 50L62 64Q54 69 44 64Q0 72 -44 64Q-54 69 -62 64L-57 50"
                  "C-72 26 -70 -26 -48 -56Z")
    seam = path("M-54 -52V-68" + "l6 -6l6 6" * 9 + "V-52Z")
    crimps = "".join(f"M{x} -65v9" for x in range(-48, 49, 8))
    return (_cloth(pillow, colour) + shine("M-46 -30q-12 24 -9 52") + at(0, 8, label, size=1.25)
            + stroke("M-56 51l10 -6M56 51l-10 -6M-30 -52l-5 12M30 -52l5 12", edge(colour), 2, .6)
            + solid(seam, SUN, 2.5) + stroke(crimps, edge(SUN), 1.5, .7))
