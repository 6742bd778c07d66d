"""The five tools, in the tray and in the hand."""
from kit import *
from road.potholes import TAR, cockroach
from road.street import PAINT
from things.litter import broom

BROOM_BRISTLES = (-140, 240)  # from the finger: where the broom picks up waste
BRUSH_BRISTLES = (40, 100)  # from the finger: where the fresh line appears
NOZZLE_FROM_MIST = (24, 3)


def spray_can(pressed=False):
    no_pests = (solid(oval(0, 0, 24), WHITE, 1.5) + at(0, 0, cockroach(), size=.6)
                + stroke("M22 0A22 22 0 1 0 22 .1M-15-15L15 15", RED, 4))
    return (at(0, 5 if pressed else 0, solid(box(-10, -77, 20, 22, 4), RED, 2.5), dots(INK, 2.5, (-7, -70)))
            + solid(path("M-30-36Q-28-58 0-58Q28-58 30-36Z"), STEEL)
            + patterned(box(-31, -38, 62, 112), TEAL, flat(box(-32, -20, 64, 72, 0), SUN),
                        flat(box(16, -40, 16, 116, 0), INK, .12), shine("M-23-28V62"))
            + solid(box(-33, -41, 66, 8, 4), STEEL, 2) + solid(box(-33, 69, 66, 8, 4), STEEL, 2) + at(0, 16, no_pests))


def mist():
    """It blows to the left from (0, 0)."""
    puffs = ((-30, 0, 13), (-48, -10, 17), (-50, 12, 16), (-74, -18, 19), (-76, 18, 19), (-86, 0, 20), (-64, 0, 18))
    return (faint(.85, flat(path("M0 0L-50-24V24Z"), "#dffbf0"), *(flat(oval(*puff), "#c4f2e2") for puff in puffs),
                  *(flat(oval(x - 2, y - 3, r - 4), WHITE) for x, y, r in puffs))
            + stroke("M-8-2L-34-11M-10 0H-46M-8 2L-34 11", TEAL, 1.5, .6)
            + dots(WHITE, 2.5, (-104, -24), (-110, 14), (-56, -36), (-58, 36)))


def soil_bucket():
    heap = path("M-31-6Q-30-20-17-21Q-12-33 2-31Q16-32 20-20Q31-18 31-6Z")
    return (tube("M14-18L27-29", WOOD, 3)
            + patterned(heap, "#96602f", dots(HAIR, 1.8, (-16, -14), (4, -23), (16, -14), (-3, -14)),
                        dots(WOOD, 1.6, (-8, -23), (8, -16), (-23, -12)), line=2.5)
            + solid(path("M-30-4H30L24 28Q0 35-24 28Z"), "#e8734a") + solid(box(-35, -9, 70, 10, 5), "#f08d62", 2.5)
            + stroke("M-30 2Q0 32 30 2", SLATE, 3) + shine("M-22 16l2 8", 3))


def tar_can():
    """Its spout ends at (-60, -59), which is over the stream once the can is tipped."""
    drop = path("M0-17Q20 8 8 15Q0 19-8 15Q-20 8 0-17Z")
    drips = path("M-34-34H40V-16q-6 8-10-2q-5 22-11 0q-12-4-18 1q-5 12-10-1q-8-4-12 2q-6 10-13-4Z")
    return (tube("M34-18Q64-20 62 10Q60 38 38 40", SLATE, 7)
            + solid(path("M-30 34Q-50 0-66-53L-53-63Q-42-26-26-8Z"), STEEL)
            + at(-59, -58, solid(oval(0, 0, 10, 5), TAR, 2), turn=-36)
            + patterned(path("M-32-34H38L44 56Q3 68-38 56Z"), ORANGE, flat(box(26, -36, 20, 104, 0), INK, .12),
                        stroke("M-40 49Q3 60 46 49", TAR, 5), shine("M-26-4L-29 38"),
                        flat(drips, TAR))
            + solid(oval(3, -34, 37, 11), STEEL) + flat(oval(3, -34, 31, 7), TAR) + stroke("M-14-36h14", WHITE, 2, .4)
            + at(3, 22, solid(oval(0, 0, 23), CREAM, 2), flat(drop, TAR), shine("M-6 4q-1 5 2 7", 2.5)))


