"""The line on which compost and pellets are put in sacks: feed pipe, hopper, scale, conveyor and sealer."""
from kit import *
from plant.machinery import (BRASS, DARK, LIT, casing, edge, flange, floor_shadow, flow_arrow, lamp, lamp_panel, leg,
                             pipe, plate, ring_of, rivet, rivets, rounded, valve_seat, vent, warning_stripes)
from things.earth import trickle

WIDENED = 1.35
BELT_LEFT, BELT_RIGHT, BELT_BACK, BELT_FRONT = 440, 1390, 556, 608
SLAT_PITCH = 51  # the two belt pieces lie 714 apart, so their slats fall together where they overlap
ROLLER_AXIS, GROUND = 634, 728
BENCH_LEFT, BENCH_RIGHT = -222, 460
HOPPER_X, HOPPER_RIM, SPOUT_X = 234, 242, 228
FEED_AXIS, FEED_BORE, FEED_MOUTH, RISER = 174, 58, 166, -160
SCALE_X, DISPLAY = 225, (109, 421)
POSTS = (109, 359)
SEALER_ARM = (100, 260)  # the game hangs the head near its bottom left corner: this size puts that over the sack
KNEE, WRIST = (19, 108), (20.58 - SEALER_ARM[0] / 2, SEALER_ARM[1] * .9 - 16.65)


def part(name, position, size, *parts, widened=1):
    """Like `cut`, for a position on the line's own layer, which rests at the screen's left edge."""
    return cut(name, (position[0] - screen(0, 0)[0], position[1]), size, *parts, squeeze=1 / widened)


def along_the_belt(top, height):
    return box(BELT_LEFT, top, BELT_RIGHT - BELT_LEFT, height, 0)


def belt():
    return (solid(along_the_belt(BELT_BACK, BELT_FRONT - BELT_BACK), SLATE)
            + flat(along_the_belt(BELT_BACK, 14), INK, .2))


def slats():
    grooves = "".join(f"M{SLAT_PITCH * (i + .5) + 7} -15l-14 39" for i in range(-10, 10))
    return at(2.5, 0, stroke(grooves, tone(SLATE, .3), 2)) + stroke(grooves, tone(SLATE, -.4), 3)


def back_rail():
    return (rounded(along_the_belt(BELT_BACK - 8, 14), ORANGE, upright=False)
            + rivets((490, BELT_BACK - 1), (1350, BELT_BACK - 1), 9, 2.6))


def roller_beam():
    """The arrows lie beyond the compost plant's last roller, and between those of the pellets plant."""
    arrows = (flow_arrow(x, ROLLER_AXIS + 1, size=1.25) for x in (1080, 1180, 1280))
    return (solid(along_the_belt(BELT_FRONT, 54), TEAL) + flat(along_the_belt(BELT_FRONT + 2, 5), WHITE, .4)
            + "".join(arrows))


def roller():
    spokes = "".join(f"M0 0L{x} {y}" for x, y in ring_of(3, 13))
    return (solid(oval(0, 0, 20), SLATE) + solid(oval(0, 0, 15), SUN, 2) + stroke(spokes, tone(ORANGE, -.15), 4)
            + rivet(0, 0, 5))


def trestles():
    feet = range(580, BELT_RIGHT, 236)
    return (flat(along_the_belt(664, 50), INK, .1) + rounded(along_the_belt(688, 10), STEEL, upright=False)
            + "".join(floor_shadow(x, GROUND - 2, 52, 10) + leg(x, 662, GROUND, 32) + rivet(x, 693) for x in feet)
            + rounded(along_the_belt(657, 11), ORANGE, upright=False))


def cupboard_door(x):
    return plate(x, 644, 128, 58, tone(TEAL, .12), 8, 10) + vent(x + 38, 660, 52, 3, TEAL)


def bench():
    """It reaches off the screen, and hides the belt pieces while they come round."""
    width = BENCH_RIGHT - BENCH_LEFT
    grain = "".join(f"M{BENCH_LEFT + 4} {y}H{BENCH_RIGHT - 4}" for y in (566, 587))
    knots = "M20 576h44M120 598h70M340 556h56M372 597h48M400 577h30"
    return (floor_shadow(170, GROUND, 330, 16) + "".join(leg(x, 700, GROUND + 4, 28) for x in (-180, 50, 410))
            + casing(BENCH_LEFT + 6, 604, width - 10, 110, TEAL, 14) + "".join(map(cupboard_door, (-124, 18, 160)))
            + lamp_panel(372, 672) + solid(box(BENCH_LEFT, 546, width, 70, 8), tone(WOOD, .3))
            + stroke(grain, tone(WOOD, -.1), 2) + stroke(knots, WOOD, 2, .7)
            + warning_stripes(BENCH_LEFT, 610, width, 20, 6))


