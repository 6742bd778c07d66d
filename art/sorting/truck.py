"""The tipper truck that brings the waste. Coordinates are the screen's, y downwards."""
from kit import *
from plant.machinery import DARK, recycling_arrows, rivet, warning_stripes
from sorting.yard import yard
from things.outdoors import wheel
from things.people import rider

CAB, SKIP = "#ff8f3a", "#43b565"
LEVEL, TIPPED = ((404, 234), 0), ((376, 236), 33)  # where the skip's rear corner lies, and how far it is turned
BODY_AT, FRONT_AT, SIZE = (92.09, 604.58), (92.09, 605.55), (524, 330)
UNDER_THE_TIPPED_SKIP = polygon((180, 102), (376, 230), (376, 262), (180, 262))


def road_wheel(x):
    return at(x, 258, wheel(33, STEEL, 6))


def cab():
    shell = path("M24 262V204Q24 194 30 186L52 140Q58 128 72 128H144Q156 128 156 140V262Z")
    window = path("M44 190L63 148Q66 142 74 142H134Q140 142 140 148V190Z")
    return (solid(path("M108 128q0-18 13-18t13 18Z"), SUN, 2.5) + shadow(90, 288, 74, 7)
            + patterned(shell, CAB, flat(box(20, 204, 140, 13, 0), CREAM), flat(oval(92, 258, 40), DARK))
            + patterned(window, "#bfeafc", at(108, 167, rider(0, 0, 6), size=1.8), line=2.5)
            + stroke("M62 180l14-28", WHITE, 5, .7) + stroke("M124 200h14", SLATE, 4)
            + solid(box(20, 220, 15, 18, 6), "#fff3a8", 2) + solid(box(14, 250, 42, 18, 7), STEEL)
            + road_wheel(92))


def chassis():
    return (solid(box(150, 232, 254, 50, 8), SLATE) + solid(box(166, 242, 56, 28, 12), STEEL, 2.5)
            + shine("M176 249h34", 3) + warning_stripes(372, 240, 32, 36) + road_wheel(262) + road_wheel(332))


def skip_inside():
    """The far wall, drawn round the rear corner."""
    return solid(path("M-238-60V-102H-8L0-60Z"), tone(SKIP, -.4))


def skip_side():
    """The near wall, drawn round the rear corner."""
    ribs = "".join(solid(box(x, -76, 11, 72, 3), tone(SKIP, -.1), 2) for x in (-214, -180, -68, -34))
    return (solid(path("M-240 0V-116H-226L-206-80H0V0Z"), SKIP) + ribs
            + solid(box(-242, -86, 246, 13, 5), tone(SKIP, .15)) + shine("M-228-81h80", 3)
            + solid(oval(-118, -37, 30), CREAM, 2.5) + at(-118, -36, recycling_arrows(SKIP), size=.74))


def tailgate(swing):
    return at(3, -82, solid(box(-5, -4, 12, 86, 5), SUN), rivet(1, 2), turn=swing)


def ram():
    return tube("M272 158L250 206", PAPER, 7) + tube("M254 198L236 236", SLATE, 16)


def chute():
    """It is let down from the chassis to the belt, and the load comes out of its mouth."""
    ribs = stroke("M352 270l52 38M372 252l46 38", tone(STEEL, -.2), 3)
    return (solid(polygon((284, 276), (384, 216), (442, 272), (394, 322)), STEEL) + ribs
            + tube("M442 272L394 322", SUN, 8))


def near_side(corner, tip):
    """All of the skip and the chassis that the load lies behind."""
    return chassis() + at(*corner, skip_side(), tailgate(-2.6 * tip), rivet(0, 0, 7), turn=tip)


def truck(corner, tip, *props):
    return (shadow(280, 288, 130, 7) + cab() + at(*corner, skip_inside(), turn=tip) + "".join(props)
            + near_side(corner, tip))


def assets():
    yield cut("Sorting_TruckClose.png", BODY_AT, SIZE, truck(*LEVEL))
    yield cut("Sorting_TruckOpen.png", BODY_AT, SIZE, truck(*TIPPED, ram()))
    yield cut("Sorting_Truck_Front.png", FRONT_AT, SIZE, near_side(*LEVEL))
    # Some pieces start their slide below the tipped skip, where a patch of the yard hides them.
    yield cut("Sorting_TruckOpenFront.png", FRONT_AT, SIZE, inside(UNDER_THE_TIPPED_SKIP, yard()), ram(), chute(),
              near_side(*TIPPED))
