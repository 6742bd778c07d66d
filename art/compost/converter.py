"""The converter: a tank with a lid, a lock, a start button, a window on its mixer and a shutter in its right side."""
from kit import *
from plant.machinery import (BRASS, DARK, LIT, badge, edge, gauge, lamp_panel, leg, plate, rivets,
                             rounded, vent, warning_stripes)
from compost.sacks import seedling
from things.earth import heap

POSITION, SIZE, ANCHOR = (400.13, 285.1), (504, 470), (.5, .3)
LEFT, RIGHT, TOP, BOTTOM, GROUND = 333, 723, 240, 584, 616
DEEP, RISE = 96, 58  # from a front corner to the one behind it
PAINT, TRIM = LEAF, ORANGE
WINDOW = box(470, 372, 222, 140, 34)
KEYHOLE, BUTTON = (481, 288), (603, 290)
SHUTTER = (10, 316, 70, 150)
LID = (311.41, 488.51)


def fitting(name, position, size, *parts):
    """Like `cut`, for a picture that is placed from the bottom left corner of the tank's."""
    corner = (centre - extent * share for centre, extent, share in zip(POSITION, SIZE, ANCHOR))
    return cut(name, tuple(start + offset for start, offset in zip(corner, position)), size, *parts)


def on_the_side(*parts):
    """Lays a drawing on the tank's right wall; its x is measured from the front edge."""
    return f'<g transform="matrix(1 {-RISE / DEEP:.4f} 0 1 {RIGHT} 0)">{"".join(parts)}</g>'


def level(y, inset=0):
    """The tank's plan at this height, drawn in by `inset` all round."""
    near, far = inset / DEEP, 1 - inset / DEEP
    left, right = LEFT + inset * 1.4, RIGHT - inset * 1.4
    return polygon(*((x + DEEP * depth, y - RISE * depth)
                     for x, depth in ((left, near), (right, near), (right, far), (left, far))))


def mixer():
    """The screw that lies across the tank."""
    blades = "".join(at(x, 446, rounded(oval(0, 0, 11, 46), STEEL), turn=16) for x in range(492, 700, 44))
    return rounded(box(460, 438, 240, 16, 0), STEEL, upright=False) + blades


def tank_back():
    inner_walls = (flat(level(TOP, 10), fade(tone(STEEL, -.3), DARK, towards=(0, 1)))
                   + flat(box(LEFT, TOP - RISE, DEEP + 4, RISE, 0), INK, .35)
                   + rivets((LEFT + DEEP + 26, TOP - RISE + 18), (RIGHT + DEEP - 56, TOP - RISE + 18), 8, 2.6))
    side = on_the_side(solid(box(0, TOP, DEEP, BOTTOM - TOP, 2), tone(PAINT, -.22), 3),
                       solid(box(0, TOP, DEEP, 18, 2), tone(TRIM, -.14)),
                       solid(box(0, BOTTOM - 26, DEEP, 26, 2), tone(SLATE, -.15)))
    return (leg(RIGHT + DEEP - 34, BOTTOM - RISE, GROUND - RISE + 14, 26) + side + solid(level(TOP), tone(TRIM, .3))
            + inside(level(TOP, 10), inner_walls) + flat(box(460, 360, 244, 164, 0), fade(DARK, SLATE)) + mixer())


def tank_front(*load):
    """Its window is a hole; `load` is what is seen in it, before the mixer."""
    width = RIGHT - LEFT
    wall = (solid(box(LEFT, TOP, width, BOTTOM - TOP, 6), PAINT, 4) + shine(f"M{LEFT + 11} {TOP + 34}v150")
            + flat(box(LEFT, TOP + 18, width, 8, 0), edge(PAINT), .25) + solid(box(457, 359, 248, 166, 46), BRASS))
    glass = (flat(WINDOW, SKY, .08) + inside(WINDOW, stroke("M490 470l70 -110M520 486l80 -126", WHITE, 11, .2))
             + f'<{WINDOW} fill="none" stroke="{edge(BRASS)}" stroke-width="3"/>'
             + rivets((506, 365.5), (656, 365.5), 5, 2.6) + rivets((506, 518.5), (656, 518.5), 5, 2.6))
    return ("".join(leg(x, BOTTOM - 4, GROUND, 30) for x in (LEFT + 48, RIGHT - 48)) + inside(WINDOW, *load)
            + outside(WINDOW, wall) + glass + warning_stripes(LEFT - 3, BOTTOM - 28, width + 6, 28)
            + rounded(box(LEFT - 6, TOP - 2, width + 10, 18, 6), TRIM, upright=False)
            + plate(384, 246, 274, 90, SLATE, 16, 10) + gauge(690, 298, 24, -30)
            + badge(395, 404, 48, at(0, -2, seedling(), size=1.3)) + lamp_panel(395, 480, r=7)
            + vent(362, 516, 66, 3, PAINT, 11))


