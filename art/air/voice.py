"""What the voice says while the air is cleaned."""
from kit.speech import Line


def assets():
    yield Line("Step_4_1.mp3", 2.8, "So much smoke! Tap the chimney.")
    yield Line("Step_4_2.mp3", 3.1, "Put the pieces together to make a filter.")
    yield Line("Step_4_3.mp3", 2.62, "Now tap the cars to stop them.")
    yield Line("Step_4_4.mp3", 3.11, "Riding the bus makes less smoke.")
    yield Line("Step_4_5.mp3", 2.98, "Give the grass and the plants some water.")
    yield Line("Step_4_6.mp3", 1, "Dig a hole!")
    yield Line("Step_4_7.mp3", 1.8, "Now plant a tree.")
    yield Line("Step_4_8.mp3", 1.92, "Give the tree some water.")
