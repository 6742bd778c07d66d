"""The hall that the machines of all three plants stand in. It is pale and has no outlines, so that they stand out.

Machines slide across the whole floor, so the hall's own things keep to the wall and the floor has only paint and light.
"""
import random

from kit import *
from plant.machinery import FLOOR, recycling_arrows
from things import outdoors
from things.outdoors import distant

LEFT, RIGHT = -40, 1406
WALL, TILES, GIRDER, LINO = "#fff1cc", "#c0e9dd", "#bcd3e6", "#d3e8e2"
SUNLIGHT, CLAY = "#fffbd9", "#ee8f62"
FLAG_COLOURS = [tone(colour, .5) for colour in (RED, SUN, TEAL, PLUM, ORANGE, WATER)]
EAVES, DADO = 78, 356
FOOT = FLOOR + 22  # of what stands along the wall
PILLARS = (306, 1060)
WINDOW_LEFT, WINDOW_RIGHT, WINDOW_TOP, SILL = 356, 1010, 112, 330
MULLIONS = (520, 683, 846)
GATE_LEFT, GATE_RIGHT, GATE_TOP = 1108, 1344, 232


def pale(colour):
    return mix(colour, outdoors.HAZE, .4)


def strip(top, height, fill, opacity=1):
    return flat(box(LEFT, top, RIGHT - LEFT, height, 0), fill, opacity)


