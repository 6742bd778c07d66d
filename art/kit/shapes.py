"""SVG in small words. A shape (`box`, `oval`, `path`) is an outline; `solid` and `flat` paint one.

Drawings are strings, joined with `+`, later ones on top. As in all SVG, y grows downwards.
"""
import hashlib
import math
import re

from .palette import INK, WHITE, tone

_definitions = {}


def define(tag, attributes, body):
    """Registers a gradient, clip, mask or filter and returns its `url(...)`. Equal ones share a name."""
    name = "d" + hashlib.sha1(f"{tag}{attributes}{body}".encode()).hexdigest()[:10]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{body}</{tag}>'
    return f"url(#{name})"


def definitions(drawing):
    """All that `drawing` refers to, directly or through another definition."""
    found, unread = set(), [drawing]
    while unread:
        for name in set(re.findall(r"url\(#(d\w{10})\)", unread.pop())) - found:
            found.add(name)
            unread.append(_definitions[name])
    return "".join(_definitions[name] for name in sorted(found))


def path(d): return f'path d="{d}"'
def box(x, y, w, h, r=8): return f'rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}"'
def oval(x, y, rx, ry=None): return f'ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry or rx}"'
def polygon(*points): return path("M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z")


def fade(*colours, towards=(.25, 1)):
    """A gradient through evenly spaced colours, from the shape's top left corner `towards` a point of its box."""
    stops = "".join(f'<stop offset="{i / (len(colours) - 1):.3f}" stop-color="{c}"/>' for i, c in enumerate(colours))
    return define("linearGradient", f'x2="{towards[0]}" y2="{towards[1]}"', stops)


def glow(colour, core=0):
    """A fill that is `colour` out to the fraction `core` of the radius and melts away at the rim."""
    return define("radialGradient", "", f'<stop offset="{core}" stop-color="{colour}"/>'
                                        f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/>')


def solid(shape, colour, line=3):
    """A thing in the foreground: lit from the top left, outlined in its own darker hue."""
    return (f'<{shape} fill="{fade(tone(colour, .18), tone(colour, -.1))}" stroke="{tone(colour, -.55)}" '
            f'stroke-width="{line}" stroke-linejoin="round"/>')


def flat(shape, fill, opacity=1):
    """Paint without an outline: for the distance, and for markings on a solid."""
    return f'<{shape} fill="{fill}" opacity="{opacity}"/>'


def stroke(d, colour, width=3, opacity=1, dashes=None):
    dashed = f' stroke-dasharray="{dashes}"' if dashes else ""
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}" '
            f'stroke-linecap="round" stroke-linejoin="round"{dashed}/>')


def tube(d, colour, width): return stroke(d, tone(colour, -.55), width + 6) + stroke(d, colour, width)
def shine(d, width=5): return stroke(d, WHITE, width, .55)
def shadow(x, y, rx, ry=None): return flat(oval(x, y, rx, ry or rx / 6), INK, .2)


def at(x, y, *parts, turn=0, size=1):
    """Moves, turns (clockwise) and scales drawings. `size` is a number or an (x, y) pair; (-1, 1) mirrors."""
    sx, sy = size if isinstance(size, tuple) else (size, size)
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({sx} {sy})">{"".join(parts)}</g>'


def turned(x, y, turn):
    """Where a point lies after `at` has turned it."""
    cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    return x * cos - y * sin, x * sin + y * cos


def faint(opacity, *parts):
    return f'<g opacity="{opacity}">{"".join(parts)}</g>'


def inside(shape, *parts):
    """Only what lies inside `shape`."""
    return f'<g clip-path="{define("clipPath", "", f"<{shape}/>")}">{"".join(parts)}</g>'


def outside(shape, *parts):
    """Only what lies outside `shape`."""
    everywhere = 'x="-3000" y="-3000" width="6000" height="6000"'
    mask = define("mask", f'maskUnits="userSpaceOnUse" {everywhere}', f'<rect {everywhere} fill="#fff"/><{shape}/>')
    return f'<g mask="{mask}">{"".join(parts)}</g>'


def blurred(radius, *parts):
    blur = define("filter", 'x="-1" y="-1" width="3" height="3"', f'<feGaussianBlur stdDeviation="{radius}"/>')
    return f'<g filter="{blur}">{"".join(parts)}</g>'


def text(words, x, y, size, colour, outline=None, line=6):
    """Lettering, centred on x and standing on y."""
    common = f'x="{x}" y="{y}" font-family="Andika" font-weight="bold" font-size="{size}" text-anchor="middle"'
    edge = f'<text {common} stroke="{outline}" stroke-width="{line}" stroke-linejoin="round">{words}</text>'
    return (edge if outline else "") + f'<text {common} fill="{colour}">{words}</text>'


def patterned(shape, colour, *markings, line=3):
    """A `solid` with markings (stripes, a label, shading) that stop at its outline."""
    edge = f'<{shape} fill="none" stroke="{tone(colour, -.55)}" stroke-width="{line}" stroke-linejoin="round"/>'
    return solid(shape, colour, 0) + inside(shape, *markings) + edge


def dots(colour, radius, *points, opacity=1):
    return "".join(flat(oval(x, y, radius), colour, opacity) for x, y in points)


def lying(*parts):
    """Things with the shadow of their own outline just beneath them, as when they lie on the ground."""
    drop = ('<feColorMatrix values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 .02 0 0 0 .3 0"/><feOffset dx="1.5" dy="3.5"/>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>')
    shade = define("filter", 'x="-.2" y="-.2" width="1.4" height="1.4"', drop)
    return f'<g filter="{shade}">{"".join(parts)}</g>'
