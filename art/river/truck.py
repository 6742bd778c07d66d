"""The tipper, seen from behind. The game puts its load between the truck and its front."""
from kit import *

SIZE = (236, 257)
BED, CAB, TYRE, MUD = "#f08a2c", "#e2504c", "#39424f", "#6b4a2c"


def tyre(x, y, size):
    """Its tread faces us, and its hub looks to the right."""
    tread = "".join(stroke(f"M-17 {row}l13 4l13-4", tone(TYRE, .25), 2) for row in range(-18, 18, 9))
    return at(x, y, solid(box(-23, -26, 50, 52, 14), TYRE), tread, solid(oval(20, 0, 10, 24), tone(TYRE, .1), 2),
              solid(oval(21, 0, 5, 12), STEEL, 1.5), size=size)


def cab():
    driver = (solid(path("M34-52Q36-62 54-62Q72-62 74-52Z"), LEAF, 2) + solid(oval(54, -70, 15, 4), SKIN, 1.5)
              + solid(oval(54, -72, 12), HAIR, 2) + solid(path("M41-75Q54-99 67-75Z"), SUN, 2))
    return (tube("M96-72h12", SLATE, 1) + solid(box(105, -88, 10, 26, 4), SLATE, 2)
            + solid(box(20, -121, 24, 20, 9), SUN, 2) + shine("M26-112q1-4 5-4", 2.5)
            + solid(path("M-34 20V-86Q-34-106-12-106H80Q102-106 104-84V20Z"), CAB)
            + solid(box(-20, -93, 108, 42, 10), SKY, 2.5) + driver + shine("M-8-62l16-22M6-62l9-12", 4)
            + shine("M-16-100H40", 3))


def chassis():
    lamps = "".join(solid(box(x, 90, 22, 11, 4), RED, 2) for x in (-88, 38))
    return (shadow(-6, 114, 108, 13) + flat(polygon((60, 118), (114, 70), (60, 40)), INK, .2) + tyre(88, 48, .85)
            + solid(polygon((-80, 90), (-34, 10), (92, 10), (58, 104), (-80, 104)), tone(SLATE, -.3))
            + tyre(-68, 98, 1) + tyre(44, 98, 1) + solid(box(-94, 86, 160, 19, 5), SLATE) + lamps
            + solid(box(-34, 89, 40, 13, 3), CREAM, 1.5) + stroke("M-27 96h8m5 0h3m5 0h5", SLATE, 3))


def mud(*splashes):
    return "".join(flat(oval(x, y, r, r * .75), MUD, .5) for x, y, r in splashes)


def warning_stripes(x, y, width):
    band = box(x, y, width, 14, 3)
    stripes = "".join(flat(path(f"M{x + step} {y}h11l-12 14h-11Z"), TYRE) for step in range(6, width + 12, 22))
    return flat(band, SUN) + inside(band, stripes)


def level_bed():
    return (solid(polygon((-96, 40), (-48, -36), (104, -36), (104, 20), (68, 80), (-96, 80)), tone(BED, -.45))
            + tube("M-96 38L-48-36H104", BED, 4))


def level_front():
    ribs = "".join(solid(box(x, 42, 10, 28, 3), tone(BED, .08), 2) for x in (-72, -36, 0, 36))
    return (solid(polygon((68, 38), (104, -36), (104, 24), (68, 88)), tone(BED, -.2))
            + stroke("M80 18V62M92-6V40", tone(BED, -.45), 3) + solid(box(-96, 38, 164, 50, 5), BED) + ribs
            + warning_stripes(-93, 71, 158) + mud((-52, 62, 9), (-44, 52, 4), (22, 64, 7), (54, 54, 5), (-84, 56, 4))
            + tube("M-96 38H68L104-36", tone(BED, .15), 5) + shine("M-88 37H-20", 2.5))


def tipped_bed():
    floor = polygon((-92, 84), (-70, -104), (66, -104), (62, 84))
    grooves = "".join(stroke(f"M{x} 80L{x * .86 + 10} -100", tone(BED, -.5), 2.5, .6) for x in range(-66, 60, 26))
    return (tube("M84 30L70-40", STEEL, 7) + solid(polygon((-92, 84), (-106, 50), (-86, -122), (-70, -104)), BED)
            + solid(polygon((-86, -122), (78, -122), (66, -104), (-70, -104)), tone(BED, -.45))
            + solid(floor, tone(BED, -.28)) + grooves + mud((-30, -50, 16), (10, 10, 20), (-50, 40, 13), (34, -72, 9))
            + tube("M-106 50L-86-122H78", tone(BED, .15), 4)
            + solid(polygon((-92, 84), (62, 84), (56, 120), (-106, 120)), BED) + warning_stripes(-100, 103, 154))


def tipped_front():
    return (solid(polygon((58, 54), (74, -122), (94, -96), (72, 86), (62, 84)), tone(BED, -.12))
            + stroke("M72-72l15 22M68-26l14 22M64 18l13 22", tone(BED, -.45), 3)
            + tube("M58 54L74-122", tone(BED, .15), 4))


def assets():
    yield sprite("rever_truckClose.png", SIZE, cab(), chassis(), level_bed())
    yield sprite("rever_truckcloseFront.png", SIZE, level_front())
    yield sprite("rever_truckopen.png", SIZE, cab(), chassis(), tipped_bed())
    yield sprite("rever_truckopenFront.png", SIZE, tipped_front())
