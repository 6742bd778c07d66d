"""The street, and its centre line before and after painting. Coordinates are the screen's, y downwards."""
import random

from kit import *
from things import outdoors
from things.outdoors import ROOFS, WALLS, distant

ASPHALT, PAVING, KERB, LAWN, PAINT = "#7f8a9c", "#f3dfc0", "#e4e6ea", "#9edb6a", "#ffd93b"
FOLIAGE, CYCLE_LANE = "#2f9e3f", "#6cc7a8"
FESTIVE = (PINK, SUN, WATER, RED, PLUM)

# All that runs along the street points at VANISHING, and is known by its slope: how far right it goes per pixel down.
VANISHING = (536.5, -119)
LEFT_KERB, CENTRE, RIGHT_KERB = -.39, .5766, 1.54
LEFT_LAWN, RIGHT_LAWN = -.63, 2.02
CROSS_STREET_FAR, CROSS_STREET_NEAR = 146, 178
LANES_START, BOTTOM = 206, HEIGHT + 20

# The brush's eraser reaches only a little beyond the first and the last of these.
DASHES = ((216, 268), (284, 352), (372, 456), (480, 578), (606, 712))
LINE_WIDTH = .058  # as a difference of slopes
SKID_MARKS = ("M520 730Q500 620 548 520", "M1140 680Q1128 590 1068 530")


def ground(slope, y):
    return VANISHING[0] + slope * (y - VANISHING[1]), y


def band(left, right, top=CROSS_STREET_NEAR, bottom=BOTTOM):
    """The ground between two slopes."""
    return polygon(ground(left, top), ground(right, top), ground(right, bottom), ground(left, bottom))


def across(top, bottom):
    return box(-40, top, WIDTH + 80, bottom - top, 0)


def line(start, end):
    return "M%.1f %.1fL%.1f %.1f" % (*start, *end)


def asphalt():
    chance = random.Random(1)
    grit = ""
    for _ in range(900):
        x, y = chance.uniform(150, WIDTH), chance.uniform(CROSS_STREET_NEAR, HEIGHT)
        size = chance.uniform(.6, 1.4) * (1 + y / 420)
        grit += flat(oval(round(x), round(y), size, size * .55), chance.choice((WHITE, INK)), .09)
    sunlight = flat(oval(780, 400, 620, 300), glow("#ffeccb"), .22)
    surface = fade(tone(ASPHALT, .3), tone(ASPHALT, .08), ASPHALT, tone(ASPHALT, -.08), towards=(0, 1))
    return flat(across(CROSS_STREET_FAR, BOTTOM), surface) + sunlight + grit


def zebra_crossing():
    return "".join(flat(band(slope / 100, slope / 100 + .11, 176, 197), WHITE, .85) for slope in range(-28, 140, 20))


def painted(slope, y, *parts):
    """Lays a drawing flat on the ground, foreshortened and leaning as the street does there."""
    x, y = ground(slope, y)
    size = (y - VANISHING[1]) / 800
    return f'<g transform="matrix({size} 0 {slope * size * .6} {size * .6} {x} {y})">{"".join(parts)}</g>'


def bicycle_sign():
    wheels = "".join(f"M{x - 17} 16a17 17 0 1 0 0-.1Z" for x in (-30, 30))
    return stroke(wheels + "M-30 16L-14-14H20L0 16H-30M0 16L-17-22m-7 0h15M30 16L17-26h11", WHITE, 5, .75)


def cycle_lanes():
    """One along each kerb."""
    out = ""
    for kerb, inner, signs in ((LEFT_KERB, LEFT_KERB + .21, (300, 480)), (RIGHT_KERB, RIGHT_KERB - .3, (300,))):
        out += (flat(band(kerb, inner, LANES_START), CYCLE_LANE, .5)
                + flat(band(inner - .006, inner + .006, LANES_START), WHITE, .7)
                + "".join(painted(inner + (kerb - inner) * .44, y, bicycle_sign()) for y in signs))
    return out


