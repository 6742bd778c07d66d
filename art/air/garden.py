"""The verge: its grass, the flowers and trees that grow on it, and the pits that are dug for them."""
import math
import random

from kit import *
from things import earth, outdoors

GRASS_CENTRE, GRASS_SIZE = (505.51, 142.35), (1024 * 1.35, 286)
GRASS_TOP = 480
STRAW, LOAM = "#c9a85c", "#9c6740"
PLANTS = ((391.7, 150.29), (552.05, 240.68), (680.78, 149.32))
PITS = ((75, 118.35), (935, 118.35))
PLANT_SIZE, PLANT_ROOT = (112, 150), 56  # a root lies this far below its picture's centre
TREE_ROOT = (4, 108)
PIT_SIZE = (176, 88)
BLOSSOM = "#ff6fa5"


def scatter(seed, count, clearance=0):
    """Places on the verge as (x, y, size), far ones first, keeping `clearance` from whatever is planted."""
    chance = random.Random(seed)
    taken = [screen(x, y - PLANT_ROOT + 20) for x, y in PLANTS] + [screen(x, y + 10) for x, y in PITS]
    places = []
    while len(places) < count:
        x, y = chance.randint(0, WIDTH), chance.randint(GRASS_TOP + 36, HEIGHT)
        if all(math.hypot(x - a, (y - b) * 1.2) >= clearance for a, b in taken) and all(
                math.hypot(x - a, y - b) >= clearance * .4 for a, b, _ in places):
            places.append((x, y, round(.6 + (y - GRASS_TOP) / 400, 2)))
    return sorted(places, key=lambda place: place[1])


def ground(colour, tuft):
    """Both lawns have their patches, tufts and stones in the same places, so that one melts into the other."""
    patches = "".join(flat(oval(x, y, 90 * size, 15 * size), tone(colour, .22 if x % 2 else -.12), .4)
                      for x, y, size in scatter(1, 30))
    stones = "".join(at(x, y, shadow(2, 1, 14), solid(path("M-12 0Q-12-11-1-12Q12-10 12 0Q0 3-12 0Z"), "#c9c6c0", 1.5),
                        size=size) for x, y, size in scatter(8, 6, 130))
    return (flat(box(-40, GRASS_TOP, WIDTH + 80, 300, 0), fade(tone(colour, .14), tone(colour, -.08), towards=(0, 1)))
            + patches + flat(box(-40, GRASS_TOP, WIDTH + 80, 20, 0), INK, .15)
            + "".join(at(x, y, tuft, size=size) for x, y, size in scatter(2, 85, 95)) + stones)


def dry_grass():
    withered = stroke("M-3 0Q-5-13-14-7M0 0Q0-19 9-14M3 0Q7-9 15-3M-1 0Q-3-12-6-15", tone(STRAW, -.3), 2)
    crack = stroke("M-44 2l16-6l14 7l18-6l15 6l22-5M-14 3l-6 9l-12 3M4-3l5-8l13-2M19 3l7 8", tone(STRAW, -.42), 1.8, .7)
    return ground(tone(STRAW, .2), withered) + "".join(at(x, y, crack, size=(size if x % 2 else -size, size))
                                                       for x, y, size in scatter(3, 14, 190))


def green_grass():
    kinds = (outdoors.flower(WHITE), outdoors.tulip(), outdoors.flower(SUN), outdoors.tulip(PLUM))
    flowers = "".join(at(x, y, kinds[number % len(kinds)], size=size * .5)
                      for number, (x, y, size) in enumerate(scatter(4, 34, 125)))
    butterflies = "".join(at(x, y, outdoors.butterfly(colour), turn=turn, size=.7)
                          for x, y, colour, turn in ((440, 545, ORANGE, -20), (960, 560, WATER, 25)))
    return ground(GRASS, outdoors.tuft(tone(LEAF, -.02))) + flowers + butterflies


def hillock(width):
    """The earth that something grows from."""
    return at(0, 9, earth.heap(width, width / 3.6, LOAM, seed=2))


def leaf(x, y, turn, length, colour=LEAF):
    """It points up from its stalk at (x, y) before it is turned."""
    return at(x, y, solid(path("M0 0C-17-10-13-30 0-40C13-30 17-10 0 0Z"), colour, 80 / length),
              stroke("M0-2V-29M0-11l-6-7M0-16l6-7", tone(colour, -.35), 1.4), turn=turn, size=length / 40)


def leaf_pair(y, length, turn=60, colour=LEAF):
    return leaf(0, y, -turn, length, colour) + leaf(0, y, turn, length, colour)


def stem(height):
    return stroke(f"M0 0V{-height}", tone(LEAF, -.55), 8) + stroke(f"M0 0V{-height}", LEAF, 4.5)


def wilted_sprout():
    limp = mix(LEAF, STRAW, .55)
    return (tube("M0 0Q-6-44 6-54Q16-60 22-48", limp, 2) + leaf(-3, -32, -128, 32, limp) + leaf(22, -49, 160, 32, limp))


