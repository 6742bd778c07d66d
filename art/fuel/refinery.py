"""The second machine: a filter takes the carbon out of the oil, and a column parts it into gas and clear fuel."""
from fuel.oil import CRUDE, OIL, ball_tank, drop, hoop, level_glass, tank
from kit import *
from plant.machinery import (DARK, badge, casing, electric_motor, flame, flange, floor_shadow, flow_arrow, gauge, lamp,
                             lamp_panel, leg, pipe, plate, rounded, valve_seat, vent, warning_stripes)

CENTRE, SHADOW, INLET = (512, 384), (517.03, 166.26), (-138.46, 421.05)
FILTER_WHEEL, PUMP_SWITCH, COLUMN_SWITCH, FUEL_WHEEL = (
    screen(*position) for position in ((126.62, 346.95), (378.24, 244.16), (538.43, 399.89), (764.11, 239.14)))
FILTER, PUMP, COLUMN, STORE, GAS = FILTER_WHEEL[0], PUMP_SWITCH[0] - 20, COLUMN_SWITCH[0], 1060, 1250
INLET_Y = screen(*INLET)[1]
GROUND, GAS_GROUND = 664, 618


def carbon_cart():
    """It stands under the filter, heaped with what the filter took out."""
    lumps = "".join(at(x, y, solid(path("M-14 5L-9 -9L5 -12L15 -2L9 11L-6 12Z"), "#4a5262", 2),
                       stroke("M-6 -5l8 -2", WHITE, 2.5, .4), turn=x * 7)
                    for x, y in ((0, -78), (-18, -70), (19, -70), (-32, -60), (0, -60), (33, -60)))
    wheels = "".join(solid(oval(x, -11, 11), DARK) + flat(oval(x, -11, 4), STEEL) for x in (-26, 26))
    return at(FILTER, GROUND, lumps, solid(path("M-48 -56H48L40 -14H-40Z"), ORANGE),
              solid(box(-53, -61, 106, 12, 5), ORANGE), wheels)


def oil_filter():
    cone = polygon((FILTER - 82, 486), (FILTER + 82, 486), (FILTER + 20, 550), (FILTER - 20, 550))
    return (leg(FILTER - 80, 480, GROUND, 16) + leg(FILTER + 80, 480, GROUND, 16) + rounded(cone, SLATE)
            + hoop(FILTER, 554, 40, STEEL) + carbon_cart() + pipe([(FILTER, 200), (FILTER, 230)], 14)
            + gauge(FILTER, 184, 26, -20) + tank(FILTER, 222, 494, 176, LEAF, hoops=(486,))
            + level_glass(FILTER, 318, 110, 72, .62, CRUDE) + valve_seat(*FILTER_WHEEL, 40)
            + flange(FILTER - 94, INLET_Y, 46))


def pump():
    blue = "#4f86e0"
    return (electric_motor(PUMP + 14, 428, 96, 62, ORANGE) + solid(box(PUMP - 20, 456, 68, 16, 3), SLATE)
            + casing(PUMP - 92, 468, 176, 176, blue, 20) + gauge(PUMP - 56, 526, 22, 50)
            + lamp_panel(PUMP + 20, 598, r=7) + vent(PUMP - 72, 578, 32, 4, blue)
            + warning_stripes(PUMP - 100, 638, 192, GROUND - 638, 6))


def ladder(x, top, bottom):
    rungs = "".join(f"M{x} {y}h26" for y in range(top + 14, bottom, 26))
    stays = "".join(f"M{x + 26} {y}h16" for y in (top + 14, top + 118))
    return tube(stays, SLATE, 3) + tube(rungs, SUN, 2) + tube(f"M{x} {top}V{bottom}M{x + 26} {top}V{bottom}", SUN, 3)


