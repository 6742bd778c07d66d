"""The eight places on the level map, each drawn around the point at which the game puts it.

A picture's box opens its level, so each is kept clear of its neighbours' boxes.
"""
from kit import *
from plant.machinery import recycling_arrows
from things import food, garden, litter, outdoors, people, plastic
from things.outdoors import window

from .map_space import LOW, map_sprite

BRICK, CONCRETE, COMPOST = "#dd7a5c", "#dcdfe0", "#6b4226"


def plot(y, rx, ry, colour=CONCRETE):
    """The ground that a place stands on."""
    return flat(oval(0, y + 3, rx, ry), tone(colour, -.25)) + flat(oval(0, y, rx, ry), tone(colour, .15))


def plaque(x, y, picture, radius=20):
    """A round sign that shows a thing 80 across."""
    return solid(oval(x, y, radius), CREAM, 2) + at(x, y, picture, size=radius / 54)


def shutter(x, y, width, height):
    """A roller door with the middle of its sill at (x, y)."""
    slats = "".join(stroke(f"M{x - width / 2 + 3} {y - up}h{width - 6}", SLATE, 1.5, .5) for up in range(8, height, 8))
    return solid(box(x - width / 2, y - height, width, height, 3), STEEL, 2) + slats


def cone():
    return (solid(box(-14, -4, 28, 6, 2), ORANGE, 2) + solid(path("M-10-3L-3-30H3L10-3Z"), ORANGE, 2)
            + flat(path("M-6.5-12L-4.5-20H4.5L6.5-12Z"), WHITE))


def pothole():
    return (stroke("M-20 0l-12-5l-7 4M18 3l10 7l9-2M4-8l6-8", "#3d4452", 2)
            + solid(path("M-22 0L-14-8L2-10L18-6L23 2L12 9L-8 10Z"), "#4a4348", 2) + flat(oval(1, 3, 13, 4), SOIL))


def barrier():
    board = box(-34, -34, 68, 15, 3)
    stripes = "".join(stroke(f"M{x} -16l12-20", RED, 8) for x in range(-36, 36, 20))
    return (tube("M-24 0V-28M24 0V-28", STEEL, 2) + solid(board, WHITE, 4)
            + flat(board, WHITE) + inside(board, stripes))


def street():
    zebra = "".join(flat(polygon((x, y), (x + 30, y + 17), (x + 23, y + 23), (x - 7, y + 6)), WHITE, .9)
                    for x, y in ((-46, -60), (-58, -49), (-70, -38), (-82, -27)))
    stains = "".join(flat(oval(x, y, r, r / 2.6), SOIL, .35)
                     for x, y, r in ((30, -62, 26), (-20, 70, 30), (100, 46, 22), (96, -30, 18), (-10, -4, 16)))
    return (stains + zebra + at(6, 4, pothole()) + at(66, 56, pothole(), size=.8) + at(46, -8, cone())
            + at(128, 14, barrier()) + at(30, 84, cone()))


def school():
    wings = "".join(window(x, y, 17, 20) for x in (-96, -62, 62, 96) for y in (-52, -16))
    clock = solid(oval(0, -84, 15), WHITE, 2.5) + stroke("M0-94V-84L7-80", INK, 2.5)
    flag = stroke("M-92-96V-146", SLATE, 3) + solid(path("M-91-146q14-4 28 3v17q-14-7-28-3Z"), LEAF, 2)
    return (plot(14, 126, 19, "#f0dcae") + flag + solid(box(-116, -76, 232, 88, 2), "#ffd27a")
            + solid(path("M-124-72L-108-102H108L124-72Z"), RED) + wings
            + solid(box(-15, -142, 30, 32, 2), CREAM, 2) + at(0, -128, bell(), size=.3)
            + solid(path("M-22-140L0-156L22-140Z"), RED, 2)
            + solid(path("M-40 12V-92L0-116L40-92V12Z"), BRICK) + tube("M-46-89L0-117L46-89", RED, 5) + clock
            + solid(box(-30, -63, 60, 22, 4), "#2f7d5b", 2) + text("ABC", 0, -45, 19, WHITE)
            + solid(path("M-19 12V-18a19 17 0 0 1 38 0V12Z"), WATER, 2.5) + stroke("M0-34V12", tone(WATER, -.5), 2)
            + solid(box(-28, 10, 56, 8, 2), CONCRETE, 2))


def bell():
    return (solid(oval(0, 28, 8), ORANGE) + solid(path("M-32 26Q-20 14-20-8Q-18-30 0-30Q18-30 20-8Q20 14 32 26Z"), SUN)
            + shine("M-11-6q0-12 8-15"))


def sailing_boat():
    return (flat(oval(0, 4, 34, 5), WHITE, .5) + stroke("M0-8V-56", SOIL, 3)
            + solid(path("M3-56Q24-36 26-15H3Z"), WHITE, 2) + solid(path("M-3-48L-22-15H-3Z"), SUN, 2)
            + solid(path("M-30-11H32Q26 4 16 4H-18Q-26 2-30-11Z"), RED, 2))


