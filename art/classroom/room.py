"""The empty classroom: one drawing, cut into the background and the two strips that fill a wide screen."""
import random

from kit import *
from things import outdoors

WALL, PANEL, TILE, OTHER_TILE = "#a5dbe4", "#ffe7a8", "#fdf1dc", "#f5dcbb"
FLOOR_Y = 384
VANISHING_POINT = (589, -330)
CHEERFUL = (RED, SUN, LEAF, PLUM, ORANGE, WATER, PINK)
OVERLAP = 12  # how far the side strips reach in behind the background


def towards_back(x, y, new_y):
    """Where a point comes to lie when it slides straight towards or away from the back wall."""
    far_x, far_y = VANISHING_POINT
    return far_x + (x - far_x) * (new_y - far_y) / (y - far_y), new_y


def furnishing(shape, colour):
    """Part of the room: outlined more softly than what can be touched."""
    return (f'<{shape} fill="{fade(tone(colour, .14), tone(colour, -.04))}" stroke="{tone(colour, -.3)}" '
            'stroke-width="2" stroke-linejoin="round"/>')


def book_row(count, seed):
    chance = random.Random(seed)
    heights = (chance.randint(28, 38) for _ in range(count))
    return "".join(furnishing(box(i * 13, -high, 12, high, 2), tone(CHEERFUL[(i + seed) % len(CHEERFUL)], .15))
                   + stroke(f"M{i * 13 + 4} {8 - high}h4m-4 5h4", WHITE, 2, .8) for i, high in enumerate(heights))


def wall():
    stripes = "".join(flat(box(x, 0, 26, 290, 0), WHITE, .13) for x in range(-40, WIDTH, 52))
    boards = "".join(stroke(f"M{x} 298V{FLOOR_Y}", tone(PANEL, -.16), 2) for x in range(-16, WIDTH, 34))
    return (flat(box(-40, -40, WIDTH + 80, 340, 0), fade(tone(WALL, -.06), tone(WALL, .25), towards=(0, 1))) + stripes
            + flat(box(-40, 290, WIDTH + 80, 100, 0), PANEL) + boards + flat(box(-40, 298, WIDTH + 80, 5, 0), SOIL, .12)
            + furnishing(box(-40, 288, WIDTH + 80, 10, 0), CREAM)
            + furnishing(box(-40, FLOOR_Y - 16, WIDTH + 80, 16, 0), "#e8b87c"))


def floor():
    rows = (FLOOR_Y, 416, 452, 493, 540, 594, 656, 727, 810)
    tiles = ""
    for row, (far, near) in enumerate(zip(rows, rows[1:])):
        for x in range(-99 + row % 2 * 86 - 172, WIDTH + 90, 172):
            corners = ((x, far), (x + 86, far), (x + 86, near), (x, near))
            tiles += flat(polygon(*(towards_back(across, 600, y) for across, y in corners)), OTHER_TILE)
    sunlight = "".join(flat(polygon((x, 430), (x + 84, 430), (x + 34, 500), (x - 64, 500)), WHITE, .4)
                       for x in (1070, 1168))
    return (flat(box(-40, FLOOR_Y, WIDTH + 80, 430, 0), TILE) + tiles + sunlight
            + "".join(flat(box(-40, FLOOR_Y, WIDTH + 80, deep, 0), SOIL, .045) for deep in (5, 11, 19)))


def door():
    colour = "#f4a08a"
    return (furnishing(box(0, -256, 136, 256, 4), CREAM) + furnishing(box(11, -245, 114, 245, 2), colour)
            + furnishing(oval(68, -180, 36), CREAM) + furnishing(oval(68, -180, 28), "#d5f2fb")
            + stroke("M52-182l16-16M58-170l26-26", WHITE, 4) + furnishing(box(28, -92, 80, 70, 6), tone(colour, -.06))
            + furnishing(box(106, -132, 11, 30, 5), SUN) + furnishing(box(88, -124, 26, 8, 4), SUN)
            + furnishing(path("M4 8H128L116 36H-24Z"), "#9fd6a0") + stroke("M8 14H119L111 30H-8Z", WHITE, 2, .6))


def view():
    """The town outside the window, around the middle of its pane."""
    return (flat(box(-110, -100, 220, 200, 0), fade("#6fcdf5", "#e9fbff", towards=(0, 1)))
            + at(34, -42, outdoors.sun(), size=.38) + at(-38, -36, outdoors.cloud(), size=.28)
            + flat(path("M-110 40Q-50 0 10 34T110 20V100H-110Z"), "#bfe8b0")
            + flat(box(-110, 66, 220, 34, 0), "#a5dc74") + at(0, 70, outdoors.far_town(-96, 120, size=.3)))


