"""Garden waste, each thing drawn around (0, 0) and at most 96 across."""
from kit import *

BARK, SAPWOOD, PINE = "#9c6338", "#f3d09a", "#2f8f57"


def leaf(colour=LEAF):
    """An upright leaf; also the emblem of everything green."""
    return (patterned(path("M0 32Q-44 8 0-42Q44 8 0 32Z"), colour, flat(box(0, -44, 30, 80, 0), INK, .1))
            + stroke("M0 43V-26M0 18l-14-13M0 18l14-13M0 1l-11-12M0 1l11-12", tone(colour, -.5), 2.5))


def leaflet(x, y, turn, colour=LEAF, size=1):
    """A small leaf that grows from (x, y)."""
    return at(x, y, solid(path("M0 0Q-15-12 0-28Q15-12 0 0Z"), colour, 2), stroke("M0-2V-18", tone(colour, -.4), 1.3),
              turn=turn, size=size)


def cut_end(x, y, rx, ry):
    """The rings of sawn wood."""
    return (solid(oval(x, y, rx, ry), SAPWOOD, 2.5) + flat(oval(x, y, rx * .66, ry * .66), WOOD)
            + flat(oval(x, y, rx * .52, ry * .52), SAPWOOD) + flat(oval(x, y, rx * .22, ry * .22), WOOD))


def green_leaf():
    return at(0, 0, leaf(), shine("M-13-8q3-9 8-15", 3), turn=50, size=1.1)


def maple_leaf():
    half = ((0, -42), (9, -25), (17, -28), (14, -6), (27, -18), (29, -10), (41, -11), (35, 4), (40, 9), (20, 21),
            (22, 29), (0, 25))
    blade = polygon(*half, *((-x, y) for x, y in half[-2:0:-1]))
    veins = "M0 42V-26M0 20L28-3M0 20L-28-3M0-4l7-10M0-4l-7-10"
    return at(0, 0, solid(blade, "#f2762e"), stroke(veins, "#9c3d10", 2.5), turn=-18)


def oak_leaf():
    blade = path("M0 32Q-22 30-14 18Q-34 12-17 1Q-34-12-14-16Q-22-32-8-30Q0-54 8-30Q22-32 14-16Q34-12 17 1"
                 "Q34 12 14 18Q22 30 0 32Z")
    veins = "M0 44V-30M0 16l-15-7M0 16l15-7M0 0l-15-9M0 0l15-9M0-15l-8-8M0-15l8-8"
    return at(0, 0, solid(blade, "#dfae2e"), stroke(veins, "#86600f", 2.2), turn=-50, size=1.08)


def twig():
    return (tube("M-40 26Q-6 12 26-10M-10 12L8 28M-4 8L-8-10", BARK, 4)
            + leaflet(-8, -10, -15) + leaflet(25, -9, 48, GRASS) + leaflet(8, 28, 85, size=.85))


def bare_branch():
    return (tube("M-8 6L-12-16L-24-28M-12-16L-4-30M10-2L28 14L41 13M26-12L26-28M10-2L42-22", BARK, 3)
            + tube("M-38 24L-8 6L10-2", BARK, 9) + stroke("M-8 6L-11-10M10-2L22 8M10-2L24-11", BARK, 3)
            + stroke("M-28 19l10-6M-6 6l8-3", tone(BARK, -.3), 1.5) + cut_end(-39, 24, 5, 7))


def leafy_branch():
    leaves = ((-22, 16, -25), (-18, 14, 125), (-4, 3, -25), (0, 1, 120), (12, -9, -20), (15, -11, 110), (23, -17, 50))
    return (tube("M-40 28L24-18", BARK, 3)
            + "".join(leaflet(x, y, turn, GRASS if i % 3 else LEAF) for i, (x, y, turn) in enumerate(leaves)))


def log():
    return at(0, 0, tube("M6-12l9-14", BARK, 8), leaflet(16, -25, 70, size=.7),
              patterned(path("M-30-17H32Q46 0 32 19H-30Z"), BARK,
                        stroke("M-12-8H12M20-6H34M-14 3H-2M6 4H30M-10 12H16", tone(BARK, -.35), 2)),
              cut_end(-30, 1, 12, 18), turn=-12)


def stump():
    trunk = path("M-26-16H26Q24 14 42 26Q30 32 18 25Q12 36 0 28Q-14 36-18 26Q-30 32-42 26Q-24 14-26-16Z")
    return (patterned(trunk, BARK, stroke("M-16 0q0 12-4 20M-3 2V16M10 2q0 12 4 20M20-4v10", tone(BARK, -.35), 2))
            + cut_end(0, -16, 26, 12) + leaflet(26, 4, 35, GRASS, .85))