def lake():
    planks = "".join(solid(polygon((x, -14), (x + 10, -14), (x + 8, 18), (x - 3, 18)), WOOD, 1.5) for x in (0, 11, 22))
    stones = "".join(solid(oval(x, y, r, r * .65), STEEL, 2) for x, y, r in ((-92, 2, 11), (-76, 8, 7), (128, 8, 9)))
    return (at(64, 2, planks) + stones + at(-76, -82, sailing_boat(), size=.76)
            + "".join(at(x, y, outdoors.reeds(), size=.42)
                      for x, y in ((-112, -2), (-140, -10), (36, 22), (112, 14))))


def chimney(x, top, foot):
    shape = polygon((x - 13, top), (x + 13, top), (x + 19, foot), (x - 19, foot))
    bands = "".join(flat(box(x - 20, y, 40, 17, 0), WHITE, .9) for y in range(top + 22, foot, 38))
    return solid(shape, RED) + inside(shape, bands) + solid(box(x - 17, top - 3, 34, 11, 3), SLATE)


def factory():
    """The game's smoke rises from (147, -135)."""
    roof = "M-160 110V10L-100-28V10L-40-28V10L20-28V10H60V110Z"
    skylights = "".join(solid(polygon((x, -28), (x + 12, -18), (x + 12, 10), (x, 10)), SKY, 2) for x in (-100, -40, 20))
    bricks = "".join(stroke(f"M{x} {y}h14m-7 7h14", tone(BRICK, -.3), 2, .6)
                     for x, y in ((-150, 88), (-20, 90), (-96, 14)))
    soot = flat(outdoors.puffs((92, -92, 10), (98, -106, 14), (108, -122, 17), (88, -120, 12)), "#8d8a94", .8)
    return (plot(110, 190, 30) + soot + chimney(92, -82, 30) + chimney(147, -134, 30) + skylights
            + solid(path(roof), BRICK) + bricks + tube("M-164 12L-100-29M-88 3L-40-29M-28 3L20-29", SLATE, 3)
            + "".join(window(x, 48, 28, 28) for x in (-130, -82, -34, 14))
            + solid(box(52, 4, 122, 110, 3), "#8797b4") + solid(box(46, -4, 134, 13, 4), SLATE) + shine("M62 20V60", 4)
            + shutter(113, 114, 64, 56) + "".join(window(x, 32, 14, 14) for x in (86, 113, 140))
            + tube("M-160 84H-176V118", STEEL, 7) + at(-60, 128, drum(SUN)) + at(-30, 132, drum(SLATE)))


def drum(colour):
    return (solid(box(-13, -34, 26, 34, 4), colour, 2) + stroke("M-13-23h26M-13-11h26", tone(colour, -.5), 2)
            + shine("M-7-29V-5", 3))


def sorting_yard():
    rollers = "".join(flat(oval(x, -6, 3.5), STEEL) for x in range(40, 150, 15))
    load = "".join(at(x, -25, thing(), size=.3) for x, thing in (
        (62, plastic.detergent_jug), (92, food.melon_rind), (122, garden.log)))
    return (plot(22, 194, 72, "#e6d9b8") + solid(box(-136, -86, 264, 76, 2), "#c4ece2")
            + solid(box(-122, -72, 146, 62, 2), "#4f8790", 2)
            + solid(path("M-148-80L-128-116H120L140-80Z"), TEAL) + shine("M-120-108H-40", 4)
            + plaque(74, -78, at(0, 0, recycling_arrows(), size=1.3), 34)
            + tube("M48 0V16M136 0V16", STEEL, 3) + load + solid(box(30, -13, 122, 14, 7), SLATE, 2) + rollers
            + at(104, 66, litter.cardboard_box(), size=.5) + at(-112, 56, litter.tyre(), size=.42))


def sprout():
    return (tube("M0 16V-10", LEAF, 4) + at(-17, -16, people.leaf_badge(GRASS), size=(-.7, .7))
            + at(19, -24, people.leaf_badge(), size=.8) + solid(path("M-38 36Q-26 8 0 8Q26 8 38 36Z"), SOIL)
            + "".join(flat(oval(x, y, 3, 2), WOOD) for x, y in ((-16, 26), (2, 18), (16, 28))))


def compost_heap():
    scraps = "".join(at(x, y, thing(), size=.34, turn=x) for x, y, thing in (
        (-22, -48, food.apple_core), (4, -58, food.banana_peel), (26, -46, food.carrot)))
    slats = "".join(solid(box(-50, y, 100, 10, 2), WOOD, 2) for y in (-36, -23, -10))
    return (solid(path("M-46 0V-32Q0-78 46-32V0Z"), COMPOST) + scraps + slats
            + "".join(solid(box(x, -42, 9, 44, 2), tone(WOOD, -.15), 2) for x in (-52, 43)))


