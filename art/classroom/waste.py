"""The eighteen pieces of litter."""
from kit import *
from things import food, litter, plastic

from .furniture import pencil

SIZE, SCALE = (78, 76), .76
# Where two boxes overlap the lower number is picked, so these must keep clear of their neighbour's middle.
SMALLER = {6: (70, 62), 7: (78, 56)}


def snapped_pencil():
    point_half = path("M-20-60H20V2L6 2L2-6L-2 2L-6-4H-20Z")
    return (at(-9, -6, outside(point_half, pencil(WATER)), solid(box(-6, 28, 12, 10, 3), PINK, 2),
               solid(path("M-6 6V-4L-2 2L2-6L6 2V6Z"), CREAM, 1.5), turn=52, size=(1.6, 1.15))
            + at(2, -8, inside(point_half, pencil(WATER)), turn=116, size=(1.6, 1.15)))


def torn_page():
    sheet = path("M-28-34H28V14L19 10L14 22L4 16L-3 30L-12 24L-18 35L-28 30Z")
    lines = "".join(stroke(f"M-28 {y}H28", WATER, 1.5, .7) for y in range(-22, 30, 10))
    scrawl = stroke("M-12-2C0-34 10-10-2-4S6-30 14-16S8 4 20-6", PLUM, 3)
    return at(0, 0, patterned(sheet, PAPER, lines, stroke("M-18-34V36", RED, 1.5), scrawl), turn=-18)


# In the game's order: upright things where they stand on furniture, flat ones where two lie close together.
# Each has the height of its shadow under its middle.
WASTE = (
    (at(0, -7, food.apple_core(), size=.9), 21), (at(0, -8, food.melon_rind()), 13), (litter.milk_carton(), 29),
    (litter.drink_can(), 22), (food.banana_peel(), 24), (at(0, -1, litter.crisp_packet(), turn=-40, size=.84), 22),
    (at(0, 4, plastic.water_bottle(), turn=78), 17), (at(0, 6, litter.sweet_wrapper(), turn=14), 19),
    (litter.paper_ball(), 23), (at(0, 4, litter.paper_plane(), turn=10), 22), (litter.juice_box(), 29),
    (torn_page(), 22), (snapped_pencil(), 14), (food.pizza_slice(), 24), (litter.paper_bag(), 27),
    (plastic.straw_cup(), 31), (plastic.yogurt_pot(), 28), (food.bread_slice(), 25),
)


def assets():
    for number, (thing, ground) in enumerate(WASTE, 1):
        yield sprite(f"classroom_waste{number}.png", SMALLER.get(number, SIZE),
                     shadow(1, ground, 25, 5), at(0, 0, thing, size=SCALE))