def paint_pot_back():
    return (solid(oval(0, -40, 60, 19), STEEL) + flat(oval(0, -40, 53, 14), tone(STEEL, -.35))
            + inside(oval(0, -40, 53, 14), flat(oval(0, -35, 53, 14), PAINT), shine("M-36-39q10-5 22-5", 3)))


def paint_pot_front():
    drips = "M-60-40H60V-22q-6 4-14 5q-2 22-9 22t-7-18q-20 4-44 2q-2 14-8 13t-6-15q-8-1-12-3q-2 26-9 24t-5-28l-6-4Z"
    road = (flat(path("M-11-17H11L23 17H-23Z"), SLATE) + stroke("M0-13V15", PAINT, 4, dashes="5 7"))
    return (patterned(path("M-60-40A60 19 0 0 0 60-40L55 48A55 18 0 0 1-55 48Z"), "#3d8bea",
                      flat(box(36, -40, 26, 110, 0), INK, .14), flat(path(drips), PAINT), shine("M-46 18l1 26"))
            + tube("M-58-40A58 17 0 0 0 58-40", STEEL, 2) + at(0, 31, solid(box(-29, -22, 58, 44, 10), CREAM, 2), road))


def brush():
    """Upright, with the middle of its bristles on (0, 0)."""
    return (solid(path("M-22-34Q-22-48-8-54Q-14-100-11-120Q0-138 11-120Q14-100 8-54Q22-48 22-34Z"), RED)
            + dots(tone(RED, -.55), 3.5, (0, -118)) + shine("M-5-106l2 44", 3)
            + patterned(path("M-22-22H22L25 14Q12 20 0 16Q-12 20-25 14Z"), "#b98a55",
                        flat(path("M-26-8q6-7 12-1t13-1t13 0t14-1V22H-26Z"), PAINT),
                        stroke("M-12-20l-2 34M0-20V12M12-20l2 34", SOIL, 1.3, .5), line=2.5)
            + solid(box(-24, -37, 48, 17, 3), STEEL, 2.5) + dots(SLATE, 1.8, (-14, -28), (0, -28), (14, -28)))


def assets():
    yield sprite("Roadclinig_Broom_Thumb.png", (66, 104), at(-6, 26, broom(80), turn=24, size=.45))
    yield sprite("Roadclinig_Broom-Use.png", (300, 424), at(*BROOM_BRISTLES, broom(290), turn=30.3), anchor=(.7, .7))
    yield sprite("Roadclinig_Spray_Thumb.png", (68, 96), at(0, 0, spray_can(), size=.58))
    yield sprite("Roadclinig_spary1.png", (70, 160), spray_can())
    yield sprite("Roadclinig_spary2.png", (70, 160), spray_can(pressed=True))
    yield sprite("Roadclinig_spray.png", (180, 90), at(*NOZZLE_FROM_MIST, mist()))
    yield sprite("Roadclinig_Siol_Thumb.png", (72, 70), at(-3, 0, soil_bucket(), size=.86))
    yield sprite("Roadclinig_CoalTar_Thumb.png", (78, 72), at(0, 1, tar_can(), size=.52))
    yield sprite("Roadclinig_Coal_Tar.png", (142, 138), tar_can())
    yield sprite("Roadclinig_Paint_thumb.png", (72, 90),
                 at(0, 5, paint_pot_back(), at(6, -32, brush(), turn=32, size=.68), paint_pot_front(), size=.44))
    yield sprite("Roadclinig_Paint_Back.png", (140, 150), shadow(4, 60, 64, 14), paint_pot_back())
    yield sprite("Roadclinig_PaintFront.png", (140, 150), paint_pot_front())
    yield sprite("Roadclinig_Brush.png", (108, 158), at(*BRUSH_BRISTLES, brush(), turn=-21.8), anchor=(.3, .8))
