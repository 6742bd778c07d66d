"""What the voice says in the classroom."""
from kit.speech import NEVER, Line


def assets():
    yield Line("Step_2_1.mp3", 1.83, "Drag the trash to the can.")
    yield Line("Step_2_2.mp3", 1.73, "Now tap the chair.")
    yield Line("Step_2_3.mp3", 1.83, "Now put the toys away.")
    yield Line("Step_2_4.mp3", 1.7, "Clean the spider webs.")
    yield Line("Step_2_5.mp3", 1.7, "Now clean the walls.")
    yield Line("Step_2_6.mp3", 2.08, "Now mop the wet floor.")
    yield Line("Step_2_7.mp3", 2.08, "Use the vacuum cleaner.")
    yield Line("Step_2_8.mp3", 2.45, "Now wipe the blackboard clean.")
    yield Line("Step_2_9.mp3", 2.13, "Draw a picture on the board.")
    yield Line("Step_2_10.mp3", NEVER, "Oh no, the clock is broken! Touch the clock.")
    yield Line("Step_2_11.mp3", NEVER, "Touch the broken glass. Then put each new piece in its place.")
