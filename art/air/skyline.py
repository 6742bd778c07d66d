"""The road, and the factory and the town behind it: first under smog, then under a blue sky."""
import random

from kit import *
from things import outdoors

from .smoke_filter import CHIMNEY_MOUTH, FLOOR, SOOT, working_filter

GROUND = 250  # where the factory and its filter stand
CHIMNEY_X = 549
FILTER_SCALE = .66  # of the filter in the scene against the one on the puzzle board
FACTORY, TWIN_FACTORY, FACTORY_SIZE = (257.3, 604.58), (-80, 604.58), (338, 184)
ROAD_TOP, ROAD_BOTTOM, VERGE = 278, 478, 494
BRICK, TARMAC = "#dd7a58", "#8a94a4"
SUN_PLACE = (1240, 66)
CLOUDS = ((215, 76, .5, 2), (452, 58, .5, 1), (770, 56, .42, 2), (1110, 118, .45, 0), (1340, 70, .5, 1))


def smoggy(*parts):
    """Drained of colour and stained brown."""
    stain = define("filter", 'color-interpolation-filters="sRGB"',
                   '<feColorMatrix values=".46 .3 .06 0 .03  .2 .5 .06 0 .04  .2 .24 .28 0 .02  0 0 0 1 0"/>')
    return f'<g filter="{stain}">{"".join(parts)}</g>'


def horizon(clean, ground):
    """Sky, hills and town, down to the line `ground`."""
    clouds = "".join(at(x, y, outdoors.cloud(kind), size=size) for x, y, size, kind in CLOUDS)
    land = (outdoors.hills(ground - 110, "#c4e9cf", seed=5, height=45, bottom=ground)
            + outdoors.hills(ground - 70, seed=2, height=36, bottom=ground)
            + at(0, ground, outdoors.far_town(-20, WIDTH + 40, seed=1, size=.42)))
    if clean:
        return outdoors.sky(ground) + at(*SUN_PLACE, outdoors.sun(), size=.62) + clouds + land
    return smoggy(outdoors.sky(ground), flat(oval(*SUN_PLACE, 60), glow(WHITE, .4), .8),
                  smoggy(smoggy(clouds)), land)


def bricks(left, top, width, height):
    return "".join(flat(box(x + row % 2 * 13, y, 13, 5, 1.5), tone(BRICK, -.2 if (row + x) % 3 else .3), .7)
                   for row, y in enumerate(range(top, top + height, 13)) for x in range(left, left + width, 31))


def chimney():
    """It stands on (0, 0) and its mouth is 166 up."""
    bands = "".join(flat(path(f"M-40 {y}q40 8 80 0v20q-40 8-80 0Z"), PAPER) for y in (-138, -96))
    return (patterned(path("M-30 0L-21-158H21L30 0Z"), RED, bands, flat(path("M16 0L10-158H30V0Z"), INK, .16),
                      flat(oval(0, -160, 50, 34), glow(SOOT), .7), line=2.5)
            + shine("M-15-132L-19-56", 3) + solid(box(-26, -166, 52, 13, 4), SLATE, 2.5)
            + patterned(box(-37, -44, 74, 44, 3), BRICK, bricks(-34, -38, 70, 38), line=2.5)
            + solid(box(-41, -49, 82, 9, 3), STEEL, 2) + solid(path("M-13 0V-18a13 13 0 0 1 26 0V0Z"), SLATE, 2))


def workshop_window(x, y):
    return (solid(box(x, y, 36, 28, 3), "#ffe9a0", 2)
            + stroke(f"M{x + 12} {y}v28M{x + 24} {y}v28M{x} {y + 14}h36", tone(BRICK, -.4), 1.5))


