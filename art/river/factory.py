"""The riverside factory. The game sets a mirrored copy against its left edge, so the hall runs on through that edge."""
from kit import *
from things.outdoors import distant, puffs

BRICK, ROOF, GLASS = "#d98a68", "#7487a3", "#cdeefb"


def chimney(x, height, paint):
    stack = polygon((-21, 0), (-15, -height), (15, -height), (21, 0))
    bands = "".join(flat(box(-24, y - height, 48, 15, 0), WHITE, .85) for y in (16, 46))
    smoke = faint(.75, flat(puffs((4, -10, 11), (20, -21, 15), (44, -27, 18), (70, -32, 13)), "#b9bfc9"))
    return at(x, 0, at(0, -height, smoke), paint(stack, RED, 2), inside(stack, bands),
              paint(box(-19, -height - 5, 38, 10, 3), ROOF, 2))


def panes(x, y, paint):
    return at(x, y, paint(path("M-17 18V-8Q0-26 17-8V18Z"), GLASS, 2), stroke("M0-16V17M-16 2H16", ROOF, 2),
              paint(box(-21, 17, 42, 5, 2), CREAM, 1))


def hall(paint):
    teeth = "".join(paint(polygon((x, -112), (x + 66, -150), (x + 66, -112)), ROOF, 2)
                    + paint(polygon((x + 66, -150), (x + 92, -112), (x + 66, -112)), GLASS, 2)
                    for x in range(0, 368, 92))
    bricks = "".join(flat(box(x + y % 3 * 17, y, 20, 7, 2), tone(BRICK, -.3), .25)
                     for y in (-101, -48, -31) for x in range(8, 340, 58))
    return (teeth + paint(box(-20, -112, 400, 112, 0), BRICK, 2) + bricks
            + paint(box(-20, -117, 406, 10, 3), CREAM, 2) + paint(box(-20, -14, 400, 14, 0), STEEL, 2)
            + "".join(panes(x, -76, paint) for x in (30, 200, 260)))


def tank(paint):
    rungs = "".join(f"M22 {y}h14" for y in range(-112, 0, 13))
    drop = "M0-17Q13 0 10 7A10.5 10.5 0 0 1-10 7Q-13 0 0-17Z"
    return (paint(box(-66, -92, 30, 14, 2), STEEL, 2) + paint(path("M-46 0V-116Q0-156 46-116V0Z"), "#7fbfb4", 2)
            + stroke("M-45-112H45M-45-26H45", SLATE, 3, .45) + stroke("M22-2V-122M36-2V-118" + rungs, SLATE, 2, .7)
            + shine("M-37-102V-36") + at(-8, -66, paint(polygon((0, -29), (24, 0), (0, 29), (-24, 0)), SUN, 2),
                                         at(0, 0, flat(path(drop), SLATE), size=.8)))


def factory(paint):
    """500 long, standing on y = 0 from x = 0."""
    return chimney(196, 178, paint) + chimney(318, 166, paint) + at(446, 0, tank(paint)) + hall(paint)


def assets():
    yield cut("rever_factory.png", (253.41, 660.43), (510, 260), at(169.6, 232, factory(solid)))
    yield cut("rever2_factory.png", (256.81, 666.43), (503, 204), at(177, 190, factory(distant), size=.82))
