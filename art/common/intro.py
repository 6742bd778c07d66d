"""The guide who opens each level, her speech bubble and the button that skips her."""
from kit import *
from things import buttons, people

CHARACTER_SIZE, EYES = (460, 720), (229.49, 545.79)

# Half width, gape, smile and teeth of each frame: syllables that open and close. The ninth is the resting smile.
MOUTHS = ((24, 19, 6, True), (27, 30, 5, True), (17, 24, 0, False), (22, 0, 4, False), (31, 24, 8, True),
          (24, 34, 2, True), (12, 16, 0, False), (28, 21, 7, True), (29, 0, 9, False), (26, 22, 6, True),
          (19, 31, 0, False), (25, 16, 4, True), (32, 33, 9, True), (14, 20, 0, False), (18, 0, 3, False),
          (23, 28, 3, True), (30, 25, 9, True))

# Wide enough to keep the words, which are centred on it, clear of the guide's head.
BUBBLE_AT, BUBBLE_SIZE = (289.88, 439.85), (800, 380)
BUBBLE = ("M650 16H1132Q1200 16 1200 84V244Q1200 312 1132 312H690Q630 352 566 352Q604 326 608 298Q582 282 582 244"
          "V84Q582 16 650 16Z")


def bubble():
    return (at(0, 7, flat(path(BUBBLE), INK, .25)) + stroke(BUBBLE, tone(ORANGE, -.4), 15)
            + stroke(BUBBLE, "#ffc247", 10) + flat(path(BUBBLE), fade("#fffef8", CREAM))
            + at(1168, 304, people.leaf_badge(), size=.9, turn=70) + at(1200, 276, people.leaf_badge(GRASS)))


def assets():
    eyes = (EYES[0] / CHARACTER_SIZE[0], EYES[1] / CHARACTER_SIZE[1])
    yield sprite("Comon_Character.png", CHARACTER_SIZE, people.guide(with_mouth=False), anchor=eyes)
    yield sprite("Comon_EyeClose.png", (152, 60), people.closed_eyes())
    for number, shape in enumerate(MOUTHS, 1):
        yield sprite(f"char_LIps{number}.png", (80, 60), people.mouth(*shape))
    yield cut("Comon_Popup.png", BUBBLE_AT, BUBBLE_SIZE, bubble(), anchor=(0, .1))
    yield sprite("skip.png", (110, 110), buttons.button(LEAF, buttons.skip_sign()))