def factory():
    """Drawn from the foot of its chimney. Its left wall is open, to join its mirror image."""
    roof = "".join(solid(path(f"M{x}-92L{x + 82}-128V-92Z"), "#7f9cc4", 2.5)
                   + solid(path(f"M{x + 40}-97L{x + 75}-113V-97Z"), "#d8f2fc", 1.5) for x in (-289, -207, -125))
    shutter = "".join(stroke(f"M-170 {y}h52", tone(STEEL, -.3), 1.5) for y in range(-46, 0, 8))
    cog = ("".join(at(0, 0, flat(box(-2.5, -10, 5, 20, 1), SLATE), turn=turn) for turn in range(0, 180, 45))
           + flat(oval(0, 0, 7.5), SLATE) + flat(oval(0, 0, 3), CREAM))
    barrels = "".join(solid(box(x, -25, 19, 25, 3), colour, 2) + stroke(f"M{x} -17h19m-19 9h19", tone(colour, -.4), 1.5)
                      for x, colour in ((-104, WATER), (-83, SUN)))
    return (roof + patterned(box(-300, -90, 257, 90, 0), BRICK, bricks(-296, -80, 250, 76),
                             flat(box(-300, -12, 260, 12, 0), INK, .15), line=2.5)
            + solid(box(-300, -96, 262, 10, 3), CREAM, 2)
            + "".join(workshop_window(x, -70) for x in (-276, -226, -98))
            + solid(box(-174, -56, 60, 56, 3), STEEL, 2.5) + shutter + solid(oval(-144, -72, 13), CREAM, 2)
            + at(-144, -72, cog) + barrels + tube("M-44-66H-28", STEEL, 9) + chimney())


def factory_at_filter_scale():
    return at(CHIMNEY_MOUTH[0], FLOOR, factory(), size=1 / FILTER_SCALE)


def forecourt():
    return flat(box(-40, GROUND - 12, WIDTH + 80, 24, 0), fade("#d9d2c3", "#e9e2d3", towards=(0, 1)))


def clean_skyline():
    """Covers the smoggy one, factories and all."""
    wall = screen((FACTORY[0] + TWIN_FACTORY[0]) / 2, 0)[0]
    works = inside(box(wall - 2, 0, 400, 300, 0), at(CHIMNEY_X, GROUND, factory()))
    fitted = at(CHIMNEY_X, GROUND, at(-CHIMNEY_MOUTH[0], -FLOOR, working_filter()), size=FILTER_SCALE)
    birds = "".join(at(x, y, outdoors.far_bird(), size=.7) for x, y in ((330, 40), (366, 58), (1116, 44)))
    return horizon(True, GROUND - 10) + birds + forecourt() + works + at(2 * wall, 0, works, size=(-1, 1)) + fitted


def kerb(top, height):
    return (flat(box(-40, top, WIDTH + 80, height, 0), "#a9a9ad")
            + "".join(flat(box(x, top, 58, height - 4, 3), fade(PAPER, "#d5d8de", towards=(0, 1)))
                      for x in range(-30, WIDTH + 40, 60)))


def road():
    chance = random.Random(7)
    grit = "".join(flat(oval(chance.randint(0, WIDTH), chance.randint(ROAD_TOP, ROAD_BOTTOM), chance.randint(1, 4), 1),
                        chance.choice((WHITE, INK)), .13) for _ in range(420))
    joints = "".join(stroke(f"M{x} {GROUND + 8}l{(x - 683) / 70:.1f} 10", "#c4bba9", 1.5) for x in range(0, WIDTH, 46))
    drains = "".join(solid(box(x, ROAD_TOP + 3, 46, 9, 2), SLATE, 1.5)
                     + stroke(f"M{x + 6} {ROAD_TOP + 7.5}h36", INK, 4, dashes="1 7") for x in (300, 1010))
    return (flat(box(-40, GROUND + 6, WIDTH + 80, 24, 0), "#e9e2d3") + joints
            + flat(box(-40, ROAD_TOP, WIDTH + 80, ROAD_BOTTOM - ROAD_TOP + 2, 0),
                   fade(tone(TARMAC, .12), tone(TARMAC, -.1), towards=(0, 1)))
            + grit + "".join(flat(box(x, 374, 74, 8, 4), WHITE, .9) for x in range(-10, WIDTH, 130))
            + stroke(f"M-40 {ROAD_TOP + 18}H1406M-40 {ROAD_BOTTOM - 7}H1406", SUN, 3, .8) + drains
            + kerb(ROAD_TOP - 11, 12) + kerb(ROAD_BOTTOM, VERGE - ROAD_BOTTOM))


def assets():
    # The background is open below the kerb, for the grass lies behind it.
    yield backdrop("aripollution_BG.png", horizon(False, GROUND - 10), forecourt(), road())
    yield cut("aripollution_Factory.png", FACTORY, FACTORY_SIZE, at(CHIMNEY_X, GROUND, factory()))
    yield cut("aripollution_Filter.png", (640.73, 640), (1628, 256), clean_skyline())