def hopscotch():
    squares = ((0, 150), (0, 90), (-29, 30), (29, 30), (0, -30), (-29, -90), (29, -90), (0, -150))
    return "".join(at(x, y, flat(box(-27, -28, 54, 56, 6), FESTIVE[i % len(FESTIVE)], .3),
                      stroke("M-27-28h54v56h-54Z", WHITE, 3.5, .9), text(i + 1, 0, 15, 44, WHITE))
                   for i, (x, y) in enumerate(squares))


def drain(slope, y):
    bars = "".join(line(ground(slope + .015, y + dy), ground(slope + .095, y + dy)) for dy in range(8, 40, 8))
    return flat(band(slope, slope + .11, y, y + 40), tone(STEEL, -.08)) + stroke(bars, SLATE, 4)


def pavement(kerb, outwards):
    """All the ground on one side of the street; `outwards` is -1 on the left and 1 on the right."""
    rows = [round(VANISHING[1] + 297 * 1.1 ** row) for row in range(13)]
    inner, far = kerb + outwards * .045, kerb + outwards * 3
    joints = "".join(line(ground(inner, y), ground(far, y)) for y in rows)
    joints += "".join(line(ground(slope, rows[0]), ground(slope, BOTTOM))
                      for slope in (inner + outwards * .15 * column for column in range(10)))
    kerb_joints = "".join(line(ground(kerb, y), ground(inner, y)) for y in rows)
    return (flat(band(kerb - outwards * .035, kerb), INK, .12) + flat(band(kerb - outwards * .016, kerb), "#aab2c0")
            + flat(band(kerb, far), PAVING) + stroke(joints, tone(PAVING, -.11), 2)
            + flat(band(kerb, inner), KERB) + stroke(kerb_joints, tone(KERB, -.18), 2))


def far_side():
    """What lies beyond the street that crosses ours."""
    clouds = ((440, 26, .5, 0), (760, 20, .45, 2), (1040, 34, .55, 1))
    return (outdoors.sky(CROSS_STREET_FAR)
            + "".join(at(x, y, outdoors.cloud(kind), size=size) for x, y, size, kind in clouds)
            + outdoors.hills(62, seed=3, height=36, bottom=CROSS_STREET_FAR) + flat(across(122, 140), "#b4e296")
            + at(0, 132, outdoors.far_town(290, 1400, seed=2, size=.54)) + flat(across(132, 143), tone(PAVING, .2))
            + flat(across(142, CROSS_STREET_FAR + 1), KERB))


def nearby(shape, colour, line=3):
    """Stands in for `solid`: stronger than the distance, softer than what can be touched."""
    return solid(shape, mix(colour, WHITE, .1), 0) + f'<{shape} fill="none" stroke="{tone(colour, -.22)}"/>'


def street_lamp():
    iron = "#4f8f96"
    return (shadow(4, 0, 22) + flat(box(-3.5, -170, 7, 170, 2), iron) + flat(path("M-12 0L-7-34H7L12 0Z"), iron)
            + flat(box(-9, -40, 18, 6, 3), tone(iron, .2)) + flat(path("M-10-170L-16-202H16L10-170Z"), "#fff3b8")
            + stroke("M-10-170L-16-202H16L10-170ZM0-170v-32", iron, 3) + flat(path("M-21-201L0-218L21-201Z"), iron))


def flower_bed(spots):
    plants = (outdoors.tulip, outdoors.flower, outdoors.flower)
    return "".join(at(x, y, at(-12, 0, outdoors.tuft()), plants[i % 3](FESTIVE[i % len(FESTIVE)], nearby),
                      size=(y - VANISHING[1]) / 800) for i, (x, y) in enumerate(spots))


