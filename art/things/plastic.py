"""Plastic packaging and toys, each drawn around (0, 0) and at most 96 across."""
from kit import *


def water_bottle():
    body = path("M-7-35H7Q7-28 17-18V-6Q13-2 17 2V36Q17 43 10 43Q5 43 4 41H-4Q-5 43-10 43Q-17 43-17 36V2Q-13-2-17-6"
                "V-18Q-7-28-7-35Z")
    return (patterned(body, SKY, flat(box(-18, 5, 36, 22, 0), "#2a7fd4"), stroke("M-16 33H16M-14-2H14", WATER, 1.5),
                      flat(path("M0 8Q10 22 0 24Q-10 22 0 8Z"), WHITE))
            + solid(box(-9, -45, 18, 11, 3), "#2a7fd4", 2.5) + shine("M-6-22l-4 6v7", 3.5))


def soda_bottle():
    body = path("M-6-36H6Q7-24 15-14Q18-4 14 6Q11 16 16 30Q18 44 8 44H-8Q-18 44-16 30Q-11 16-14 6Q-18-4-15-14"
                "Q-7-24-6-36Z")
    return at(0, 0, patterned(body, "#7ddc7a", flat(box(-18, -9, 36, 22, 0), SUN), solid(oval(0, 2, 7), ORANGE, 1.5)),
              solid(box(-8, -45, 16, 10, 3), RED, 2.5), shine("M-8 20l-2 14M-3-26l-5 10", 3), turn=55)


def detergent_jug():
    jug = path("M-20-28H0Q28-26 28 4V34Q28 42 20 42H-20Q-28 42-28 34V-10Q-28-20-20-28Z"
               "M9-14Q7-14 7-10V0Q7 4 12 4Q19 4 19-2Q18-14 9-14Z") + ' fill-rule="evenodd"'
    return (solid(box(-21, -42, 22, 15, 3), SUN, 2.5) + solid(jug, PLUM) + solid(box(-20, 10, 40, 24), PAPER, 2)
            + dots(WATER, 6, (-7, 23)) + dots(SKY, 4.5, (5, 18), (10, 27)) + shine("M-15-20l-5 9V2", 4))


def spray_bottle():
    return (tube("M-10-28q0 8-8 13", RED, 2)
            + patterned(path("M-3-18H11Q11-6 22 8V36Q22 43 15 43H-11Q-18 43-18 36V14Q-3-2-3-18Z"), TEAL,
                        solid(box(-10, 16, 24, 19, 5), PAPER, 1.5),
                        flat(path("M2 18l2 5l6 2l-6 2l-2 6l-2-6l-6-2l6-2Z"), ORANGE))
            + solid(box(-5, -27, 18, 10, 2), RED, 2.5) + solid(box(-29, -40, 10, 11, 2), RED, 2.5)
            + solid(path("M-21-42H10Q22-40 23-27H-21Z"), PAPER, 2.5) + shine("M2-6l-9 16", 3))


def shampoo_bottle():
    return at(0, 0, solid(box(-11, -42, 22, 15, 4), PLUM, 2.5),
              solid(path("M-12-28H12Q26-10 20 34Q19 42 12 42H-12Q-19 42-20 34Q-26-10-12-28Z"), PINK),
              solid(oval(0, 10, 13, 19), PAPER, 1.5), dots(SKY, 5.5, (-3, 15)), dots(WATER, 3.5, (4, 3), (5, 21)),
              shine("M-10-20q-4 6-5 14", 3), turn=-22)


def yogurt_pot():
    return (solid(path("M4-20Q10-44 36-38Q26-32 28-20Z"), STEEL, 2.5)
            + patterned(path("M-28-18H28L21 30Q0 38-21 30Z"), PAPER, flat(path("M-30-6Q0 2 30-6V22Q0 32-30 22Z"), PINK))
            + solid(oval(0, -19, 32, 8), PAPER, 2.5) + flat(oval(0, -19, 25, 4), "#f7b8cf")
            + solid(path("M-9 6Q0 1 9 6Q8 18 0 22Q-8 18-9 6Z"), RED, 1.5) + stroke("M-5 3l5 3l5-3", LEAF, 3))


def straw_cup():
    return at(0, 2, patterned(path("M-21-14H21L15 40H-15Z"), ORANGE, flat(box(-24, 2, 48, 18, 0), CREAM),
                              dots(RED, 6, (0, 11))),
              solid(path("M-19-18Q-16-32 0-32Q16-32 19-18Z"), "#d5f1fc", 2.5), tube("M0-22L4-42L18-44", RED, 1.5),
              solid(box(-25, -20, 50, 8, 4), PAPER, 2.5), shine("M-13-6l3 38", 3), turn=-14)


