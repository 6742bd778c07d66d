"""Paper, cans, boxes and other street litter, each drawn around (0, 0) and at most 96 across; and a broom."""
from kit import *

CARD, STRAW = "#d9a566", "#f7c64e"


def paper_ball(colour="#f1efec"):
    ball = polygon((-31, -8), (-22, -25), (-8, -24), (3, -32), (20, -24), (23, -13), (33, -3), (27, 11), (26, 22),
                   (8, 30), (-4, 25), (-19, 27), (-24, 12), (-32, 6))
    return patterned(ball, colour, flat(path("M-4 2L12-8L33-3L26 24L8 32L10 12ZM-32 6L-12 8L-4 25L-20 28Z"), SLATE, .2),
                     stroke("M-22-25L-13-8L-4 2L12-8L3-32M12-8L23-13M-4 2L10 12L8 30M10 12L27 11M-31-8L-13-8"
                            "M-24 12L-12 8L-4 25", tone(colour, -.35), 1.6),
                     stroke("M-13-18L2-22M-10-13L5-17M-7-7L7-11M14-2l12 2M14 4l11 2M-5 10l9 6M-3 16l7 5", WATER, 1.3),
                     line=2.5)


def newspaper():
    return at(0, 0, solid(box(-35, -24, 76, 54, 3), "#d5dbe4", 2.5), solid(box(-39, -29, 76, 54, 3), PAPER, 2.5),
              text("NEWS", -1, -10, 19, INK), flat(box(-32, -4, 28, 22, 1), SKY),
              flat(path("M-32 18l9-13l7 8l5-4l7 9Z"), LEAF), stroke("M3-2H30M3 4H30M3 10H30M3 16H22", SLATE, 2),
              turn=-12)


def drink_can():
    can = path("M-15-31H15L20-24V-6L15 2L20 9V27L15 33H-15L-20 27V4L-17-3L-20-9V-24Z")
    return at(0, 0, patterned(can, RED, flat(box(-22, 27, 44, 8, 0), STEEL), solid(oval(0, 2, 11), SUN, 1.5),
                              stroke("M0-5V9M-6-2L6 6M6-2L-6 6", CREAM, 1.5), shine("M-13-20V-10M-13 12V21", 3.5)),
              solid(oval(0, -31, 16, 6), STEEL, 2.5), flat(oval(3, -31, 6, 2.5), INK), turn=62, size=1.08)


def tin_can():
    return at(0, 4, at(10, -33, solid(oval(0, 0, 20, 10), STEEL, 2.5), flat(oval(0, 0, 13, 5), WHITE, .4), turn=-28),
              patterned(path("M-23-18H23V26Q0 38-23 26Z"), STEEL, flat(path("M-24-7Q0 3 24-7V20Q0 31-24 20Z"), LEAF),
                        solid(oval(0, 12, 10, 9), RED, 1.5), stroke("M-4 3l4 3l4-3", GRASS, 2.5)),
              solid(oval(0, -18, 23, 8), STEEL, 2.5), flat(oval(0, -18, 18, 5), SLATE), shine("M-17-2V20", 3), turn=-12)


def cardboard_box():
    return (solid(path("M-30-14L-16-26H32L18-14Z"), tone(CARD, -.4), 2.5)
            + solid(path("M-16-26L-12-38H36L32-26Z"), CARD, 2.5) + solid(box(-30, -14, 48, 46, 1), CARD, 2.5)
            + solid(path("M18-14L32-26V20L18 32Z"), tone(CARD, -.18), 2.5)
            + solid(path("M-30-14H18L8 2H-42Z"), tone(CARD, .25), 2.5)
            + solid(path("M18-14L32-26L45-14L31 0Z"), tone(CARD, .15), 2.5)
            + stroke("M-20 25V12m-4 4l4-4l4 4M-8 25V12m-4 4l4-4l4 4", SOIL, 2))


