"""The game shows the level map 4/3 wider than its pictures are, so they are drawn at their true shape and squeezed."""
from kit import HEIGHT, sprite

STRETCH = 4 / 3
ON_FOOT, LOW = (.5, 0), (.5, .2)


def spot(x, y):
    """Where a position on the map lies in the drawing."""
    return round(x * STRETCH, 1), round(HEIGHT - y, 1)


def map_sprite(name, size, *parts, anchor=(.5, .5)):
    return sprite(f"{name}.png", size, *parts, anchor=anchor, squeeze=1 / STRETCH)
