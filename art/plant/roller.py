"""The wheel that the conveyors of the sorting yard and of the compost plant run on."""
from kit import *
from plant.machinery import DARK, ring_of


def roller_wheel():
    holes = dots(SLATE, 3.4, *ring_of(5, 11))
    return solid(oval(0, 0, 21), DARK, 2) + solid(oval(0, 0, 17.5), STEEL, 1) + holes + solid(oval(0, 0, 5), SUN, 1.5)


def assets():
    yield sprite("sorting_Roller_part6.png", (46, 46), roller_wheel())
