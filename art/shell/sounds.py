"""The town's tune, and the jingle that greets the title."""
from kit import music
from kit.audio import CHEER, VOICE, Sound, arranged, count, duration, faded, levelled
from kit.music import KICK, RIM, SHAKER, Part
from kit.speech import spoken

TEMPO = 120
MUSIC_LOUDNESS = -13  # the game plays it at a fifth of full volume or less

VERSE = """E5:.5 G5:.5 G5 E5:.5 D5:.5 C5 | E5:.5 A5:.5 A5 G5:.5 E5:1.5 | F5:.5 A5:.5 C6 A5:.5 G5:.5 F5 |
           D5:.5 E5:.5 F5:.5 D5:.5 G5 - | E5:.5 G5:.5 G5 E5:.5 D5:.5 C5 | F5:.5 A5:.5 A5 C6:.5 A5:1.5 |
           G5:.5 B5:.5 G5:.5 F5:.5 D5 B4 | C5 E5:.5 G4:.5 C5 -"""
BRIDGE = """A4:1.5 C5:.5 F5 E5:.5 F5:.5 | G5:1.5 E5:.5 C5:2 | D5:1.5 E5:.5 F5 A5 | G5:.5 F5:.5 E5:.5 F5:.5 D5:2 |
            A4:1.5 C5:.5 F5 G5:.5 A5:.5 | G5:1.5 E5:.5 B4:2 | D5:.5 E5:.5 F5 A5 F5 | G5 D5 G4 -"""
ANSWER = "E4:2 G4:2 | A4:2 E4 G4 | A4:2 F4 A4 | B4:2 - G4:.5 F4:.5 | E4:2 G4:2 | A4:2 F4:2 | D4:2 G4 F4 | E4:3 -"
VERSE_CHORDS, BRIDGE_CHORDS = "C Am F G C F G C".split(), "F C Dm G F Em Dm G".split()
CHORDS = {  # the bass's root and fifth, and the guitar's notes
    "C": ("C3", "G2", "G3+C4+E4"), "Dm": ("D3", "A2", "A3+D4+F4"), "Em": ("E2", "B2", "G3+B3+E4"),
    "F": ("F2", "C3", "A3+C4+F4"), "G": ("G2", "D3", "G3+B3+D4"), "Am": ("A2", "E2", "A3+C4+E4")}


def accompaniment(chords):
    def following(bar):
        return "|".join(bar.format(*CHORDS[chord]) for chord in chords)
    return [Part(music.BASS, following("{0} -:.5 {0}:.5 {1} -"), force=88),
            Part(music.GUITAR, following("- {2}:.5 {2}:.5 -:.5 {2}:.5 {2}"), force=66, pan=-25),
            Part(music.DRUMS, following(f"{KICK} {RIM} {KICK} {RIM}"), force=80),
            Part(music.DRUMS, following(f"{SHAKER}:.5 " * 8), force=66)]


def tune(_chance):
    """The verse on the marimba, again on the flute, a bridge on the clarinet, and the verse with an answer."""
    chords = 2 * VERSE_CHORDS + BRIDGE_CHORDS + VERSE_CHORDS
    parts = [Part(music.MARIMBA, f"{VERSE}|{'-:4|' * 16}{VERSE}", force=108, pan=10),
             Part(music.FLUTE, VERSE, force=80, first_bar=8),
             Part(music.CLARINET, BRIDGE, force=80, first_bar=16),
             Part(music.GLOCKENSPIEL, VERSE, force=78, pan=30, first_bar=24),
             Part(music.PLUCKED_STRINGS, f"{ANSWER}|{'-:4|' * 8}{ANSWER}", force=72, pan=25, first_bar=8)]
    seconds = len(chords) * music.BEATS_IN_BAR * 60 / TEMPO
    return arranged(seconds, [(0, music.played(parts + accompaniment(chords), TEMPO))])


def greeting(_chance):
    run = "C5:.5 E5:.5 G5:.5 A5:.5 C6+E6:2"
    jingle = music.played([Part(music.MARIMBA, run), Part(music.GLOCKENSPIEL, run, force=70)], tempo=240)
    chime = levelled(faded(jingle.mean(axis=0)[:count(1.4)], fall=.6), CHEER)
    cue, welcome = .85, levelled(spoken("Welcome to Tidy Town!"), VOICE)
    return arranged(cue + duration(welcome), [(0, chime), (cue, welcome)])


def assets():
    yield Sound("bg.mp3", tune, MUSIC_LOUDNESS, loops=True)
    yield Sound("title.mp3", greeting, VOICE - 1)
