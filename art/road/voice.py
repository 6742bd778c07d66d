"""What the voice says on the road."""
from kit.speech import Line


def assets():
    yield Line("Step_1_1.mp3", 2.48, "Sweep the trash into the can.")
    yield Line("Step_1_2.mp3", 2.7, "Use the spray on the insects.")
    yield Line("Step_1_3.mp3", 1.6, "Fill the holes with dirt.")
    yield Line("Step_1_4.mp3", 1.78, "Now cover them with tar.")
    yield Line("Step_1_5.mp3", 2.1, "Paint the line on the road.")
