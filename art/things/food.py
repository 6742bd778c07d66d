"""Food scraps, each drawn around (0, 0) and at most 96 across."""
from kit import *

CRUST, BONE = "#d08a3e", "#f6ecd6"


def apple_core():
    flesh = path("M-21-16Q-9-9-10-3Q-6 2-10 7Q-11 13-21 19H21Q11 13 10 7Q6 2 10-3Q9-9 21-16Z")
    return (tube("M0-28q1-9 6-13", SOIL, 2) + solid(path("M6-36Q14-48 27-41Q19-30 6-36Z"), LEAF, 2)
            + patterned(flesh, "#fff0c2", flat(box(4, -20, 20, 40), WOOD, .3), line=2.5)
            + solid(path("M-28-14Q-24-38 0-29Q24-38 28-14Q20-9 14-14Q7-8 0-13Q-7-8-14-14Q-20-9-28-14Z"), RED)
            + solid(path("M-27 18Q-18 12-11 18Q0 11 10 18Q18 12 27 18Q21 42 0 35Q-21 42-27 18Z"), RED)
            + flat(path("M-3-4q4 8 0 9q-5-1 0-9ZM4-2q4 8 0 9q-4-1 0-9Z"), HAIR) + shine("M-19-21q3-5 9-5", 3))


def banana_peel():
    return (solid(path("M-6-14Q-14 14-36 8Q-44 6-46 13Q-34 36-2 16Z"), SUN)
            + solid(path("M8-14Q16 12 36 5Q44 3 46 10Q36 34 4 16Z"), SUN)
            + stroke("M-10 10Q-24 22-38 13M12 9Q26 19 38 10", CREAM, 4)
            + patterned(path("M-3-33H6L9-22Q24 16 2 38Q-20 14-6-22Z"), tone(SUN, .12),
                        dots(SOIL, 1.7, (-4, 8), (8, 14), (6, -4), (-1, 22)), flat(oval(2, 38, 7), SOIL))
            + solid(box(-4, -41, 11, 10, 3), SOIL, 2) + shine("M-2-16q-4 8-4 16", 3))


def fish_bone():
    ribs = "".join(f"M{x + 5} {-reach}Q{x - 4} 0 {x + 5} {reach}" for x, reach in ((-6, 19), (6, 16), (17, 11)))
    return (stroke(ribs + "M-16 0H32", SLATE, 8) + stroke(ribs + "M-16 0H32", WHITE, 4)
            + solid(path("M28 0Q34-16 46-18Q40 0 46 18Q34 16 28 0Z"), "#7fb6d6", 2.5)
            + solid(path("M-14-22Q-38-20-46 2L-36 5L-43 10Q-32 22-14 22Q-8 0-14-22Z"), "#7fb6d6")
            + solid(oval(-27, -5, 6), WHITE, 1.5) + dots(INK, 2.8, (-28, -5)) + shine("M-19 6v9", 3))


def melon_rind():
    bitten = "M-44-14L-32-16Q-31-2-18-5Q-12 8 0 0Q12 8 18-5Q31-2 32-16L44-14Q38 28 0 28Q-38 28-44-14Z"
    return patterned(path(bitten), "#2f9e44", flat(oval(0, -16, 39, 37), "#e4f7c0"),
                     flat(oval(0, -16, 34, 31), "#ff5f6d"),
                     *(flat(oval(x, y, 1.8, 2.8), INK) for x, y in ((-21, 2), (-6, 9), (7, 9), (21, 2))))


def carrot():
    tops = "".join(at(0, -20, solid(path("M0 0Q-11-14 0-29Q11-14 0 0Z"), LEAF, 2), turn=turn) for turn in (-36, 36, 0))
    root = patterned(path("M-15-16Q0-28 15-16Q16-10 14-4Q4-2 7 5Q3 11 10 15Q6 38 0 47Q-14 24-15-16Z"), "#ff8a24",
                     stroke("M-15-6h10M-13 8h9M-9 22h8M1 30h6", "#c85a0c", 2))
    return at(0, 0, tops, root, shine("M-7-15h7", 3), turn=48)


def egg_shell():
    half = path("M-20-6L-12-13L-6-4L1-14L8-5L14-12L20-5Q22 24 0 25Q-22 24-20-6Z")
    shell = solid(oval(0, -8, 19, 9), WHITE, 2) + solid(half, "#f3cfa0", 2.5) + shine("M-13 4q0 8 6 12", 3)
    return (solid(path("M-30 24Q-28 12-4 14Q28 10 32 24Q30 35 4 34Q-28 37-30 24Z"), PAPER, 2)
            + at(-23, -6, shell, turn=24) + at(24, -8, shell, turn=-32, size=.9)
            + solid(oval(1, 22, 12, 8), "#ffb81f", 2) + shine("M-5 20l4-2", 2))