def milk_carton():
    return at(0, 0, solid(path("M10-16L17-32L25-19V34L10 40Z"), "#b9d3ea", 2.5),
              patterned(box(-24, -16, 34, 56, 1), PAPER, flat(path("M-24 20q8-7 17 0t17 0V40H-24Z"), WATER),
                        text("MILK", -7, 5, 12, "#2a6fc0"), line=2.5),
              solid(path("M-24-16L-16-32H17L10-16Z"), WATER, 2.5), solid(box(-16, -40, 33, 8, 1), PAPER, 2.5), turn=14)


def juice_box():
    return at(0, 4, tube("M6-24V-40L20-44", PAPER, .5), solid(path("M-22-20L-12-28H24L14-20Z"), tone(GRASS, .3), 2.5),
              solid(path("M14-20L24-28V26L14 34Z"), LEAF, 2.5), solid(box(-22, -20, 36, 54, 1), GRASS, 2.5),
              solid(oval(-4, 10, 12), ORANGE, 2), solid(path("M-4-2q2-10 11-8q-2 9-11 8Z"), LEAF, 1.5),
              shine("M-11 7l3-3", 2.5), turn=-16)


def coffee_cup():
    return at(0, 0, patterned(path("M-23-22H23L16 35H-16Z"), PAPER, flat(box(-24, -8, 48, 28, 0), "#b9773f"),
                              flat(oval(0, 6, 7, 9), CREAM), stroke("M1-1q-4 7-1 14", SOIL, 1.5)),
              solid(path("M-20-26L-17-35H17L20-26Z"), SOIL, 2.5), solid(box(-27, -28, 54, 8, 4), SOIL, 2.5), turn=-66)


def crisp_packet():
    packet = path("M-28-36l7 4l7-5l7 5l7-5l7 5l7-5l7 5l7-4Q22-24 28 0Q23 26 29 36H-29Q-23 26-28 0Q-22-24-28-36Z")
    crisps = (at(x, y, solid(oval(0, 0, 11, 7.5), SUN, 1.5), stroke("M-6-2H6M-5 2H5", ORANGE, 1), turn=turn)
              for x, y, turn in ((-6, 4, -35), (7, 9, 20)))
    return at(0, 0, patterned(packet, "#3d7be0", flat(oval(0, 5, 21, 18), RED), *crisps,
                              stroke("M-26 30H26M-26-25H26", SUN, 3)), shine("M-18-18l-2 10", 3), turn=20)


def sweet_wrapper():
    twist = solid(path("M16 0L40-17L37-6L43 0L37 6L40 17Z"), PINK, 2.5) + stroke("M22 0l12-6M22 0l12 6", "#b8467a", 1.3)
    return at(0, 0, twist, at(0, 0, twist, turn=180),
              patterned(oval(0, 0, 23, 17), PINK, stroke("M-18 18L-8-18M-4 18L6-18M10 18L20-18", WHITE, 5)), turn=-22)


def paper_bag():
    bag = path("M-24-34l6 4l6-5l6 5l6-5l6 5l6-5l6 5l6-4L22-8L29 34H-28L-22-6Z")
    return at(0, 0, patterned(bag, CARD, flat(path("M13-36L12 22L6 36H32V-36Z"), SOIL, .3),
                              stroke("M-22-6l14-5M12 22l16 12M-26 26l10-4", SOIL, 1.5), flat(oval(-5, 8, 11), CREAM),
                              flat(path("M-5 15q-12-9-4-13q3 0 4 3q1-3 4-3q8 4-4 13Z"), RED)), turn=-14)


def pizza_box():
    return (solid(path("M-43 18H43V31H-43Z"), CARD, 2.5) + flat(oval(0, 20, 8, 6), SOIL)
            + solid(path("M-43 19L-32-28H32L43 19Z"), RED, 2.5) + flat(path("M-35 14L-27-23H27L35 14Z"), CREAM)
            + solid(oval(0, -4, 23, 16), WOOD, 1.5) + flat(oval(0, -4, 19, 12), SUN)
            + dots(RED, 3, (-10, -7), (1, -11), (11, -4), (-6, 3), (4, 1)))


