"""The bottling line: the conveyor and what stands behind it, the two heads above it, and the bottle."""
from fuel.oil import GLASS, OIL, drop, level_glass, liquid, tank
from kit import *
from plant.machinery import (BRASS, DARK, badge, cog, edge, flange, flow_arrow, gauge, leg, pipe, plate, ring_of, rivet,
                             rounded, warning_stripes)
from plant.mains import AXIS, BORE
from things import people

WIDENED = 1.35
SPAN = 1024 * WIDENED
BELT, FRAME = "#566279", "#4f86e0"
# The game gives a bottle's place by its picture's middle and its cap's by the picture's corner; this size puts the
# neck under the nozzle.
BOTTLE_SIZE = (315, 256)
NECK = 53.37 - BOTTLE_SIZE[0] / 2
CAP_COLOUR = RED
FAR_RAIL = (511.03, 309.02)
BEHIND_BELT = screen(*FAR_RAIL)[1]
TILE_PITCH = 1170  # from one moving tile of the belt to the other


def across(top, height):
    return box(-SPAN / 2 - 10, top, SPAN + 20, height, 0)


def conveyor_part(name, height, *parts):
    """A strip as wide as the screen, drawn around (0, 0)."""
    return sprite(f"Plastic_Waste_roller_{name}.png", (SPAN, height), *parts, squeeze=1 / WIDENED)


def rail(top, height):
    return rounded(across(top, height), FRAME, upright=False) + "".join(
        rivet(x, top + height / 2, 3.5) for x in range(-707, 700, 100))


def belt():
    grooves = "".join(f"M-700 {y}H700" for y in (-36, -22, -6, 12, 32))
    return flat(across(-52, 104), fade(tone(BELT, -.25), tone(BELT, .1), towards=(0, 1))) + stroke(
        grooves, tone(BELT, -.35), 2, .5)


def belt_marks():
    """Evenly spaced from tile to tile. Any more than four, and the outer ones would be seen to jump back."""
    chevron = flat(path("M-20 -30H-2L20 -3L-2 24H-20L2 -3Z"), SUN, .9)
    return "".join(at(TILE_PITCH / 4 * place, 0, chevron) for place in (-1.5, -.5, .5, 1.5))


def underframe():
    posts = range(-560, 700, 280)
    braces = "".join(f"M{x} 46H{x + 280}" for x in posts[:-1])
    return (flat(across(62, 30), INK, .13) + tube(braces, STEEL, 7) + "".join(leg(x, -10, 84, 30) for x in posts)
            + warning_stripes(-710, -27, 1420, 24, 0) + rail(-100, 16))


def roller():
    return cog(26, 9, ORANGE) + "".join(flat(oval(x, y, 3), DARK) for x, y in ring_of(3, 13))


def supply_pipe():
    """It runs between the two pieces of main pipe at the screen's edges, which lie a little higher than the lever."""
    joints = "".join(flange(x, 0, BORE) for x in (-330, -156, 156, 330))
    arrows = "".join(flow_arrow(x, 0, 0, ORANGE) for x in (-390, -244))
    return (at(0, -2, pipe([(-520, 0), (520, 0)], BORE), joints, arrows) + plate(-150, -46, 300, 102, TEAL, 22, 14)
            + gauge(-98, 4, 27) + badge(98, 4, 29, at(0, 0, drop(), size=.68)))


def head(*parts):
    """What hangs from the pipe on a ram, whose top is at (0, 0)."""
    return pipe([(0, 0), (0, 170)], 22, tone(STEEL, .3)) + "".join(parts)


def nozzle():
    return head(rounded(path("M-17 198H17L9 214V238H-9V214Z"), BRASS), level_glass(0, 180, 66, 28, .75),
                rounded(box(-28, 196, 56, 9, 4), SLATE))


def cap():
    ribs = "".join(f"M{x} -7V8" for x in range(-20, 21, 8))
    return (rounded(box(-29, -16, 58, 30, 7), CAP_COLOUR) + stroke(ribs, edge(CAP_COLOUR), 2.5, .45)
            + rounded(box(-31, 11, 62, 8, 3), CAP_COLOUR, line=2.5))


def capper():
    """The cap in its jaws comes down exactly to where the bottle's own then shows."""
    jaw = solid(path("M26 184H44L48 208L36 226H30V206Z"), STEEL)
    return head(at(0, 217.7, cap()), jaw, at(0, 0, jaw, size=(-1, 1)), rounded(box(-46, 164, 92, 38, 12), PLUM),
                rivet(-32, 183), rivet(32, 183))