def left_side():
    lawn_top = 420
    return (pavement(LEFT_KERB, -1) + flat(band(LEFT_LAWN + .025, -3, lawn_top - 9), tone(KERB, -.08))
            + flat(band(LEFT_LAWN, -3, lawn_top), fade(tone(LAWN, .15), LAWN))
            + shadow(352, 214, 42) + at(346, 214, outdoors.tree(distant, FOLIAGE), size=.8)
            + flat(box(-40, 268, 356, 16), INK, .1) + at(66, 276, outdoors.house(WALLS[2], ROOFS[2], nearby), size=1.5)
            + at(236, 276, outdoors.shop(WALLS[1], ROOFS[0], nearby), size=1.22) + at(342, 286, street_lamp(), size=.86)
            + at(52, 462, outdoors.bush(distant, FOLIAGE, PINK))
            + flower_bed(((150, 466), (112, 514), (24, 530), (66, 552), (92, 598), (26, 618), (52, 672), (14, 722))))


def right_side():
    return (pavement(RIGHT_KERB, 1) + flat(band(RIGHT_LAWN, 5), LAWN)
            + at(1300, 216, outdoors.cottage(WALLS[3], ROOFS[0], nearby), size=1.2)
            + at(1168, 192, outdoors.tree(distant, FOLIAGE, RED), size=.78)
            + at(1226, 226, outdoors.bush(distant, blossom=SUN), size=.55) + at(1112, 226, street_lamp(), size=.74))


def street():
    return (far_side() + asphalt() + zebra_crossing() + cycle_lanes() + drain(LEFT_KERB + .035, 660)
            + outdoors.bunting((312, 40), (1112, 68), 26, 23, FESTIVE, SLATE, size=.74) + left_side()
            + painted(-.52, 610, at(0, 0, hopscotch(), size=.9)) + right_side())


def under_the_line():
    """Both lines lie on the same opaque strip, because the new one shows wherever the canvas is still transparent."""
    return inside(band(CENTRE - LINE_WIDTH * .7, CENTRE + LINE_WIDTH * .7, DASHES[0][0] - 5, DASHES[-1][1] + 5),
                  asphalt())


def dashes():
    return [band(CENTRE - LINE_WIDTH / 2, CENTRE + LINE_WIDTH / 2, top, bottom) for top, bottom in DASHES]


def new_line():
    gloss = (line(ground(CENTRE - LINE_WIDTH / 4, top + 9), ground(CENTRE - LINE_WIDTH / 4, (top + bottom) / 2))
             for top, bottom in DASHES)
    return (under_the_line() + "".join(flat(dash, fade(tone(PAINT, .2), PAINT)) for dash in dashes())
            + shine("".join(gloss), 3))


def skid_mark(d):
    return "".join(at(dx, 0, stroke(d, tone(ASPHALT, -.13), 3.5, dashes=f"{60 + dx % 7 * 9} 9 20 7"))
                   for dx in (-46, -40, -34, 34, 40, 46))


def old_line():
    """The worn line, and the skid marks that vanish with it."""
    chance = random.Random(5)
    flakes = ""
    for _ in range(330):
        x, y = ground(CENTRE + chance.uniform(-.6, .6) * LINE_WIDTH, chance.uniform(DASHES[0][0], DASHES[-1][1]))
        size = chance.uniform(2, 6) * (y + 200) / 600
        flakes += "M" + "L".join(f"{x + dx * size * chance.uniform(.4, 1.5):.1f} {y + dy * size * chance.random():.1f}"
                                 for dx, dy in ((-1, -1), (0, -1.3), (1, -1), (1, 1), (-1, 1))) + "Z"
    worn = outside(path(flakes), *(flat(dash, "#d8d2b0", .62) for dash in dashes()))
    return "".join(map(skid_mark, SKID_MARKS)) + under_the_line() + worn


def assets():
    yield backdrop("Road_clinigBG.png", street())
    yield backdrop("oldLine.png", old_line())
    yield backdrop("newLine.png", new_line())
