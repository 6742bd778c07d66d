"""The recycling yard behind the conveyor. Coordinates are the screen's, y downwards."""
from kit import *
from plant.machinery import recycling_arrows
from things import outdoors
from things.outdoors import distant

CONCRETE, PLANKS = "#ecdfc6", "#f0c48a"
FENCE_FOOT = 244
BUSHES = ((590, WHITE), (740, PINK), (880, SUN))
BAYS = (346.6, 663.5, 990.6)  # where the bins stand


def fence():
    planks = (distant(path(f"M{x} {FENCE_FOOT}v-66q14-14 28 0v66Z"), tone(PLANKS, -.05 * (x % 4 // 2)))
              for x in range(-40, WIDTH + 40, 30))
    return flat(box(-40, FENCE_FOOT - 58, WIDTH + 80, 58, 0), tone(PLANKS, -.1)) + "".join(planks)


def works():
    """The hall where the sorted waste goes; it stands on (0, 0)."""
    wall, roof = "#ffe3ae", "#2fa596"
    ribs = "".join(f"M{x} -150V0" for x in range(-170, 180, 20))
    slats = "".join(f"M-58 {y}H58" for y in range(-80, 0, 13))
    panels = (distant(path(f"M{x} -160l10-34h50l-10 34Z"), "#2f63c4") for x in (-160, -102, 48, 106))
    return (distant(box(-184, -150, 368, 150, 0), wall) + stroke(ribs, tone(wall, -.06), 2)
            + distant(path("M-202-144L-172-208H172L202-144Z"), roof) + "".join(panels)
            + distant(box(-66, -100, 132, 100, 4), roof) + distant(box(-58, -92, 116, 92, 2), STEEL)
            + stroke(slats, WHITE, 2, .6) + "".join(outdoors.window(x, -92, 60, 38, distant) for x in (-124, 124))
            + flat(oval(0, -160, 48), mix(roof, WHITE, .2)) + flat(oval(0, -160, 42), WHITE)
            + at(0, -159, recycling_arrows("#62c463"), size=1.1))


def ground():
    joints = "".join(f"M{683 + i * 130} {FENCE_FOOT}L{683 + i * 290} {HEIGHT}" for i in range(-6, 7))
    joints += "".join(f"M-40 {y}H{WIDTH + 40}" for y in (272, 500, 620, 752))
    bays = "".join(f"M{x - 126} 668L{x - 146} 750H{x + 146}L{x + 126} 668Z" for x in BAYS)
    return (flat(box(-40, FENCE_FOOT, WIDTH + 80, HEIGHT, 0), fade(tone(CONCRETE, .2), CONCRETE, towards=(0, 1)))
            + stroke(joints, tone(CONCRETE, -.08), 2) + stroke(bays, WHITE, 5, .8))


def planter(blossom):
    slats = "".join(distant(box(-66, y, 132, 17, 4), tone(WOOD, -.1)) for y in (-52, -35, -18))
    return shadow(0, 0, 82) + at(0, -44, outdoors.bush(distant, "#2f9e3f", blossom)) + slats


def yard():
    clouds = ((490, 44, .55, 2), (1290, 40, .6, 1))
    return (outdoors.sky(FENCE_FOOT) + at(640, 62, outdoors.sun(), size=.6)
            + "".join(at(x, y, outdoors.cloud(kind), size=size) for x, y, size, kind in clouds)
            + at(850, 176, outdoors.wind_turbine(20), size=.9) + at(770, 176, outdoors.wind_turbine(70), size=.7)
            + outdoors.hills(120, seed=5, height=44, bottom=FENCE_FOOT)
            + at(0, 200, outdoors.far_town(20, 900, seed=1, size=.44)) + at(1350, 240, outdoors.tree(distant), size=.8)
            + fence() + ground() + shadow(1110, 256, 204, 9) + at(1110, 256, works())
            + "".join(at(x, 254, outdoors.bush(distant, blossom=blossom), size=.7) for x, blossom in BUSHES)
            + at(76, 740, planter(PINK)) + at(1280, 740, planter(SUN)))


def assets():
    yield backdrop("sorting_Bg.png", yard())
