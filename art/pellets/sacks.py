"""The pellets on the bagging line, and the sacks that they go into."""
import random

from kit import *
from pellets.materials import pellet, pellet_heap
from plant.bagging import FEED_AXIS, FEED_MOUTH, part
from plant.machinery import flame, flange, pipe
from plant.mains import AXIS, BORE, hanger
from plant.sack import SACK, SEALED_SACK, sack_back, sack_front, sealed_sack

SACKCLOTH = "#3fa4ee"
WAVES, PER_WAVE = 3, 4  # the falling pellets are one pattern, repeated between the pipe and the hopper


def label():
    """What pellets are for: a warm fire."""
    return solid(oval(0, 0, 32, 34), CREAM, 2) + at(0, 6, flame(), size=.66) + at(0, 23, pellet_heap(50, 25, .62))


def falling_pellets(frame):
    """In the first three frames they reach the hopper; the next three are a loop."""
    reach, phase = min(1, (frame + 1) / 4), frame % 3 / 3
    chance = random.Random(4)
    falling = ""
    for kind in range(PER_WAVE):
        spread, turn = (-1) ** kind * chance.uniform(6, 16), chance.randrange(180)
        for wave in range(WAVES):
            t = (wave + (kind / PER_WAVE + phase) % 1) / WAVES
            if t <= reach:
                x, y = FEED_MOUTH + 2 + (64 + spread) * t, FEED_AXIS + 6 - spread * (1 - t) + 66 * t * t
                falling += at(round(x, 1), round(y, 1), pellet(kind), turn=round(turn + 120 * t), size=.85)
    return falling


def main_pipe_ends():
    """They lead the main pipe up through the roof on the left, and off the screen on the right."""
    return (pipe([(-64, -10), (-64, AXIS), (-10, AXIS)], BORE) + flange(-12, AXIS, BORE)
            + pipe([(1040, AXIS), (1380, AXIS)], BORE) + flange(1044, AXIS, BORE) + hanger(1230))


def assets():
    yield sprite("pallets_Back.png", SACK, sack_back(SACKCLOTH))
    yield sprite("pallets_Front.png", SACK, sack_front(SACKCLOTH, label()))
    yield sprite("pallets_Close.png", SEALED_SACK, sealed_sack(SACKCLOTH, label()))
    yield sprite("palletsfill_packet.png", (112, 80), at(0, -12, pellet_heap(96, 60, .8)), anchor=(.5, 0))
    yield sprite("pallets_hopper_full.png", (270, 70), at(9, -8, pellet_heap(240, 46, .85)), anchor=(.5, 0))
    for frame in range(6):
        yield part(f"pallets_anim_out{frame + 1}.png", (210.44, 571.1), (120, 130), falling_pellets(frame))
    yield part("pellet3_pipe.png", (1029.82, 703.8), (2244, 130), main_pipe_ends(), widened=1.2)
