"""The tipper, seen from the side and a little from behind, so that its load can be seen sliding out.

The game places the load from the bottom left corner of the truck's picture, which is (0, 0) here, and lays the front
over the load. The front is the wider picture of the two, and holds the cab.
"""
from kit import *
from things.outdoors import wheel
from things.people import rider

SIZE, FRONT_SIZE, FRONT_CENTRE = (236, 257), (560, 296), (118, -128)
BED, CAB, TYRE, MUD = "#ffc21f", "#ea4b46", "#39424f", "#6b4a2c"
HINGE, TIPPED = (138, -64), -38  # the bed's near rear corner, and how far the bed turns about it
ACROSS = (-98, -18)  # from a point on the near side to the same point on the far side
LENGTH, WALL, HEADBOARD, CANOPY = 148, 52, 90, 44
AXLE_HEIGHT, WHEEL_RADIUS = 29, 29


def on_bed(x, y, tip):
    """Where a point of the bed's near side lies when the bed is turned by `tip`."""
    x, y = turned(x, y, tip)
    return HINGE[0] + x, HINGE[1] + y


def spanning(first, second):
    """The face that runs across the truck from an edge on its near side."""
    return polygon(first, second, *((x + ACROSS[0], y + ACROSS[1]) for x, y in (second, first)))


def from_behind(corner, *parts):
    """Lays a drawing on an upright face that runs across the truck, to the left of its near `corner`."""
    return f'<g transform="matrix(1 {ACROSS[1] / ACROSS[0]} 0 1 {corner[0]} {corner[1]})">{"".join(parts)}</g>'


def road_wheel(x):
    tread = solid(box(-WHEEL_RADIUS - 13, -WHEEL_RADIUS, 2 * WHEEL_RADIUS, 2 * WHEEL_RADIUS - 2, 26), tone(TYRE, -.2))
    return at(x, -AXLE_HEIGHT, tread, wheel(WHEEL_RADIUS + 1, SUN, 6))


def cab():
    shell = path("M296-34V-134Q296-146 308-146H346Q358-146 363-135L378-98Q388-95 388-82V-34Z")
    window = path("M308-94V-128Q308-134 314-134H345Q351-134 353-128L367-94Z")
    return (solid(path("M334-146q0-17 11-17t11 17Z"), ORANGE, 2.5) + shine("M340-152q1-5 4-6", 2.5)
            + patterned(shell, CAB, flat(box(290, -86, 100, 9, 0), CREAM), flat(oval(342, -AXLE_HEIGHT, 37), INK))
            + patterned(window, SKY, at(331, -113, rider(0, 0, 2, facing=1), size=1.6), line=2.5)
            + stroke("M306-70h12", tone(CAB, -.6), 4) + shine("M306-140h26", 3)
            + solid(oval(386, -66, 7, 10), "#fff3a8", 2) + solid(box(372, -46, 23, 16, 6), STEEL, 2.5))


def rear_bumper():
    lamps = "".join(solid(oval(x, 11, 8), RED, 2) + dots(WHITE, 2.2, (x - 2, 8)) for x in (-87, -12))
    return from_behind(HINGE, solid(box(-102, 0, 104, 23, 5), SLATE), lamps, solid(box(-67, 5, 34, 13, 3), CREAM, 1.5),
                       stroke("M-61 12h6m5 0h2m5 0h4", SLATE, 3))


def far_side():
    return (flat(path("M56-16Q60-30 120-28L200-4H140Z"), INK, .2) + at(*ACROSS, road_wheel(190))
            + solid(spanning(HINGE, (230, HINGE[1])), tone(SLATE, -.3)))


def chassis():
    return (solid(box(HINGE[0], HINGE[1], 164, 24, 4), SLATE) + solid(box(262, -56, 34, 26, 9), STEEL, 2.5)
            + shine("M270-49h16", 3) + cab() + "".join(map(road_wheel, (342, 234, 176))))


def headboard(tip):
    return solid(spanning(on_bed(LENGTH, 0, tip), on_bed(LENGTH, -HEADBOARD, tip)), tone(BED, -.28))


def bed_inside(tip):
    return (at(*ACROSS, at(*HINGE, bed_wall(tone(BED, -.2)), turn=tip))
            + solid(spanning(HINGE, on_bed(LENGTH, 0, tip)), tone(BED, -.4)) + headboard(tip))


def bed_wall(colour):
    outline = polygon((0, 0), (0, -WALL), (LENGTH - 26, -WALL), (LENGTH - 8, -HEADBOARD), (LENGTH, -HEADBOARD),
                      (LENGTH, 0))
    ribs = "".join(solid(box(x, -WALL, 10, WALL, 2), tone(colour, -.1), 2) for x in range(22, LENGTH - 20, 32))
    splashes = dots(MUD, 7, (44, -8), (104, -12), opacity=.4) + dots(MUD, 3, (12, -14), (76, -20), opacity=.4)
    return (patterned(outline, colour, ribs, splashes)
            + solid(box(-3, -WALL - 5, LENGTH - 18, 11, 4), tone(colour, .2), 2.5))


def bed_side(tip):
    """The near wall, and the canopy that shields the cab."""
    canopy = spanning(on_bed(LENGTH - 4, -HEADBOARD, tip), on_bed(LENGTH + CANOPY, -HEADBOARD, tip))
    return solid(canopy, tone(BED, .2)) + at(*HINGE, bed_wall(BED), shine(f"M8 {-WALL}h50", 3),
                                             solid(box(LENGTH - 9, -HEADBOARD, CANOPY + 9, 8, 3), BED, 2.5), turn=tip)


def tailgate():
    stripes = "".join(flat(path(f"M{x}-22h11l-12 17h-11Z"), TYRE) for x in range(-96, 20, 22))
    return from_behind(HINGE, patterned(box(-100, -WALL, 100, WALL, 3), tone(BED, -.1), stripes),
                       solid(box(-103, -WALL - 5, 105, 11, 4), tone(BED, .1), 2.5))


def ram():
    x, y = on_bed(LENGTH - 26, 0, TIPPED)
    return tube(f"M{x:.0f} {y:.0f}L266-64", PAPER, 7) + tube("M252-97L266-64", SLATE, 14)


def front(name, *parts):
    (width, height), (x, y) = FRONT_SIZE, FRONT_CENTRE
    return sprite(name, FRONT_SIZE, shadow(262, -3, 132, 9), *parts, anchor=(.5 - x / width, .5 + y / height))


def assets():
    yield sprite("rever_truckClose.png", SIZE, bed_inside(0), anchor=(0, 0))
    yield front("rever_truckcloseFront.png", far_side(), chassis(), headboard(0), bed_side(0), rear_bumper(),
                tailgate())
    yield sprite("rever_truckopen.png", SIZE, far_side(), rear_bumper(), bed_inside(TIPPED), anchor=(0, 0))
    yield front("rever_truckopenFront.png", ram(), chassis(), bed_side(TIPPED))
