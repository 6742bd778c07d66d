"""What the voice says in the compost plant."""
from kit.speech import Line


def assets():
    yield Line("Step_6_1.mp3", 1.62, "Put the key in the lock.")
    yield Line("Step_6_2.mp3", 4.4, "Add the soil, then some water, and then the food scraps.")
    yield Line("Step_6_3.mp3", 1.92, "Tap the key to turn it.")
    yield Line("Step_6_4.mp3", 2.95, "Tap the side door to open it.")
    yield Line("Step_6_5.mp3", 2.6, "Tap the motor, and then the stove.")
    yield Line("Step_6_6.mp3", 5, "Tap the handle. Now put a bag on the scale, and fill it up.")
    yield Line("Step_6_7.mp3", 1.83, "Tap to close the bag.")
