"""The buttons of the settings panel, and the desktop window's dialogs and icon."""
from kit import *
from things import buttons, outdoors, people

from . import emblem

SWITCHED_OFF = "#8d9bab"
DIALOG_PICTURE = (346, 278)


def panel_buttons():
    yield "Setting.png", buttons.button(ORANGE, buttons.gear_sign())
    yield "Level.png", buttons.button(LEAF, buttons.map_sign())
    yield "Sound.png", buttons.button(WATER, buttons.speaker_sign())
    yield "Mute.png", buttons.button(SWITCHED_OFF, buttons.speaker_sign()) + buttons.struck_out()
    yield "Music_on.png", buttons.button(PLUM, buttons.music_sign())
    yield "Music_off.png", buttons.button(SWITCHED_OFF, buttons.music_sign()) + buttons.struck_out()
    yield "Share.png", buttons.button(TEAL, buttons.camera_sign())
    yield "Home.png", buttons.button(ORANGE, buttons.home_sign())


def dialog_panel():
    return (flat(box(-356, -248, 712, 506, 56), INK, .3) + solid(box(-356, -257, 712, 506, 56), "#ffbb3d", 4)
            + flat(box(-342, -243, 684, 478, 44), fade("#fffef8", CREAM)))


def vignette(*parts):
    """A scene in a rounded frame."""
    frame = box(-146, -116, 292, 232, 30)
    return at(0, 0, inside(frame, *parts) + f'<{frame} fill="none" stroke="#ffbb3d" stroke-width="7"/>', size=1.15)


def photo_frame():
    """Lies over the edge of a 448x252 picture, and is wide enough to round its corners off."""
    return f'<{box(-225, -127, 450, 254, 16)} fill="none" stroke="#ffbb3d" stroke-width="12"/>'


def leaving():
    doorway = box(22, -92, 86, 180, 2)
    outside_view = (flat(doorway, fade(SKY, WHITE, towards=(0, 1))) + flat(oval(60, 80, 110, 56), GRASS)
                    + at(46, -62, outdoors.sun(False), size=.24))
    arrow = "M40-12H70V-26L96-2L70 22V8H40Z"
    return vignette(flat(box(-150, -120, 300, 240, 0), "#d5ecf7"), flat(box(-150, 88, 300, 40, 0), "#e9c48d"),
                    solid(box(13, -101, 104, 190, 4), WHITE), inside(doorway, outside_view),
                    solid(polygon((108, -92), (138, -106), (138, 106), (108, 88)), RED), solid(oval(130, 6, 5), SUN, 2),
                    stroke(arrow, WHITE, 9), solid(path(arrow), ORANGE),
                    at(-74, -30, people.guide(), size=.45))


def thanks():
    return vignette(flat(box(-150, -120, 300, 240, 0), fade("#ffe3ec", "#fff3d6")),
                    at(-70, -30, people.guide(right=people.OFFERING), size=.46),
                    at(72, 14, emblem.little_town(), size=.52), at(58, -78, buttons.heart_sign(RED), size=.95),
                    at(110, -66, buttons.heart_sign(PINK), size=.5, turn=18))


def icon():
    tile = box(-122, -122, 244, 244, 54)
    return (inside(tile, flat(tile, fade("#4fbaf2", "#c9f1fd")), flat(oval(0, 170, 220, 110), GRASS),
                   at(0, 4, people.guide(right=people.HANGING), size=.76))
            + f'<{tile} fill="none" stroke="{WHITE}" stroke-width="8"/>')


def assets():
    for name, drawing in panel_buttons():
        yield sprite(name, (108, 108), drawing)
    yield sprite("dialog_panel.png", (720, 520), dialog_panel())
    yield sprite("dialog_yes.png", (130, 130), buttons.button(LEAF, buttons.tick_sign(), 60))
    yield sprite("dialog_no.png", (130, 130), buttons.button(RED, buttons.cross_sign(), 60))
    yield sprite("dialog_leave.png", DIALOG_PICTURE, leaving())
    yield sprite("dialog_more.png", DIALOG_PICTURE, thanks())
    yield sprite("dialog_frame.png", (464, 268), photo_frame())
    yield sprite("icon.png", (256, 256), icon())
