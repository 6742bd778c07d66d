"""The wall clock, broken and mended, and the jigsaw of its glass."""
import math
import random

from kit import *

from .room import CHEERFUL

CENTRE = (430.61, 405.89)
RADIUS = 248  # of the glass: any larger, and it would still peep in when it has flown off to the right
GLASS = oval(0, 0, RADIUS)
FACE = "#cdeefb"
PIECE_POSITIONS = ((503.41, 597.52), (561.94, 479.74), (596.96, 330.98), (445.69, 260.62),
                   (260.38, 288.59), (294.75, 446.34), (326.69, 594.52), (430.61, 438.31))
PIECE_CENTRES = tuple((x - CENTRE[0], CENTRE[1] - y) for x, y in PIECE_POSITIONS)
SLOT_HEIGHTS = (-194, -59, 76, 211)  # of the four places for thumbs, from the middle of the panel
THUMB, WALL_SCALE = 116, .185


def polar(radius, degrees):
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def nearer_part(corners, own, other):
    """The part of a convex polygon that is nearer to `own` than to `other`."""
    def lead(point):
        return math.dist(point, other) ** 2 - math.dist(point, own) ** 2

    kept = []
    for start, end in zip(corners, corners[1:] + corners[:1]):
        if lead(start) >= 0:
            kept.append(start)
        if lead(start) * lead(end) < 0:
            along = lead(start) / (lead(start) - lead(end))
            kept.append(tuple(a + (b - a) * along for a, b in zip(start, end)))
    return kept


