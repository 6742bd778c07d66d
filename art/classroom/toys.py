"""The five toys and their box."""
from kit import *

FUR, MUZZLE = "#a86a3d", "#f7d3a4"


def star(colour):
    return solid(path("M0-16L5-6L16-5L8 3L10 14L0 9L-10 14L-8 3L-16-5L-5-6Z"), colour, 2)


def eye(x, y):
    return flat(oval(x, y, 3.4, 4.4), INK) + flat(oval(x + 1, y - 1.6, 1.3), WHITE)


def football():
    ball = oval(0, 0, 30)
    patch = flat(path("M0-11L10.5-3.4L6.5 9H-6.5L-10.5-3.4Z"), INK)
    around = "".join(at(0, 0, stroke("M0-10V-20M-10-27L-22-20M10-27L22-20", SLATE, 1.5), at(0, -30, patch, turn=180),
                        turn=turn) for turn in range(0, 360, 72))
    return shadow(2, 29, 26) + patterned(ball, PAPER, at(-2, -1, patch, around, turn=12))


def stacking_rings():
    rings = "".join(solid(box(-half, y, 2 * half, 14, 7), colour, 2.5)
                    + shine(f"M{7 - half} {y + 4.5}h{half * .5}", 2.5)
                    for half, y, colour in ((30, 17, PLUM), (25, 5, WATER), (20, -7, LEAF), (15, -19, SUN)))
    return shadow(2, 31, 31) + rings + solid(oval(0, -27, 10), RED, 2.5) + flat(oval(-3, -30, 2.5), WHITE, .7)


def spinning_top():
    body = path("M-31-4Q-28-22 0-22T31-4Q24 14 0 28Q-24 14-31-4Z")
    bands = stroke("M-34-8Q0 8 34-8", SUN, 9) + stroke("M-30 7Q0 21 30 7", WATER, 7)
    return shadow(0, 33, 22) + at(0, 0, tube("M0 24v7", STEEL, 2), patterned(body, RED, bands),
                                  solid(box(-4, -33, 8, 15, 3), WOOD, 2), solid(oval(0, -32, 7, 5), SUN, 2),
                                  shine("M-21-11q4-5 11-6", 3), turn=14)


def turtle():
    skin, shell = "#a6df62", path("M-36 10Q-36-28 0-28T36 10Z")
    plates = stroke("M-10-16H10L16-4L9 8H-9L-16-4ZM-10-16l-6-9M10-16l6-9M-16-4H-33M16-4H33", tone(LEAF, -.5), 2)
    return ("".join(solid(box(x, 6, 17, 22), skin, 2.5) for x in (-28, 12)) + tube("M28 4Q42 2 44-12", skin, 11)
            + solid(shell, LEAF) + plates + solid(box(-40, 6, 80, 10, 5), SUN, 2.5) + shine("M-27-12q4-8 10-10", 3)
            + at(47, -19, solid(oval(0, 0, 17, 15), skin, 2.5), eye(-5, -3), eye(7, -3),
                 stroke("M-5 5q6 6 12 0", tone(skin, -.6), 2), turn=30))


def monkey():
    ears = "".join(solid(oval(x, -40, 10), FUR, 2.5) + flat(oval(x, -40, 5), MUZZLE) for x in (-26, 26))
    return (tube("M-14-8Q-36-10-40-24M14-8Q30 0 30 18", FUR, 8) + solid(oval(-41, -26, 7), MUZZLE, 2)
            + solid(oval(0, 8, 21, 30), FUR) + flat(oval(0, 12, 12, 19), MUZZLE)
            + ears + solid(oval(0, -40, 25, 23), FUR)
            + "".join(flat(shape, MUZZLE) for shape in (oval(-8, -44, 10), oval(8, -44, 10), oval(0, -31, 17, 11)))
            + eye(-8, -44) + eye(8, -44) + stroke("M-9-30q9 9 18 0M-2-36v.5M2-36v.5M-3-62q2-6 8-5", HAIR, 2)
            + solid(path("M0-15L-13-21V-9ZM0-15L13-21V-9Z"), RED, 2))


def box_back():
    return (blurred(3, shadow(2, 62, 108, 12)) + solid(path("M-100-8L-104-36H80L100-8Z"), WATER)
            + flat(path("M-93-8L-97-30H76L92-8Z"), fade(tone(WATER, -.62), tone(WATER, -.4))))


def box_front():
    return ("".join(solid(oval(x, 58, 11), RED) + flat(oval(x, 58, 4), CREAM) for x in (-68, 68))
            + solid(box(-97, -6, 194, 62), WATER) + flat(box(-95, 2, 190, 8, 0), INK, .14)
            + solid(box(-103, -11, 206, 15, 6), SUN) + shine("M-92-6H-40", 3)
            + at(-68, 30, star(SUN), turn=-12) + at(68, 30, star(PINK), turn=12)
            + solid(box(-40, 12, 80, 38, 14), CREAM, 2) + at(-17, 31, football(), size=.45)
            + at(17, 31, stacking_rings(), size=.45))


def assets():
    yield sprite("classroom_toy_Football.png", (68, 70), football())
    yield sprite("classroom_toy_Hanoi_tower.png", (70, 80), stacking_rings())
    yield sprite("classroom_toy_Latoo.png", (72, 80), spinning_top())
    # The two that live in the box sit high in their pictures, to stay in view behind the others.
    yield sprite("classroom_toy_Turtle.png", (140, 170), at(8, -10, turtle(), turn=-32))
    yield sprite("classroom_toy_monkey.png", (104, 172), at(0, -14, monkey()))
    yield sprite("classroom_toy_Box_Back.png", (232, 164), box_back())
    yield sprite("classroom_toy_Box_Front.png", (212, 144), box_front())
