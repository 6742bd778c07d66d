"""What the child cleans the river with: the landing net and the dustbin."""
from kit import *

NET_MOUTH = (-183, 53)  # from the hand that holds the net
HOOP = "M-60-24A60 24 0 0 {} 60-24"
BAG = path("M-60-24A60 24 0 0 0 60-24C60 30 30 56 0 56C-30 56-60 30-60-24Z")
BIN, BIN_SIZE = "#3d8be8", (136, 250)


def mesh(shape, colour, opacity):
    cords = "".join(f"M{x}-60q20 70 70 120M{x}-60q-20 70-70 120" for x in range(-128, 129, 16))
    return inside(shape, stroke(cords, tone(SLATE, -.2), 3, opacity * .45), stroke(cords, colour, 1.6, opacity))


def net_front():
    return (mesh(BAG, WHITE, 1) + stroke("M60-24C60 30 30 56 0 56C-30 56-60 30-60-24", SLATE, 2.5)
            + tube(HOOP.format(0), ORANGE, 6) + shine("M-52-12Q-40-3-18-1", 2.5))


def net():
    """Drawn around the hand. It is whole, because the game hides the front while the net rests."""
    pole = (tube("M-124 27L12-2", WOOD, 9) + tube("M-44 10L14-2", RED, 13) + shine("M-40 6L10-5", 3)
            + stroke("M-30 2l2 11M-16-1l2 11M-2-4l2 11", tone(RED, -.35), 2) + tube("M-124 27l16-3", STEEL, 11))
    inner = oval(0, -24, 60, 24)
    return pole + at(*NET_MOUTH, flat(BAG, PAPER, .4), flat(inner, STEEL, .55), mesh(inner, PAPER, .7),
                     tube(HOOP.format(1), ORANGE, 6), net_front())


def tidy_sign():
    """Somebody dropping litter into a basket."""
    dark = tone(BIN, -.4)
    return (solid(oval(0, 0, 27), CREAM, 2.5) + flat(oval(-9, -15, 4.5), dark)
            + stroke("M-9-7V5l-4 13M-9 5l3 13M-9-6L3-7", dark, 4.5) + flat(path("M3 3H19L17 18H5Z"), dark)
            + flat(box(8, -7, 5, 5, 1), RED))


def bin_body():
    ribs = "".join(stroke(f"M{x}-30L{x * .84} 58", tone(BIN, -.25), 3) for x in (-36, 36))
    return (shadow(4, 76, 60, 12) + solid(path("M-52-54H52L43 68Q0 88-43 68Z"), BIN) + ribs
            + flat(path("M-51-44Q0-26 51-44L50-32Q0-14-50-32Z"), INK, .15) + shine("M-44-24L-38 50", 5)
            + at(0, 20, tidy_sign()) + solid(path("M-56-58V-48Q0-26 56-48V-58Z"), tone(BIN, .1))
            + solid(oval(0, -58, 56, 14), tone(BIN, .2)) + solid(oval(0, -58, 47, 9), tone(BIN, -.72), 2))


def shut_lid():
    return (tube("M-13-80v-9h26v9", SUN, 4) + solid(path("M-58-58Q-50-84 0-84Q50-84 58-58Q0-34-58-58Z"), tone(BIN, .1))
            + shine("M-42-66Q-32-76-12-77", 4))


def raised_lid():
    return solid(oval(0, -92, 54, 30), tone(BIN, .1)) + solid(oval(0, -90, 44, 22), tone(BIN, -.25), 2)


def assets():
    yield sprite("rever_nateback.png", (280, 144), net(), anchor=(.9, .9))
    yield sprite("rever_natfront.png", (134, 118), net_front())
    yield sprite("rever_dustbinclose.png", BIN_SIZE, bin_body(), shut_lid())
    yield sprite("rever_dusbinOpen.png", BIN_SIZE, raised_lid(), bin_body())