def bottle(full):
    """A fuel bottle with a grip, drawn down from the top of its neck. The empty one hides the full one."""
    outline = "M-21 8V32Q-48 44 -48 76V222Q-48 242 -28 242H96Q116 242 116 222V104Q116 40 44 36L21 32V8Z"
    hole = "M48 60Q88 64 94 100Q95 112 84 108L48 76Q40 62 48 60Z"
    contents = liquid(-50, 84, 170, 160) if full else flat(oval(34, 232, 76, 9), tone(GLASS, -.1))
    scale = "".join(f"M96 {y}h10" for y in range(136, 220, 20))
    rim = tone(WATER, -.4)
    body = (flat(path(outline), fade(WHITE, GLASS, tone(GLASS, -.1), towards=(1, .4)))
            + inside(path(outline), contents, stroke(outline, WHITE, 13, .45)) + stroke(outline, rim, 4))
    return (outside(path(hole), body) + stroke(hole, rim, 3.5) + stroke(scale, rim, 2.5, .6)
            + stroke("M-34 84V150M-34 166v10", WHITE, 7, .8) + solid(box(-25, 0, 50, 11, 4), GLASS)
            + stroke("M-21 19H21", rim, 2.5, .6) + solid(box(-12, 130, 88, 88, 18), LEAF)
            + flat(oval(32, 174, 35), WHITE) + at(32, 175, drop(OIL)))


def standing_bottle(*parts):
    return at(NECK, -125, *parts)


def empty_bottle():
    """The nozzle goes in behind it, and shows through its neck."""
    neck = box(-19, 12, 38, 40, 0)
    return outside(neck, bottle(full=False)) + faint(.35, inside(neck, bottle(full=False)))


def fuel_tank(x):
    """It feeds the main pipe."""
    return (pipe([(x, 190), (x, AXIS)], BORE) + flange(x, 102, BORE, upright=True)
            + tank(x, 164, BEHIND_BELT + 20, 220, TEAL, hoops=(248, 424)) + level_glass(x - 48, 336, 62, 124, .8)
            + badge(x + 48, 336, 42, at(0, 1, drop(), size=1.05)))


def stock_shelves(left, right):
    """The bottles that have been filled so far."""
    capped = bottle(full=True) + at(0, 2, cap())
    back = flat(box(left, 176, right - left, BEHIND_BELT - 176, 0), tone(WOOD, .55))
    rows = "".join(at(x, y - 92, capped, size=.38) for y in (296, 420) for x in range(left + 40, right - 50, 74))
    boards = "".join(solid(box(left, y, right - left, 13, 3), WOOD) for y in (170, 296, 420))
    posts = "".join(rounded(box(x - 8, 158, 16, BEHIND_BELT - 158, 5), PLUM) for x in (left, right))
    return back + rows + boards + posts


def far_side():
    """The far rail, and behind it the tank, the stock and the two children who watch the bottles go by."""
    children = at(476, 222, people.boy(right=people.ON_HIP), size=.56) + at(916, 222, people.guide(), size=.56)
    scenery = fuel_tank(222) + stock_shelves(1066, 1320) + children
    return inside(box(0, 0, WIDTH, BEHIND_BELT, 0), scenery) + at(*screen(*FAR_RAIL), rail(-12, 24))


def assets():
    yield conveyor_part("plate", 104, belt())
    yield cut("Plastic_Waste_roller_top.png", FAR_RAIL, (SPAN, 760), far_side(), squeeze=1 / WIDENED)
    yield conveyor_part("back", 64, flat(across(-32, 64), DARK), flat(across(-32, 14), INK))
    yield conveyor_part("Front", 206, underframe())
    yield sprite("Plastic_Waste_roller_ani.png", (702 * WIDENED, 64), belt_marks(), squeeze=1 / WIDENED)
    yield sprite("Plastic_Waste_roller_Gear.png", (60, 60), roller())
    yield sprite("Plastic_Waste_Pipe.png", (1040, 118), supply_pipe())
    yield sprite("Plastic_Waste_filling.png", (86, 242), nozzle(), anchor=(.5, 1))
    yield sprite("Plastic_Waste_fillCap.png", (102, 240), capper(), anchor=(.5, 1))
    yield sprite("Plastic_Waste_Bottel_cap.png", (68, 44), cap())
    yield sprite("Plastic_Waste_Bottel_back.png", BOTTLE_SIZE,
                 standing_bottle(flat(oval(42, 241, 92, 11), INK, .35), bottle(full=True)))
    yield sprite("Plastic_Waste_Bottel_front.png", BOTTLE_SIZE, standing_bottle(empty_bottle()))
