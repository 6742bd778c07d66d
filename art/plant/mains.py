"""The main pipe under the hall's roof, and the pieces that lengthen it or hang from it."""
from kit import *
from plant.machinery import BRASS, flange, flow_arrow, gauge, pipe, rounded

BORE = 40
AXIS = 66
TAP = 969  # where the lever sits, and the branch goes down


def hanger(x):
    strap = box(x - 7, AXIS - BORE / 2 - 4, 14, BORE + 8, 4)
    return rounded(box(x - 4, -6, 8, AXIS, 0), SLATE, line=2) + rounded(strap, BRASS, upright=False, line=2)


def main_pipe():
    return (pipe([(TAP, AXIS), (TAP, 124)], BORE) + flange(TAP, 120, BORE, upright=True)
            + pipe([(150, AXIS), (1230, AXIS)], BORE) + "".join(map(hanger, (470, 810, 1100)))
            + flange(640, AXIS, BORE) + gauge(724, AXIS, 25) + flow_arrow(555, AXIS) + flow_arrow(872, AXIS))


def extension():
    return pipe([(-160, 0), (160, 0)], BORE) + flange(-152, 0, BORE) + flange(152, 0, BORE)


def sleeve():
    """A rod slides up and down in it. It hangs from (0, 0)."""
    return pipe([(0, 0), (0, 76)], BORE) + flange(0, 76, BORE, BRASS, upright=True)


def assets():
    yield cut("organic_topPipe.png", (517, 705), (1060, 136), main_pipe())
    yield sprite("org2_iphon5_3.png", (324, 60), extension())
    yield sprite("Pipe_Part.png", (60, 86), sleeve(), anchor=(.5, 1))
