"""The hall that the machines of all three plants stand in. It is pale, so that they stand out."""
from kit import *
from plant.machinery import FLOOR, recycling_arrows

LEFT, RIGHT = -40, 1406
WALL, TILES, GIRDER, CONCRETE = "#fdf1d8", "#bfe6df", "#c3d5e2", "#e6d9c3"
DADO = 356
BAY = 342
PILLARS = range(-1, WIDTH + BAY, BAY)
WINDOW_TOP, WINDOW_SILL = 122, 300


def strip(top, height, fill, opacity=1):
    return flat(box(LEFT, top, RIGHT - LEFT, height, 0), fill, opacity)


def brickwork(top, bottom, length, height, colour):
    """The joints of a wall."""
    joints = ""
    for row, y in enumerate(range(top, bottom, height)):
        joints += f"M{LEFT} {y}H{RIGHT}"
        joints += "".join(f"M{x} {y}v{height}" for x in range(LEFT + row % 2 * length // 2, RIGHT, length))
    return stroke(joints, colour, 2)


def countryside():
    """What the windows look out on."""
    clouds = (at(x, y, flat(box(-40, -4, 84, 20, 10), WHITE), flat(oval(-10, -4, 18), WHITE),
                 flat(oval(14, 0, 14), WHITE))
              for x, y in ((130, 190), (560, 172), (820, 200), (1240, 180)))
    trees = (flat(box(x - 3, y, 6, 28, 0), "#c9aa88") + flat(oval(x, y - 4, 16, 20), "#9bd690")
             for x, y in ((104, 264), (232, 272), (450, 270), (585, 262), (790, 272), (922, 264), (1130, 268),
                          (1262, 272)))
    return (strip(WINDOW_TOP, 180, fade("#a9e2f8", "#e6f8fd", towards=(0, 1))) + "".join(clouds)
            + flat(path("M0 270Q170 220 340 266T690 258T1030 262T1400 250V310H0Z"), "#cdecb8")
            + strip(284, 20, "#b7e39d") + "".join(trees))


def window(x):
    arch = f"M{x - 100} {WINDOW_SILL}V{WINDOW_TOP + 56}q0 -56 100 -56t100 56V{WINDOW_SILL}Z"
    bars = f"M{x - 34} {WINDOW_TOP + 4}V{WINDOW_SILL}M{x + 34} {WINDOW_TOP + 4}V{WINDOW_SILL}M{x - 100} 212h200"
    glint = stroke(f"M{x - 96} 260l120 -150M{x - 70} 276l130 -162", WHITE, 12, .22)
    return (stroke(arch, tone(WALL, -.1), 24) + inside(path(arch), countryside(), glint) + stroke(bars, WHITE, 5)
            + stroke(arch, WHITE, 11) + flat(box(x - 114, WINDOW_SILL + 10, 228, 10, 4), tone(WALL, -.14))
            + flat(box(x - 118, WINDOW_SILL, 236, 14, 5), WHITE))


def pillar(x):
    bolts = (flat(oval(x + dx, y, 2.5), tone(GIRDER, -.13)) for dx in (-13, 13) for y in range(80, FLOOR - 20, 46))
    return (flat(box(x + 20, 0, 9, FLOOR, 0), INK, .05) + flat(box(x - 20, 0, 40, FLOOR, 0), GIRDER)
            + flat(box(x - 7, 0, 14, FLOOR, 0), tone(GIRDER, -.06)) + flat(box(x - 20, 0, 3, FLOOR, 0), WHITE, .5)
            + "".join(bolts) + flat(box(x - 27, FLOOR - 18, 54, 24, 4), tone(GIRDER, -.08)))


def roof_truss():
    lattice = "M" + "L".join(f"{x} {4 + 40 * (i % 2)}" for i, x in enumerate(range(-58, RIGHT + 57, 57)))
    return (strip(0, 46, tone(WALL, -.07)) + stroke(lattice, GIRDER, 7) + strip(0, 7, GIRDER) + strip(54, 7, INK, .05)
            + strip(42, 13, GIRDER) + strip(42, 3, WHITE, .5))


def ceiling_lamp(x):
    return at(x, 54, flat(oval(0, 40, 62, 44), glow("#fff9c4", .3)), stroke("M0 0v14", tone(GIRDER, -.15), 3),
              flat(oval(0, 35, 9), "#ffe680"), flat(path("M-26 35q2 -23 26 -23t26 23Z"), "#94d3c8"))


def floor():
    seams = "".join(f"M{683 + i * 114} {FLOOR}L{683 + i * 215} {HEIGHT}" for i in range(-7, 8))
    seams += "".join(f"M{LEFT} {FLOOR + depth}H{RIGHT}" for depth in (36, 84, 148, 232))
    return (strip(FLOOR, HEIGHT - FLOOR, fade(tone(CONCRETE, .25), tone(CONCRETE, -.05), towards=(0, 1)))
            + at(1.5, 2, stroke(seams, WHITE, 2, .35)) + stroke(seams, tone(CONCRETE, -.1), 2)
            + strip(FLOOR, 12, INK, .06))


def hall():
    bays = [x + BAY / 2 for x in PILLARS[:-1]]
    emblems = (at(x, 410, flat(oval(0, 0, 31), WHITE, .75), at(0, 0, recycling_arrows("#a3d9a0"), size=.8))
               for x in bays)
    return (strip(0, FLOOR, WALL) + brickwork(56, DADO, 76, 30, tone(WALL, -.035)) + strip(DADO, FLOOR - DADO, TILES)
            + brickwork(DADO, FLOOR, 56, 28, tone(TILES, .35)) + strip(DADO - 8, 12, tone(TILES, -.12))
            + strip(FLOOR - 12, 12, tone(TILES, -.16)) + "".join(emblems) + "".join(map(window, bays)) + floor()
            + "".join(map(pillar, PILLARS)) + roof_truss() + "".join(map(ceiling_lamp, bays)))


def assets():
    yield backdrop("common_bg2.png", hall())
