"""The mill that grinds the dried chips, and the cyclone that whirls the powder out of the air and into a pot."""
import math

from kit import *
from pellets.fire import GROUND
from pellets.fittings import BORE, CHIPS_SIGN, LINK, POWDER_SIGN, process_sign, sight_glass
from pellets.materials import POWDER, chips, dust_cloud, grains, powder_heap, powder_stream
from plant.machinery import (BRASS, casing, cog, edge, electric_motor, flange, floor_shadow, flow_arrow, gauge, leg,
                             pipe, porthole, rivets, rounded, valve_seat, warning_stripes)

HANDLE_C, HANDLE_D, HANDLE_E = screen(46.21, 396.4), screen(313.39, 349.95), screen(641.7, 475.76)
PIPE_START = 146  # clear of the dryer's last handle while the two slide together
MILL_X, MILL_OUTLET = 658, 590
X, SHOULDER, WAIST, NECK, SPOUT = 1006, 136, 268, 410, 486
BLOWN = ((-30, 12), (-8, 12), (14, 13), (32, 10), (-22, -6), (2, -6), (26, -9))
RADIUS, STRADDLE, INLET = 104, 138, 190
# The four panes through which the material is seen to arrive, where the game shows them.
FEED_PANE, MILL_PANE, RISER_PANE, CYCLONE_PANE = (151, 396), (487, 354), (641.7, 344), (835, 566)


def feed():
    y = HANDLE_D[1]
    return (pipe([(PIPE_START, LINK), (392, LINK), (424, y), (580, y)], BORE, bend=24)
            + flange(PIPE_START, LINK, BORE) + sight_glass(*screen(*FEED_PANE))
            + flange(564, y, BORE) + valve_seat(*HANDLE_C) + valve_seat(*HANDLE_D))


def grinders(*load):
    return porthole(*screen(*MILL_PANE), 42, at(-17, 4, cog(24, 8, PAPER)), at(22, -8, cog(22, 8, SUN), turn=8), *load)


def mill():
    return (solid(box(476, 626, 110, 14, 5), SLATE) + leg(500, 634, GROUND, 16)
            + electric_motor(524, 590, 82, 66, ORANGE) + casing(MILL_X - 88, 348, 176, 290, TEAL, 28)
            + grinders() + process_sign(MILL_X, 502, CHIPS_SIGN, POWDER_SIGN)
            + warning_stripes(MILL_X - 98, GROUND - 28, 196, 28, 8))


def riser():
    x = HANDLE_E[0]
    return (pipe([(744, MILL_OUTLET), (x, MILL_OUTLET), (x, INLET), (X - RADIUS, INLET)], BORE)
            + flange(754, MILL_OUTLET, BORE) + flange(X - RADIUS - 4, INLET, BORE)
            + sight_glass(*screen(*RISER_PANE), turn=90)
            + flow_arrow(x, 514, -90) + flow_arrow(866, INLET) + valve_seat(*HANDLE_E))


def whirlwind():
    """Around (0, 0), about 100 across."""
    rings = ((6, 34, 7), (8, 24, 12), (5, 13, 19), (0, 1, 26), (-3, -12, 34), (0, -26, 42))
    funnel = "".join(solid(oval(x, y, r, 5 + r / 5), POWDER, 1.5) for x, y, r in rings)
    gusts = stroke("M-44 -4q4 10 18 13M42 -6q0 10 -12 15M-22 20q4 7 14 9M-26 -21q24 8 52 0", WHITE, 2.5, .9)
    return (funnel + flat(oval(0, -28, 30, 6), WOOD) + gusts
            + dots(POWDER, 2, (-36, 18), (34, 20), (-18, 36), (24, 33), (-46, -12), (47, -10)))


