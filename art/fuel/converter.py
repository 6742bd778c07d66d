"""The first machine: a screw feeds the flakes to the melter, the boiler turns them to vapour, and that cools to oil."""
from fuel.oil import CRUDE, ball_tank, drop, hoop, level_glass, liquid, sight_glass, tank
from fuel.waste import flake
from kit import *
from plant.machinery import (DARK, badge, casing, flame, flange, floor_shadow, flow_arrow, gauge, lamp, lamp_panel, leg,
                             pipe, plate, porthole, rounded, valve_seat, vent, vessel_back, vessel_front,
                             warning_stripes)
from plant.shredder import POT_COLOUR, POT_MOUTH, pot_front

MACHINE, SHADOW, HOPPER, OUTLET = (661.16, 383.51), (606.36, 380.92), (323.77, 282.59), (1177.52, 240.19)
FEED_WHEEL, MELTER_WHEEL, BOILER_WHEEL, COOLER_WHEEL = (
    screen(*position) for position in ((297.83, 296.53), (508.92, 499.68), (712.23, 301.56), (891.38, 272.62)))
MELTER, BOILER, COOLER, STORE = MELTER_WHEEL[0], BOILER_WHEEL[0], COOLER_WHEEL[0], 1216
HOPPER_MOUTH = (484, 440, 106, 18)
FEEDER, GROUND = 578, 660


def feeder():
    """The screw under the hopper."""
    flights = "".join(tube(f"M{x} 20q12 -20 14 -40", STEEL, 4) for x in range(-70, 70, 22))
    screw = flat(box(-70, -20, 140, 40, 0), DARK) + tube("M-70 0H70", STEEL, 4) + flights
    return (leg(452, FEEDER, GROUND, 18) + leg(560, FEEDER, GROUND, 18)
            + rounded(box(420, FEEDER - 31, 200, 62, 18), SLATE, upright=False)
            + sight_glass(516, FEEDER, 124, 30, screw) + flange(600, FEEDER, 56, STEEL))


def melter():
    melting = "".join(at(x, y, flake(number), turn=number * 50, size=.85)
                      for number, (x, y) in enumerate(((-18, -22), (18, -44), (14, -4), (-14, -62), (-14, 12))))
    heater = "M-34 14" + "l8.5 -28l8.5 28" * 4
    coil = flat(box(-50, -30, 100, 60, 0), DARK) + blurred(5, stroke(heater, RED, 12)) + stroke(heater, SUN, 4)
    return (leg(MELTER - 44, 600, GROUND, 22) + leg(MELTER + 44, 600, GROUND, 22)
            + rounded(box(MELTER - 16, 128, 32, 30, 4), SLATE) + lamp(MELTER, 120, RED, 13)
            + tank(MELTER, 146, 622, 146, TEAL, hoops=(208, 524)) + valve_seat(*MELTER_WHEEL, 40)
            + sight_glass(MELTER, 414, 84, 160, melting, liquid(-42, 16, 84, 66, CRUDE))
            + sight_glass(MELTER, 574, 92, 46, coil))


def boiler():
    fire = flat(box(-70, -34, 140, 68, 0), DARK) + flat(oval(0, 30, 80, 60), glow(ORANGE), .8) + "".join(
        at(x, 30, flame(), size=size) for x, size in ((-42, .8), (42, .8), (-16, 1.05), (16, .95)))
    steam = "".join(stroke(f"M{x} -6q-8 -8 0 -16t0 -16", WHITE, 4, .8) for x in (-18, 2, 22))
    return (ball_tank(BOILER, 414, 116, PLUM) + porthole(BOILER, 362, 38, steam, liquid(-40, 4, 80, 36, CRUDE))
            + valve_seat(*BOILER_WHEEL, 40) + gauge(BOILER + 78, 424, 21, 60) + lamp(BOILER - 78, 424, SUN)
            + casing(BOILER - 106, 518, 212, 124, "#e8734a", 16) + sight_glass(BOILER, 578, 124, 58, fire)
            + vent(BOILER - 94, 566, 14, 4, "#e8734a") + vent(BOILER + 78, 566, 14, 4, "#e8734a")
            + warning_stripes(BOILER - 114, 634, 228, GROUND - 634, 6))


