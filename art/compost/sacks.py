"""The compost on the bagging line, and the sacks that it goes into."""
from kit import *
from plant.bagging import FEED_AXIS, FEED_MOUTH, part, spout_stream
from plant.sack import SACK, SEALED_SACK, sack_back, sack_front, sealed_sack
from things.earth import heap, trickle
from things.garden import leaflet

SACKCLOTH = "#62c04e"


def seedling():
    """What compost is for: a young plant in a mound of it, about 56 across."""
    leaf = solid(path("M0 0C2 -14 14 -19 24 -17C24 -6 14 3 0 0Z"), LEAF, 2) + stroke("M3 -2l13 -9", GRASS, 1.5)
    return (tube("M0 14V-6", LEAF, 1) + at(0, -6, leaf) + at(0, -1, leaf, size=(-.85, .85))
            + solid(path("M-21 22Q-14 9 0 9T21 22Q0 30 -21 22Z"), SOIL, 2))


def sprout():
    """About 40 high, growing from (0, 0)."""
    return tube("M0 0q-2 -8 0 -16", GRASS, 1) + leaflet(0, -14, 48, GRASS) + leaflet(0, -12, -56, GRASS, .85)


def sack_load():
    """It grows from (0, 0), just inside the sack's mouth."""
    return at(0, -2, heap(80, 20)) + at(0, -10, heap(96, 38, seed=3)) + at(24, -34, sprout(), turn=24, size=.75)


def label():
    return solid(oval(0, 0, 32, 34), CREAM, 2) + at(0, 0, seedling(), size=.95)


def from_the_feed_pipe(t):
    return FEED_MOUTH + 4 + 62 * t, FEED_AXIS + 6 + 72 * t * t


def hopper_load():
    """It grows from (0, 0), deep in the funnel, and ends above the rim."""
    return inside(path("M-124 -100H124V-42L60 0H-60L-124 -42Z"), at(0, -40, heap(244, 50, seed=2)))


def assets():
    yield sprite("organic_packetBack.png", SACK, sack_back(SACKCLOTH))
    yield sprite("organic_packetFront.png", SACK, sack_front(SACKCLOTH, label()))
    yield sprite("organic_packeClose.png", SEALED_SACK, sealed_sack(SACKCLOTH, label()))
    yield sprite("organic_packefill.png", (104, 84), sack_load(), anchor=(.5, 0))
    yield sprite("organic_hopper_fulldust.png", (250, 100), hopper_load(), anchor=(.5, 0))
    yield from map(spout_stream, (2, 3, 4))
    for frame in range(4):
        yield part(f"organic_Pot_pipe_dust{frame + 1}.png", (210.44, 571.1), (130, 130),
                   trickle(from_the_feed_pipe, 28, frame / 4))
