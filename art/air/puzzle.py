"""The jigsaw in which the smoke filter is put together."""
from kit import *

from .skyline import factory_at_filter_scale, horizon
from .smoke_filter import FLOOR, PIECES, rim, working_filter

BOARD = (151, 18, 1040, 484)
VIEW = box(169, 36, 1004, 448, 18)
TRAY = (151, 526, 1040, 180)
SLOTS = [screen(151 + 155 * slot, 151.35) for slot in range(6)]
THUMB_SIZE, THUMB_ROOM, THUMB_MAX_ZOOM = 176, 152, 1.5


def frame(left, top, width, height):
    return (flat(box(left, top + 6, width, height, 32), INK, .35) + solid(box(left, top, width, height, 32), ORANGE, 4)
            + shine(f"M{left + 9} {top + 60}v-26q0-25 25-25h150"))


def yard():
    joints = "".join(stroke(f"M{x} {FLOOR - 12}l{(x - 683) / 9:.1f} 60", "#cfc6b6", 2) for x in range(130, 1240, 85))
    blades = "".join(flat(path(f"M{x} 456l3-13l4 9l5-14l3 12l6-7l-1 13Z"), GRASS) for x in range(165, 1180, 37))
    return (flat(box(150, FLOOR - 14, 1050, 70, 0), fade("#e2dbcd", "#f1ebdd", towards=(0, 1))) + joints + blades
            + flat(box(150, 452, 1050, 40, 0), fade(GRASS, LEAF, towards=(0, 1))))


def view(clean, *parts):
    """What the board shows: the factory's yard, under smog until the filter works."""
    return (inside(VIEW, horizon(clean, FLOOR - 12), flat(VIEW, WHITE, .2), yard(), *parts)
            + rim(VIEW, tone(ORANGE, -.55), 4))


def tray():
    wells = "".join(solid(box(x - 71, y - 71, 142, 142, 22), CREAM) for x, y in SLOTS)
    jigsaw_piece = path("M-22-20H-7C-17-40 17-40 7-20H22V-5C42-15 42 19 22 9V24H7C16 5-16 5-7 24H-22Z")
    return frame(*TRAY) + wells + at(198, 620, solid(jigsaw_piece, CREAM), turn=-12)


def outline(drawing):
    """Where a piece belongs: its dim ghost in a white border."""
    ghost = define("filter", 'x="-.2" y="-.2" width="1.4" height="1.4" color-interpolation-filters="sRGB"',
                   '<feMorphology in="SourceAlpha" operator="dilate" radius="2"/>'
                   '<feColorMatrix values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 1 0" result="border"/>'
                   '<feColorMatrix in="SourceGraphic" '
                   'values=".1 .18 .04 0 .16  .1 .18 .04 0 .22  .1 .18 .04 0 .34  0 0 0 1 0"/>'
                   '<feComposite in2="border"/>')
    return f'<g filter="{ghost}">{drawing}</g>'


def size_around_home(piece):
    x, y = screen(*piece.home)
    left, top, right, bottom = piece.bounds
    return 2 * round(max(x - left, right - x) + 4), 2 * round(max(y - top, bottom - y) + 4)


def thumb(piece):
    left, top, right, bottom = piece.bounds
    zoom = min(THUMB_MAX_ZOOM, THUMB_ROOM / max(right - left, bottom - top))
    return at(0, 0, at(-(left + right) / 2, -(top + bottom) / 2, piece.draw()), size=zoom)


def assets():
    factory = factory_at_filter_scale()
    yield cut("aripollution_puzzle_Panel.png", (500, 504.22), (1048, 500), frame(*BOARD), view(False))
    yield cut("aripollution_puzzle_thumb_panel.png", (510.05, 154.83), (1068, 204), tray())
    yield cut("aripollution_puzzlefactory.png", (204.44, 530.64), (416, 360), inside(VIEW, factory),
              rim(VIEW, tone(ORANGE, -.55), 4))
    yield cut("aripollution_puzzle_fullImage.png", (512.49, 529.19), (1036, 500), view(True, factory, working_filter()))
    for number, piece in enumerate(PIECES, 1):
        size = size_around_home(piece)
        yield cut(f"aripollution_puzzle_Part{number}.png", piece.home, size, piece.draw())
        yield cut(f"aripollution_puzzle_Shadow{number}.png", piece.home, size, outline(piece.draw()))
        yield sprite(f"aripollution_puzzle_Part_Thumb{number}.png", (THUMB_SIZE, THUMB_SIZE), thumb(piece))