def weight_sign(x, y):
    return at(x, y, stroke("M-4 -7a4.5 4.5 0 1 1 8 0", WHITE, 2.5), flat(path("M-7 -6H7L10 8H-10Z"), WHITE))


def scale():
    """With its display, and the two posts that carry the hopper."""
    x, y = DISPLAY
    posts = "".join(leg(post, HOPPER_RIM + 20, 562, 20, STEEL) for post in POSTS)
    return (posts + casing(x - 48, y - 34, 96, 88, RED, 14) + solid(box(x - 38, y - 24, 76, 48, 7), "#dff5c8")
            + weight_sign(x - 14, y + 38) + lamp(x + 18, y + 38, LIT, 5)
            + floor_shadow(SCALE_X, 596, 104, 12) + solid(path(f"M{SCALE_X - 72} 566h144l10 30h-164Z"), RED)
            + weight_sign(SCALE_X, 586)
            + solid(path(f"M{SCALE_X - 70} 532h140l16 32h-172Z"), tone(STEEL, .4))
            + flat(oval(SCALE_X, 551, 56, 9), SLATE, .18)
            + rounded(box(SCALE_X - 88, 562, 176, 10, 4), STEEL, upright=False))


def hopper_inside():
    return (solid(oval(HOPPER_X, HOPPER_RIM, 136, 18), tone(SUN, .15))
            + flat(oval(HOPPER_X, HOPPER_RIM + 2, 126, 14), fade(tone(SUN, -.75), tone(SUN, -.5))))


def hopper_wall():
    left = HOPPER_X - 136
    funnel = path(f"M{left + 8} {HOPPER_RIM + 16}Q{HOPPER_X} {HOPPER_RIM + 40} {left + 264} {HOPPER_RIM + 16}"
                  f"v16L{SPOUT_X + 42} 340h-84L{left + 8} {HOPPER_RIM + 32}Z")
    band = path(f"M{left} {HOPPER_RIM}a136 16 0 0 0 272 0v20a136 16 0 0 1 -272 0Z")
    studs = (rivet(HOPPER_X + x, HOPPER_RIM + 10 + y * 16 / 136, 3) for x, y in ring_of(20, 130)[1:10])
    return (rounded(path(f"M{SPOUT_X - 38} 336h76v36l-9 24h-58l-9 -24Z"), STEEL)
            + flange(SPOUT_X, 393, 50, upright=True) + rounded(funnel, SUN, line=4)
            + inside(funnel, at(0, 9, flat(band, edge(SUN), .25))) + shine("M146 290l34 24")
            + rounded(band, ORANGE) + "".join(studs) + valve_seat(225.5, 353.5, 36))


def feed_pipe():
    """A straight length with an open mouth. The compost plant also uses it as the outlet of its curing pot."""
    return (pipe([(-118, FEED_AXIS), (FEED_MOUTH, FEED_AXIS)], FEED_BORE) + flange(-114, FEED_AXIS, FEED_BORE)
            + flow_arrow(-40, FEED_AXIS, size=1.3) + flange(60, FEED_AXIS, FEED_BORE)
            + solid(oval(FEED_MOUTH, FEED_AXIS, 15, 35), BRASS) + flat(oval(FEED_MOUTH + 1, FEED_AXIS, 10, 28), DARK))


def feed_pipe_wall():
    """The near wall of the mouth, the valve, and the riser that comes up through the bench."""
    collar = path(f"M{FEED_MOUTH - 3} {FEED_AXIS - 35}h-14a14 35 0 0 0 0 70h14a9 35 0 0 1 0 -70Z")
    return (pipe([(RISER, 566), (RISER, FEED_AXIS), (146, FEED_AXIS)], FEED_BORE, bend=44)
            + flange(RISER, 566, FEED_BORE, upright=True) + flange(-114, FEED_AXIS, FEED_BORE)
            + rounded(collar, BRASS, upright=False) + valve_seat(60.6, 177, 40))


