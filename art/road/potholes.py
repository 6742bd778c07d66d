"""The two potholes, what lives in the left one, and what mends them."""
import math
import random

from kit import *
from road.street import ASPHALT

TAR, MUD = "#2c2f3d", "#6f8f6a"
LEFT_HOLE, RIGHT_HOLE = (92, 50, 3), (74, 41, 8)  # half the width, half the height, and the seed of the outline
RIGHT_HOLE_SHIFT = (-10, 1.5)  # from the right pothole's position to that of its fill


def rim(rx, ry, seed, corners=20):
    """The corners of a ragged oval."""
    chance = random.Random(seed)
    reaches = (chance.uniform(.93, 1) if i % 2 else chance.uniform(.82, .93) for i in range(corners))
    return [(rx * reach * math.cos(math.tau * i / corners), ry * reach * math.sin(math.tau * i / corners))
            for i, reach in enumerate(reaches)]


def blob(corners):
    """A smooth shape within the corners."""
    pairs = list(zip(corners, corners[1:] + corners[:1]))
    middles = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in pairs]
    curves = ("Q%.1f %.1f %.1f %.1f" % (*corner, *middle) for corner, middle in zip(corners, middles))
    return path("M%.1f %.1f" % middles[-1] + "".join(curves) + "Z")


def stone(x, y, size, colour=ASPHALT):
    return at(x, y, solid(path("M-7 3L-5-4L3-6L8-1L5 5Z"), tone(colour, .25), 1.5), size=size, turn=x * 7 % 50)


def crack(x, y):
    """It zigzags outwards from a corner of the rim, and forks."""
    return (f"M{x:.1f} {y:.1f}l{x * .1 - y * .12:.1f} {y * .14:.1f}l{x * .04 + y * .24:.1f} {y * .08:.1f}"
            f"l{x * .1:.1f} {y * .1:.1f}m{-x * .1:.1f} {-y * .1:.1f}l{-y * .1:.1f} {y * .16:.1f}")


def pothole(rx, ry, seed):
    corners = rim(rx, ry, seed)
    hole = polygon(*corners)
    cracks = "".join(crack(*corners[i]) for i in (1, 3, 9, 11, 17))
    walls = "".join(f"M{x:.1f} {y:.1f}v22" for x, y in corners if y < 0)
    rubble = ((-.45, .35, 1), (.1, .55, .8), (.5, .25, 1.2), (-.05, .1, .7))
    return (at(0, 1, flat(hole, tone(ASPHALT, -.12)), size=1.14) + stroke(cracks, "#566073", 2)
            + at(0, 3, flat(hole, tone(ASPHALT, .4)), size=1.02)
            + patterned(hole, "#454b5a", stroke(walls, TAR, 1.5), at(0, 11, flat(hole, "#6b4a33")),
                        at(0, 23, flat(hole, fade("#38281f", "#5a3f2d", towards=(0, 1))), size=.96),
                        *(stone(x * rx, y * ry, size, SOIL) for x, y, size in rubble))
            + stone(-rx * .9, ry * .8, 1.1) + stone(rx * .8, ry * .95, .9) + stone(rx * 1.02, -ry * .6, .8))


def puddle():
    ripples = "M-56 4q10-8 26-8M24 24q18 0 30-9M-30 26q8 3 18 3M20-14q14 0 24 5"
    water = patterned(blob(rim(84, 35, 3)), "#6fb0a4", flat(oval(8, 14, 62, 20), MUD, .5), line=2)
    bubbles = (solid(oval(x, y, r), "#b8dcb8", 1) for x, y, r in ((58, 6, 4), (64, 12, 2.5), (-48, 20, 3)))
    return inside(polygon(*rim(*LEFT_HOLE)), at(0, 10, water), at(0, 2, stroke(ripples, WHITE, 2.5, .55)), *bubbles)