def column():
    """The oil gets clearer from each tray to the one above."""
    trays = (level_glass(COLUMN, y, 78, 46, .65, colour)
             for y, colour in ((178, "#ffe45c"), (262, OIL), (482, mix(OIL, CRUDE, .5)), (566, CRUDE)))
    return (tank(COLUMN, 92, 640, 136, "#ee6f8f", hoops=(220, 524))
            + "".join(trays) + plate(COLUMN - 80, 310, 160, 116, SLATE, 16)
            + "".join(lamp(COLUMN + side, COLUMN_SWITCH[1], SUN, 7) for side in (-60, 60))
            + casing(COLUMN - 84, 612, 168, GROUND - 612, SLATE, 12) + vent(COLUMN - 10, 626, 66, 3, SLATE, 10))


def gas_tank():
    """It stands further back, behind the pipe that takes the fuel away."""
    braces = tube(f"M{GAS - 60} 410L{GAS + 60} 490M{GAS + 60} 410L{GAS - 60} 490", STEEL, 4)
    return (braces + leg(GAS - 60, 340, GAS_GROUND, 16) + leg(GAS + 60, 340, GAS_GROUND, 16)
            + ball_tank(GAS, 310, 88, SKY) + hoop(GAS, 224, 36, SLATE)
            + badge(GAS, 314, 44, at(0, 29, flame(), size=1.15)))


def store():
    return (leg(STORE - 40, 600, GROUND, 20) + leg(STORE + 40, 600, GROUND, 20)
            + rounded(box(STORE - 16, 192, 32, 30, 4), SLATE) + lamp(STORE, 184, GRASS, 13)
            + tank(STORE, 210, 630, 134, TEAL, hoops=(262, 598)) + badge(STORE, 322, 42, at(0, 1, drop(), size=1.05))
            + level_glass(STORE, 478, 86, 184, .8) + flange(STORE - 72, FUEL_WHEEL[1], 40))


def pipework():
    fuel_y = FUEL_WHEEL[1]
    return (pipe([(100, INLET_Y), (FILTER, INLET_Y)], 46) + flow_arrow(152, INLET_Y, 0, ORANGE)
            + pipe([(FILTER, 330), (PUMP - 70, 330), (PUMP - 70, 480)], 34) + flange(FILTER + 96, 330, 34)
            + flow_arrow(PUMP - 70, 400, 90, ORANGE, .8)
            + pipe([(PUMP, 570), (COLUMN, 570)], 38) + flange(627, 570, 38)
            + pipe([(COLUMN, 110), (COLUMN, 62), (GAS, 62), (GAS, 230)], 28, bend=44)
            + flange(822, 62, 28) + flange(1120, 62, 28) + flow_arrow(970, 62, 0, WATER, .8)
            + pipe([(COLUMN, 262), (846, 262), (846, fuel_y), (STORE, fuel_y)], 40)
            + flange(COLUMN + 74, 262, 40) + flange(846, 352, 40, upright=True) + flow_arrow(846, 424, 90, ORANGE)
            + leg(FUEL_WHEEL[0], fuel_y, GROUND, 18) + valve_seat(*FUEL_WHEEL, 40))


def machine():
    return ladder(COLUMN - 104, 150, 640) + pipework() + oil_filter() + pump() + gas_tank() + column() + store()


def wall_shadow():
    """The machine's outline, thrown on to what is behind it."""
    ink = define("filter", "", f'<feFlood flood-color="{INK}"/><feComposite in2="SourceAlpha" operator="in"/>')
    return faint(.1, inside(box(0, 0, WIDTH, 468, 0), at(16, 12, f'<g filter="{ink}">{machine()}</g>')))


def floor_shadows():
    reaches = ((FILTER, 135), (PUMP, 130), (COLUMN, 120), (FUEL_WHEEL[0], 56), (STORE, 105))
    return floor_shadow(GAS, GAS_GROUND - 2, 110, 18) + "".join(floor_shadow(x, GROUND - 2, r, 24) for x, r in reaches)


def assets():
    yield cut("Plastic_WasteMachin2.png", CENTRE, (1320, 700), machine())
    yield cut("plastic_Shadow.png", CENTRE, (1366, 690), wall_shadow())
    yield cut("Plastic_WasteMachin2shadow.png", SHADOW, (1350, 180), floor_shadows())
    yield cut("ploastic_com2_pipe_i5.png", INLET, (156, 68), pipe([(-50, INLET_Y), (104, INLET_Y)], 46),
              flange(100, INLET_Y, 46))