def bread_slice():
    slice_ = path("M-28-8Q-42-30-18-36Q0-40 14-37Q10-24 21-22Q20-10 32-10L30 28Q30 34 24 34H-22Q-28 34-28 28Z")
    crumb = path("M-21-10Q-34-26-16-30Q0-34 40-32L24-6V27H-21Z")
    return at(0, 0, patterned(slice_, CRUST, flat(crumb, "#ffedbf"),
                              dots("#e3c07e", 2, (-12, -16), (0, -4), (-10, 12), (12, 6), (8, 19), (2, -22))), turn=-10)


def pizza_slice():
    slice_ = path("M-30-24H30L10 20Q2 14-1 23Q-8 20-9 26Z")
    return at(-7, 8, patterned(slice_, "#ffd35c", stroke("M-30-19Q0-28 30-19", RED, 6),
                              *(solid(oval(x, y, 6.5), "#e2453c", 1.5) for x, y in ((-11, -9), (13, -7), (-1, 8))),
                              stroke("M0-15l3 4M-14 4l3 3M10 6l3-2", LEAF, 3)),
              tube("M-30-26Q0-38 30-26", "#e3a253", 9), shine("M-24-30Q-12-34 0-34", 2.5), turn=24, size=1.12)


def corn_cob():
    cob = box(-34, -14, 76, 28, 14)
    kernels = (solid(box(x, y, 8, 7, 3), SUN, 1) for x in (-26, -18, -10, 18, 26, 34) for y in range(-14, 14, 7))
    return at(2, 0, tube("M-44 0h12", GRASS, 5),
              patterned(cob, "#f7e3ac", *kernels, dots(WOOD, 1.4, (3, -7), (11, -4), (4, 2), (12, 6), (5, 9))),
              solid(path("M-36 0Q-36-26-2-27Q-20-18-22 0Z"), LEAF, 2.5),
              solid(path("M-36-2Q-36 26 2 26Q-18 16-22-2Z"), GRASS, 2.5), turn=-28)


def orange_half():
    segments = (at(0, 0, flat(path("M0-4L-8-24Q0-28 8-24Z"), ORANGE), turn=turn) for turn in range(0, 360, 45))
    return at(0, 0, patterned(path("M-35-8Q-35 32 0 32Q35 32 35-8Z"), "#ff8a1e",
                              dots("#c9600a", 1.2, (-14, 20), (0, 24), (12, 20), (22, 14))),
              solid(oval(0, -8, 35, 21), ORANGE), flat(oval(0, -8, 31, 17.5), CREAM),
              at(0, -8, *segments, size=(1.1, .6)), turn=-18)


def drumstick():
    bone = path("M-5 0V28Q-16 30-11 40Q-5 45 0 39Q5 45 11 40Q16 30 5 28V0Z")
    meat = path("M-8 12Q-26-6-23-26Q-18-45 4-44Q3-33 13-32Q12-21 23-20Q22-2 8 12Z")
    return at(0, 0, solid(bone, BONE, 2.5),
              patterned(meat, "#c9702f", flat(oval(20, -38, 24), "#fbdcae"), dots(SOIL, 1.5, (-6, -4), (4, -8))),
              shine("M-16-22q1-10 8-14", 4), turn=-52)


def cheese():
    holes = (solid(oval(x, y, r), "#e8a21c", 1.5) for x, y, r in ((-22, 12, 6), (2, 19, 4), (16, 5, 7), (37, 22, 8)))
    return (solid(path("M-38 0L14-28Q32-24 38-10Z"), tone(SUN, .35))
            + patterned(path("M-38 0L38-10V24L-38 30Z"), SUN, *holes) + flat(oval(10, -15, 7, 3), "#e8a21c"))


def broccoli():
    florets = ((-22, -8, 15), (22, -8, 15), (-11, -24, 15), (12, -24, 15), (0, -8, 15))
    return at(0, 0, solid(path("M-20-2L-8 18L-11 36Q0 41 11 36L8 18L20-2Z"), "#b5e07a"),
              stroke("M-5 6L0 18L5 6", LEAF, 2),
              *(solid(oval(x, y, r), "#3a9f45", 2.5) + dots(GRASS, 1.8, (x - 5, y - 5), (x + 3, y - 7), (x, y + 1))
                for x, y, r in florets), turn=20)


def strawberry():
    berry = path("M0-22Q28-30 29-6Q18-6 18 3Q10 8 16 18Q8 36 0 37Q-26 22-29-6Q-28-30 0-22Z")
    seeds = ((-18, -6), (-6, -4), (7, -5), (-13, 8), (0, 8), (-6, 20), (4, 24))
    return at(0, 0, patterned(berry, "#f0384a", flat(oval(28, 7, 21), "#ffc2c0"), dots(SUN, 1.7, *seeds)),
              tube("M0-26q0-8 5-12", LEAF, 1.5),
              solid(path("M0-30L16-33L11-25L23-18L8-18L0-10L-8-18L-23-18L-11-25L-16-33Z"), LEAF, 2), turn=-18)


FOOD = (apple_core, banana_peel, fish_bone, melon_rind, carrot, egg_shell, bread_slice, pizza_slice, corn_cob,
        orange_half, drumstick, cheese, broccoli, strawberry)
