"""The chalkboard, what is scribbled on it, and the chalk and duster on its ledge."""
from kit import *

BOARD = (407.1, 638.46)
BOARD_WIDTH, BOARD_HEIGHT = 420, 226
GREEN = "#2c6b57"
FRAME = 12
LIP = 3  # how far the frame lies over the slate, so that no gap can show between them


def slate():
    """Opaque from corner to corner: the game also uses this picture to punch the board's shape out of the wall."""
    smears = stroke("M-160 50Q-90-70-10-50M-40 70Q50-50 160-60M70 70l90-40", WHITE, 34, .035)
    return flat(box(-220, -120, 440, 240, 0), fade(tone(GREEN, .07), tone(GREEN, -.14))) + blurred(6, smears)


def tooth():
    """The slate in the pits of its grain, which chalk skips: laid over the strokes, it makes them grainy and dusty."""
    noise = '<feTurbulence type="fractalNoise" baseFrequency=".45" numOctaves="3" seed="5"/>'
    # The noise's alpha lies around .5: above that it dims the chalk, in its top sixth it leaves a hole with dust in it.
    pits = ('<feComponentTransfer><feFuncA type="linear" slope="6.4" intercept="-3.3"/></feComponentTransfer>'
            '<feComponentTransfer><feFuncA type="linear" slope=".92"/></feComponentTransfer>')
    # In sRGB, so that the slate keeps its colours exactly and vanishes where no chalk lies under it.
    grain = define("filter", 'x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB"',
                   noise + pits + '<feComposite in="SourceGraphic" operator="in"/>')
    return f'<g filter="{grain}">{slate()}</g>'


def frame():
    x, y = BOARD_WIDTH / 2 - LIP, BOARD_HEIGHT / 2 - LIP
    opening = box(-x, -y, 2 * x, 2 * y, 4)
    outer = (-x - FRAME - LIP, -y - FRAME - LIP, 2 * (x + FRAME + LIP), 2 * (y + FRAME + LIP))
    return (outside(opening, at(4, 5, flat(box(*outer), INK, .12)), solid(box(*outer), WOOD),
                    solid(opening, WOOD, 5))
            + shine(f"M{-x}-118H-90", 3) + flat(box(-230, 146, 466, 9, 4), INK, .12)
            + solid(path("M-224 124H224L234 141H-234Z"), tone(WOOD, .3)) + solid(box(-236, 140, 472, 10, 4), WOOD))


def scribbles():
    yellow, pink, blue = tone(SUN, .45), tone(PINK, .4), tone(SKY, .3)
    cat = stroke("M-28-8L-30-38L-10-24Q0-27 10-24L30-38L28-8Q36 26 0 27Q-36 26-28-8ZM-12-6v3M12-6v3M-4 5h8l-4 5Z"
                 "M-10 14q5 5 10-3q5 8 10 3M-22 6l-22-4M-22 12l-21 6M22 6l22-4M22 12l21 6", yellow)
    game = (stroke("M-12-34l-2 68M13-35l1 68M-35-12l70-2M-35 12l71 1", WHITE)
            + stroke("M-31-31l12 12m0-12l-12 12M-6-6l12 12m0-12l-12 12M20 20l12 12m0-12l-12 12", pink)
            + stroke("M26-31a7 7 0 1 0 1 0M-25 19a7 7 0 1 0 1 0", blue))
    child = stroke("M0-38a13 13 0 1 0 1 0M0-12V16L-14 38M0 16L15 37M-22-12L0 0L23-14M-5-28v1M5-28v1M-5-21q5 5 10 0"
                   "M-6-38l-4-7M0-39v-8M6-38l4-7", blue)
    tangle = stroke("M-50 10C-30-50 10-20-20 14C-50 40-40-30 0-22C40-14 10 40-6 16C-20-10 50-44 40-2"
                    "C32 30 4 6 56-14", pink)
    star = stroke("M0-22L13 19L-21-7H22L-14 19Z", yellow)
    return faint(.92, at(-118, -44, cat, turn=-8), at(128, -44, game, turn=6), at(-116, 36, child, size=.9),
                 at(8, -44, text("2+1=3", 0, 12, 42, WHITE), turn=-5), at(-30, 42, tangle), at(60, 24, star, turn=12),
                 stroke("M-52-12q14 8 26-2t26-2t26-2t26-2M62 76l16-24l6 26l18-32l6 30l18-34l6 30l22-34l4 26", WHITE))


def chalk():
    """Its tip is 30 to the left of its middle, where the game lays the stroke."""
    stick = solid(path("M-29-5H34V9H-35Z"), WHITE, 2) + flat(box(-26, 4, 60, 4, 2), STEEL, .5)
    return stick + solid(oval(34, 2, 3, 7), PAPER, 2)


def duster():
    return (solid(box(-36, 4, 72, 14, 4), PAPER, 2.5) + stroke("M-32 11H32", STEEL, 2)
            + solid(path("M-38 6V-6Q-38-17-26-17H26Q38-17 38-6V6Z"), LEAF)
            + flat(box(-20, -7, 40, 7, 3.5), tone(LEAF, -.3)) + shine("M-31-7q1-5 8-5H-8", 3))


def assets():
    yield sprite("board_in.png", (BOARD_WIDTH, BOARD_HEIGHT), slate())
    yield sprite("board_grain.png", (BOARD_WIDTH, BOARD_HEIGHT), tooth())
    yield cut("Board_bord.png", (406.62, 631.49), (480, 300), at(*screen(*BOARD), frame()))
    yield sprite("classroom_Chalkraff.png", (370, 180), scribbles())
    yield sprite("classroom_Chalk.png", (84, 60), chalk())
    yield sprite("classroom_chalkSHadow.png", (80, 14), shadow(1, 2, 37, 4))
    yield sprite("CalssRoom_GreenDuster.png", (84, 60), duster())
    yield sprite("ClassRoom_GreenDustershadow.png", (92, 16), shadow(3, 3, 42, 4))
