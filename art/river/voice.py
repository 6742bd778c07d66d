"""What the voice says at the river."""
from kit.speech import NEVER, Line


def assets():
    yield Line("Step_3_1.mp3", 1.9, "Drag the trash to the can.")
    yield Line("Step_3_2.mp3", 3.56, "Tap the handles to stop the dirty water.")
    yield Line("Step_3_3.mp3", 1.69, "Now tap the river.")
    yield Line("Step_3_4.mp3", 2.54, "Let's make the water clean.")
    yield Line("Step_3_5.mp3", 2.5, "Empty the stones into the barrel.")
    yield Line("Step_3_6.mp3", 2.1, "Now add the black charcoal.")
    yield Line("Step_3_7.mp3", 1.85, "Now pour in the sand.")
    yield Line("Step_3_8.mp3", 5.42, "Your filter is ready! Now tap the handle to let the dirty water in.")
    yield Line("Step_3_9.mp3", 3.11, "Tap the next handle to get clean water.")
    yield Line("Step_3_10.mp3", NEVER, "Great job! Now the river is clean, and the fish are happy.", wait=1.7)
