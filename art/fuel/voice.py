"""What the voice says in the fuel plant."""
from kit.speech import Line


def assets():
    yield Line("Step_7_1.mp3", 3.29, "Drag all the plastic into the machine.")
    yield Line("Step_7_2.mp3", 2.95, "Pour the plastic into the yellow funnel.")
    yield Line("Step_7_3.mp3", 3.79, "Wait for the bottle, then tap the handle.")