def shut_lid():
    top = TOP - 14
    return (on_the_side(solid(box(0, top, DEEP, 14, 2), tone(SUN, -.2))) + solid(level(top), tone(SUN, .2))
            + rounded(box(LEFT - 2, top, RIGHT - LEFT + 4, 14, 4), SUN, upright=False)
            + solid(level(top, 18), SUN, 2) + shine(f"M{LEFT + 34} {top - 7}l62 -38")
            + shadow(584, top - 26, 62, 7) + tube(f"M532 {top - 28}v-14q0 -12 12 -12h64q12 0 12 12v14", RED, 9)
            + shine(f"M546 {top - 56}h40", 3))


def raised_lid():
    """Its underside, standing on the hinges of the back edge."""
    left, foot, width, height = LEFT + DEEP, TOP - RISE, RIGHT - LEFT, 132
    ribs = "".join(f"M{left + x} {foot - 24}v{48 - height}" for x in range(62, width - 40, 53))
    hinges = (rounded(box(left + x, foot - 7, 46, 13, 5), SLATE, upright=False) for x in (46, width - 100))
    return (tube(f"M{left + 150} {foot - height}v-6q0 -10 12 -10h64q12 0 12 10v6", RED, 9)
            + solid(box(left, foot - height, width, height, 10), SUN, 4)
            + solid(box(left + 14, foot - height + 14, width - 28, height - 28, 8), tone(SUN, -.16), 2)
            + stroke(ribs, tone(SUN, -.34), 6) + at(-2, 0, stroke(ribs, SUN, 3)) + "".join(hinges)
            + tube(f"M{RIGHT + 52} {TOP - 34}L{left + width - 8} {foot - 74}", STEEL, 4))


def keyhole():
    return at(*KEYHOLE, solid(oval(0, 0, 29), STEEL), flat(oval(0, 0, 22), WHITE, .4),
              flat(path("M-4 1a9 9 0 1 1 8 0l5 16h-18Z"), DARK), shine("M-22 -8A24 24 0 0 1 -8 -22", 3))


def start_button(on):
    colour = tone(LIT, -.15) if on else RED
    return at(*BUTTON, solid(oval(0, 0, 36), STEEL), flat(oval(0, 0, 45), glow(LIT, .7)) if on else "",
              solid(oval(0, 0, 29), colour), shine("M-22 -8A24 24 0 0 1 -8 -22", 3.5),
              solid(path("M-8 -14L16 0L-8 14Z"), PAPER, 2))


def doorway(*parts):
    """The frame in the side wall, with the drum that the shutter rolls onto."""
    x, y, w, h = SHUTTER
    return on_the_side(solid(box(x - 6, y - 6, w + 12, h + 6, 4), STEEL), flat(box(x, y, w, h, 0), DARK),
                       inside(box(x, y, w, h, 0), *parts),
                       rounded(box(x - 7, y - 20, w + 14, 24, 8), RED, upright=False))


def shutter(lifted):
    x, y, w, h = SHUTTER
    slats = "".join(rounded(box(x, top, w, 19, 2), SUN, upright=False, line=2) for top in range(y - 2, y + h - 10, 19))
    arrow = solid(path(f"M{x + w / 2} {y + 34}l22 30h-12v30h-20v-30h-12Z"), RED, 2.5)
    return at(0, -lifted, slats, arrow, tube(f"M{x + 18} {y + h - 24}h{w - 36}", RED, 5))


def assets():
    x, y, w, h = SHUTTER
    outlet_heap = at(x + w / 2, y + h, heap(w * 1.7, 74, seed=3))
    yield cut("organic_MachinBack.png", POSITION, SIZE, tank_back(), anchor=ANCHOR)
    yield cut("organic_MachinBackFront.png", POSITION, SIZE, tank_front(), anchor=ANCHOR)
    yield cut("MachinFront2.png", POSITION, SIZE, tank_front(at(670, 520, heap(500, 168))), anchor=ANCHOR)
    yield fitting("organic_MachinShadow1.png", (266.02, 234.95), (570, 420),
                  blurred(7, flat(box(RIGHT, TOP - 20, DEEP + 26, 290, 20), INK, .1)))
    yield fitting("organic_MachinShadow2.png", (275.09, 15.26), (580, 150),
                  blurred(6, flat(level(GROUND + 6, -8), INK, .2)))
    yield fitting("organic_Machine_Door_toop1.png", LID, (606, 216), shut_lid())
    yield fitting("organic_Machine_Door_toop2.png", LID, (410, 228), raised_lid())
    yield fitting("organic_Machine_Door_side1.png", (519.09, 304.82), (232, 298), doorway(shutter(0)))
    yield fitting("organic_Machine_Door_side2.png", (519.09, 304.82), (232, 298), doorway(outlet_heap, shutter(118)))
    yield fitting("organic_Machine_keyHole.png", (177.17, 335.7), (96, 64), keyhole())
    yield fitting("organic_MachinButton_off.png", (284.01, 333.76), (92, 92), start_button(on=False))
    yield fitting("organic_MachinButton_on.png", (284.01, 333.76), (92, 92), start_button(on=True))
