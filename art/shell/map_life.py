"""What moves on the level map or stands about on it: the car, fish, litter, lamps, trees and flowers."""
from kit import *
from things import food, garden, litter, outdoors, plastic

from . import emblem
from .map_space import LOW, ON_FOOT, map_sprite

STREET_LITTER = (litter.paper_ball, litter.drink_can, food.banana_peel, litter.crisp_packet, plastic.soda_bottle,
                 litter.cardboard_box, food.apple_core)
YARD_LITTER = (food.apple_core, plastic.water_bottle, garden.green_leaf, plastic.carrier_bag, garden.twig,
               plastic.rubber_duck, food.carrot, food.banana_peel, plastic.toy_brick)
FLOTSAM = (plastic.water_bottle, None, litter.drink_can, None, plastic.carrier_bag, None)
BINS = (("Green", LEAF, garden.green_leaf), ("Organic", SOIL, food.apple_core),
        ("Plastic", WATER, plastic.water_bottle))

CAR_BODY = path("M-32-5V-15Q-32-20-26-21L-21-33Q-20-35-16-35H4Q8-35 10-32L17-22L29-19Q33-18 33-13V-5Z")
CAR_WINDOWS = path("M-21-22L-17-31H-8V-22ZM-5-22V-31H5L11-22Z")
CAR_HALF_WIDTH = 14


def car(approaching):
    """Heading right, down or up the screen: its side view, repeated from its far side to its near one."""
    slope, across = (.38, -.8) if approaching else (-.38, .8)
    screen_pane, lamp, lamp_colour = (("M10.5-31L16-23", "M33-15v2", "#fff3a0") if approaching
                                      else ("M-21.5-31.5L-25-23", "M-32-15v2", SUN))

    def layer(depth, *parts):
        return f'<g transform="matrix(.92 {slope} 0 1 {depth * across:.1f} {depth * .42:.1f})">{"".join(parts)}</g>'

    depths = range(-CAR_HALF_WIDTH, CAR_HALF_WIDTH + 1)
    wheels = "".join(flat(oval(x, -4, 8), INK) + flat(oval(x, -4, 4), STEEL) for x in (-19, 19))
    outline = "".join(layer(depth, solid(CAR_BODY, RED, 4)) for depth in depths)
    shell = "".join(layer(depth, flat(CAR_BODY, fade(tone(RED, .35), RED, towards=(0, 1))),
                          stroke(screen_pane, "#c9efff", 2.5) if abs(depth) < 12 else "",
                          stroke(lamp, lamp_colour, 3) if 6 < abs(depth) < 12 else "") for depth in depths)
    side = layer(CAR_HALF_WIDTH, solid(CAR_BODY, tone(RED, -.06), 1), solid(CAR_WINDOWS, SKY, 1), wheels)
    return at(0, 12, layer(0, flat(oval(0, 2, 40, 13), INK, .22)), outline, shell, side)


def fish(colour):
    """Swimming to the right, 80 across."""
    return (solid(path("M-18 0L-42-18Q-35 0-42 18Z"), tone(colour, -.1))
            + solid(path("M-8-16Q0-34 14-18Z"), tone(colour, -.1))
            + solid(path("M-26 0Q-6-24 14-20Q34-14 38 0Q34 14 14 20Q-6 24-26 0Z"), colour)
            + stroke("M-4-15q6 15 0 30", WHITE, 5, .8) + flat(oval(21, -5, 6.5), WHITE) + flat(oval(22, -5, 3.5), INK))


def small_bin(colour, waste):
    return at(0, -1, emblem.wheelie_bin(colour, at(0, 0, waste(), size=.75)), size=.28)


def ripple():
    return stroke("M-18 0q6 5 12 0q6 5 12 0q6 5 12 0", WHITE, 2.5, .85)


def lamp(lit):
    halo = flat(oval(0, -52, 22), glow("#fff7b0", .35)) if lit else ""
    return (shadow(0, 11, 11) + halo + tube("M0 8V-42", SLATE, 1) + solid(box(-5, 2, 10, 10, 2), SLATE, 2)
            + solid(path("M-5-43L-8-59H8L5-43Z"), "#ffe63c" if lit else "#dcebf3", 2)
            + solid(path("M-11-59L0-68L11-59Z"), SLATE, 2))


def stop_sign():
    eight_sides = polygon((-7, -17), (7, -17), (17, -7), (17, 7), (7, 17), (-7, 17), (-17, 7), (-17, -7))
    return tube("M0 10V-24", STEEL, 1) + at(0, -38, solid(eight_sides, RED, 2), text("STOP", 0, 4, 11, WHITE))


def flower_bed(colour):
    return at(0, 4, at(0, 0, outdoors.bush(), size=(.42, .26)),
              *(at(x, y, outdoors.bloom(colour), size=.42) for x, y in ((-16, -12), (0, -19), (16, -11))))


def assets():
    for number, (approaching, side) in enumerate(((True, 1), (False, 1), (False, -1), (True, -1)), 1):
        yield map_sprite(f"level_car{number}", (96, 80), at(0, 0, car(approaching), size=(side, 1)))
    for number, thing in enumerate(STREET_LITTER, 1):
        yield map_sprite(f"level_Road_dust{number}", (44, 44),
                         at(0, -12, thing(), size=.38, turn=number * 23 % 60 - 30), anchor=LOW)
    for number, thing in enumerate(YARD_LITTER, 1):
        yield map_sprite(f"level_Garbage_Sort_dut{number}", (32, 32), at(0, -9, thing(), size=.29), anchor=LOW)
    for name, colour, thing in BINS:
        yield map_sprite(f"level_Garbage_Sorting_{name}_waste", (48, 62), small_bin(colour, thing), anchor=ON_FOOT)
    for number, thing in enumerate(FLOTSAM, 1):
        afloat = at(0, -10, thing(), size=.3, turn=60) if thing else ""
        yield map_sprite(f"level_water{number}", (44, 32), afloat, ripple(), anchor=LOW)
    yield map_sprite("level_waterwaterani", (280, 60), *(at(x, y, ripple(), size=.7) for x, y in (
        (-110, -30), (-30, -4), (60, -34), (40, 6), (118, 4))), anchor=LOW)
    yield map_sprite("level_waterFish1", (44, 32), at(0, -6, fish(ORANGE), size=.48), anchor=LOW)
    yield map_sprite("level_waterFish2", (44, 32), at(0, -6, fish(PINK), size=(-.44, .44)), anchor=LOW)
    yield map_sprite("level_Road_Dustbin", (52, 66), at(0, 12, small_bin(LEAF, litter.paper_ball)), anchor=LOW)
    yield map_sprite("level_Road_Stop", (40, 72), stop_sign(), anchor=LOW)
    yield map_sprite("level_Lamp_off", (48, 94), lamp(False), anchor=LOW)
    yield map_sprite("level_Lamp_on", (48, 94), lamp(True), anchor=LOW)
    yield map_sprite("level_tree", (76, 98), at(0, -4, shadow(0, 0, 22), at(0, 0, outdoors.tree(fruit=RED), size=.41)),
                     anchor=ON_FOOT)
    for number, colour in enumerate((PINK, SUN, WHITE), 1):
        yield map_sprite(f"level_Flower_{number}", (60, 36), flower_bed(colour), anchor=LOW)