def curtain():
    colour = "#ffb765"
    cloth = path("M-122-108H-58Q-60-20-102 22Q-88 60-92 96Q-108 102-124 96Q-118 50-120 22Z")
    spots = ((x + y % 44 / 2, y) for x in range(-134, -50, 22) for y in range(-110, 100, 22))
    return (furnishing(cloth, colour) + inside(cloth, dots(CREAM, 3.5, *spots, opacity=.8))
            + stroke("M-80-104Q-82-30-108 18M-102-104Q-100-30-114 18M-108 30Q-102 60-106 94", tone(colour, -.2), 2)
            + furnishing(box(-124, 16, 28, 11, 5), RED))


def window():
    pane = box(-96, -86, 192, 166, 4)
    return (flat(box(-102, -92, 212, 190, 6), INK, .08) + furnishing(box(-106, -96, 212, 186, 6), WHITE)
            + inside(pane, view(), stroke("M0-90V90M-100-4H100", WHITE, 7))
            + furnishing(box(-116, 84, 232, 12, 5), WHITE) + curtain() + at(0, 0, curtain(), size=(-1, 1))
            + furnishing(box(-130, -114, 260, 9, 4), WOOD)
            + "".join(furnishing(oval(x, -110, 8), WOOD) for x in (-132, 132)))


def globe():
    land = flat(path("M-20-60q14-6 16 4t-8 10q6 10-2 14q-12-10-6-28ZM6-64q16 2 18 16q-8 14-14 8q2-8-6-10Z"), GRASS)
    return (stroke("M14-69A29 29 0 0 1-14-19M0-15V-4", tone(SUN, -.15), 4) + furnishing(box(-16, -7, 32, 7, 3), SUN)
            + furnishing(oval(0, -44, 23), "#6cc6f0") + inside(oval(0, -44, 22), land) + shine("M-15-52q3-7 9-9", 3))


def pot_plant():
    leaves = "".join(at(0, -24, furnishing(path("M0 0Q-16-26 0-50Q16-26 0 0Z"), "#6cc66a"),
                        stroke("M0-4V-38", WHITE, 1.5, .5), turn=turn) for turn in (-58, 58, -28, 28, 0))
    clay = "#ee8f6a"
    return leaves + furnishing(path("M-17-24H17L12 0H-12Z"), clay) + furnishing(box(-20, -30, 40, 10, 3), clay)


def bookcase():
    colour = "#e8b87c"
    cubbies = "".join(furnishing(box(x, y, 108, 42, 3), tone(colour, -.28)) for x in (9, 125) for y in (-96, -48))
    blocks = "".join(furnishing(box(x, -32, 26, 26, 4), tone(paint, .2)) + text(letter, x + 13, -11, 21, WHITE)
                     for x, letter, paint in zip((135, 166, 197), "ABC", (RED, WATER, LEAF)))
    paints = "".join(furnishing(box(x, -28, 22, 22, 5), tone(paint, .2)) + furnishing(box(x + 2, -35, 18, 8, 2), CREAM)
                     + flat(oval(x + 11, -16, 5), WHITE, .8) for x, paint in zip((15, 40, 65, 90), CHEERFUL))
    return (flat(oval(122, 2, 140, 14), glow(INK, .6), .18) + furnishing(box(0, -108, 242, 110, 4), colour) + cubbies
            + at(12, -54, book_row(8, 1)) + at(128, -54, book_row(7, 4)) + blocks + paints
            + furnishing(path("M-8-122H226L246-108H-4Z"), tone(colour, .3))
            + furnishing(box(-4, -109, 250, 8, 3), colour)
            + at(112, -113, globe(), size=.9) + at(186, -113, pot_plant(), size=.9))


def rug():
    rings = ("#8ccfee", CREAM, "#f9b3c9", CREAM, "#ffdd7a")
    return shadow(2, 4, 150, 54) + "".join(flat(oval(0, 0, 150 - i * 22, 54 - i * 8.5), colour)
                                           for i, colour in enumerate(rings))


def room():
    """Nothing here is blurred: a blur fades at a picture's edge, and that would show as a seam."""
    swags = "".join(outdoors.bunting((left, 2), (right, 2), 16, count, [tone(c, .15) for c in CHEERFUL], WHITE)
                    for left, right, count in ((-10, 350, 10), (950, 1376, 12)))
    return (wall() + floor() + at(14, FLOOR_Y, door()) + swags
            + at(1132, 172, window()) + at(1012, 414, bookcase()) + at(1250, 648, rug(), size=.86))


def assets():
    drawing = room()
    left_edge, right_edge = screen(0, 0)[0], screen(1024, 0)[0]
    yield cut("classroom_Bg.png", (512, 384), (1024, HEIGHT), drawing)
    yield cut("ClassRoom_part.png", (845.55, 383.92), (1022, HEIGHT + 4),
              inside(box(-10, -10, left_edge + 10 + OVERLAP, HEIGHT + 20, 0), drawing), anchor=(1, .5))
    # The game enlarges this one by 1.28 about its position, so it is drawn that much smaller.
    x, y = screen(470.06, 406.7)
    right_strip = inside(box(right_edge - OVERLAP, -10, 200, HEIGHT + 20, 0), drawing)
    yield sprite("class_iphone5bg.png", (1140, 642), at(0, 0, at(-x, -y, right_strip), size=1 / 1.28))
