"""The furnace under the dryer: its logs, its flames, and the matches that light it."""
import math

from kit import *
from plant.machinery import DARK, badge, flame, vent
from things.garden import BARK, SAPWOOD, cut_end

X, HEARTH = 430, 612
LEFT, TOP, RIGHT, GROUND = 268, 440, 648, 660
BRICK, STONE = "#d9694c", "#ead9bd"
FLAMES = ((-52, 1.35), (52, 1.4), (-24, 1.75), (26, 1.8), (0, 2.05))  # where each stands, and its size
MATCH = (124, 196)  # held by its bottom right corner; it lights the fire when this box reaches the flames


def arch(inset=0):
    """The line of the stones round the fire, or one that runs inside it."""
    rx, ry = 98 - inset, 74 - inset
    return f"M{X - rx} {HEARTH}V548a{rx} {ry} 0 0 1 {2 * rx} 0V{HEARTH}"


def bricks():
    def brick(row, x):
        return flat(box(x, TOP + 24 * row + 2, 45, 21, 4), tone(BRICK, (row * 5 + x * 3) % 7 * .035 - .08))

    return "".join(brick(row, x) for row in range(9) for x in range(LEFT - row % 2 * 24, RIGHT, 48))


def furnace():
    wall = box(LEFT, TOP, RIGHT - LEFT, GROUND - TOP - 14, 6)
    joints = f'<path d="{arch()}" fill="none" stroke="{tone(STONE, -.4)}" stroke-width="22" stroke-dasharray="2 29"/>'
    return (patterned(wall, BRICK, flat(wall, tone(BRICK, .55)), bricks(), flat(box(LEFT, TOP, 400, 34, 0), INK, .18),
                      flat(box(RIGHT - 16, TOP, 16, 220, 0), INK, .14), line=4)
            + flat(path(arch()), fade(DARK, "#51404a", towards=(0, 1))) + tube(arch(), STONE, 20) + joints
            + badge(594, 520, 31, at(0, 20, flame(), size=.78)) + vent(572, 576, 44, 3, BRICK, 13)
            + solid(box(X - 122, HEARTH - 4, 244, 22, 7), STONE)
            + solid(box(LEFT - 12, GROUND - 22, RIGHT - LEFT + 24, 22, 7), SLATE))


def billet(x, y, turn):
    return at(x, y, patterned(box(-54, -12, 108, 24, 9), BARK, stroke("M-30 -4H0M12 -5H40M-16 5H24", HAIR, 2, .5)),
              cut_end(-50, 0, 8, 12), turn=turn)


def logs():
    ends = (cut_end(X + x, HEARTH - 19, 15, 14) for x in (-31, 0, 31))
    leaning = billet(-30, -36, -24)
    return at(X, HEARTH, leaning, at(0, 0, leaning, size=(-1, 1))) + "".join(ends)


def flames(phase):
    tongues = ""
    for i, (x, size) in enumerate(FLAMES):
        flicker = math.tau * phase + i * 2.2
        tongues += at(X + x, HEARTH - 28, flame(), turn=round(x / 7 + 6 * math.cos(flicker)),
                      size=(size * .8 * (-1) ** i, round(size * (.9 + .12 * math.sin(flicker)), 2)))
    sparks = ((X + x, 540 - (phase + start) % 1 * 44) for x, start in ((-58, 0), (-34, .6), (40, .3), (62, .8)))
    return tongues + dots(SUN, 2.5, *sparks) + logs()


def firelight():
    embers = fade("#4a1c1c", "#9c2f1a", ORANGE, towards=(0, 1))
    return (inside(box(LEFT, TOP, RIGHT - LEFT, HEARTH - TOP - 6, 0), flat(path(arch(13)), embers))
            + flat(oval(X, 570, 156, 92), glow(SUN, .2), .4))


def match(burning):
    """Its foot is at (0, 0), and its head up to the left."""
    head = solid(oval(0, -96, 9, 12), RED if burning else DARK, 2)
    stick = at(-8, -8, solid(box(-5, -92, 10, 92, 3), SAPWOOD, 2), head, turn=-50)
    if burning:
        return flat(oval(-83, -92, 40, 46), glow(SUN, .2), .7) + at(-82, -60, flame(), size=1.3) + stick
    return stick + stroke("M-84 -86q-10 -10 0 -20t0 -22", STEEL, 5, .9)


def matchbox():
    """Half open, lying on (0, 0)."""
    sticks = (solid(box(x - 3, -62, 6, 30, 1), SAPWOOD, 1.5) + solid(oval(x, -63, 5.5, 7), RED, 1.5)
              for x in (-24, -8, 8, 24))
    return (solid(box(-35, -56, 70, 20, 3), WOOD, 2) + "".join(sticks) + solid(box(-40, -46, 80, 46, 5), "#3d7de0")
            + flat(box(-30, -41, 60, 29, 8), CREAM) + at(0, -13, flame(), size=.52)
            + flat(box(-38, -9, 76, 7, 2), SOIL) + stroke("M-34 -5.5h70", SAPWOOD, 1.5, dashes="1 5"))


def assets():
    yield cut("pellets_fire_Wood.png", (258.92, 205.74), (180, 100), logs())
    yield cut("pellets_fire_animfire_light.png", (242.87, 283.08), (356, 360), firelight())
    for frame in range(4):
        yield cut(f"pellets_fire_anim{frame + 1}.png", (254.87, 292.07), (190, 272), flames(frame / 4))
    yield cut("pellets_matchesBox.png", (462.55, 487.76), (124, 96), at(650, 322, matchbox()))
    yield sprite("pellets_matches2.png", MATCH, match(burning=True), anchor=(1, 0))
    yield sprite("pellets_matches3.png", MATCH, match(burning=False), anchor=(1, 0))
