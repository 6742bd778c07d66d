"""The litter, the dustbin that it goes into, and the parked car."""
from kit import *
from plant.machinery import recycling_arrows
from things import bins, food, garden, litter, plastic

BIN, CAR, GLASS = "#35b06a", "#f0564f", "#bfeafc"
BIN_SIZE = (170, 210)

# The thing, its turn, and how far it lies from its picture's centre. All twenty end on one point, where these offsets
# spread them into a heap.
WASTE = (
    (food.banana_peel, 0, (16, -8)), (litter.drink_can, 0, (30, 20)), (litter.newspaper, 0, (22, -12)),
    (plastic.water_bottle, 68, (26, 10)), (food.apple_core, -24, (-30, 14)), (litter.old_boot, 8, (-26, 18)),
    (litter.crisp_packet, 30, (-8, -4)), (food.fish_bone, -10, (6, 26)), (plastic.carrier_bag, 4, (28, 0)),
    (litter.paper_ball, 0, (-34, 6)), (garden.maple_leaf, -20, (-18, -14)), (litter.tin_can, 62, (8, -22)),
    (food.melon_rind, 12, (-2, 24)), (litter.coffee_cup, 0, (20, -4)), (litter.milk_carton, -84, (-4, 12)),
    (food.pizza_slice, 40, (32, 12)), (litter.sweet_wrapper, 0, (-14, 4)), (litter.juice_box, -30, (-22, -28)),
    (litter.cardboard_box, 0, (10, -8)), (litter.sock, 20, (-10, -22)))
WASTE_SCALE, WASTE_REACH = .8, 42
GRIP, GRIP_SCALE, GRIP_SIZE = 19, 1, (150, 130)  # the heap is picked up by this piece's box


def waste(number, thing, turn, offset):
    scale, size = WASTE_SCALE, tuple(2 * (WASTE_REACH + abs(shift)) for shift in offset)
    if number == GRIP:
        scale, size = GRIP_SCALE, GRIP_SIZE
    return sprite(f"Roadclinig_Waste{number}.png", size, lying(at(*offset, thing(), turn=turn, size=scale)))


def bin_front():
    return bins.front(BIN) + solid(oval(0, 42, 35), CREAM) + at(0, 43, recycling_arrows(tone(BIN, -.15)), size=.85)


def car_wheel(x, y):
    return at(x, y, solid(box(-12, -21, 32, 42, 15), "#39414f"), solid(oval(-3, 0, 8, 14), STEEL, 2),
              flat(oval(-3, 0, 3, 5), SLATE), turn=-6)


def car():
    """It comes towards us down the right lane, showing its front and one side."""
    body = path("M-88-24Q-88-38-72-38L14-40L78 2Q96 12 96 30V46Q94 56 82 57L-10 66Q-24 66-32 58L-84 14Q-90 8-88-24Z")
    cabin = path("M-84-30L-76-66Q-72-78-56-79L0-82Q14-82 24-74L40-60L62-10Q14 4-40-1Z")
    lamps = "".join(solid(oval(x, y, 11), STEEL, 2) + solid(oval(x, y, 7.5), "#fff3a8", 1)
                    for x, y in ((-4, 34), (80, 27)))
    return (flat(path("M-92 24L-36 84Q40 84 108 68Q112 56 60 20Z"), INK, .2) + car_wheel(70, 54)
            + patterned(body, CAR, flat(path("M-92-34L-24 18Q-18 40-22 68L-92 20Z"), INK, .16),
                        flat(path("M-38 0L60-10L84 10Q34 10-18 20Z"), WHITE, .2))
            + car_wheel(-77, 16) + car_wheel(-38, 56) + solid(cabin, CAR)
            + solid(path("M-42-51Q-4-58 34-56L53-15Q10-4-33-8Z"), GLASS, 2.5)
            + solid(path("M-72-66L-50-51L-42-11L-78-35Z"), tone(GLASS, -.12), 2.5) + stroke("M-62-58L-62-25", CAR, 4)
            + stroke("M-20-18L-2-48M-6-18L6-38", WHITE, 5, .7) + shine("M-54-71L2-74", 4)
            + solid(oval(-48, -6, 8, 6), CAR, 2) + solid(oval(67, -18, 8, 6), CAR, 2) + lamps
            + solid(path("M16 29L60 25Q56 42 38 43Q20 45 16 29Z"), SLATE, 2) + stroke("M23 34L53 31", STEEL, 2)
            + tube("M-18 56Q-10 60 2 59L94 49", STEEL, 6)
            + at(40, 55, solid(box(-16, -6, 32, 12, 3), SUN, 1.5), turn=-6))


def assets():
    for number, piece in enumerate(WASTE, 1):
        yield waste(number, *piece)
    yield sprite("Roadclinig_dusbinShadow.png", (190, 220), shadow(8, 94, 84, 14))
    yield sprite("Roadclinig_dusbinBack.png", BIN_SIZE, bins.back(BIN))
    yield sprite("Roadclinig_dustbinFront.png", BIN_SIZE, bin_front())
    yield sprite("Roadclinig_Car.png", (270, 176), at(22, 0, car()))