def carrier_bag():
    bag = path("M-30-12L-27-41H-14Q-14-16 0-16Q14-16 14-41H27L30-12Q38 16 33 38Q16 34 0 39Q-16 34-33 38Q-38 16-30-12Z")
    return at(0, 0, patterned(bag, "#dff1fb", stroke("M-21-38L-23-8M21-38L23-8M-28 34l6-12M28 34l-5-10", "#8fb9d4", 2),
                              stroke("M-11 14Q0 27 11 14", RED, 4), dots(RED, 3, (-7, 3), (7, 3))), turn=8)


def rubber_duck():
    return (solid(path("M-28-20Q-38-19-43-22Q-42-8-26-10Z"), "#ff7a2e", 2.5)
            + solid(path("M-20-2Q-36 6-31 20Q-24 35 4 34Q40 34 41-8Q28 4 6-2Z"), SUN) + solid(oval(-12, -17, 19), SUN)
            + solid(path("M-6 11Q10 5 24 10Q18 26 4 24Q-6 22-6 11Z"), "#ffbb1f", 2) + dots(INK, 3.4, (-18, -20))
            + dots(WHITE, 1.2, (-19, -21)) + flat(oval(-10, -10, 4.5, 3), RED, .4) + shine("M-14-30q6-2 11 2", 3))


def toy_brick():
    studs = "".join(solid(path(f"M{x - 7} -20v7q7 5 14 0v-7Z"), RED, 2) + solid(oval(x, -20, 7, 3.5), tone(RED, .25), 2)
                    for x in (-18, 1, 20))
    return at(0, 0, solid(path("M-38-4L-26-20H38L28-4Z"), tone(RED, .25)), solid(box(-38, -4, 66, 30, 1), RED),
              solid(path("M28-4L38-20V10L28 26Z"), tone(RED, -.2)), studs, shine("M-31 3H-6", 3), turn=-10)


def toy_car():
    wheels = "".join(solid(oval(x, 18, 11), SLATE) + solid(oval(x, 18, 5), SUN, 1.5) for x in (-22, 23))
    return (solid(path("M-42 16V4Q-42-6-29-7Q-24-28-4-28Q16-28 22-8Q42-6 42 8V16Z"), "#3d8bea")
            + solid(path("M-21-7Q-18-20-7-21V-7ZM0-21Q11-20 14-7H0Z"), "#dff6ff", 2) + solid(oval(37, 3, 4), SUN, 1.5)
            + shine("M-34 0H-14", 3) + wheels)


def sand_bucket():
    return at(0, 2, stroke("M-27-12Q-28-42 0-42Q28-42 27-12", tone(SUN, -.55), 7),
              stroke("M-27-12Q-28-42 0-42Q28-42 27-12", SUN, 3.5), solid(path("M-27-12H27L20 32Q0 38-20 32Z"), RED),
              solid(box(-31, -18, 62, 10, 5), tone(RED, .15), 2.5), shine("M-19-2l4 26", 3.5),
              solid(path("M1 0l4 8l9 1l-7 7l2 9l-8-5l-8 5l2-9l-7-7l9-1Z"), SUN, 1.5), turn=10)


def toy_spade():
    return at(0, 0, tube("M0-26V10M-10-42H10Q10-27 0-26Q-10-27-10-42Z", GRASS, 4),
              solid(path("M-19 6H19V26Q16 42 0 47Q-16 42-19 26Z"), GRASS), stroke("M0 8V28", tone(GRASS, -.35), 3),
              shine("M-12 13v13", 3), turn=48)


def beach_ball():
    panels = ((RED, 0), (WATER, 120), (SUN, 240))
    return (patterned(oval(0, 0, 34), PAPER,
                      *(at(-8, -10, flat(path("M0 0Q-24-20-18-54L34-48Q6-30 0 0Z"), colour), turn=turn)
                        for colour, turn in panels), stroke("M36-6A36 36 0 0 1-10 35", INK, 14, .12))
            + solid(oval(-8, -10, 6), PAPER, 1.5))


def toothbrush():
    return at(0, 0, solid(box(20, -19, 25, 17, 3), PAPER, 2), stroke("M26-17v12M32-17v12M38-17v12", WATER, 2.5),
              solid(path("M-42-6Q-20-10 0-4H43Q50 0 43 5H2Q-20 12-42 8Q-52 1-42-6Z"), PLUM),
              stroke("M-36 1H-14", PINK, 5), turn=-35)


def comb():
    teeth = "".join(f"M{x} -4V16" for x in range(-36, 37, 9))
    return at(0, 0, tube(teeth, "#ff7fb0", 1.5), solid(path("M-41 0V-8Q-40-17 0-18Q40-17 41-8V0Z"), "#ff7fb0"),
              shine("M-32-9Q-20-12-4-12", 3), turn=-24)


PLASTIC = (water_bottle, rubber_duck, carrier_bag, detergent_jug, toy_brick, straw_cup, soda_bottle, yogurt_pot,
           toy_car, spray_bottle, sand_bucket, shampoo_bottle, beach_ball, toothbrush, toy_spade, comb)