def brickwork(top, bottom, length, height, colour):
    """The joints of a wall."""
    joints = ""
    for row, y in enumerate(range(top, bottom, height)):
        joints += f"M{LEFT} {y}H{RIGHT}"
        joints += "".join(f"M{x} {y}v{height}" for x in range(LEFT + row % 2 * length // 2, RIGHT, length))
    return stroke(joints, colour, 2)


def wall():
    return (strip(0, FLOOR, WALL) + brickwork(EAVES, DADO, 76, 30, tone(WALL, -.045)) + strip(DADO, FLOOR - DADO, TILES)
            + brickwork(DADO, FLOOR, 56, 28, tone(TILES, .35)) + strip(DADO - 8, 12, tone(TILES, -.12))
            + strip(FLOOR - 12, 12, tone(TILES, -.16)))


def pillar(x):
    bolts = ((x + dx, y) for dx in (-11, 11) for y in range(110, FLOOR - 20, 46))
    return (flat(box(x + 17, EAVES, 8, FLOOR - EAVES, 0), INK, .05) + flat(box(x - 17, 0, 34, FLOOR, 0), GIRDER)
            + flat(box(x - 6, 0, 12, FLOOR, 0), tone(GIRDER, -.06)) + flat(box(x - 17, 0, 3, FLOOR, 0), WHITE, .5)
            + dots(tone(GIRDER, -.13), 2.5, *bolts) + flat(box(x - 24, FLOOR - 18, 48, 24, 4), tone(GIRDER, -.08)))


def glass_roof():
    lattice = "M" + "L".join(f"{x} {4 + 62 * (i % 2)}" for i, x in enumerate(range(-71, RIGHT + 75, 75)))
    clouds = (at(x, 34, outdoors.cloud(kind), size=.5) for kind, x in enumerate((230, 790, 1260)))
    return (strip(0, EAVES, fade("#b4e4f9", "#dcf4fd", towards=(0, 1))) + "".join(clouds) + stroke(lattice, GIRDER, 7)
            + strip(0, 7, GIRDER) + strip(EAVES, 7, INK, .05) + strip(EAVES - 14, 14, GIRDER)
            + strip(EAVES - 14, 3, WHITE, .5))


# Outside.

def rainbow():
    arcs = zip((RED, SUN, GRASS, WATER), range(150, 0, -10))
    return faint(.4, *(stroke(f"M{-r} 0a{r} {r} 0 0 1 {2 * r} 0", colour, 10.5) for colour, r in arcs))


def town():
    clouds = (at(x, y, outdoors.cloud(kind), size=.42) for kind, (x, y) in enumerate(((590, 178), (780, 150))))
    return (strip(WINDOW_TOP, SILL - WINDOW_TOP, fade("#a9e2f8", "#e9f9fd", towards=(0, 1)))
            + at(436, 178, outdoors.sun(), size=.46) + at(700, 310, rainbow()) + "".join(clouds)
            + outdoors.hills(236, "#cfeec6", seed=3, height=36) + at(896, 262, outdoors.wind_turbine(20), size=.75)
            + at(968, 266, outdoors.wind_turbine(70), size=.56) + strip(300, 40, "#bfe6a6")
            + at(0, 318, outdoors.far_town(392, WINDOW_RIGHT + 30, seed=1, size=.42))
            + strip(WINDOW_TOP, SILL - WINDOW_TOP, WHITE, .14))


def window():
    width = WINDOW_RIGHT - WINDOW_LEFT
    arch = f"M{WINDOW_LEFT} {SILL}V{WINDOW_TOP + 64}q0 -64 90 -64h{width - 180}q90 0 90 64V{SILL}Z"
    bars = "".join(f"M{x} {WINDOW_TOP}V{SILL}" for x in MULLIONS)
    return (stroke(arch, tone(WALL, -.12), 24) + inside(path(arch), town()) + stroke(bars, WHITE, 7)
            + stroke(arch, WHITE, 12) + flat(box(WINDOW_LEFT - 14, SILL + 10, width + 28, 10, 4), tone(WALL, -.16))
            + flat(box(WINDOW_LEFT - 18, SILL, width + 36, 14, 5), WHITE))


def lorry():
    """About 190 long, standing on (0, 0)."""
    wheels = ((-52, -13), (58, -13))
    return (distant(box(-92, -30, 184, 14, 5), SLATE) + distant(box(-94, -102, 124, 76, 16), LEAF)
            + distant(path("M34 -24V-86H66q8 0 12 8l16 28v26Z"), SUN) + flat(path("M44 -77H67l14 25H44Z"), "#e4f6fd")
            + at(-32, -63, recycling_arrows(WHITE), size=.85) + dots(pale(SLATE), 17, *wheels)
            + dots(PAPER, 7, *wheels))


def gate():
    """The shutter is up, and the lorry waits in the yard."""
    width, middle = GATE_RIGHT - GATE_LEFT, (GATE_LEFT + GATE_RIGHT) / 2
    opening = box(GATE_LEFT, GATE_TOP, width, FLOOR - GATE_TOP, 0)
    yard = (flat(opening, fade("#a9e2f8", WHITE, towards=(0, 1))) + at(1290, 400, outdoors.tree(distant), size=.56)
            + at(1140, 400, outdoors.poplar(distant), size=.52) + strip(388, 30, "#bfe6a6") + strip(414, 60, "#f6ecd2")
            + shadow(middle, 446, 96, 6) + at(middle, 442, lorry()) + flat(opening, WHITE, .14))
    slats = "".join(f"M{GATE_LEFT} {GATE_TOP + y}h{width}" for y in (14, 26, 38))
    return (flat(box(GATE_LEFT - 13, GATE_TOP, width + 26, FLOOR - GATE_TOP + 2, 3), tone(CLAY, .5))
            + inside(opening, yard, strip(GATE_TOP, 48, "#e3ecf4"), stroke(slats, GIRDER, 3))
            + flat(box(GATE_LEFT - 19, GATE_TOP - 16, width + 38, 22, 8), tone(CLAY, .4)))


# The hall's own things. What stands has its foot at (0, 0).

def sleeping_cat():
    fur, stripe, face = "#f9bd80", "#efa05c", "#b9814f"
    back = path("M-22 0Q-26 -40 14 -40Q52 -40 50 -10Q50 0 38 0Z")
    return (stroke("M42 -8q18 8 10 30q-4 14 6 20", stripe, 10) + flat(back, fur)
            + inside(back, stroke("M6 -42q6 8 3 17M20 -42q6 9 2 19M34 -38q4 8 -1 16", stripe, 5))
            + flat(path("M-50 -24l-1 -23l18 11ZM-12 -24l1 -23l-18 11Z"), stripe)
            + flat(oval(-31, -19, 23, 19), tone(fur, .2)) + flat(oval(-31, -10, 11, 7), CREAM)
            + stroke("M-46 -21q5 5 10 0M-26 -21q5 5 10 0", face, 2) + dots(PINK, 2.6, (-31, -14))
            + flat(oval(-48, -2, 9, 4.5), CREAM) + flat(oval(-12, -2, 9, 4.5), CREAM))


def potted(plant, colour=CLAY):
    return (at(0, -24, plant) + distant(path("M-16 -24H16L12 0H-12Z"), colour)
            + distant(box(-19, -30, 38, 9, 3), tone(colour, .12)))


def leaves(colour=LEAF):
    fan = ((-62, .75), (62, .75), (-32, .95), (32, .95), (0, 1.1))
    return "".join(at(0, 0, distant(path("M0 0Q-19 -34 0 -56Q19 -34 0 0Z"), tone(colour, (size - .95) * .7)),
                      stroke("M0 -8V-44", WHITE, 1.5, .45), turn=turn, size=size) for turn, size in fan)


def bottle(colour):
    return (distant(path("M-10 0V-30q0 -8 6 -12v-10h8v10q6 4 6 12V0Z"), colour)
            + flat(box(-10, -25, 20, 13, 0), WHITE, .7) + flat(box(-5, -56, 10, 6, 2), WHITE))


def tin(colour):
    return (distant(box(-12, -32, 24, 32, 3), STEEL) + distant(box(-12, -27, 24, 22, 0), colour)
            + dots(WHITE, 5, (0, -16), opacity=.7))


def row(thing, pitch, *colours):
    return "".join(at(pitch * (i - (len(colours) - 1) / 2), 0, thing(colour)) for i, colour in enumerate(colours))


def carton():
    return (distant(box(-32, -48, 64, 48, 3), WOOD) + flat(box(-6, -48, 12, 12, 0), CREAM, .8)
            + at(0, -18, recycling_arrows(CREAM), size=.42))


def crate(colour, *bottles):
    return (at(0, -12, row(bottle, 24, *bottles)) + distant(box(-48, -36, 96, 36, 5), colour)
            + stroke("M-32 -24h18M14 -24h18M-32 -12h64", tone(pale(colour), -.14), 5))


def newspapers():
    sheets = (flat(box(-30 + i * 5 % 7, -8 * i - 8, 58, 8, 3), ("#d3dcec", WHITE)[i % 2]) for i in range(5))
    return "".join(sheets) + stroke("M-10 -39V-1M14 -39V-1", pale(CLAY), 2.5)


def bale(colour, seed):
    """Bottles of one colour, pressed together and strapped."""
    chance, shape = random.Random(seed), box(-35, -52, 70, 52, 9)
    scraps = (at(x, y, at(0, 24, bottle(tone(colour, chance.uniform(.1, .5)))), turn=chance.randint(70, 110), size=.55)
              for x in (-17, 17) for y in (-43, -32, -20, -9))
    return distant(shape, tone(colour, -.1)) + inside(shape, *scraps, stroke("M-22 -52V0M22 -52V0", pale(SLATE), 2, .6))


def pallet(load):
    blocks = (distant(box(x, -10, 20, 10, 1), tone(WOOD, -.12)) for x in (-76, -10, 56))
    return (flat(oval(0, 0, 92, 7), INK, .08) + "".join(blocks) + distant(box(-80, -17, 160, 8, 2), WOOD)
            + at(0, -17, load))


def shelves():
    goods = (at(-54, 0, crate(WATER, TEAL, SKY, TEAL)) + at(52, 0, crate(SUN, LEAF, CLAY, LEAF)),
             at(-68, 0, carton()) + newspapers() + at(72, 0, row(tin, 27, RED, PLUM), at(0, -32, tin(ORANGE))),
             at(-78, 0, potted(leaves(), WATER), size=.72) + at(42, 0, row(bottle, 30, PINK, WATER, SUN, TEAL)))
    boards = (at(0, -20 - 82 * level, things, distant(box(-122, 0, 244, 9, 3), WOOD))
              for level, things in enumerate(goods))
    posts = (distant(box(x, -196, 9, 196, 3), tone(WOOD, -.1)) for x in (-117, 108))
    return (flat(oval(0, 0, 140, 8), INK, .08) + flat(box(-110, -180, 228, 168, 0), INK, .05) + "".join(posts)
            + "".join(boards))


def poster(colour, picture):
    """Pinned up around (0, 0)."""
    return (flat(box(-44, -46, 94, 100, 3), INK, .06) + flat(box(-47, -50, 94, 100, 3), WHITE)
            + flat(box(-41, -44, 82, 88, 2), tone(colour, .68)) + picture + dots(pale(RED), 3.5, (0, -47)))


def happy_earth():
    globe = oval(0, 0, 33)
    lands = path("M-36 -22q22 -18 30 -4q-8 12 -18 10q-2 14 -14 12ZM14 -34q-2 16 10 18q2 12 14 10v-28Z"
                 "M-4 36q0 -16 16 -14q10 -12 22 -6v20Z")
    return (distant(globe, WATER) + inside(globe, distant(lands, GRASS)) + dots(pale(INK), 2.8, (-10, -3), (10, -3))
            + stroke("M-9 7q9 10 18 0", pale(INK), 2.5))


def on_the_wall():
    posters = ((104, 182, -4, PLUM, happy_earth()),
               (214, 186, 3, SUN, at(0, 36, outdoors.tree(distant, fruit=RED), size=.34)),
               (1166, 164, -3, GRASS, at(0, 2, recycling_arrows(pale(LEAF)), size=1.1)),
               (1284, 164, 4, WATER, at(0, 38, outdoors.flower(PINK, distant), size=1.15)))
    return "".join(at(x, y, poster(colour, picture), turn=turn, size=.92) for x, y, turn, colour, picture in posters)


def along_the_wall():
    def bales(seed):
        return at(-37, 0, bale(WATER, seed)) + at(37, 0, bale(LEAF, seed + 1))

    cartons = at(-36, 0, carton()) + at(34, 0, carton()) + at(-12, -48, newspapers())
    orange_tree = at(0, 0, outdoors.tree(distant, fruit=ORANGE), size=.36)
    things = ((140, shelves()), (318, at(0, 0, potted(leaves()), size=1.35)), (462, pallet(bales(1))),
              (604, crate(TEAL, SUN, PINK, WATER)), (748, pallet(cartons)),
              (920, pallet(bales(3) + at(0, -52, bale(CLAY, 5)))),
              (1052, at(0, 0, potted(orange_tree, WATER), size=1.4)))
    return "".join(at(x, FOOT, thing) for x, thing in things)


# The floor.

def on_floor(x, y):
    """Where a line on the floor that leaves the wall at `x` has got to at `y`."""
    return x + (x - WIDTH / 2) * (y - FLOOR) / 340, y


def floor_patch(left, right, back, front):
    return polygon(on_floor(left, back), on_floor(right, back), on_floor(right, front), on_floor(left, front))


def chequers():
    rows = (FLOOR, 494, 526, 566, 616, 682, HEIGHT)
    squares = (flat(floor_patch(x, x + 76, back, front), WHITE, .3)
               for number, (back, front) in enumerate(zip(rows, rows[1:]))
               for x in range(-77 + number % 2 * 76, RIGHT, 152))
    return strip(FLOOR, HEIGHT - FLOOR, fade(LINO, tone(LINO, -.1), towards=(0, 1))) + "".join(squares)


def daylight():
    edges = (WINDOW_LEFT, *MULLIONS, WINDOW_RIGHT)
    panes = (flat(floor_patch(left + 8, right - 8, 526, 664), SUNLIGHT) for left, right in zip(edges, edges[1:]))
    spill = polygon((GATE_LEFT, FLOOR), (GATE_RIGHT, FLOOR), (RIGHT + 60, 640), (GATE_LEFT + 110, 640))
    return faint(.7, blurred(3, *panes, flat(spill, SUNLIGHT)))


def walkway():
    """A painted path along the front, which the cat has crossed."""
    paw = flat(oval(0, 0, 8, 9), WHITE) + dots(WHITE, 3.6, (9, -10), (14, -3.5), (14, 3.5), (9, 10))
    paws = (at(x, 738 + 9 * (-1) ** i, paw, size=(1, .62)) for i, x in enumerate(range(20, RIGHT, 58)))
    return (strip(704, HEIGHT - 704, "#b5e0b4") + strip(698, 8, tone(SUN, .45)) + faint(.55, *paws))


def floor():
    return chequers() + daylight() + walkway() + strip(FLOOR, 10, INK, .05)


def assets():
    swags = (outdoors.bunting((left, EAVES), (right, EAVES), 26, 8, FLAG_COLOURS, GIRDER, size=.93)
             for left, right in ((-10, 306), (306, 683), (683, 1060), (1060, 1376)))
    yield backdrop("common_bg2.png", wall(), window(), floor(), gate(), *map(pillar, PILLARS), on_the_wall(), *swags,
                   glass_roof(), at(444, SILL, sleeping_cat()), along_the_wall(), strip(0, HEIGHT, WHITE, .14))