def stick_bundle():
    sticks = ("M-40-14L40 12", "M-38 16L38-15M26-10l6-14", "M-43-5L42 4", "M-42 7L43-5M-28 6l-10 18")
    return at(0, 0, *(tube(d, tone(BARK, .12 * (i % 3)), 4) for i, d in enumerate(sticks)),
              tube("M-3-10V10M3-10V10", SAPWOOD, 1.5), leaflet(18, 6, 140, size=.8), turn=-20)


def pine_cone():
    rows = ((26, 1), (17, 2), (7, 3), (-4, 4), (-15, 3), (-24, 2))
    scale = path("M-8-8H8Q10 6 0 11Q-10 6-8-8Z")
    scales = (at((i - (count - 1) / 2) * 14, y, solid(scale, "#b5743c", 2), stroke("M-3 5l3 2l3-2", SAPWOOD, 1.5))
              for y, count in rows for i in range(count))
    return at(0, 0, tube("M0-30v-9", BARK, 2), flat(oval(0, -4, 23, 28), HAIR), *scales, turn=-35, size=1.05)


def fir_sprig():
    needles = "".join(f"M{x + 13} -14L{x} 0l13 14" for x in range(-22, 30, 7)) + "M28 0h16"
    spray = stroke(needles, tone(PINE, -.5), 6) + stroke(needles, tone(PINE, .15), 3) + stroke("M-30 0H28", BARK, 4)
    return at(0, 0, tube("M-44 0h20", BARK, 2), at(-4, -13, spray, turn=-42, size=.62),
              at(-4, 13, spray, turn=42, size=.62), spray, turn=-25)


def grass_tuft():
    blades = ((-20, -48, .8), (20, 46, .8), (-13, -26, 1), (13, 24, 1), (-5, -12, 1.15), (6, 8, 1.05), (0, -2, .7))
    blade = path("M-5 0Q-8-30 3-52Q2-26 6 0Z")
    return ("".join(at(x * .8, 22, solid(blade, GRASS if i % 3 else LEAF, 2), turn=turn, size=size)
                    for i, (x, turn, size) in enumerate(blades))
            + solid(path("M-27 20Q0 12 27 20Q26 32 12 32Q2 39-8 33Q-26 34-27 20Z"), SOIL, 2.5)
            + dots(WOOD, 1.6, (-14, 25), (0, 28), (13, 24)))


def wilted_flower():
    petals = (at(0, 0, solid(oval(0, -14, 6.5, 10), PINK, 2), turn=turn) for turn in (0, 55, 110, 165, 220, 300))
    return (tube("M-26 38Q-30-34-2-34Q14-34 18-14", "#7aa83c", 2) + leaflet(-25, 16, 115, "#9bb53c")
            + leaflet(-24, 2, -130, "#9bb53c", .8) + at(19, -6, *petals, solid(oval(0, 0, 8), SUN, 2))
            + at(26, 33, solid(oval(0, 0, 9, 5), PINK, 2), turn=-20))


def fern():
    fronds = (at(0, y, *(leaflet(0, 0, turn, "#3fae62", .95 - (22 - y) / 95) for turn in (-72, 72)))
              for y in range(26, -30, -10))
    return at(0, 0, *fronds, leaflet(0, -27, 0, "#3fae62", .6), stroke("M0 44V-28", tone(PINE, -.4), 3), turn=40)


def acorns():
    acorn = (solid(path("M-13-2Q-16 22 0 27Q16 22 13-2Z"), "#dd9c45", 2.5) + shine("M-7 6q0 8 3 12", 3)
             + patterned(path("M-17 2Q-18-14 0-14Q18-14 17 2Q0 6-17 2Z"), SOIL,
                         stroke("M-14-8l8 12M-6-14l12 18M4-14l12 16M14-8l-8 12M6-14l-12 18M-4-14l-12 16", WOOD, 1),
                         line=2.5))
    return (leaflet(2, -22, 75, size=1.35) + tube("M-14-4L0-22L14 0M0-22l-6-12", BARK, 2)
            + at(-19, 6, acorn, turn=24) + at(18, 10, acorn, turn=-20))


def leaf_heap():
    leaves = ((-4, 8, -8, SUN), (-12, 18, -50, RED), (10, 16, 42, GRASS), (-8, 26, -88, ORANGE), (8, 27, 86, WOOD),
              (-6, 30, 18, ORANGE), (4, 32, -40, LEAF))
    return at(0, 0, *(leaflet(x, y - 4, turn, colour, 1.35) for x, y, turn, colour in leaves))


GARDEN = (green_leaf, twig, log, maple_leaf, grass_tuft, bare_branch, leafy_branch, pine_cone, oak_leaf, stump,
          stick_bundle, fir_sprig, wilted_flower, fern, acorns, leaf_heap)
