"""The desks, the chair that has fallen over, the teacher's table, the notice board and the dustbin."""
from kit import *
from things.outdoors import bloom, distant

from .room import towards_back

DESK_TOP, DESK_EDGE = "#f3c788", "#dd9f55"
FRONT_ROW = ((212, ORANGE), (589, RED), (982, PLUM))  # each desk's place on the screen, and its chair's colour
BACK_ROW = ((128, TEAL), (589, SUN), (1072, GRASS))
CHAIR_Y = 592
BIN = screen(73, 443.83)  # the middle of its mouth


def flower(colour):
    """Painted on."""
    return bloom(colour, distant)


def book_pile(*colours):
    return shadow(4, 0, 42) + "".join(
        at(i % 2 * 6, -14 * i, solid(box(-34, -14, 68, 14, 4), colour, 2.5), flat(box(-26, -10, 58, 6, 2), CREAM))
        for i, colour in enumerate(colours))


def table_top(x, back, front, half_width, thickness):
    left, right = x - half_width, x + half_width
    corners = (towards_back(left, front, back), towards_back(right, front, back), (right, front), (left, front))
    return (solid(polygon(*corners), DESK_TOP)
            + solid(box(left - 2, front - 2, 2 * half_width + 4, thickness, 5), DESK_EDGE)
            + shine(f"M{left + 10} {front + 3}h{half_width * .6}", 3))


def leg(x, top, foot, colour, width):
    cap = solid(box(x - width / 2 - 3, foot - 4, width + 6, 11, 4), SLATE, 2)
    return tube(f"M{x} {top}V{foot}", colour, width) + cap


def desk(x):
    far_legs = "".join(leg(towards_back(x + side, 552, 504)[0], 530, 600, tone(STEEL, -.2), 6) for side in (-94, 94))
    return (blurred(5, shadow(x + 4, 630, 122, 30)) + far_legs + solid(box(x - 96, 554, 192, 20, 4), tone(WOOD, -.2))
            + "".join(leg(x + side, 560, 646, STEEL, 8) for side in (-98, 98)) + table_top(x, 504, 550, 110, 13))


def chair(colour):
    """Seen from behind, as it faces the board."""
    return ("".join(leg(x, 14, 50, tone(STEEL, -.2), 5) for x in (-25, 25))
            + solid(path("M-32-4H32L46 16H-46Z"), tone(colour, .25)) + solid(box(-48, 13, 96, 12, 5), colour)
            + "".join(leg(x, -40, 69, STEEL, 7) for x in (-35, 35))
            + solid(path("M-46-58Q-46-72-30-74Q0-78 30-74Q46-72 46-58V-34Q46-24 34-24H-34Q-46-24-46-34Z"), colour)
            + shine("M-36-60q2-6 10-6", 4) + at(0, -49, flower(CREAM), size=1.05))


def front_desks():
    chairs = "".join(at(x + (x - 589) * .09, CHAIR_Y, chair(colour)) for x, colour in FRONT_ROW[::2])
    return "".join(desk(x) for x, _ in FRONT_ROW) + chairs


def exercise_book(cover):
    lines = "".join(stroke(f"M{x} {y}h34", SKY, 2) for x in (-44, 10) for y in (-6, 1, 8))
    page = solid(path("M0-14Q24-21 50-16L56 15Q26 11 0 17Z"), PAPER, 2)
    return solid(path("M-54-14H54L62 20H-62Z"), cover, 2) + page + at(0, 0, page, size=(-1, 1)) + lines


def back_desks():
    """The nearest row: only the far part of its tops is on the screen."""
    return "".join(table_top(x, 716, 790, 150, 14) + at(x + (589 - x) * .12 - 18, 746, exercise_book(colour))
                   + at(x + (589 - x) * .12 + 76, 746, pencil(colour), turn=62, size=.62) for x, colour in BACK_ROW)


def pencil(colour):
    return (solid(path("M-6-24L0-40L6-24Z"), CREAM, 2) + flat(path("M-2.6-33L0-41L2.6-33Z"), tone(colour, -.3))
            + solid(box(-6, -24, 12, 56, 2), colour, 2) + shine("M-2-19V26", 2))


def drawers():
    return solid(box(0, 0, 92, 92, 5), WOOD) + "".join(
        solid(box(9, y, 74, 30, 5), tone(WOOD, .25), 2) + solid(oval(46, y + 15, 5.5), TEAL, 2) for y in (15, 52))


def teachers_table():
    feet = "".join(solid(box(x, 460, 18, 15, 4), SOIL) for x in (432, 494, 638, 700))
    return (blurred(4, shadow(578, 468, 162, 18)) + feet + solid(box(510, 376, 130, 62, 3), tone(WOOD, -.22))
            + at(575, 413, flower(SUN), size=1.05) + at(426, 374, drawers()) + at(632, 374, drawers())
            + table_top(575, 326, 370, 162, 14) + at(521, 346, book_pile(RED, LEAF, WATER), size=.62))


