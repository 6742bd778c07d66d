"""The drawing kit: one palette and one way to light and outline things, so that all pictures belong together."""
from .palette import *
from .picture import *
from .shapes import *
