"""The thirty pieces and the three bins that they belong in."""
from kit import *
from things import bins, food, garden, plastic

WIDE, TALL, ROUND = (80, 62), (56, 78), (78, 74)
SCALE = .76

# In the order of the pieces' numbers, which decide their bins. Piece 17 hangs over its belt's end and must be narrow.
PIECES = (
    (garden.log, ROUND), (plastic.rubber_duck, ROUND), (garden.maple_leaf, ROUND), (food.banana_peel, ROUND),
    (garden.twig, ROUND), (garden.leafy_branch, ROUND), (garden.stump, WIDE), (garden.green_leaf, ROUND),
    (plastic.toy_brick, WIDE), (garden.grass_tuft, ROUND), (food.melon_rind, WIDE), (garden.pine_cone, ROUND),
    (food.pizza_slice, ROUND), (plastic.water_bottle, TALL), (food.carrot, ROUND),
    (food.fish_bone, WIDE), (food.apple_core, TALL), (food.bread_slice, ROUND), (food.drumstick, ROUND),
    (plastic.detergent_jug, TALL), (plastic.toy_car, WIDE), (garden.wilted_flower, ROUND), (garden.stick_bundle, ROUND),
    (garden.oak_leaf, ROUND), (food.egg_shell, ROUND), (food.cheese, WIDE), (garden.fir_sprig, ROUND),
    (garden.bare_branch, ROUND), (plastic.carrier_bag, ROUND), (plastic.sand_bucket, ROUND))

# The body's file, the front's file, the name, the colour, and the examples on the sign.
BINS = (
    ("sorting_Organic_waste.png", "sorting_Organic_waste_Front.png", "Organic", "#e0853a",
     (food.banana_peel, food.fish_bone, food.apple_core)),
    ("sorting_Plastic_waste.png", "sorting_Plastic_wasteFront.png", "Plastic", "#38a0ea",
     (plastic.rubber_duck, plastic.toy_brick, plastic.water_bottle)),
    ("sorting_Green_waste.png", "sorting_Green_waste_Front.png", "Green", LEAF,
     (garden.log, garden.twig, garden.green_leaf)))
BIN_SIZE, BIN_ANCHOR, BIN_MIDDLE, BIN_SCALE = (264, 280), (.5, .3), -58, (1.62, 1.3)


def sign(name, colour, examples):
    left, right, middle = examples
    return (solid(box(-87, -62, 174, 82, 18), CREAM) + at(-54, -19, left(), size=.6) + at(54, -19, right(), size=.6)
            + at(0, -21, middle(), size=.72) + text(name, 0, 50, 29, WHITE, tone(colour, -.55), 5))


def assets():
    for number, (thing, size) in enumerate(PIECES, 1):
        yield sprite(f"Sorting_Wast{number}.png", size, lying(at(0, -1, thing(), size=SCALE)))
    for body, front, name, colour, examples in BINS:
        yield sprite(body, BIN_SIZE, shadow(0, 66, 128, 15), at(0, BIN_MIDDLE, bins.back(colour), size=BIN_SCALE),
                     anchor=BIN_ANCHOR)
        yield sprite(front, BIN_SIZE, at(0, BIN_MIDDLE, bins.front(colour), size=BIN_SCALE),
                     sign(name, colour, examples), anchor=BIN_ANCHOR)