def bud(y, size):
    return at(0, y, solid(path("M0-26Q17-10 0 0Q-17-10 0-26Z"), BLOSSOM, 2),
              solid(path("M-11-13Q-3-10 0-4Q3-10 11-13Q10 3 0 3Q-10 3-11-13Z"), LEAF, 1.5), size=size)


def flower_head(y, size):
    petals = "".join(at(0, 0, solid(oval(0, -22, 9, 13), BLOSSOM, 2), stroke("M0-18v-9", WHITE, 2, .5), turn=turn)
                     for turn in range(0, 360, 40))
    face = dots(HAIR, 1.8, (-5, -3), (5, -3)) + stroke("M-6 4q6 6 12 0", HAIR, 1.8)
    return at(0, y, petals, solid(oval(0, 0, 15), SUN, 2), face, size=size)


def plant_stages():
    return (wilted_sprout(),
            stem(48) + leaf_pair(-46, 34, 58, GRASS),
            leaf_pair(-24, 38) + stem(66) + leaf_pair(-64, 28, 42, GRASS),
            leaf_pair(-18, 44) + leaf_pair(-48, 34) + stem(80) + bud(-78, 1),
            leaf_pair(-14, 50) + leaf_pair(-44, 40) + stem(86) + flower_head(-90, .66),
            leaf_pair(-8, 54, 66) + leaf_pair(-32, 46, 60) + stem(86) + flower_head(-91, 1.05))


def sapling():
    leaves = ((-26, -92, -70, 36), (-26, -92, -10, 32), (28, -112, 70, 36), (28, -112, 10, 32), (0, -138, -48, 34),
              (0, -138, 44, 32), (0, -140, 0, 40), (2, -56, 62, 32), (-1, -112, -50, 28))
    return (tube("M1-66L-26-92M0-88L28-112", WOOD, 2) + tube("M0-4Q4-70 0-138", WOOD, 5)
            + "".join(leaf(*one, LEAF if number % 2 else GRASS) for number, one in enumerate(leaves)) + hillock(64))


def young_tree():
    return at(0, 0, outdoors.tree(colour=mix(LEAF, GRASS, .5)), size=(.8, .96)) + hillock(68)


def grown_tree():
    bird = (solid(path("M8-2L24-10L21 3Z"), WATER, 1.5) + solid(oval(0, 0, 13, 11), WATER, 1.5)
            + solid(path("M-16-13l-8 3l8 3Z"), SUN, 1) + solid(oval(-9, -10, 8.5), WATER, 1.5)
            + solid(path("M-2-2Q14-4 12 2Q4 9-2-2Z"), SKY, 1) + dots(INK, 1.6, (-11, -11)))
    blossom = "".join(at(x, y, outdoors.bloom(WHITE), size=.5)
                      for x, y in ((20, -276), (-42, -226), (-96, -168), (40, -150), (92, -206), (-14, -136)))
    return at(0, 0, outdoors.tree(fruit=RED), size=1.42) + blossom + at(62, -280, bird)


def pit(half_width, hole):
    """Turned earth, with a hole of this half width in it, if any."""
    turned = earth.clod(half_width + 3, half_width * .48, LOAM, seed=5)
    if not hole:
        return turned
    return turned + patterned(oval(0, 0, hole, hole * .42), tone(SOIL, -.25),
                              flat(oval(0, hole * .24, hole * .88, hole * .36), tone(SOIL, -.3 - hole / 220)), line=2.5)


def mound():
    """The filled pit under a grown tree, which the grass has begun to take back."""
    return (flat(oval(4, 6, 100, 30), glow(INK, .5), .25) + pit(62, 0)
            + "".join(at(x, y, outdoors.tuft(LEAF)) for x, y in ((-58, 14), (-24, 31), (22, 32), (60, 14)))
            + at(-44, 26, outdoors.flower(WHITE), size=.5) + at(46, 26, outdoors.flower(SUN), size=.55))


def assets():
    for number, lawn in enumerate((dry_grass, green_grass), 1):
        yield cut(f"aripollution_Grass{number}.png", GRASS_CENTRE, GRASS_SIZE, lawn(), squeeze=1 / 1.35)
    for number, plant in enumerate(plant_stages(), 1):
        rooted = at(0, PLANT_ROOT, shadow(0, 10, 44), plant, hillock(72))
        yield sprite(f"aripollution_plant{number}.png", PLANT_SIZE, rooted)
    trees = ((sapling, (150, 250)), (young_tree, (170, 250)), (grown_tree, (270, 420)))
    for number, (tree, size) in enumerate(trees, 1):
        yield sprite(f"aripollution_Tree{number}.png", size, at(*TREE_ROOT, tree()))
    for number, sizes in enumerate(((44, 0), (60, 0), (74, 0), (77, 36), (79, 50), (81, 60)), 1):
        yield sprite(f"aripollution_solipit{number}.png", PIT_SIZE, pit(*sizes))
    yield sprite("aripollution_Soil.png", (136, 72), at(0, -6, earth.heap(124, 60, LOAM)), anchor=(.5, 0))
    yield sprite("temp_dut.png", (212, 80), mound())
