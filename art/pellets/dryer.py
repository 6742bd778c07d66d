"""The dryer: a drum over a furnace, and the fan that blows the dried chips on to the mill."""
from kit import *
from pellets.fire import GROUND, furnace
from pellets.fittings import BORE, LINK, pipe_stand, puffs, window
from pellets.materials import chips
from plant.machinery import (BRASS, DARK, LIT, edge, flange, floor_shadow, flow_arrow, gauge, lamp, pipe, plate,
                             porthole, ring_of, rivet, rivets, rounded, valve_seat, vessel_back)

X, RIM, RADIUS, DEPTH = 458, 188, 190, 26
DRUM_TOP, DRUM_AXIS = 324, 392
SWITCH, CHIMNEY = (345.6, 397), (176, 268)
HANDLE_A, HANDLE_B, FAN = screen(658.24, 436.85), screen(938.88, 396.4), (968, 348)
PIPE_END = 1384  # far enough to stay under the mill's pipe when the dryer has slid away
TUMBLING = ((-66, 18), (-40, 22), (-12, 20), (16, 22), (44, 20), (68, 16), (-54, -6), (-22, -12), (10, -4), (38, -16),
            (62, -10))


def bowl():
    """The hopper's near wall. It is round, to hide the chips as they sink and to leave room for the matches."""
    lip = f"M{-RADIUS} 0A{RADIUS} {DEPTH} 0 0 0 {RADIUS} 0"
    wall = path(f"{lip}C{RADIUS} 50 160 78 90 88H-90C-160 78 {-RADIUS} 50 {-RADIUS} 0Z")
    arrows = (flow_arrow(x, 58 - abs(x) / 12, 90, CREAM, 1.1) for x in (-70, 0, 70))
    return at(X, RIM, rounded(wall, TEAL, line=4), inside(wall, at(0, 9, stroke(lip, edge(TEAL), 14, .22))), *arrows,
              tube(lip, tone(TEAL, .3), 9), shine("M-160 40q10 16 30 24", 6),
              rounded(box(-98, 84, 196, 18, 7), SLATE, upright=False), rivets((-82, 93), (82, 93), 6, 3.2))


def drum_window(running):
    paddles = "".join(f"M{x - 12} 30Q{x + 8} 0 {x + 12} -30" for x in range(-68, 80, 34))
    screw = rounded(box(-90, -6, 180, 12, 0), STEEL, upright=False, line=2) + tube(paddles, STEEL, 4)
    backing, load = (fade("#a8321a", ORANGE, towards=(0, 1)), chips(*TUMBLING, size=.85)) if running else (DARK, "")
    return window(508, DRUM_AXIS, 164, 72, backing, screw, load)


def drum():
    hoops = (rounded(box(x - 9, DRUM_TOP - 5, 18, 144, 6), SLATE, upright=False)
             + rivets((x, DRUM_TOP + 10), (x, DRUM_TOP + 124), 5, 3) for x in (274, 684))
    return (rounded(box(X - 76, 282, 152, 50, 0), STEEL) + rounded(box(232, DRUM_TOP, 480, 134, 46), ORANGE, False, 4)
            + "".join(hoops) + drum_window(running=False) + gauge(638, DRUM_AXIS, 27)
            + solid(box(596, DRUM_TOP - 4, 108, 12, 4), WOOD))


def chimney():
    x, y = CHIMNEY
    return (pipe([(280, 540), (x, 540), (x, y)], BORE) + flange(260, 540, BORE) + flange(x, 420, BORE, upright=True)
            + rounded(path(f"M{x - 26} {y + 26}l-10 -30h72l-10 30Z"), BRASS) + solid(oval(x, y - 4, 36, 8), DARK))


def dryer():
    return vessel_back(X, RIM, RADIUS, DEPTH, TEAL) + chimney() + furnace() + drum()


def switch(on):
    """A lever that is pulled down."""
    colour, reach = (tone(LIT, -.15), 22) if on else (RED, -22)
    return at(*SWITCH, plate(-44, -48, 88, 96, CREAM, 14, 10), solid(box(-8, -32, 16, 64, 8), DARK, 2),
              lamp(29, 0, LIT, 5, on), flow_arrow(-28, 0, 90, SLATE, .7), tube(f"M0 0V{reach}", STEEL, 6),
              solid(oval(0, reach, 21), colour), flat(oval(-7, reach - 8, 7, 5), WHITE, .7))


def fan():
    blade = solid(path("M0 0C-22 -14 -16 -42 4 -41C20 -38 14 -14 0 0Z"), tone(STEEL, .4), 2)
    blades = (at(0, 0, blade, turn=turn) for turn in range(0, 360, 72))
    return at(*FAN, solid(oval(0, 0, 78), PLUM, 4), shine("M-63 -31A70 70 0 0 1 -46 -53"),
              *(rivet(*point, 3) for point in ring_of(10, 68, 18)),
              porthole(0, 0, 46, *blades, solid(oval(0, 0, 10), SUN, 2)))


def hangers():
    """They carry the fan from the roof."""
    return "".join(rounded(box(x - 4, 74, 8, 226, 0), SLATE, line=2) + plate(x - 17, 63, 34, 18, SLATE, 5, 9)
                   for x in (FAN[0] - 40, FAN[0] + 40))


def outlet():
    y = HANDLE_A[1]
    return (pipe([(714, DRUM_AXIS), (760, DRUM_AXIS), (760, y), (FAN[0], y)], BORE, bend=30)
            + pipe([(FAN[0], LINK), (1240, LINK)], BORE) + flange(714, DRUM_AXIS, BORE) + flange(888, y, BORE)
            + flange(1046, LINK, BORE) + fan() + valve_seat(*HANDLE_A) + valve_seat(*HANDLE_B)
            + flow_arrow(1196, LINK))


def link():
    return (pipe_stand(1304, LINK, GROUND) + pipe([(1244, LINK), (PIPE_END, LINK)], BORE) + flange(1246, LINK, BORE)
            + flow_arrow(1304, LINK))


def assets():
    yield cut("pellets_Sawdust_Dryer_Shadow.png", (128.73, 118.35), (860, 84), floor_shadow(X, GROUND - 2, 268, 30))
    yield cut("pellets_Sawdust_Dryer_Shadow2.png", (284.37, 356.44), (560, 190),
              blurred(5, flat(box(246, DRUM_TOP + 14, 476, 134, 46), INK, .14)))
    yield cut("pellets_Sawdust_Dryer.png", (275.94, 341.52), (624, 548), dryer())
    yield cut("pellets_Sawdust_Dryer_Front.png", (287.29, 555.13), (400, 160), bowl())
    yield cut("pellets_Sawdust_DryerHandle_off.png", (174.61, 370.95), (100, 104), switch(on=False))
    yield cut("pellets_Sawdust_DryerHandle_ON.png", (174.61, 370.95), (516, 496), switch(on=True),
              drum_window(running=True), puffs(CHIMNEY[0], CHIMNEY[1] - 8))
    yield cut("Fire_PipeShadow.png", (747.57, 424.37), (220, 616), hangers())
    yield cut("Fire_Pipe.png", (753.08, 421.37), (636, 168), outlet())
    yield cut("org_pipe.png", (1144.08, 218.63), (164, 424), link())
