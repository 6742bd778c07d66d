"""The twenty pieces of rubbish: each as it lies in the truck or the net, and most also half sunk in the river."""
from kit import *
from things import food, litter, plastic

from .water import MURK, SCUM, rings

SIZE, LARGE_SIZE = (96, 96), (140, 124)
ON_THE_BANK = 1  # shown at 0.7 of its size
AFLOAT = (2, 3)  # these have one picture for both places, so they ride on top of the water
LARGE = (9, 13)  # the game shrinks these two more than the others to fit them into the net

# What each piece is, and how far it has rolled over.
PIECES = (
    (plastic.soda_bottle, 58), (plastic.beach_ball, 10), (litter.coffee_cup, 0), (plastic.water_bottle, 52),
    (litter.drink_can, -28), (litter.old_boot, -10), (plastic.carrier_bag, 12), (litter.milk_carton, -22),
    (litter.tyre, 8), (plastic.straw_cup, -24), (litter.tin_can, 22), (plastic.detergent_jug, 20),
    (litter.cardboard_box, -8), (litter.crisp_packet, -20), (plastic.spray_bottle, 24), (litter.glass_bottle, -48),
    (food.banana_peel, 6), (litter.juice_box, 18), (food.fish_bone, -14), (plastic.yogurt_pot, -18),
)


def half_sunk(thing, size):
    radius, level = size[0] / 2 - 3, size[1] * .16
    below = path(f"M-90 {level - 9}Q0 {level + 11} 90 {level - 9}V90H-90Z")
    return (flat(oval(0, level + 3, radius * .9, radius / 3.6), tone(MURK, -.4), .35)
            + rings(0, level + 1, radius, SCUM) + inside(below, faint(.3, thing)) + outside(below, thing)
            + stroke(f"M{-radius * .62} {level}Q0 {level + 7} {radius * .62} {level}", tone(SCUM, .5), 3, .85))


def assets():
    for number, (draw, turn) in enumerate(PIECES, 1):
        size, scale = (LARGE_SIZE, 1.3) if number in (ON_THE_BANK, *LARGE) else (SIZE, .9)
        thing = at(0, 0, draw(), turn=turn, size=scale)
        yield sprite(f"rever_waste{number}.png", size, thing)
        if number not in (ON_THE_BANK, *AFLOAT):
            yield sprite(f"rever_waste{number}_{number}.png", size, half_sunk(thing, size))
