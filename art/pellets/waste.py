"""The green waste that goes into the shredder."""
from kit import *
from things import garden

# Each thing, and its picture's size, which is tight because the heap is. Later ones lie on top, so they are airy.
WASTE = (
    (garden.stump, (92, 74)),
    (garden.wilted_flower, (90, 92)),
    (garden.pine_cone, (68, 76)),
    (garden.grass_tuft, (102, 82)),
    (garden.log, (86, 80)),
    (garden.oak_leaf, (80, 74)),
    (garden.fir_sprig, (96, 78)),
    (garden.leaf_heap, (98, 76)),
    (garden.green_leaf, (78, 72)),
    (garden.bare_branch, (98, 74)),
    (garden.maple_leaf, (90, 92)),
    (garden.stick_bundle, (98, 90)),
    (garden.fern, (68, 80)),
    (garden.twig, (98, 78)),
    (garden.leafy_branch, (96, 74)),
)


def assets():
    for number, (thing, size) in enumerate(WASTE, 1):
        yield sprite(f"pellets_wood_waste{number}.png", size, lying(thing()))
