"""An open wheelie bin, 160 across and 200 high around (0, 0). What falls in is drawn between its back and front."""
from kit import *


def back(colour):
    lid = solid(path("M-60-50L-66-90Q-66-98-56-98H56Q66-98 66-90L60-50Z"), colour)
    return (lid + flat(path("M-50-56L-55-89H55L50-56Z"), INK, .16)
            + "".join(solid(box(x, 58, 20, 40, 9), "#414b5a") for x in (-66, 46))
            + solid(path("M-74-24L-62-58H62L74-24Z"), tone(colour, .15))
            + flat(path("M-64-24L-56-52H56L64-24Z"), fade(tone(colour, -.58), tone(colour, -.75))))


def front(colour):
    return (patterned(path("M-70-18H70L57 84Q56 94 46 94H-46Q-56 94-57 84Z"), colour,
                      flat(box(-72, -18, 144, 16, 0), INK, .16), flat(path("M52-18H72V96H42Z"), INK, .1))
            + solid(box(-78, -29, 156, 19, 8), tone(colour, .14)) + shine("M-66-22H-14", 4) + shine("M-60 6l8 66", 4))