def cooler():
    """A copper coil in cold water."""
    coil = "M0 -90v16" + "c44 4 44 20 0 20c-44 0 -44 14 0 17" * 4 + "v20"
    return (rounded(box(COOLER - 56, 226, 112, 200, 20), WATER, line=4)
            + sight_glass(COOLER, 326, 80, 150, liquid(-40, -80, 80, 160, SKY), tube(coil, "#ee8d4b", 6))
            + hoop(COOLER, 230, 104, SLATE) + hoop(COOLER, 422, 104, SLATE))


def store():
    return (leg(STORE - 46, 600, GROUND, 20) + leg(STORE + 46, 600, GROUND, 20)
            + pipe([(STORE, 316), (STORE, 350)], 14) + gauge(STORE, 298, 25, -30)
            + tank(STORE, 340, 628, 148, SUN, hoops=(400, 596))
            + badge(STORE + 24, 464, 37, at(0, 0, drop(CRUDE), size=.9))
            + level_glass(STORE - 42, 498, 22, 140, .7, CRUDE) + lamp_panel(STORE + 24, 546, r=6))


def pipework():
    return (pipe([(MELTER, 236), (790, 236), (790, 380)], 34) + flange(790, 292, 34, upright=True)
            + pipe([(BOILER, 310), (BOILER, 150), (COOLER, 150), (COOLER, 590), (STORE, 590)], 42)
            + flange(BOILER, 294, 42, upright=True) + flange(972, 150, 42) + flange(1134, 590, 42)
            + flow_arrow(BOILER, 236, -90, ORANGE) + flow_arrow(COOLER, 556, 90, ORANGE, .8)
            + valve_seat(*COOLER_WHEEL, 40))


def funnel():
    """A shaft runs down its front, from the wheel to the screw."""
    x, y = FEED_WHEEL
    return (vessel_front(*HOPPER_MOUTH, 98, 52, SUN) + pipe([(x, y), (x, FEEDER - 34)], 16)
            + valve_seat(x, y, 34) + hoop(HOPPER_MOUTH[0], FEEDER - 34, 104, SLATE))


def outlet():
    y = screen(*OUTLET)[1]
    return pipe([(1292, y), (1410, y)], 46) + flange(1298, y, 46) + flow_arrow(1338, y, 0, ORANGE)


def floor_shadows():
    reaches = ((506, 110), (MELTER, 110), (BOILER, 165), (STORE, 112))
    return "".join(floor_shadow(x, GROUND - 2, reach, 24) for x, reach in reaches)


def pallet():
    """The pot of flakes waits on it."""
    boards = "".join(f"M{x * .86} -48L{x} 0" for x in range(-84, 85, 42))
    blocks = "".join(solid(box(x - 16, 8, 32, 16, 2), tone(WOOD, -.2)) for x in (-106, 0, 106))
    return at(304, 700, floor_shadow(0, 16, 158, 20), blocks, solid(path("M-108 -48H108L126 0H-126Z"), tone(WOOD, .25)),
              stroke(boards, tone(WOOD, -.3), 2.5), solid(box(-126, 0, 252, 11, 2), WOOD))


def pouring_sign():
    """No hand shows where the pot goes, so a picture on the wall does."""
    pot = vessel_back(*POT_MOUTH, POT_COLOUR) + pot_front()
    flakes = "".join(at(x, y, flake(number), turn=number * 70, size=.42)
                     for number, (x, y) in enumerate(((14, -22), (28, -14), (16, -6), (32, 0), (22, 10))))
    mouth = (24, 16, 36, 7)
    return at(214, 392, plate(-84, -66, 168, 132, WHITE, 14), vessel_back(*mouth, SUN), flakes,
              vessel_front(*mouth, 34, 13, SUN), at(-26, -22, pot, turn=68, size=.27))


def assets():
    yield cut("Plastic_WasteMachin1.png", MACHINE, (944, 590), pipework(), vessel_back(*HOPPER_MOUTH, SUN), feeder(),
              melter(), boiler(), cooler(), store())
    yield cut("Plastic_WasteMachin1Hopper.png", HOPPER, (252, 150), funnel())
    yield cut("Plastic_WasteMachin1Shadow.png", SHADOW, (1310, 700), floor_shadows(), pallet(), pouring_sign())
    yield cut("ploastic_com2_pipe2_i5.png", OUTLET, (122, 68), outlet())