def pen_holder():
    pencils = "".join(at(x, -6, pencil(colour), turn=x * 1.7, size=.78)
                      for x, colour in ((-10, RED), (10, WATER), (-3, SUN), (4, LEAF)))
    return (shadow(2, 32, 24) + pencils + solid(path("M-19-4H19L16 28Q0 36-16 28Z"), PLUM)
            + at(0, 14, flower(WHITE), size=.55) + shine("M-13 2l1 18", 3))


def note(colour, pin, *picture):
    return (flat(box(-22, -24, 48, 54, 2), INK, .18) + flat(box(-24, -27, 48, 54, 2), colour) + "".join(picture)
            + solid(oval(0, -25, 4), pin, 1.5))


def notice_board():
    house = (flat(box(-12, 0, 24, 18, 0), ORANGE) + flat(path("M-17 1L0-14L17 1Z"), RED)
             + flat(box(-4, 7, 8, 11, 0), SOIL))
    rainbow = "".join(stroke(f"M{-r} 12a{r} {r + 3} 0 0 1 {2 * r} 0", colour, 4)
                      for r, colour in ((18, RED), (14, SUN), (10, LEAF), (6, WATER)))
    heart = flat(path("M0 18C-30-2-10-20 0-6C10-20 30-2 0 18Z"), RED)
    daisy = stroke("M0 0V21M0 17l8-6", LEAF) + at(0, -3, flower(PLUM), size=.75)
    notes = ((-27, -36, -6, WHITE, RED, house), (28, -32, 5, "#fff1a8", WATER, daisy),
             (-27, 34, 4, "#ffdcea", LEAF, heart), (27, 38, -5, WHITE, PLUM, rainbow))
    return (flat(box(-66, -80, 140, 168), INK, .12) + solid(box(-70, -84, 140, 168), WOOD)
            + solid(box(-60, -74, 120, 148, 3), "#c98f62", 2) + shine("M-60-79H-10", 3)
            + "".join(at(x, y, note(*rest), turn=turn) for x, y, turn, *rest in notes))


def bin_back():
    """The open lid and the dark of the mouth."""
    return (solid(box(-14, -22, 28, 14, 3), SLATE) + solid(oval(0, -42, 48, 27), LEAF)
            + solid(oval(0, -41, 38, 19), tone(LEAF, -.2), 2) + shine("M-39-50q8-11 24-14", 3)
            + solid(oval(0, 0, 53, 17), tone(LEAF, .15)) + flat(oval(0, 0, 45, 11), fade("#14351c", "#27602f")))


def bin_front():
    emblem = (solid(path("M-5-1H13L11 16H-3Z"), LEAF, 2) + stroke("M-8-2H16M1 4v8M7 4v8", tone(LEAF, -.55), 2)
              + solid(polygon((-13, -15), (-6, -18), (-1, -14), (-2, -8), (-9, -6), (-14, -9)), PAPER, 1.5)
              + stroke("M3-15q5 2 5 8", SLATE, 2))
    return (solid(path("M-49 6Q0 26 49 6L41 84Q0 104-41 84Z"), LEAF)
            + flat(path("M-48 12Q0 32 48 12L47 21Q0 40-47 21Z"), INK, .14)
            + solid(path("M-54 0H-46A46 11 0 0 0 46 0H54V7A54 17 0 0 1-54 7Z"), tone(LEAF, .15))
            + shine("M-37 32l4 44", 5) + solid(oval(0, 56, 24), CREAM, 2) + at(0, 56, emblem)
            + solid(box(-15, 88, 30, 10, 4), SLATE, 2))


def assets():
    yield cut("classroom_1stTables.png", (423.15, 180.29), (1080, 180), front_desks())
    yield cut("classroom_2ndTables.png", (427.69, -35), (1290, 184), back_desks())
    # Wider than the chair, so that when it lies on its side a tap under the pointing fingertip counts.
    yield sprite("classroom_Char.png", (180, 158), chair(FRONT_ROW[1][1]))
    yield cut("classroom_Table.png", (402.73, 360.98), (356, 196), teachers_table())
    yield sprite("classroom_Pen_Holder.png", (56, 80), pen_holder())
    yield sprite("classroom_StickyBoard.png", (150, 178), notice_board())
    yield cut("classroom_dustbinBack.png", (73.12, 443.83), (112, 144), at(*BIN, bin_back()))
    yield cut("classroom_dustbinFront.png", (72.15, 404.35), (118, 122), at(*BIN, bin_front()))
    yield cut("classroom_dustbinShadow.png", (71.66, 400.86), (124, 128), at(*BIN, shadow(3, 90, 55, 15)))
