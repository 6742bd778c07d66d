"""The shredder that cuts up green waste and plastic, and the pot that catches the pieces."""
from kit import *
from plant.machinery import (BRASS, DARK, badge, casing, cog, edge, electric_motor, floor_shadow, gauge, lamp_panel,
                             leg, recycling_arrows, rivet, rivets, rounded, vent, vessel_back,
                             vessel_front, warning_stripes)

MACHINE, HOPPER, CHUTE, SHADOW = (344.85, 307.07), (256.32, 548.64), (493.03, 240.19), (265.89, 131.89)
WHEEL = screen(253.89, 300.1)
OUTLET = screen(553.99, 220.74)
HOPPER_MOUTH = (432, 178, 158, 24)
GROUND = 650
POT_SIZE, POT_MOUTH, POT_COLOUR = (271, 236), (0, -62, 124, 33), "#3d9be9"


def cutters():
    """The window on the two rollers that do the cutting."""
    pane = box(352, 344, 160, 66, 18)
    rollers = at(397, 380, cog(40, 11, tone(STEEL, .3))) + at(467, 380, cog(40, 11, tone(STEEL, .3)))
    return (solid(box(343, 335, 178, 84, 25), BRASS) + flat(pane, DARK)
            + inside(pane, rollers, stroke("M362 412l44 -72M384 412l44 -72", WHITE, 9, .25))
            + f'<{pane} fill="none" stroke="{edge(BRASS)}" stroke-width="3"/>')


def drive():
    """The gears that the hand wheel turns."""
    x, y = WHEEL
    return (at(x + 76, y + 34, cog(30, 8, SUN), turn=4) + at(x - 74, y + 38, cog(28, 8, SUN), turn=18)
            + at(x, y, cog(61, 16, PAPER)))


def road_wheel(x):
    tread = stroke("M-36 0a36 36 0 1 0 72 0a36 36 0 1 0 -72 0", DARK, 5, .8, "3 11.1")
    return at(x, GROUND - 42, solid(oval(0, 0, 42), "#454f60"), tread, solid(oval(0, 0, 24), SUN), rivet(0, 0, 9))


def machine():
    motor = solid(box(186, 528, 100, 16, 5), SLATE) + stroke("M206 544l68 34", SLATE, 9)
    motor += electric_motor(234, 492, 84, 68, ORANGE)
    return (vessel_back(*HOPPER_MOUTH, ORANGE) + leg(552, 570, GROUND, 26) + motor
            + casing(272, 318, 320, 262, TEAL, 30) + cutters() + drive() + gauge(310, 386, 25)
            + vent(536, 356, 32, 4, TEAL) + lamp_panel(318, 444, r=6)
            + warning_stripes(262, 556, 340, 30, 8) + road_wheel(340))


def funnel():
    arrow = solid(path("M-13 -27H13V-2H27L0 27L-27 -2H-13Z"), CREAM)
    return (vessel_front(*HOPPER_MOUTH, 128, 82, ORANGE, shine("M-116 44l38 64", 7), at(0, 78, arrow))
            + rounded(box(340, 302, 184, 22, 8), SLATE, upright=False) + rivets((356, 313), (508, 313), 6, 3.5))


def chute():
    """The cut pieces appear behind its mouth."""
    duct = path("M-168 -46L8 -32V32L-168 46Z")
    arrows = (stroke(f"M{x} -15l15 15l-15 15", CREAM, 7) for x in (-112, -82, -52))
    body = at(*OUTLET, rounded(duct, ORANGE, upright=False, line=4), *arrows,
              rounded(box(-4, -39, 22, 78, 8), SLATE, upright=False), rivets((7, -27), (7, 27), 3, 3), turn=24)
    return (inside(box(584, 400, 200, 220, 0), body) + rounded(box(574, 424, 22, 122, 8), SLATE, upright=False)
            + rivets((585, 438), (585, 532), 4, 3.5))


def pot_front():
    hoop = stroke("M-124 98A124 33 0 0 0 124 98", edge(POT_COLOUR), 10, .25)
    ribs = stroke("M-92 44l10 58M92 44l-10 58M-62 52l6 58M62 52l-6 58", edge(POT_COLOUR), 5, .25)
    return vessel_front(*POT_MOUTH, 120, 100, POT_COLOUR, hoop, ribs,
                        badge(0, 86, 35, at(0, 1, recycling_arrows(), size=.82), colour=SUN))


def pot_back():
    grip = tube("M110 -38q20 0 17 20t-22 20", SUN, 6)
    return grip + at(0, 0, grip, size=(-1, 1)) + vessel_back(*POT_MOUTH, POT_COLOUR, lined=True)


def assets():
    yield cut("Comman_Machine.png", MACHINE, (684, 632), machine())
    yield cut("Comman_MachineHopper.png", HOPPER, (348, 216), funnel())
    yield cut("Comman_Machineflow.png", CHUTE, (196, 216), chute())
    yield cut("Comman_MachineShadow.png", SHADOW, (960, 264), floor_shadow(420, GROUND - 4, 260, 34),
              floor_shadow(772, 742, 140, 26))
    yield sprite("Common_Pot.png", POT_SIZE, pot_back())
    yield sprite("Common_Pot_Front.png", POT_SIZE, pot_front())
