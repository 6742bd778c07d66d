"""The land under the level map: fields, river, roads and the houses that are only scenery."""
import random

from kit import *
from things import outdoors
from things.outdoors import ROOFS, WALLS, distant

from .map_space import map_sprite, spot

LEFT, SPAN = -520, 2400
ASPHALT, KERB, SAND = "#7c8798", "#efe8d8", "#f3e3b5"

# Where the car's centre turns. It grows on the first stretch and shrinks on the last, so there the road tapers.
DRIVE = ((-390, 508.68), (-118.08, 386.92), (200, 530), (515.84, 340.96), (347.23, 234.68), (762.21, 41.99),
         (1205.96, 272.62), (1112.09, 342.5), (1221.52, 437.83), (998.76, 574.58), (1211.47, 701.37))
WHEELS_BELOW_CENTRE, ROAD_WIDTH = 11, 50
TURNS = [(x, y + WHEELS_BELOW_CENTRE) for x, y in (spot(*point) for point in DRIVE)]
SIDE_STREET = "M-157 392L48 511L190 592Q260 622 340 592L463 544"
DRIVEWAYS = "M60 250L96 304M760 350L700 432M1200 210L1332 204M1600 270L1570 310M1330 520L1400 610M800 600L770 650"

RIVER = ("M452 66Q400 100 420 140Q440 180 392 230Q372 280 384 322Q330 332 250 326Q130 322 116 376Q116 436 220 448"
         "Q276 456 262 510Q232 580 246 650Q256 710 190 790H310Q340 710 312 640Q296 580 318 520Q334 466 430 458"
         "Q540 452 540 404Q530 360 446 336Q420 290 438 240Q478 180 452 136Q432 100 464 66Z")

CLOUDS = ((-240, 24), (130, 22), (520, 20), (780, 24), (1500, 22), (1790, 18))
HOMES = ((-400, 190, outdoors.cottage), (-270, 176, outdoors.house), (-290, 270, outdoors.shop),
         (-190, 240, outdoors.house), (-420, 440, outdoors.house), (-310, 480, outdoors.shop),
         (-410, 570, outdoors.cottage), (560, 130, outdoors.house), (450, 690, outdoors.house),
         (570, 716, outdoors.cottage), (690, 760, outdoors.house), (1810, 420, outdoors.house),
         (1800, 580, outdoors.cottage))
GROVES = ((-470, 150), (-340, 130), (-180, 140), (-470, 380), (-230, 520), (-480, 520), (-300, 590), (-470, 700),
          (-120, 740), (140, 750), (370, 740), (380, 700), (350, 110), (510, 110), (620, 110), (1060, 130),
          (1090, 290), (1130, 570), (1500, 100), (1790, 130), (1840, 170), (1740, 100), (1850, 500), (1720, 580),
          (1270, 786), (1850, 740), (770, 780), (70, 730), (460, 84), (1626, 90))


def horizon():
    ridges = "".join(at(x, 0, outdoors.hills(26, "#b5e3c8", seed, 26, 120)) for seed, x in enumerate((LEFT, 700)))
    clouds = "".join(at(x, y, outdoors.cloud(number % 3), size=.3)
                     for number, (x, y) in enumerate(CLOUDS))
    turbines = "".join(at(x, 72, outdoors.wind_turbine(x), size=.38) for x in (-310, 270, 320, 1680, 1730))
    return flat(box(LEFT, 0, SPAN, 90, 0), fade("#7fd0f7", "#e4f9ff", towards=(0, 1))) + clouds + ridges + turbines


def meadow():
    chance = random.Random(2)

    def anywhere():
        return chance.randint(LEFT, LEFT + SPAN), chance.randint(100, HEIGHT)

    land = path(f"M{LEFT} 76Q-200 56 100 72T700 70T1300 72T1900 66V{HEIGHT}H{LEFT}Z")
    patches = "".join(flat(oval(*anywhere(), radius, radius / 3), chance.choice(("#c9ef8e", "#7cc850")), .3)
                      for radius in chance.choices(range(60, 150), k=60))
    tufts = "".join(at(*anywhere(), outdoors.tuft("#78c04c"), size=.55) for _ in range(260))
    daisies = "".join(at(*anywhere(), outdoors.bloom(chance.choice((WHITE, WHITE, SUN, PINK)), distant), size=.27)
                      for _ in range(170))
    return flat(land, fade("#bce88a", "#92d45a", towards=(0, 1))) + inside(land, patches) + tufts + daisies