def spout_stream(frame):
    """Compost leaving the hopper, in four frames."""
    stream = trickle(lambda t: (0, -8 + 76 * t), 34, (frame - 1) / 4)
    return sprite(f"organic_hopp_dust{frame}.png", (60, 66), stream, anchor=(.5, 1))


def joint(x, y, r):
    return solid(oval(x, y, r), SLATE) + solid(oval(x, y, r * .62), SUN, 2) + rivet(x, y, r * .26)


def sealer_arm():
    """It swings from (0, 0), and carries the head at its WRIST."""
    ram = tube("M-26 110L-33 172", tone(STEEL, .4), 6) + tube("M-17 36L-26 118", SLATE, 14) + shine("M-22 56l-6 54", 3)
    forearm = at(*KNEE, rounded(path("M-24 0H24L14 118H-14Z"), ORANGE), warning_stripes(-22, 52, 44, 24), turn=24)
    upper_arm = at(0, 0, rounded(box(-27, -6, 54, 124, 22), ORANGE, line=4), vent(-11, 42, 22, 3, ORANGE), turn=-10)
    return ram + forearm + upper_arm + joint(0, 0, 24) + joint(*KNEE, 27) + joint(*WRIST, 15)


def sealer_face():
    """On a screen around (0, 0). It looks down at its work."""
    eyes = (flat(oval(x, -5, 12, 13), WHITE) + flat(oval(x, -1, 7, 8), INK) + dots(WHITE, 2.4, (x - 2, -4))
            for x in (-25, 25))
    return (solid(box(-52, -25, 104, 50, 18), tone(SKY, .1)) + "".join(eyes)
            + dots(PINK, 6, (-40, 13), (40, 13), opacity=.8) + stroke("M-10 10q10 11 20 0", INK, 3.5))


def sealer_head():
    """A robot that hangs from the wrist at (0, 0), and takes the sack's mouth between its hands under a hot bar."""
    hand = (tube("M68 52q22 10 14 36", SLATE, 10)
            + solid(path("M70 84h16q8 0 6 12q-6 32 -40 34v-18q16 -4 18 -28Z"), SUN) + rivet(81, 93, 3.5))
    crimps = "".join(f"M{x} 105v9" for x in range(-48, 49, 8))
    return (hand + at(0, 0, hand, size=(-1, 1)) + rounded(box(-26, -4, 52, 24, 8), STEEL)
            + flat(oval(0, 114, 72, 22), glow(SUN, .4), .7) + rounded(box(-56, 96, 112, 23, 7), ORANGE, upright=False)
            + stroke(crimps, CREAM, 3) + casing(-72, 14, 144, 78, RED, 24) + at(0, 51, sealer_face())
            + warning_stripes(-64, 86, 128, 14))


def assets():
    yield part("organic2_Roller1.png", (850, 84.96), (1080, 112), trestles(), widened=WIDENED)
    yield part("organic2_Roller2.png", (850, 131.89), (1080, 62), roller_beam(), widened=WIDENED)
    yield part("organic2_Roller3.png", (909.63, 211.25), (945, 24), back_rail(), widened=WIDENED)
    yield part("organic2_Roller4.png", (951.13, 175.75), (1026, 78), belt(), widened=WIDENED)
    yield sprite("organic2_Roller5.png", (20 * SLAT_PITCH, 54), slats())
    yield sprite("organic2_Roller6.png", (44, 44), roller())
    yield part("organic_Table.png", (242.06, 125.41), (934, 204), bench())
    yield part("organic_weight_Counter.png", (194.55, 263.13), (376, 490), scale())
    yield part("organic_hopper_Back.png", (234.44, 463.77), (280, 168), hopper_inside())
    yield part("organic_hopper_Front.png", (234.44, 463.77), (280, 200), hopper_wall())
    yield part("organic_Pot_pipe_Back.png", (7.78, 598.01), (352, 88), feed_pipe())
    yield part("organic_Pot_pipe_Front.png", (7.78, 598.01), (416, 814), feed_pipe_wall())
    yield spout_stream(1)
    yield sprite("organic_packing_part1.png", SEALER_ARM, sealer_arm(), anchor=(.5, .9))
    yield sprite("organic_packing_part2.png", (490, 150), sealer_head(), anchor=(.8, .9))
