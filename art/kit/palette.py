"""The game's colours."""
import colorsys

LEAF, GRASS, SKY, WATER = "#4fb548", "#8fd14f", "#8fdcf7", "#38aee6"
SUN, ORANGE, RED, PLUM = "#ffcf3f", "#ff9a36", "#ef5350", "#9b6fd6"
WOOD, SOIL, STEEL, SLATE = "#d49a57", "#8d5a38", "#b4c4d2", "#56657a"
TEAL, CREAM, SKIN, HAIR = "#2fbfae", "#fff6df", "#e9a877", "#4a2c22"
PINK, PAPER, WHITE, INK = "#f58ab0", "#f4f7fb", "#ffffff", "#1d2b3a"


def _channels(colour):
    return [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def _colour(channels):
    return "#%02x%02x%02x" % tuple(round(v * 255) for v in channels)


def tone(colour, by):
    """The same hue, lighter for a positive `by` and darker for a negative one."""
    hue, light, saturation = colorsys.rgb_to_hls(*_channels(colour))
    light += (1 - light) * by if by > 0 else light * by
    return _colour(colorsys.hls_to_rgb(hue, light, saturation))


def mix(first, second, amount):
    """`first`, moved towards `second` by an amount from 0 to 1."""
    return _colour(a + (b - a) * amount for a, b in zip(_channels(first), _channels(second)))
