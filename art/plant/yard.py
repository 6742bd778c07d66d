"""The yard behind the plants, where the shredder stands."""
import random

from kit import *
from plant.machinery import recycling_arrows
from things import outdoors
from things.outdoors import distant

FENCE_FOOT, PAVING = 392, 424
SAND = "#efdfbd"


def plant_building():
    """The hall from outside, standing on (0, 0)."""
    brick, roof = "#ffc487", "#3fa99c"
    tooth = distant(path("M0 0l92 -48v48Z"), roof) + distant(box(92, -48, 14, 48, 0), tone(roof, -.4))
    teeth = "".join(at(x, -148, tooth) for x in (-212, -106, 0, 106))
    windows = "".join(outdoors.window(x, -100, 44, 46, distant) for x in (-164, -94, 94, 164))
    return (distant(box(-212, -150, 424, 150, 0), brick) + teeth + distant(box(-222, -154, 444, 13, 4), roof) + windows
            + distant(oval(0, -98, 39), LEAF) + flat(oval(0, -98, 34), WHITE)
            + at(0, -97, recycling_arrows(tone(LEAF, .25)), size=.9))


def distance():
    trees = (at(x, FENCE_FOOT - 8, tree(distant), size=size)
             for x, tree, size in ((46, outdoors.tree, 1.1), (168, outdoors.poplar, .85), (668, outdoors.poplar, .8),
                                   (760, outdoors.tree, .78), (1318, outdoors.tree, 1)))
    clouds = (at(x, y, outdoors.cloud(kind), size=size)
              for x, y, kind, size in ((170, 130, 2, .7), (730, 86, 0, .85), (1230, 110, 1, .7)))
    return (outdoors.sky(FENCE_FOOT) + at(985, 78, outdoors.sun(), size=.68) + "".join(clouds)
            + outdoors.hills(250, "#c4ead0", seed=3) + outdoors.hills(300, seed=8)
            + at(1040, FENCE_FOOT - 10, plant_building()) + "".join(trees))


def verge():
    bushes = (at(x, FENCE_FOOT + 10, outdoors.bush(distant, blossom=blossom), size=.8)
              for x, blossom in ((110, PINK), (690, WHITE), (1290, SUN)))
    return (flat(box(-40, FENCE_FOOT - 12, 1446, 60, 0), "#a9dd7c")
            + at(-40, FENCE_FOOT, outdoors.fence(1446, distant)) + "".join(bushes))


def ground():
    chance = random.Random(5)
    grit = (flat(oval(chance.randint(0, WIDTH), chance.randint(PAVING + 24, HEIGHT), size, size / 3),
                 tone(SAND, chance.choice((-.12, .45))))
            for size in chance.choices(range(4, 12), k=90))
    kerb = (flat(box(x, PAVING - 8, 62, 14, 5), "#f7f3ea") for x in range(-40, 1406, 65))
    return (flat(box(-40, PAVING, 1446, HEIGHT - PAVING, 0), fade(tone(SAND, .25), tone(SAND, -.06), towards=(0, 1)))
            + flat(box(-40, PAVING, 1446, 10, 0), INK, .08) + "".join(kerb) + "".join(grit))


def tarpaulin():
    """The waste is heaped on it."""
    cloth = "#dbe9f2"
    sheet_edge = "M790 454Q970 462 1140 452Q1160 526 1204 586Q1090 578 1000 590Q900 580 812 584Q812 516 790 454Z"
    sheet = path(sheet_edge)
    eyelets = (flat(oval(x, y, 8, 5), WHITE) + flat(oval(x, y, 4.5, 2.5), tone(cloth, -.4))
               for x, y in ((810, 466), (1128, 464), (1180, 574)))
    folds = stroke("M830 470l50 26M1108 470l-52 28M1156 564l-60 -22M1000 586q2 -16 -6 -30", tone(cloth, -.1), 3)
    return (at(4, 6, flat(sheet, INK, .12)) + flat(sheet, cloth) + folds + stroke(sheet_edge, tone(cloth, -.22), 3)
            + "".join(eyelets))


def flower_bed():
    """It fills the bottom right corner, and mirrored the left."""
    flowers = (at(x, y, plant(colour), size=.85)
               for x, y, plant, colour in ((1236, 752, outdoors.flower, WHITE), (1282, 730, outdoors.tulip, RED),
                                           (1330, 746, outdoors.flower, PINK)))
    tufts = (at(x, y, outdoors.tuft()) for x, y in ((1170, 760), (1250, 716), (1346, 696), (1296, 762)))
    return flat(path("M1100 770Q1200 690 1410 676V770Z"), "#a9dd7c") + "".join(tufts) + "".join(flowers)


def assets():
    yield backdrop("Compose_bg.png", distance(), verge(), ground(), tarpaulin(), flower_bed(),
                   at(WIDTH, 0, flower_bed(), size=(-1, 1)))