def jagged(start, end):
    """The kinks of a crack. They depend only on its ends, so the pieces on its two sides get the same ones."""
    first, last = sorted(tuple(round(v, 1) for v in point) for point in (start, end))
    length = math.dist(first, last)
    count = int(length // 44)
    chance = random.Random(f"{first}{last}")
    across = ((last[1] - first[1]) / length, (first[0] - last[0]) / length)
    kinks = []
    for i in range(1, count):
        aside = chance.uniform(4, 9) * (-1) ** i
        kinks.append(tuple(a + (b - a) * i / count + step * aside for a, b, step in zip(first, last, across)))
    return sorted(kinks, key=lambda kink: math.dist(kink, start))


def shard(centre):
    """The corners of the piece around `centre`: all of the glass that is nearer to it than to any other piece's."""
    corners = [polar(RADIUS, degrees) for degrees in range(0, 360, 3)]
    for other in PIECE_CENTRES:
        if other != centre:
            corners = nearer_part(corners, centre, other)
    return [point for start, end in zip(corners, corners[1:] + corners[:1]) for point in (start, *jagged(start, end))]


def case():
    studs = "".join(flat(oval(*polar(RADIUS + 24, degrees), 6), CREAM, .9) for degrees in range(15, 360, 30))
    return (flat(oval(8, 12, RADIUS + 44), INK, .2) + solid(oval(0, 0, RADIUS + 44), RED, 9) + studs
            + solid(oval(0, 0, RADIUS + 5), SUN, 5))


def sun_face(happy):
    mouth = (solid(path("M-19 9Q0 14 19 9Q16 31 0 31T-19 9Z"), "#8c2f39", 2) + flat(oval(0, 25, 9, 4), PINK) if happy
             else stroke("M-15 26Q0 10 15 26M-28-22l14-7M28-22l-14-7", HAIR, 4))
    eyes = "".join(flat(oval(x, -9, 6, 9), HAIR) + flat(oval(x + 2, -13, 2.4), WHITE)
                   + flat(oval(x * 1.8, 9, 8, 5), RED, .4) for x in (-18, 18))
    return solid(oval(0, 0, 50), SUN) + eyes + mouth + shine("M-38-18q6-16 22-22", 4)


def hands(width):
    def hand(length):
        return solid(polygon((-width, 0), (-width, 34 - length), (-width - 12, 34 - length), (0, -length),
                             (width + 12, 34 - length), (width, 34 - length), (width, 0)), tone(SLATE, -.25))

    return at(0, 0, hand(104 + width * 2.6), turn=-56) + at(0, 0, hand(120 + width * 4), turn=60)


def hour_colour(hour):
    return CHEERFUL[hour % 6]


def dial(happy):
    rays = "".join(at(0, 0, flat(path("M-15-50L0-88L15-50Z"), ORANGE), turn=turn) for turn in range(0, 360, 30))
    ticks = "".join(flat(oval(*polar(236, minute * 6), 2.5 if minute % 5 else 5), SLATE, .7) for minute in range(60))
    hours = "".join(at(*polar(188, hour * 30), solid(oval(0, 0, 35), hour_colour(hour)),
                       text(hour, 0, 15, 43, WHITE, tone(hour_colour(hour), -.55), 5)) for hour in range(1, 13))
    return flat(GLASS, FACE) + flat(oval(0, 0, 136), WHITE, .6) + ticks + hours + rays + hands(8) + sun_face(happy)


def wall_clock(happy):
    """The same clock in bolder strokes, to be seen small."""
    hours = "".join(solid(oval(*polar(198, hour * 30), 27), hour_colour(hour), 5) for hour in range(1, 13))
    return case() + flat(GLASS, FACE) + hours + hands(17) + at(0, 0, sun_face(happy), size=1.5)


def wall_cracks():
    hole = solid(path("M110 70L92 20L140 48L190 20L172 76L226 108L166 120L160 180L124 130L64 146Z"), WHITE, 9)
    cracks = ("M92 20L110-70L60-130L80-240M64 146L-20 120L-80 176L-190 160M190 20L200-60L240-80M160 180L130 220"
              "M-20 120L-120 70L-160 90L-250 10M60-130L-30-150L-70-110L-150-200")
    return inside(GLASS, flat(GLASS, STEEL, .3), stroke(cracks, tone(SLATE, -.3), 9), hole)


def sheen():
    return inside(GLASS, stroke("M-300 130L130-300M-60 330L330-60", WHITE, 56, .3),
                  stroke("M-270 180L180-270", WHITE, 14, .3), stroke("M-222-60A230 230 0 0 1-70-219", WHITE, 9, .85))


def whole_glass():
    return dial(happy=True) + sheen()


def broken_glass():
    outlines = [polygon(*shard(centre)) for centre in PIECE_CENTRES]
    splinters = "".join(f"M68 34L{68 + x:.0f} {34 + y:.0f}l{y / 5:.0f} {x / 7:.0f}"
                        for x, y in (polar(54 + turn % 47, turn) for turn in range(10, 360, 50)))
    cracks = "".join(f'<{outline} fill="none" stroke="{colour}" stroke-width="{width}" stroke-linejoin="round"/>'
                     for colour, width in ((WHITE, 9), (SLATE, 4))
                     for outline in (*outlines, path(splinters)))
    return inside(GLASS, flat(GLASS, PAPER, .22), sheen(), cracks)


def edged(outline, colour, width):
    """A line just inside an outline, so that neighbouring pieces never overlap."""
    return inside(outline, f'<{outline} fill="none" stroke="{colour}" stroke-width="{2 * width}" '
                           'stroke-linejoin="round"/>')


def piece(outline):
    """It shows its part of the dial, so that a child can match the picture as well as the shape."""
    return inside(outline, whole_glass()) + edged(outline, WHITE, 6) + edged(outline, tone(WATER, -.3), 3)


def gap(outline, centre):
    """Where a piece is missing. The ring marks the point that the piece must be brought to."""
    return (flat(outline, "#3d5a80", .45) + edged(outline, WHITE, 2)
            + at(*centre, stroke("M0-14a14 14 0 1 0 .1 0", WHITE, 3, .8, "3 8")))


def panel():
    slots = "".join(solid(box(-70, y - 62, 132, 124, 18), tone(TEAL, -.42), 2) for y in SLOT_HEIGHTS)
    return solid(box(-86, -274, 164, 565, 28), TEAL, 4) + shine("M-76-240q2-22 24-25", 4) + slots


def piece_pictures(number, centre):
    corners = shard(centre)
    outline = polygon(*corners)
    size = tuple(2 * math.ceil(max(abs(corner[axis] - centre[axis]) for corner in corners)) + 4 for axis in (0, 1))
    yield sprite(f"classroom_puzul_glass{number}.png", size, at(-centre[0], -centre[1], piece(outline)))
    yield sprite(f"classroom_puzul_glass_Shadow{number}.png", size, at(-centre[0], -centre[1], gap(outline, centre)))
    (left, right), (top, bottom) = ((min(values), max(values)) for values in zip(*corners))
    centred = at(-(left + right) / 2, -(top + bottom) / 2, piece(outline))
    yield sprite(f"classroom_puzul_glass_thumb{number}.png", (THUMB, THUMB),
                 at(0, 0, centred, size=(THUMB - 10) / max(right - left, bottom - top)))


def assets():
    glass_size = (2 * RADIUS + 4,) * 2
    yield sprite("classroom_Broken.png", (120, 120),
                 at(0, 0, wall_clock(happy=False), wall_cracks(), size=WALL_SCALE, turn=14))
    yield sprite("classroom_Clock.png", (120, 120), at(0, 0, wall_clock(happy=True), sheen(), size=WALL_SCALE))
    yield sprite("classroom_puzul_clock.png", (612, 612), case(), dial(happy=False))
    yield sprite("classroom_puzul_brokenglass.png", glass_size, broken_glass())
    yield sprite("classroom_puzul_Glass.png", glass_size, whole_glass())
    yield sprite("classroom_puzul_Panel.png", (180, 590), panel())
    for number, centre in enumerate(PIECE_CENTRES, 1):
        yield from piece_pictures(number, centre)