def soil_fill(rx, ry, seed):
    chance = random.Random(seed)
    crumbs = [(chance.uniform(-rx, rx), chance.uniform(-ry, ry)) for _ in range(90)]
    return patterned(blob(rim(rx + 6, ry + 5, seed)), "#a86c3c",
                     flat(oval(-rx * .15, -ry * .3, rx * .75, ry * .62), glow("#d9a067", .3)),
                     dots(SOIL, 2.4, *crumbs[:45]), dots("#e6b884", 1.8, *crumbs[45:84]),
                     *(stone(x * .7, y * .7, .7, WOOD) for x, y in crumbs[84:]))


def tar_patch():
    return (solid(blob(rim(104, 60, 3)), TAR) + stroke("M-70-12Q-58-34-22-38M-6-40h14", WHITE, 6, .35)
            + stroke("M22 38Q54 34 70 16", "#7d86b0", 4, .5) + stroke("M-26 0q22 14 52-2", "#7d86b0", 3, .4))


def tar_stream():
    """It hangs from the top right corner of its picture, where the tipped can's spout is."""
    stream = path("M-4 3Q-12 0-18 7Q-34 30-35 104Q-50 108-50 116Q-28 128-5 116Q-6 108-20 104Q-22 36-4 12Z")
    return solid(stream, TAR, 2) + stroke("M-19 18Q-28 44-29 88", WHITE, 2.5, .4) + dots(TAR, 3, (-50, 98), (-7, 95))


def pest_face(x, y, colour):
    """A cheeky head that looks to the left."""
    eyes = "".join(solid(oval(dx, -4, 5, 5.5), WHITE, 1.2) + dots(INK, 2.4, (dx - 1, -3)) for dx in (-6, 4))
    return at(x, y, stroke("M-4-10q-3-9-10-10M3-10q2-9 9-11", INK, 1.8), solid(oval(0, 0, 12, 11.5), colour, 2), eyes,
              stroke("M-11-11l8 3M9-11l-8 3M-6 5q5 4 10-1", INK, 1.7))


def pest_legs():
    return stroke("M-6 8l-6 7l-4 7M5 10l-1 7l-3 6M15 8l6 6l1 8", INK, 2.4)


def cockroach():
    return (pest_legs() + patterned(oval(7, 1, 23, 13), "#c4622a", stroke("M-2-12q6 13 0 26M2 0H30", HAIR, 1.6), line=2)
            + shine("M7-7q7-1 13 2", 2.5) + pest_face(-17, 0, "#e08a45"))


def beetle():
    return (pest_legs() + patterned(path("M-14 11Q-14-17 8-17Q29-17 29 11Z"), PLUM,
                                    dots(SUN, 3.5, (4, -7), (17, -5), (11, 4), (24, 5)), line=2)
            + pest_face(-16, 2, "#c3a2ee"))


def mosquito():
    wings = (at(2, -2, solid(oval(0, -13, 6.5, 13), "#e2f6ff", 1.5), turn=turn) for turn in (55, 18))
    return (pest_legs() + patterned(path("M-6 0Q12-10 32 10Q8 18-6 6Z"), "#f0574f",
                                    stroke("M8-6l-3 20M17-3l-3 18M25 1l-3 14", HAIR, 3), line=2)
            + "".join(wings) + stroke("M-21 4L-33 12", INK, 2.4) + pest_face(-12, 0, "#ff9c86"))


def assets():
    yield sprite("Roadclinig_Potholes.png", (244, 148), pothole(*LEFT_HOLE))
    yield sprite("Roadclinig_Potholes1.png", (216, 124), at(*RIGHT_HOLE_SHIFT, pothole(*RIGHT_HOLE)))
    yield sprite("Roadclinig_water.png", (168, 96), at(0, 1, puddle()))
    yield sprite("Roadclinig_Fill.png", (200, 114), soil_fill(*LEFT_HOLE))
    yield sprite("Roadclinig_fil.png", (164, 96), soil_fill(*RIGHT_HOLE))
    yield sprite("Roadclinig_coal2.png", (208, 122), tar_patch())
    yield sprite("Roadclinig_coal1.png", (56, 126), tar_stream(), anchor=(1, 1))
    for number, (pest, drop) in enumerate(((beetle, 0), (cockroach, 10), (mosquito, -18)), 1):
        yield sprite(f"Roadclinig_Lice_{number}.png", (66, 56 + 2 * abs(drop)), at(0, drop, pest(), size=.92))
