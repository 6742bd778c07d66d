"""What the voice says in the pellet plant."""
from kit.speech import NEVER, Line


def assets():
    yield Line("Step_8_1.mp3", 3.16, "Drag the green waste into the machine.")
    yield Line("Step_8_2.mp3", 3.09, "Drag the pot to the top of the dryer.")
    yield Line("Step_8_3.mp3", 3.29, "Follow the hand, and turn the handles.")
    yield Line("Step_8_4.mp3", NEVER, "Let's make pellets! Drag the pot to the top of the machine.")
    yield Line("Step_8_5.mp3", 1.85, "Tap to close the bag.")
    yield Line("Step_8_6.mp3", NEVER, "Time to fill the bags! Tap the handle, then drag a bag to the scale.")
