"""What the voice says at the sorting belt."""
from kit.speech import Line


def assets():
    yield Line("Step_5_1.mp3", 6.35, "Time to sort the trash! Drag each thing to the can with the matching picture.")
