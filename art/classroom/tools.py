"""The five cleaning tools: small on the tray, and full size in the hand."""
from kit import *

from .board import duster


def web_brush(handle):
    """A feather duster, around the root of its feathers."""
    feather = path("M0 0C-15-22-15-52 0-66C15-52 15-22 0 0Z")
    feathers = "".join(at(0, 0, solid(feather, colour, 2.5), stroke("M0-6V-52M0-26l-6-9M0-36l6-9", WHITE, 2, .55),
                          turn=turn, size=size)
                       for turn, size, colour in ((-40, .82, PLUM), (40, .82, PLUM), (-20, .95, PINK), (20, .95, PINK),
                                                  (0, 1, SUN)))
    return (tube(f"M0 0V{handle}", WOOD, 6) + feathers + solid(path("M-12-8H12L7 10H-7Z"), TEAL, 2.5)
            + tube(f"M0 {handle * .7}V{handle}", TEAL, 9))


def towel():
    cloth = path("M-44-30Q-20-40 2-32T46-34Q40-2 48 28Q24 40 0 32T-46 34Q-38 2-44-30Z")
    checks = stroke("M-26-40Q-20 0-27 40M0-40Q5 0 0 40M26-40Q22 0 28 40M-50-13Q0-19 50-13M-50 13Q0 9 50 13",
                    WHITE, 8, .42)
    return (at(3, 5, solid(cloth, tone(ORANGE, -.15)), turn=5) + patterned(cloth, ORANGE, checks)
            + solid(path("M48 28Q34 35 20 35Q28 24 26 12Q38 20 48 28Z"), CREAM, 2))


def mop(handle):
    """Around the middle of its strands."""
    strands = "".join(tube(f"M{x * .2} -16Q{x * .8} -8 {x * .8} 10T{x * 1.15} {27 - abs(x) / 6}", PAPER, 6)
                      for x in (-36, 36, -26, 26, -16, 16, -6, 6))
    return (at(0, -18, tube(f"M0 0V{-handle}", RED, 7), tube(f"M0 {-handle * .76}V{-handle}", SUN, 10), turn=9)
            + strands + solid(path("M-22-10Q-20-28 0-28T22-10Q0-4-22-10Z"), WATER) + shine("M-13-17q2-5 8-6", 3))


def vacuum():
    return (tube("M14-16Q22-42 50-36Q66-30 56-6", SLATE, 8)
            + solid(path("M-8-20Q-40-10-64 16L-56 30Q-30 26-4 26Z"), tone(SKY, .2))
            + dots(SLATE, 3, (-22, 16), (-32, 18), (-16, 8), (-27, 9), opacity=.4)
            + solid(path("M-12-20Q30-28 54-14Q68 4 54 22Q24 30-8 27Q-18 4-12-20Z"), PLUM)
            + at(-61, 25, solid(box(-17, -7, 34, 14, 5), SLATE), turn=40) + solid(oval(8, 3, 9), SUN, 2)
            + stroke("M30-4v16M38-4v16M46-2v12", tone(PLUM, -.5)) + shine("M-2-14q16-4 30-2M-44 5q12-10 24-14", 3))


def assets():
    yield sprite("classroom_Spider_web_tool_thumb.png", (66, 100), at(-6, 6, web_brush(44), size=.8, turn=8))
    yield sprite("classroom_Spider_web-tool_Use.png", (100, 180), at(0, -42, web_brush(76), size=1.1), anchor=(.5, .3))
    yield sprite("classroom_Towel_thumb.png", (66, 62), at(-3, -2, towel(), size=.58))
    yield sprite("classroom_Towe_Use.png", (112, 96), towel())
    yield sprite("classroom_Mop_thumb.png", (76, 80), at(0, 18, mop(58), size=.62))
    yield sprite("classroom_Mop_Use.png", (140, 206), at(-22, 138, mop(136)), anchor=(.8, .85))
    # This thumb is also the box that the mop and the vacuum clean with.
    yield sprite("classroom_Hand_vacuum_thumb.png", (80, 70), at(3, 0, vacuum(), size=.52))
    yield sprite("classroom_Hand_vacuum_Use.png", (156, 104), at(-54, 26, vacuum()), anchor=(.9, .8))
    yield sprite("classroom_Duster_thomb.png", (76, 64), at(0, 0, duster(), size=.82, turn=-14))
    yield sprite("classroom_Duster_Use.png", (112, 76), at(0, 0, duster(), size=1.25, turn=-14))