def river():
    ripples = "".join(stroke(f"M{x} {y}q6 4 12 0q6 4 12 0", WHITE, 2, .6)
                      for x, y in ((424, 180), (398, 250), (276, 500), (264, 560), (270, 680), (244, 740)))
    return (stroke(RIVER, SAND, 16) + flat(path(RIVER), fade("#7fd6f5", "#45b6ea", "#58c2ee", towards=(0, 1)))
            + inside(path(RIVER), at(0, 3, stroke(RIVER, "#b9ecfb", 9, .7))) + ripples)


def tapering(wide, narrow, width):
    (x, y), (far_x, far_y) = wide, narrow
    return polygon((x, y - width * .53), (far_x, far_y - width * .1), (far_x, far_y + width * .1), (x, y + width * .53))


def roads():
    def through(points):
        return "M" + "L".join(f"{x} {y}" for x, y in points)

    def layer(colour, extra):
        width = ROAD_WIDTH + extra
        return (stroke(through(TURNS[1:-1]), colour, width) + stroke(SIDE_STREET, colour, width - 8)
                + stroke("M-40 460L140 564", colour, width + 26)
                + flat(tapering(TURNS[1], TURNS[0], width), colour)
                + flat(tapering(TURNS[-2], TURNS[-1], width), colour))

    pavement = flat(oval(48, 523, 176, 108), "#b8b49f") + flat(oval(48, 520, 176, 108), KERB)
    return (stroke(DRIVEWAYS, SAND, 26) + pavement + at(0, 3, layer("#b8b49f", 12)) + layer(KERB, 12)
            + layer(ASPHALT, 0) + stroke(through(TURNS), WHITE, 3, .9, dashes="16 18"))


def parapet():
    """One side of a bridge, around (0, 0)."""
    return (solid(path("M-48 8V-8Q0-20 48-8V8H30Q0-8-30 8Z"), "#e2b48c", 2)
            + "".join(solid(box(x - 5, -16, 10, 25, 3), "#f0d2b0", 2) for x in (-48, 48)))


def bridges():
    return "".join(at(x, y, f'<g transform="skewY({slope})">{parapet()}</g>')
                   for x, y, slope in ((412, 284, 24), (408, 344, 24), (280, 580, -2), (280, 636, -2)))


def field(soil, crop):
    rows = "".join(flat(oval(x + row * 22, row * 17 - x * .3, 7, 5.5), crop) for row in range(4)
                   for x in range(-70, 71, 20))
    shape = "M-96 14L68-36L164 40L0 92Z"
    return stroke(shape, soil, 12) + flat(path(shape), soil) + rows


def sheep():
    return (stroke("M-7 0V-8M7 0V-8", SLATE, 3)
            + flat(outdoors.puffs((-8, -14, 8), (0, -18, 8), (8, -14, 8), (0, -11, 7)), WHITE)
            + flat(oval(16, -18, 6, 5), SLATE) + flat(oval(12, -22, 4, 2), SLATE) + flat(oval(18, -19, 1.2), WHITE))


def countryside():
    flock = ((-350, 690, 1), (-290, 716, -1), (-230, 684, 1), (-370, 740, 1), (-210, 744, -1))
    return (at(1390, 690, field("#d9b382", "#6fbf4f")) + at(1640, 650, field("#ecd47c", "#d9ad3c"))
            + at(-410, 660, at(0, 0, outdoors.fence(460, distant), size=.5))
            + "".join(at(x, y, sheep(), size=(1.2 * side, 1.2)) for x, y, side in flock))


def neighbourhood():
    """Paler than the eight places, so that none of it looks like a level."""
    chance = random.Random(7)
    standing = [(y, x, shadow(0, 0, 100) + building(WALLS[number % 6], ROOFS[number % 5], distant), .52)
                for number, (x, y, building) in enumerate(HOMES)]
    for x, y in GROVES:
        for dx, dy in ((-16, -8), (16, 4)):
            plant = chance.choice((outdoors.tree, outdoors.pine, outdoors.poplar))
            colour = chance.choice(("#2f9e4a", "#3f9f3a", "#1f8f5a"))
            standing.append((y + dy, x + dx, shadow(0, 0, 56) + plant(distant, colour), .2 + y / 3600))
    return "".join(at(x, y, drawing, size=size) for y, x, drawing, size in sorted(standing))


def assets():
    x, y = spot(512, 384)
    land = horizon() + meadow() + river() + roads() + bridges() + countryside() + neighbourhood()
    yield map_sprite("level_BG", (2360, HEIGHT), at(-x, -y, land))
