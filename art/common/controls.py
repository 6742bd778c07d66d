"""What guides the child through every level: the hand, the drop ring, the Next arrow and the tool tray."""
import math

from kit import *

TRAY_SIZE = (106, 520)  # its thumbs, pulsing, and its right edge stay inside the screen


def hand():
    """A white glove whose fingertip is at (0, -40)."""
    glove = ("M-8-37a8.5 8.5 0 0 1 17 0V-13Q17-18 20-8Q28-12 29-2Q37-3 36 8Q36 26 27 35H-2Q-14 26-27 8"
             "Q-30-2-20-1Q-14 1-8 9Z")
    return (at(1.5, 2.5, flat(path(glove), INK, .25)) + stroke(glove, "#33435c", 6)
            + flat(path(glove), fade(WHITE, WHITE, "#d9e6f5")) + stroke("M9-13V1M20-8V3M29-2V6", "#7f93b0", 2)
            + solid(box(-7, 33, 39, 13, 6), ORANGE) + shine("M0 38h12", 2.5))


def drop_ring():
    radius, dashes = 47, 10
    ring = f"M{radius} 0A{radius} {radius} 0 0 1 {-radius} 0A{radius} {radius} 0 0 1 {radius} 0"
    pitch = math.tau * radius / dashes
    pattern = f"{pitch * .45:.3f} {pitch * .55:.3f}"
    return (flat(oval(0, 0, radius), WHITE, .22) + stroke(ring, tone(ORANGE, -.5), 12, dashes=pattern)
            + stroke(ring, "#ffe45c", 7.5, dashes=pattern))


def next_arrow():
    """It leaves the left tenth of its picture empty, which is on the screen while it waits."""
    arrow = "M-44-20H14V-39L68-1L14 37V18H-44Q-52 18-52 10V-12Q-52-20-44-20Z"
    return (at(0, 3, stroke(arrow, INK, 24, .3)) + stroke(arrow, WHITE, 24) + stroke(arrow, tone(LEAF, -.5), 13)
            + stroke(arrow, LEAF, 7) + flat(path(arrow), fade("#a4e85f", LEAF)) + shine("M-42-13H20V-27L38-14"))


def tool_tray():
    """A wooden board at the right edge of the screen, a little right of its middle, where the thumbs are."""
    screws = "".join(solid(oval(2, y, 4.5), STEEL, 1.5) for y in (-243, 241))
    return (flat(box(-43, -252, 96, 510, 26), INK, .25) + solid(box(-46, -256, 96, 510, 26), WOOD)
            + solid(box(-37, -232, 78, 462, 18), CREAM, 2)
            + flat(box(-36, -231, 76, 460, 17), fade("#fffdf4", CREAM)) + shine("M-34-238q8-10 26-10", 4) + screws)


def assets():
    yield sprite("hand.png", (80, 100), hand())
    yield sprite("putHint.png", (110, 110), drop_ring())
    yield sprite("Brush_1.png", (24, 24), flat(oval(0, 0, 12), glow(WHITE, .7)))
    yield sprite("Next.png", (170, 110), next_arrow())
    yield sprite("black_img.png", (1024, 768), flat(box(-512, -384, 1024, 768, 0), "#000000", .6))
    yield sprite("classroom_sidePanel.png", TRAY_SIZE, tool_tray())