def cyclone():
    left, width = X - RADIUS, 2 * RADIUS
    cone = polygon((left, WAIST), (left + width, WAIST), (X + 30, NECK), (X - 30, NECK))
    bands = (rounded(box(left - 8, y - 9, width + 16, 18, 7), BRASS) + rivets((left + 6, y), (X + RADIUS - 6, y), 7, 3)
             for y in (SHOULDER, WAIST))
    return (pipe([(X, 100), (X, -10)], BORE) + flange(X, 84, BORE, upright=True)
            + rounded(path(f"M{left} {SHOULDER}q10 -46 {RADIUS} -46t{RADIUS} 46Z"), PLUM, line=4)
            + rounded(box(X - 27, NECK, 54, SPOUT - NECK, 0), STEEL) + flange(X, SPOUT, 50, BRASS, upright=True)
            + rounded(cone, PLUM, line=4) + shine(f"M{left + 30} {WAIST + 24}l34 66")
            + rounded(box(left, SHOULDER, width, WAIST - SHOULDER, 0), PLUM, line=4) + "".join(bands)
            + porthole(*screen(*CYCLONE_PANE), 46) + gauge(X, 326, 26)
            + flange(X, NECK - 4, 56, upright=True) + valve_seat(X + 1, 443, 33))


def stand():
    side = (stroke(f"M{STRADDLE} 380L70 300", edge(SLATE), 15) + stroke(f"M{STRADDLE} 380L70 300", SLATE, 10)
            + leg(STRADDLE, WAIST, GROUND + 8, 20))
    beam = box(-STRADDLE - 16, WAIST - 2, 2 * STRADDLE + 32, 22, 6)
    return at(X, 0, side, at(0, 0, side, size=(-1, 1)), rounded(beam, SLATE, upright=False),
              rivets((-STRADDLE, WAIST + 9), (STRADDLE, WAIST + 9), 2))


def lever():
    """It turns about (0, 0)."""
    return (at(0, 0, solid(box(0, -8, 56, 16, 4), STEEL), solid(box(38, -15, 60, 30, 15), RED), shine("M52 -6h30"),
               turn=-40) + solid(oval(0, 0, 20), RED) + solid(oval(0, 0, 9), SUN, 2))


def falling_powder(phase):
    """Seen from the spout's valve at (0, 0)."""
    stream = powder_stream(lambda t: (2 + 4 * t * math.sin(math.tau * (t - phase)), 50 + 104 * t),
                           lambda t: 34 + 16 * t, phase)
    return stream + at(2, 150, dust_cloud(phase))


def filled_panes():
    dust = flat(box(-44, -24, 88, 48, 0), POWDER) + grains(-44, -24, 88, 48, 30)
    yield FEED_PANE, sight_glass(*screen(*FEED_PANE), chips(*BLOWN, size=.75))
    yield MILL_PANE, grinders(chips((-22, -24), (-2, -30), (18, -32), (-16, 32), (4, 26), (22, 28), size=.65))
    yield RISER_PANE, sight_glass(*screen(*RISER_PANE), dust, turn=90)
    yield CYCLONE_PANE, porthole(*screen(*CYCLONE_PANE), 46, at(0, 3, whirlwind(), size=.85))


def assets():
    for number, (position, pane) in enumerate(filled_panes(), 1):
        yield cut(f"cyclone_pane{number}.png", position, (96, 96), pane)
    yield cut("phase3_Shadow.png", (510.05, 442.29), (1090, 720), floor_shadow(626, GROUND - 2, 190, 22),
              *(floor_shadow(X + side * STRADDLE, GROUND + 6, 54, 10) for side in (-1, 1)))
    yield cut("pellet_3pipe_1.png", (185.96, 426.88), (452, 660), feed())
    yield cut("pellet_3pipe_2.png", (667.32, 414.89), (196, 540), riser())
    yield cut("cyclone_sepatMOter.png", (480.55, 224.71), (366, 398), mill())
    yield cut("cyclone_sepat_leg.png", (834.96, 330.01), (360, 466), stand())
    yield cut("cyclone_sepat_Hot_Air_Dryer.png", (834.96, 525.7), (232, 510), cyclone())
    yield sprite("cyclone_sepat_handle.png", (300, 300), lever(), anchor=(.1, .1))
    for frame in range(3):
        yield sprite(f"cyclone_sepat{frame + 1}.png", (100, 176), falling_powder(frame / 3), anchor=(.5, 1))
