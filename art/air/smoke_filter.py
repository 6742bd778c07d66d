"""The factory's smoke filter, drawn in thirteen pieces where it stands on the puzzle board."""
import typing

from kit import *
from plant.machinery import gauge
from things.buttons import sparkle
from things.people import leaf_badge

FLOOR = 405
CHIMNEY_MOUTH = (335, 154)
OUTLET = (988, 84)
PIPE_WIDTH = 34
SOOT, GLASS = "#4b4a55", "#e3f8ff"


def pipe(d, colour=STEEL, width=PIPE_WIDTH):
    """A run of pipe with square ends, so that it butts against its neighbours."""
    run = tube(d, tone(colour, -.1), width) + at(-1, -2, stroke(d, colour, width * .7))
    gleam = at(-width * .2, -width * .22, stroke(d, WHITE, width / 7, .55, dashes="0 10 999"))
    return (run + gleam).replace('linecap="round"', 'linecap="butt"')


def rivets(*points):
    return "".join(solid(oval(x, y, 3), PAPER, 1.2) for x, y in points)


def flange(x, y, turn=0):
    return at(x, y, solid(box(-6, -25, 12, 50, 4), SLATE), flat(oval(0, -16, 2), STEEL), flat(oval(0, 16, 2), STEEL),
              turn=turn)


def drop(x, y, size, colour=WATER):
    return at(x, y, solid(path("M0-14Q11 0 10 5A10 10 0 0 1-10 5Q-11 0 0-14Z"), colour, 1.5),
              shine("M-5 3q0 5 4 7", 2), size=size)


def window(shape, colour, *contents):
    """A glass pane with something behind it."""
    return flat(shape, colour) + inside(shape, *contents) + rim(shape, tone(SLATE, -.3))


def rim(shape, colour, width=3):
    return f'<{shape} fill="none" stroke="{colour}" stroke-width="{width}" stroke-linejoin="round"/>'


def hood():
    return (tube("M362 94V80", SLATE, 5) + gauge(362, 72, 17) + pipe("M335 140V136Q335 112 362 112H410")
            + flange(410, 112) + solid(path("M313 134H357L379 158H291Z"), ORANGE) + shine("M316 141L306 152", 4)
            + solid(box(286, 155, 98, 14, 6), tone(ORANGE, -.1)) + rivets((300, 162), (335, 162), (370, 162)))


def fan():
    blade = solid(path("M0 0C-17-10-13-31 2-30C16-28 12-10 0 0Z"), SUN, 2)
    blades = "".join(at(462, 114, blade, turn=turn) for turn in range(10, 370, 72))
    return (solid(box(415, 92, 94, 40, 3), STEEL) + solid(oval(462, 114, 45), WATER)
            + solid(oval(462, 114, 34), tone(WATER, -.6), 2) + blades + solid(oval(462, 114, 7), RED, 2)
            + shine("M426 100A39 39 0 0 1 452 76", 4))


def valve_bend():
    wheel = tube("M-19 0H19M0-19V19", RED, 2) + tube("M20 0A20 20 0 1 0 20 .1", RED, 5) + solid(oval(0, 0, 6), SUN, 2)
    return (pipe("M510 112H536Q562 112 562 138V156Q562 182 588 182H608") + flange(514, 112) + flange(608, 182)
            + solid(box(551, 86, 10, 16, 2), SLATE, 2) + flange(562, 147, 90)
            + at(556, 76, wheel, shine("M-18-9A20 20 0 0 1-4-20", 2.5)))


def control_box():
    lamps = "".join(solid(oval(x, 338, 7), colour, 2) for x, colour in ((976, RED), (996, SUN), (1016, GRASS)))
    fins = "".join(stroke(f"M{x} 360v26", tone(SUN, -.45), 2.5) for x in (1056, 1066, 1076))
    vents = "".join(stroke(f"M970 {y}h22", tone(RED, -.45), 3) for y in (364, 373, 382))
    return (solid(box(1036, 350, 54, 46, 14), SUN) + fins + solid(box(954, 310, 88, 88, 10), RED)
            + solid(box(963, 326, 66, 24, 12), SLATE, 2) + lamps + vents + shine("M964 318h36", 3.5)
            + solid(path("M1019 356L1005 376H1014L1010 391L1027 369H1018Z"), SUN, 1.5)
            + solid(box(950, 394, 144, 11, 4), SLATE))