def old_boot():
    return (patterned(path("M-32-34H2Q0-8 14-2Q42 0 42 22H-34Q-28-4-32-34Z"), "#a8683c",
                      solid(oval(38, 18, 19), "#c98a52", 2), solid(box(-24, -4, 15, 14, 2), TEAL, 1.5))
            + solid(box(-36, -38, 41, 10, 5), "#c98a52", 2.5)
            + solid(path("M-36 21H44V30H-8V27H-14V33H-36Z"), SLATE, 2.5)
            + stroke("M-6-21l9-1M-5-13l9-2M-1-5l9-4M3-22q14-10 14 4", CREAM, 2.5))


def sock():
    shape = path("M-4-38H26V12Q26 22 16 27L-14 39Q-30 42-32 30Q-32 22-22 17L-4 6Z")
    return at(2, 0, patterned(shape, PAPER, stroke("M-6-20H28M-6-7H28", RED, 6), flat(box(-6, -40, 34, 11, 0), WATER),
                              dots(WATER, 14, (-29, 31), (27, 21)), dots(SOIL, 4, (-4, 21), (1, 17), opacity=.4)),
              turn=14)


def glass_bottle():
    body = path("M-5-44H5V-24Q14-18 14-6V38Q14 44 8 44H-8Q-14 44-14 38V-6Q-14-18-5-24Z")
    return at(0, 0, patterned(body, "#2f9d62", flat(box(-15, 4, 30, 24, 0), CREAM), dots(RED, 6, (0, 16))),
              solid(box(-7, -47, 14, 7, 3), "#2f9d62", 2.5), shine("M-5-16q-3 4-3 14", 3), turn=-58)


def paper_plane():
    return (solid(path("M42-24L-16 10L-12 32L4 18Z"), "#b9cbe0", 2.5) + solid(path("M42-24L-43-4L-16 10Z"), PAPER, 2.5)
            + solid(path("M42-24L-6 14L22 28Z"), PAPER, 2.5) + stroke("M-24-2L6-11M10 11L26-4", SKY, 2))


def tyre():
    tread = (at(0, 0, stroke("M-3-38l3 6", INK, 2.5), turn=turn) for turn in range(0, 360, 20))
    ring = path("M-38 0A38 38 0 1 0-38-.1ZM-17 0A17 17 0 1 0-17-.1Z") + ' fill-rule="evenodd"'
    return (solid(ring, "#4a5361") + "".join(tread) + stroke("M24 0A24 24 0 1 0 24 .1", INK, 2, .5)
            + stroke("M-27-9A28 28 0 0 1-9-27", WHITE, 3, .3))


LITTER = (paper_ball, drink_can, newspaper, cardboard_box, crisp_packet, milk_carton, tin_can, coffee_cup,
          sweet_wrapper, juice_box, paper_bag, old_boot, pizza_box, glass_bottle, sock, paper_plane, tyre)


def broom(handle):
    """Upright, with the middle of its bristles on (0, 0)."""
    head = path("M-20-66H20Q44-30 54 22L40 19L34 28L20 22L11 30L0 23L-11 30L-20 22L-34 28L-40 19L-54 22Q-44-30-20-66Z")
    straws = "".join(f"M{x * .35} -62Q{x * .8} -26 {x} 24" for x in range(-40, 41, 10))
    return (tube(f"M0-70v{-handle}", WOOD, 11) + shine(f"M-2-90v{24 - handle}", 3)
            + tube(f"M0 {-70 - handle}v22", RED, 14)
            + patterned(head, STRAW, stroke(straws, tone(STRAW, -.3), 2), stroke("M-40-32Q0-22 40-32", RED, 6))
            + solid(path("M-13-86H13Q24-78 26-58Q0-51-26-58Q-24-78-13-86Z"), RED) + shine("M-16-66q2-9 7-13", 3.5))
