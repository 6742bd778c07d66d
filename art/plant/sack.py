"""The sacks of the bagging line, drawn around (0, 0). What fills one shows between its back and its front."""
from kit import *
from plant.machinery import edge

SACK = (102, 136)  # the size of each of its pictures: it then stands on the bench, the scale and the belt
MOUTH = -55


def _body(top, colour, label):
    """`top` runs from the left shoulder to the right one."""
    shape = path(top + "C42 -24 52 18 47 50L48 63Q44 66 36 64Q0 68 -36 64Q-44 66 -48 63L-47 50C-52 18 -42 -24 -44 -52Z")
    shading = inside(shape, flat(path("M33 -60Q44 20 30 52Q0 60 -52 52V70H56V-60Z"), edge(colour), .2))
    return (solid(shape, colour) + shading + shine("M-36 -18q-4 22 -4 44", 4)
            + stroke("M-46 52l9 -5M46 52l-9 -5", edge(colour), 2, .6) + at(0, 14, label))


def sack_back(colour):
    return _body("M-44 -52H44", colour, "") + solid(oval(0, MOUTH, 46, 11), tone(colour, -.45))


def sack_front(colour, label):
    """`label` is drawn around (0, 0), up to 64 across."""
    cuff = f"M-46 {MOUTH}a46 11 0 0 0 92 0q4 8 0 16a46 11 0 0 1 -92 0q-4 -8 0 -16Z"
    return (_body("M-44 -52Q0 -26 44 -52", colour, label) + solid(path(cuff), tone(colour, .35))
            + stroke(f"M-41 {MOUTH + 13}q41 13 82 0", edge(colour), 1.5, .7, "4 5"))


def sealed_sack(colour, label):
    crimps = "".join(f"M{x} -61v9" for x in range(-39, 40, 6))
    return (_body("M-44 -52H44", colour, label) + solid(box(-47, -65, 94, 17, 4), tone(colour, .35))
            + stroke(crimps, edge(colour), 1.5, .7))