def shower_tower():
    rain = "".join(drop(x, y, .55) for x, y in ((976, 216), (1000, 220), (988, 236), (975, 252), (1002, 250)))
    pool = flat(path("M960 270q10-8 20 0t20 0t20 0v20h-60Z"), WATER)
    return (solid(box(952, 152, 74, 158, 6), WATER) + shine("M958 176V284", 3.5)
            + window(box(965, 178, 48, 108, 20), GLASS, rain, tube("M989 176v14", STEEL, 4),
                     solid(path("M974 202q15-22 30 0Z"), STEEL, 2), pool)
            + "".join(solid(box(947, y, 84, 13, 5), SLATE) + rivets((960, y + 6.5), (989, y + 6.5), (1018, y + 6.5))
                      for y in (152, 297)))


def outlet():
    return (solid(path("M960 152L966 132L946 96H1032L1012 132L1018 152Z"), LEAF) + shine("M957 104L969 126", 4)
            + solid(box(938, 82, 102, 17, 8), tone(LEAF, .25)) + shine("M948 88h34", 3)
            + at(989, 125, solid(oval(0, 0, 17), CREAM, 2), at(0, 0, leaf_badge(), size=.42)))


def water_pump():
    return (pipe("M946 262H932Q916 262 916 278V336Q916 352 932 352H948", PINK, 16)
            + solid(box(942, 247, 9, 30, 3), SLATE) + solid(box(944, 337, 9, 30, 3), SLATE)
            + solid(oval(916, 307, 27), PINK) + solid(oval(916, 307, 19), WHITE, 2) + drop(916, 307, 1))


def bellows():
    folds = "".join(solid(box(x, 164, 15, 64, 7.5), ORANGE, 2.5) + shine(f"M{x + 6} 173v16", 3)
                    for x in (882, 896, 910, 924))
    return pipe("M870 196H950") + flange(876, 196) + flange(945, 196) + folds


def soot_hopper():
    soot = flat(path("M644 392Q660 386 671 374Q682 386 698 392V406H644Z"), SOOT)
    return (tube("M622 312L614 400M720 312L728 400", SLATE, 6) + solid(box(602, 397, 26, 8, 3), SLATE)
            + solid(box(714, 397, 26, 8, 3), SLATE) + solid(path("M620 312H722L683 356H659Z"), SUN)
            + shine("M637 321L660 347", 4) + solid(box(610, 303, 122, 13, 5), SLATE)
            + rivets((624, 309.5), (671, 309.5), (718, 309.5))
            + window(box(646, 362, 50, 42, 9), GLASS, soot, shine("M653 371v14", 3))
            + solid(box(650, 354, 42, 10, 4), RED, 2.5))


def whirl_tank():
    whirl = "".join(stroke(f"M{671 - half} {y}q{half} 11 {2 * half} -3", tone(SOOT, light), 5)
                    for half, y, light in ((24, 217, .6), (20, 228, .45), (15, 239, .3), (9, 249, .15), (3, 258, 0)))
    return (solid(path("M615 303V190Q615 152 671 152Q727 152 727 190V303Z"), PLUM)
            + flat(path("M712 301V190Q712 168 696 157Q725 165 725 190V301Z"), INK, .14)
            + shine("M625 286V192Q626 172 646 165") + stroke("M616 190H726", tone(PLUM, -.4), 2)
            + solid(oval(671, 238, 40), STEEL) + window(oval(671, 238, 32), "#eef3f7", whirl)
            + rivets((636, 290), (659, 290), (683, 290), (706, 290)))


def cartridge_mount(x):
    """What the two cartridges share: a neck up into the filter box and a foot on the floor."""
    return (pipe(f"M{x} 254V276", STEEL, 16) + solid(box(x - 17, 252, 34, 9, 3), SLATE)
            + solid(box(x - 27, 392, 54, 13, 4), SLATE))