def compost_plant():
    barn = "M-130 50V-30L-108-72L-50-98L8-72L30-30V50Z"
    boards = "".join(stroke(f"M{x} -100V50", tone("#b9784a", -.3), 1.5, .5) for x in range(-114, 30, 16))
    door = solid(box(-82, -6, 64, 56, 2), LEAF, 2) + stroke("M-78-2L-22 46M-22-2L-78 46", CREAM, 3)
    beds = "".join(at(x, y, sprout(), size=.42) for x, y in ((-90, 68), (-52, 76), (-14, 80)))
    return (plot(56, 164, 46, "#d9bd8c") + tube("M30-14H70", STEEL, 10) + tube("M66 26L76-10M128 26L118-10", SLATE, 4)
            + solid(box(52, -44, 90, 54, 24), LEAF) + stroke("M76-43V9M118-43V9", tone(LEAF, -.5), 2.5)
            + shine("M70-34H110", 4) + solid(path(barn), "#c9854f") + inside(path(barn), boards)
            + tube("M-136-24L-111-74L-50-101L11-74L36-24", LEAF, 7) + door + plaque(-50, -48, sprout(), 28)
            + at(82, 80, compost_heap()) + beds)


def pellets(*places):
    return "".join(at(x, y, solid(box(-11, -5, 22, 10, 4), "#c98f48", 2), turn=turn) for x, y, turn in places)


def pellet_sack():
    return (solid(path("M-28-16Q-38 24-30 38H30Q38 24 28-16Z"), "#f1dcae")
            + pellets((-16, -22, -30), (16, -22, 25), (0, -24, 80), (-8, -33, 15), (10, -34, -40))
            + solid(box(-33, -20, 66, 12, 6), "#e4c788") + at(0, 14, people.leaf_badge(), size=.6))


def silo(x, top):
    rings = "".join(stroke(f"M{x - 24} {y}q24 7 48 0", SLATE, 1.5, .5) for y in range(top + 16, 46, 18))
    return (solid(box(x - 25, top, 50, 58 - top, 4), "#d5e0ea") + rings + shine(f"M{x - 15} {top + 10}V44")
            + solid(path(f"M{x - 29} {top + 2}L{x} {top - 24}L{x + 29} {top + 2}Z"), ORANGE))


def pellet_plant():
    logs = "".join(solid(oval(x, y, 9), "#f3d09a", 3) + flat(oval(x, y, 3.5), WOOD)
                   for x, y in ((-104, 62), (-85, 62), (-66, 62), (-94, 46), (-75, 46)))
    return (plot(58, 132, 26, "#ead7a8") + tube("M-20-20V-52H20", STEEL, 7) + silo(34, -60) + silo(88, -44)
            + solid(path("M-100 58V-4L-44-34L12-4V58Z"), SUN) + tube("M-106-1L-44-35L18-1", ORANGE, 7)
            + plaque(-44, 0, pellet_sack(), 22) + shutter(-30, 58, 44, 32) + logs
            + at(22, 58, pellet_sack(), size=.52) + at(58, 60, pellet_sack(), size=.46))


def fuel_drop():
    return solid(path("M0-36Q28 0 26 14A26 24 0 0 1-26 14Q-28 0 0-36Z"), ORANGE) + shine("M-15 10q0 12 9 16")


def fuel_pump():
    return (tube("M20-6Q36-6 36 10T46 16V-16L38-26", SLATE, 3) + solid(box(-26, -38, 48, 72, 8), RED)
            + solid(box(-18, -30, 32, 20, 3), "#dff4fc", 2) + solid(box(-32, 30, 60, 9, 3), SLATE)
            + flat(oval(-2, 11, 14), CREAM) + at(-2, 11, fuel_drop(), size=.3))


def fuel_plant():
    column = (solid(box(-18, -84, 34, 150, 16), STEEL) + shine("M-9-68V0", 4)
              + "".join(solid(box(-22, y, 42, 7, 3), PLUM, 2) for y in (-60, -30)))
    tank = (tube("M-106 30L-112 66M-54 30L-48 66", SLATE, 4) + solid(oval(-80, 4, 44), "#eef3f8")
            + shine("M-112-6A34 34 0 0 1-90-28") + at(-80, 4, fuel_drop(), size=.7))
    return (plot(66, 130, 26) + tube("M-80-36V-56H-16M14-44H60V-10", SUN, 6) + column + tank
            + solid(box(0, -6, 108, 74, 3), PLUM) + solid(box(-6, -14, 120, 13, 4), tone(PLUM, -.25))
            + plaque(30, 26, plastic.water_bottle(), 21) + shutter(80, 68, 38, 46)
            + at(-20, 60, fuel_pump(), size=.6) + at(-78, 86, at(0, 0, drum(ORANGE), size=.8)))


def assets():
    yield map_sprite("level_Road", (332, 204), street())
    yield map_sprite("level_School", (256, 200), school(), anchor=LOW)
    yield map_sprite("level_waterRiver", (328, 160), lake(), anchor=LOW)
    yield map_sprite("level_Air_Cleaning", (388, 290), factory())
    yield map_sprite("level_Garbage_Sorting ", (396, 240), sorting_yard())
    yield map_sprite("level_Organic-Compost", (332, 220), compost_plant())
    yield map_sprite("level_Pellets", (268, 180), pellet_plant())
    yield map_sprite("level_Plastic_feul", (264, 196), fuel_plant())
