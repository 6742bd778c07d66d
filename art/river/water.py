"""The river itself: its shores, the ripples that run over it, and the murk that hides it until it is clean."""
import math
import random

from kit import *

MURK, SLUDGE, SCUM = "#7d5410", "#7a5c28", "#cfc98c"
SHALLOW, DEEP = "#8fe9f0", "#1e9be0"
FAR_SHORE = 318
NEAR_SHORE = "M-40 690H560Q760 700 960 684T1240 652T1420 610"
RIVER = path(NEAR_SHORE + f"V{FAR_SHORE - 14}H-40Z")

CENTRE = (520.43, 274.08)
WIDENED = 1.35
FRAMES = 13
# From shore to shore and from edge to edge, because this is also where the river can be tapped.
RIPPLE_AREA = (1024 * WIDENED, 392)
MURK_AREA = (1024 * WIDENED, 408)
# Where the ball and the cup float. Their pictures also serve in the net, so their rings belong to the water.
EDDIES = ((709.15, 332.04), (373.22, 425.34))


def wavelet(length, colour, width, opacity):
    quarter = length / 4
    return stroke(f"M{-2 * quarter} 0q{quarter} {quarter / 2.4} {2 * quarter} {-quarter / 5}"
                  f"q{quarter} {quarter / 1.8} {2 * quarter} {quarter / 5}", colour, width, opacity)


def rings(x, y, radius, colour=WHITE):
    """What spreads round a thing that lies in, or falls into, the water."""
    return "".join(stroke(f"M{x - r} {y}a{r} {r / 4} 0 0 0 {2 * r} 0a{r} {r / 4} 0 0 0 {-2 * r} 0", colour, 2.5,
                          opacity, dashes=f"{r * 1.1} {r / 5}") for r, opacity in ((radius * .78, .8), (radius, .4)))


def ripples(frame):
    """Each ripple swells, drifts downstream and melts away once in a round of the frames, so the round has no seam."""
    chance = random.Random(3)
    out = ""
    for row in range(8):
        for column in range(11):
            age = (frame / FRAMES + chance.random()) % 1
            strength = math.sin(math.pi * age)
            x = 10 + column * 128 + row % 2 * 56 + chance.uniform(-24, 24) + 30 * age
            y = FAR_SHORE + 36 + row * 39 + chance.uniform(-8, 8)
            length = (chance.uniform(30, 48) + row * 4) * (.6 + .4 * strength)
            out += at(x + 3, y + 4, wavelet(length, tone(DEEP, -.3), 5, strength * .55))
            out += at(x, y, wavelet(length, WHITE, 4.5, strength))
    return inside(RIVER, out)


def lily(flower=None):
    pad = (flat(oval(3, 5, 35, 12), tone(DEEP, -.3), .35)
           + flat(path("M0 0L30 7A34 13 0 1 1 34-1Z"), fade(GRASS, LEAF))
           + stroke("M0 0L-22-5M0 0L-14 8M0 0L4-9", tone(LEAF, -.15), 1.5))
    if not flower:
        return pad
    petals = "".join(at(-4, 0, flat(path("M0 0Q-11-13 0-27Q11-13 0 0Z"), fade(WHITE, flower, flower)), turn=turn)
                     for turn in (-72, 72, -38, 38, 0))
    return pad + petals + flat(oval(-4, -4, 5, 3.5), SUN)


def riverbed():
    """Stones and weed, seen through clear water."""
    chance = random.Random(8)
    out = ""
    for x in range(30, WIDTH, 84):
        y = chance.uniform(590, 668)
        stones = "".join(flat(oval(dx, dy, r, r / 2), chance.choice((SHALLOW, CREAM, tone(DEEP, -.4))))
                         for dx, dy, r in ((0, 0, 17), (24, 6, 10), (-20, 8, 8)))
        weed = stroke("M36 0q-10-14 0-26t0-24M46 2q10-10 2-22t4-14M28 2q-12-8-10-24", "#0b8f7c", 5)
        out += faint(.26, at(x + chance.uniform(-20, 20), y, stones, weed if chance.random() < .6 else ""))
    return out


def clear_water():
    chance = random.Random(5)
    out = flat(RIVER, fade("#5ccdf2", SHALLOW, "#7fe0f2", "#45c0f0", DEEP, towards=(0, 1)))
    for _ in range(34):
        x, y = chance.uniform(0, WIDTH), chance.uniform(FAR_SHORE + 24, 670)
        out += flat(box(x - 90, y, chance.uniform(90, 240), chance.uniform(7, 13), 7), WHITE, .13)
    for _ in range(46):
        x, y = chance.uniform(0, WIDTH), chance.uniform(FAR_SHORE + 20, 670)
        out += at(x, y, wavelet(y / 12, WHITE, 2.5, .35))
    lilies = ((1296, 400, .8, PINK), (1244, 384, .6, None), (960, 660, .9, SUN), (1250, 630, .7, None),
              (1130, 642, 1.15, PINK), (1066, 656, .8, None), (850, 650, 1, PINK), (630, 662, .9, None),
              (690, 350, .6, PINK), (734, 346, .45, None), (70, 366, .7, PINK), (128, 376, .55, None))
    return inside(RIVER, out, riverbed(), *(at(x, y, lily(flower), size=size) for x, y, size, flower in lilies))


def slick(size):
    """A patch of oil with its rainbow rim."""
    patch = "M-70 0Q-76-14-36-14Q-10-24 26-14Q76-16 72-2Q88 12 36 13Q0 24-26 12Q-66 14-70 0Z"
    return at(0, 0, flat(path(patch), "#33301f", .35), stroke(patch, PLUM, 3, .4),
              stroke("M-44-2q20-9 44-6t44 3", TEAL, 3, .4), stroke("M-24 6q24 6 52-1", SUN, 2.5, .35), size=size)


def murk():
    chance = random.Random(12)
    out = flat(RIVER, fade("#7a5a14", MURK, "#7c500a", towards=(0, 1)), .72)
    for _ in range(26):
        x, y = chance.uniform(0, WIDTH), chance.uniform(FAR_SHORE + 24, 670)
        out += flat(box(x - 90, y, chance.uniform(110, 260), chance.uniform(10, 20), 10),
                    chance.choice((SLUDGE, "#8f9a35", "#403c1a")), .2)
    for x, y, size in ((620, 400, .7), (1060, 606, 1), (1262, 500, 1), (980, 362, .6), (590, 584, .7)):
        out += at(x, y, slick(size))
    for _ in range(30):
        x, y = chance.uniform(0, WIDTH), chance.uniform(FAR_SHORE + 20, 670)
        out += "".join(flat(oval(x + chance.uniform(-18, 18), y + chance.uniform(-4, 4), r, r * .6), SCUM, .35)
                       for r in (6, 4, 3, 2.5))
    out += "".join(rings(x + EDGE, HEIGHT - y + 24, 42, SCUM) for x, y in EDDIES)
    return inside(RIVER, out, stroke(NEAR_SHORE, SCUM, 14, .4))


def assets():
    for frame in range(FRAMES):
        yield cut(f"rever_water{frame + 1}.png", CENTRE, RIPPLE_AREA, ripples(frame), squeeze=1 / WIDENED)
    yield cut("rever_water_Dirt.png", CENTRE, MURK_AREA, murk(), squeeze=1 / WIDENED)
