"""The press that squeezes the powder into pellets, and the tray and pipe that take them to the bagging line."""
from kit import *
from pellets.fittings import CHIPS_SIGN, PELLETS_SIGN, POWDER_SIGN, pipe_stand, process_sign, window
from pellets.materials import POWDER, dust_cloud, pellet_heap, powder_heap, powder_stream
from plant.bagging import FEED_BORE
from plant.machinery import (BRASS, DARK, badge, casing, cog, electric_motor, flame, flange, floor_shadow,
                             flow_arrow, gauge, lamp_panel, leg, pipe, rivets, rounded, valve_seat, vent, vessel_back,
                             vessel_front, warning_stripes)
from things.garden import leafy_branch

X, GROUND, STRADDLE = 645, 690, 180
HOPPER_MOUTH, TRAY_MOUTH = (X, 180, 150, 25), (X, 590, 160, 32)
BODY_TOP, DIE = 344, 470
HANDLE_1, HANDLE_2 = screen(478.12, 473.74), screen(911.97, 130.35)
TRAY_COLOUR = "#57b85a"
EASEL = (1028, 398)  # any further right, and it would stay in view behind the bagging line


def funnel():
    return (electric_motor(X + 118, 310, 78, 56, PLUM) + pipe([(X - 122, 310), (X - 122, BODY_TOP)], 14)
            + gauge(X - 122, 298, 28) + rounded(box(X - 72, 250, 144, BODY_TOP - 250, 6), tone(STEEL, .1))
            + vessel_front(*HOPPER_MOUTH, 66, 80, TEAL, shine("M-116 32l26 26", 6))
            + rounded(box(X - 86, BODY_TOP - 12, 172, 16, 6), SLATE, upright=False) + valve_seat(*HANDLE_1))


def rollers():
    """They roll the powder into the holes of the die."""
    holes = "".join(f"M{x} 26v12" for x in range(-56, 60, 16))
    return (flat(box(-70, 10, 140, 16, 0), POWDER) + at(-27, -6, cog(29, 10, PAPER))
            + at(27, -6, cog(29, 10, PAPER), turn=18) + flat(box(-70, 24, 140, 14, 0), STEEL) + stroke(holes, WOOD, 7))


def body():
    nozzles = (rounded(path(f"M{x - 12} {DIE}h24v20l-3 8h-18l-3 -8Z"), BRASS, line=2)
               for x in range(X - 116, X + 117, 29))
    return ("".join(nozzles) + casing(X - 172, BODY_TOP, 344, DIE - BODY_TOP, ORANGE, 26)
            + window(X - 78, 403, 128, 72, DARK, rollers()) + process_sign(X + 80, 386, POWDER_SIGN, PELLETS_SIGN)
            + lamp_panel(X + 48, 434, r=6) + vent(X + 102, 426, 44, 2, ORANGE, 14)
            + warning_stripes(X - STRADDLE - 16, DIE - 12, 2 * STRADDLE + 32, 24, 8))


def columns():
    return "".join(leg(x, DIE, GROUND, 20) + rivets((x, DIE + 34), (x, GROUND - 40), 4, 3)
                   for x in (X - STRADDLE, X + STRADDLE))


def tray_inside():
    x, y, rx, ry = TRAY_MOUTH
    return (vessel_back(*TRAY_MOUTH, TRAY_COLOUR)
            + inside(oval(x, y, rx - 8, ry), flat(oval(x, y + 18, rx - 6, ry), tone(TRAY_COLOUR, -.15))))


def tray_wall():
    return vessel_front(*TRAY_MOUTH, 92, 144, TRAY_COLOUR, badge(0, 78, 33, PELLETS_SIGN, colour=SUN))


def outlet():
    y = HANDLE_2[1]
    return ("".join(pipe_stand(x, y + 8, 708) for x in (940, 1250)) + pipe([(796, y), (1380, y)], FEED_BORE)
            + "".join(flange(x, y, FEED_BORE) for x in (796, 1010, 1156)) + valve_seat(*HANDLE_2, 38)
            + "".join(flow_arrow(x, y, size=1.3) for x in (900, 1270)))


def stove():
    """About 80 high, around (0, 0)."""
    return (tube("M12 -24V-40h14", STEEL, 8) + tube("M-20 30l-4 9M20 30l4 9", SLATE, 5)
            + solid(box(-30, -24, 60, 56, 10), SLATE, 2) + solid(box(-34, -28, 68, 9, 4), STEEL, 2)
            + flat(box(-22, -14, 44, 40, 9), CREAM) + at(0, 20, flame(), size=.62)
            + at(0, 26, pellet_heap(40, 16, .45)))


def easel():
    """The plant's story in pictures: from branches to chips, to powder, to pellets, to a warm stove."""
    feet = (floor_shadow(x, 176, 34, 7) for x in (-104, 104))
    top_row = (at(-94, -46, leafy_branch(), size=.68), at(4, -46, CHIPS_SIGN, size=1.15),
               at(96, -46, POWDER_SIGN, size=1.15))
    arrows = (flow_arrow(x, y, colour=LEAF, size=.8) for x, y in ((-44, -46), (50, -46), (-106, 36), (16, 36)))
    return at(*EASEL, *feet, tube("M-84 80L-104 172M84 80L104 172M-94 132H94", WOOD, 11),
              solid(box(-146, -98, 292, 196, 16), WOOD), flat(box(-135, -87, 270, 174, 9), CREAM),
              stroke("M-120 -12H120", WOOD, 2, .4, "2 7"), *top_row, *arrows,
              at(-46, 36, PELLETS_SIGN, size=1.6), at(80, 38, stove()))


def pouring(phase):
    """From the lip of the tipped pot into the hopper."""
    stream = powder_stream(lambda t: (530 + 60 * t + 26 * t * t, 84 + 96 * t), lambda t: 2 + 34 * min(1, 2.2 * t) ** .7,
                           phase)
    return stream + at(616, 178, dust_cloud(phase), size=.85)


def assets():
    yield cut("pellet_top_pot_Shadow.png", (478.6, 361.46), (520, 640), floor_shadow(X, GROUND, 250, 34))
    yield cut("pellet_botum_pot_back.png", (491.09, 116.41), (376, 208), tray_inside())
    yield cut("pellet_botum_pot_front.png", (491.09, 116.41), (376, 136), tray_wall())
    yield cut("pellet_pipe.png", (470.66, 216.68), (414, 284), columns())
    yield cut("pellet_base.png", (472.12, 332.52), (402, 190), body())
    yield cut("pellet_top_pot_back.png", (471.47, 486.22), (324, 272), vessel_back(*HOPPER_MOUTH, TEAL, lined=True))
    yield cut("pellet_top_pot_fill.png", (470.98, 593.06), (296, 84), at(X, 183, powder_heap(141, 31, 28)))
    yield cut("pellet_top_pot_front.png", (471.47, 486.22), (350, 212), funnel())
    yield cut("Pellet_side_pipe.png", (910.38, 138.86), (598.5, 668), easel(), outlet(), squeeze=1 / 1.05)
    for frame in range(4):
        yield cut(f"pellet_puring_{frame + 1}.png", (325.23, 710.36), (190, 168), pouring(frame / 4), anchor=(.1, .9))
