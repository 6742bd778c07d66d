"""The plastic that goes into the shredder, and the flakes that come out."""
from kit import *
from things import plastic

# Each thing, how it is turned, and its picture's size, which is tight because the heap is.
WASTE = (
    (plastic.detergent_jug, 0, (64, 94)),
    (plastic.carrier_bag, 0, (86, 100)),
    (plastic.spray_bottle, 14, (66, 102)),
    (plastic.soda_bottle, -16, (84, 92)),
    (plastic.toy_brick, 0, (88, 74)),
    (plastic.yogurt_pot, 0, (82, 88)),
    (plastic.sand_bucket, 0, (74, 94)),
    (plastic.toy_car, 0, (94, 66)),
    (plastic.straw_cup, 0, (64, 106)),
    (plastic.rubber_duck, 0, (96, 82)),
    (plastic.shampoo_bottle, -50, (98, 68)),
    (plastic.water_bottle, -16, (62, 100)),
)
FLAKE_SHAPES = (
    "M-15 -8L9 -14L16 3L-3 14L-12 8Z",
    "M-16 6Q-8 -16 15 -10L12 1Q-1 -3 -6 13Z",
    "M-15 11L-3 -15L4 -6L9 -9L16 10L2 7Z",
    "M-16 -5L-7 -11L0 -5L8 -12L16 -4L13 9L5 5L-3 12L-13 7Z",
    "M-13 -11L13 -8L9 0L14 11L-11 12L-8 1Z",
    "M-15 4A15 15 0 0 1 15 2L7 11L2 5L-6 12Z",
    "M-17 -3L13 -12L17 0L-12 11Z",
)
FLAKE_COLOURS = (RED, SUN, WATER, GRASS, PINK, PAPER, ORANGE, PLUM)
FLAKES = 16


def flake(number):
    """A cut piece of plastic, 34 across, around (0, 0)."""
    shape = path(FLAKE_SHAPES[number % len(FLAKE_SHAPES)])
    return (solid(shape, FLAKE_COLOURS[number % len(FLAKE_COLOURS)], 2)
            + inside(shape, stroke("M-8 -1L2 -6", WHITE, 3, .65)))


def assets():
    for number, (thing, turn, size) in enumerate(WASTE, 1):
        yield sprite(f"Plastic_Waste_Plastic{number}.png", size, at(0, 0, thing(), turn=turn, size=1.05))
    for number in range(FLAKES):
        yield sprite(f"Plastic_Waste_Cut{number + 1}.png", (38, 34), flake(number))