def water_flask():
    bubbles = "".join(flat(oval(x, y, r), WHITE, .8) for x, y, r in ((768, 376, 4), (784, 364, 6), (770, 348, 5),
                                                                    (783, 338, 3)))
    return cartridge_mount(774) + window(
        path("M763 272H785V292Q801 304 801 330V378Q801 393 786 393H762Q747 393 747 378V330Q747 304 763 292Z"),
        GLASS, flat(path("M744 324q10-7 20 0t20 0t20 0v72h-60Z"), fade(SKY, WATER)), bubbles,
        shine("M755 334v40", 4)) + solid(box(758, 269, 32, 11, 4), WATER, 2.5)


def charcoal_can():
    lumps = "".join(solid(oval(826 + column * 9 + row % 2 * 4, 312 + row * 9, 5.5), SOOT, 1.2)
                    for row in range(8) for column in range(-1, 3))
    return (cartridge_mount(835) + solid(box(811, 278, 48, 115, 4), GRASS)
            + window(box(821, 300, 28, 78, 9), CREAM, lumps) + solid(box(807, 272, 56, 17, 6), LEAF)
            + shine("M815 278h16", 3))


def filter_box():
    pleats = "".join(solid(path(f"M{761 + i * 15} 150l8 6l7-6v72l-7 6l-8-6Z"), mix(SOOT, WHITE, (i + 1) / 6), 1.5)
                     for i in range(6))
    return (pipe("M694 156V150Q694 130 716 130H748", STEEL, 24) + solid(box(675, 147, 38, 10, 4), SLATE)
            + solid(box(742, 110, 128, 142, 14), TEAL) + shine("M752 140V128q0-8 10-8h12", 4)
            + window(box(759, 156, 94, 68, 8), SLATE, pleats) + gauge(806, 133, 16)
            + stroke("M782 238h48l-8-6m8 6l-8 6", WHITE, 4) + solid(oval(842, 133, 7), GRASS, 2)
            + rivets((755, 240), (857, 240)))


class Piece(typing.NamedTuple):
    draw: typing.Callable
    home: tuple  # the game's position of its picture
    bounds: tuple  # left, top, right and bottom of its drawing


PIECES = (
    Piece(hood, (189.53, 652.97), (284, 53, 418, 171)),
    Piece(fan, (291.34, 652.48), (413, 67, 511, 161)),
    Piece(valve_bend, (391.7, 636.51), (506, 50, 616, 209)),
    Piece(control_box, (851.01, 405.4), (948, 308, 1096, 407)),
    Piece(shower_tower, (817.45, 541.67), (945, 150, 1033, 312)),
    Piece(outlet, (816.96, 649), (936, 80, 1042, 154)),
    Piece(water_pump, (758.11, 462.31), (887, 245, 955, 369)),
    Piece(bellows, (741.09, 571.58), (868, 162, 953, 230)),
    Piece(soot_hopper, (498.54, 415.86), (600, 301, 742, 407)),
    Piece(whirl_tank, (500.49, 533.16), (613, 150, 729, 305)),
    Piece(water_flask, (602.79, 441.8), (745, 250, 803, 407)),
    Piece(charcoal_can, (663.75, 441.8), (805, 250, 865, 407)),
    Piece(filter_box, (614.3, 583.09), (673, 108, 872, 254)),
)


def fresh_air():
    curls = ("M-14-8q-4-16-26-14c-16 0-16-17-3-17", "M4-8q2-20 36-18c16 0 16-15 4-15",
             "M28-8q14-10 54-6c20 0 20-20 5-19")
    twinkles = "".join(at(x, y, sparkle(), size=size) for x, y, size in ((-70, -8, .55), (112, -12, .65), (76, 12, .4)))
    return at(*OUTLET, stroke("".join(curls), WHITE, 4.5), twinkles)


def working_filter():
    """The whole machine, breathing out clean air."""
    return shadow(850, FLOOR, 275, 9) + "".join(piece.draw() for piece in PIECES) + fresh_air()
