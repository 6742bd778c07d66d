"""Turns drawings into the game's picture files.

A picture's size in pixels is its size in the game, and so its touch box. Scenes are drawn whole, on the 1366x768
screen with y downwards, and cut into pictures, so that backs, fronts and jigsaw pieces fit by construction.
"""
import base64
import dataclasses
import math
import subprocess

from .shapes import definitions

WIDTH, HEIGHT = 1366, 768
EDGE = 170  # how far the game moves things that are tied to the left or right edge
OVERSAMPLING = 3


@dataclasses.dataclass(frozen=True)
class Picture:
    """The part `view` (left, top, width, height) of a drawing, stretched to `size` pixels."""
    name: str
    drawing: str
    view: tuple
    size: tuple

    def write(self, file):
        squeezed = not math.isclose(self.size[0] / self.view[2], self.size[1] / self.view[3], rel_tol=.02)
        file.write_bytes((self._flattened() if squeezed and "<text" in self.drawing else self)._png())

    def _flattened(self):
        """rsvg-convert sets squeezed words off centre, so they are first turned into pixels at their true shape."""
        left, top, width, height = self.view
        view = left, top, width, height = left - 2, top - 2, width + 4, height + 4  # or the edges would fade
        png = Picture(self.name, self.drawing, view, (round(width * OVERSAMPLING), round(height * OVERSAMPLING)))._png()
        image = (f'<image x="{left}" y="{top}" width="{width}" height="{height}" preserveAspectRatio="none" '
                 f'href="data:image/png;base64,{base64.b64encode(png).decode()}"/>')
        return dataclasses.replace(self, drawing=image)

    def _png(self):
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.size[0]}" height="{self.size[1]}" '
               f'viewBox="{" ".join(map(str, self.view))}" preserveAspectRatio="none">'
               f"<defs>{definitions(self.drawing)}</defs>{self.drawing}</svg>")
        return subprocess.run(["rsvg-convert"], input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout


def screen(x, y):
    """Where a position in a level or on the title lies on the screen."""
    return x + (WIDTH - 1024) / 2, HEIGHT - y


def sprite(name, size, *parts, anchor=(.5, .5), squeeze=1):
    """A picture of a thing drawn around (0, 0), which becomes the `anchor` (measured from the bottom left).

    `size` is that of the drawing; the file is `squeeze` times as wide, for pictures that the game stretches.
    """
    return _framed(name, "".join(parts), (0, 0), size, anchor, squeeze)


def cut(name, position, size, *parts, anchor=(.5, .5), squeeze=1):
    """The piece of a screen drawing that a sprite of this size shows when it stands at the game's `position`."""
    return _framed(name, "".join(parts), screen(*position), size, anchor, squeeze)


def backdrop(name, *parts, widened=1.35):
    """A 1024x768 picture that the game widens to cover the screen. Draw it from x = -40 to 1406, to be safe."""
    return cut(name, (512, 384), (1024 * widened, HEIGHT), *parts, squeeze=1 / widened)


def _framed(name, drawing, point, size, anchor, squeeze):
    width, height = size
    view = (point[0] - width * anchor[0], point[1] - height * (1 - anchor[1]), width, height)
    return Picture(name, drawing, view, (round(width * squeeze), round(height)))
