"""The watering can and its shower, the shovel, and the tray that offers them."""
import random

from kit import *

from .garden import sapling

CAN_TILT = 20  # the game tilts the can and its shower, so the shower, drawn as it falls, is turned back by as much
CAN_SIZE, CAN_ANCHOR = (240, 170), (.9, .5)
SHOWER_IN_CAN = (-73.86, 80.18)
ROSE = (-208, 36)  # from the finger, with the can tilted
LANDING_X, LANDING_Y = (-392, -268), 182  # takes in the contact box of the can in either hand
SHOWER_FRAMES, FALL_FRAMES, LOOP_FRAMES = 14, 7, 5
JETS = 7
THUMB_SIZE = (66, 104)  # narrow enough to pulse inside the screen


def watering_can():
    """Upright, with the grip of its handle at (0, 0)."""
    daisy = "".join(at(-78, 16, flat(oval(0, -12, 6, 9), WHITE), turn=turn) for turn in range(0, 360, 60))
    return (tube("M-36-24Q6-42 4 0Q2 34-32 42", ORANGE, 9) + tube("M-108-34Q-108-74-78-74Q-48-74-48-34", ORANGE, 7)
            + solid(path("M-120 52L-190-22L-181-31L-116 16Z"), ORANGE) + shine("M-176-19L-134 14", 3)
            + at(-188, -30, solid(path("M-7 8L-21-12H21L7 8Z"), SUN), solid(oval(0, -13, 22, 7), tone(SUN, .4), 2.5),
                 dots(tone(SUN, -.6), 1.5, (-13, -13), (-5, -15), (-4, -11), (4, -15), (5, -11), (13, -13)), turn=-50)
            + patterned(path("M-118-36H-38L-28 56Q-28 66-40 66H-116Q-128 66-128 56Z"), ORANGE,
                        flat(box(-130, 50, 104, 7, 0), SUN), flat(path("M-52-36L-44 66H-20V-36Z"), INK, .12))
            + solid(oval(-78, -36, 42, 9), SUN) + flat(oval(-78, -36, 34, 5), WATER) + shine("M-110-16L-115 38")
            + daisy + flat(oval(-78, 16, 6), SUN))


def jet_point(landing, along):
    """A point of the arc from the rose to the ground, `along` going from 0 to 1."""
    return (round(ROSE[0] + (landing[0] - ROSE[0]) * along * (1.35 - .35 * along), 1),
            round(ROSE[1] + landing[2] * (1 - along) + (landing[1] - ROSE[1]) * along * (1.2 * along - .2), 1))


def splash(x, y, age):
    drops = dots("#d9f5ff", 3 - age * 1.5, (x - 5 - age * 12, y - 5 - age * 12), (x + 5 + age * 10, y - 7 - age * 14))
    return faint(1 - age * .7, flat(oval(x, y + 2, 7 + age * 10, 2.5 + age * 3), "#bfeeff", .7), drops)


def shower(frame):
    """The water reaches the ground in the first frames; the last five repeat."""
    chance = random.Random(3)
    reach = min(1, frame / FALL_FRAMES)
    water = ""
    for jet in range(JETS):
        share = jet / (JETS - 1)
        landing = (LANDING_X[0] + (LANDING_X[1] - LANDING_X[0]) * share, LANDING_Y + chance.randint(-12, 10),
                   share * 26 - 13)
        phase = (frame % LOOP_FRAMES / LOOP_FRAMES + chance.random()) % 1
        for start in ((dash - 1 + phase) / 5 for dash in range(6)):
            points = [jet_point(landing, along) for along in (start + step * .03 for step in range(5))
                      if 0 <= along <= reach]
            if len(points) > 1:
                d = "M" + "L".join(f"{x} {y}" for x, y in points)
                water += stroke(d, tone(WATER, -.1), 5.5) + stroke(d, "#c8f1ff", 2.6)
        if reach == 1:
            water += splash(*landing[:2], phase)
    return water


def shower_picture(frame):
    """The shower is a child of the can, so it is cut out around its place in the can's picture."""
    centre = (SHOWER_IN_CAN[0] - CAN_SIZE[0] * CAN_ANCHOR[0], CAN_SIZE[1] * CAN_ANCHOR[1] - SHOWER_IN_CAN[1])
    water = at(-centre[0], -centre[1], shower(frame), turn=CAN_TILT)
    return sprite(f"aripollution_water{frame}.png", (330, 220), water)


def shovel():
    """Upright, with (0, 0) on the shaft just below the grip."""
    return (solid(box(-7, -12, 14, 150, 3), WOOD) + shine("M-2 14V104", 3)
            + tube("M0-8Q-19-16-18-40H18Q19-16 0-8V2", RED, 5) + tube("M-14-40H14", WOOD, 7)
            + patterned(path("M-35 130H35V166Q33 192 0 206Q-33 192-35 166Z"), STEEL,
                        flat(box(0, 130, 40, 80, 0), INK, .13))
            + solid(box(-38, 126, 76, 9, 4), SLATE, 2.5) + solid(path("M-9 110H9V150L0 168L-9 150Z"), RED, 2.5)
            + shine("M-26 144v22q2 12 10 19", 4))


def tray():
    """It stands at the right edge of the screen, with a niche behind each thumb, around what the thumb shows."""
    niches = "".join(solid(box(1283, screen(0, y)[1] - 50, 72, 100, 14), CREAM, 2.5) for y in (530, 420, 290))
    return (flat(box(1278, 179, 85, 368, 22), INK, .25) + solid(box(1276, 174, 85, 368, 22), WOOD, 4) + niches
            + shine("M1282 220v-18q0-19 19-19h30", 4))


def assets():
    yield sprite("aripollution_water_can_Use.png", CAN_SIZE, watering_can(), anchor=CAN_ANCHOR)
    yield from (shower_picture(frame) for frame in range(1, SHOWER_FRAMES + 1))
    yield sprite("aripollution_shovel_Use.png", (160, 260), at(0, 0, shovel(), turn=15), anchor=(.6, .8))
    yield cut("aripollution_ToolPanel.png", (970.82 + EDGE, 398.92), (106, 400), tray())
    yield sprite("aripollution_water_can_thumb.png", THUMB_SIZE, at(23, -4, watering_can(), size=.25, turn=-12))
    yield sprite("aripollution_shovel_thumb.png", THUMB_SIZE, at(7, -27, shovel(), size=.36, turn=24))
    yield sprite("aripollution_Plant_thumb.png", THUMB_SIZE, at(-2, 37, sapling(), size=.42))
