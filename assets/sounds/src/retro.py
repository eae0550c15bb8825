"""The old console: two pulse channels, a triangle and noise."""

from soundkit import *


def bass(step, notes, length=None):
    return sequence(step, notes, lambda f: triangle(length or step * 0.9, f).fade())


@effect(trim=-5)
def retro_btn1():
    """The cursor moves."""
    return chip(0.05, "A5", 0.25)


@effect(trim=-3)
def retro_btn2():
    """The command is given."""
    return chip(0.045, "D6 A5 F#6").echo(0.135, 0.3, 1)


@effect(trim=-1)
def retro_gameover():
    lead = chip(0.13, "A5 E5 C5 . G#5 D#5 B4 . F5 D5 B4 G#4", 0.25)
    last = square(0.6, vibrato(0.6, [440, 440, 392], 7, 0.02), 0.25).shape([1, 0.6, 0]).fade()
    return lead + last.at(1.56) + bass(0.52, "A3 G#3 E3 A2") * 0.9


@effect(trim=-1)
def retro_clear():
    lead = chip(0.09, "C5 E5 G5 A5 . G5 E5 G5 A5 B5 . G5") + chip(1, "C6", length=0.6).at(1.08).fade(release=0.3)
    second = chip(0.09, "G4 C5 E5 F5 . E5 C5 E5 F5 G5 . D5", 0.25) + chip(1, "E5", 0.25, 0.6).at(1.08).fade(release=0.3)
    return lead + second * 0.6 + bass(0.27, "C3 F3 A3 G3") + bass(0.6, "C3").at(1.08)


@effect(volume=1.5, trim=-2)
def step():
    """A stout little stamp of the foot, which is also the shove that moves a slime."""
    return square(0.11, [260, 70], 0.3).lowpass(2500).decay() + tick(1300, 0.07) * 0.7 + thump(130, 0.1) * 0.5


@effect(volume=0.7, trim=-2)
def retro_buyo():
    """A slime quivers."""
    return square(0.36, vibrato(0.36, [150, 400, 210], 17, 0.28), 0.35).lowpass([900, 3200, 700], 3).fade(release=0.12)


@effect(volume=0.7, trim=-2)
def retro_magic():
    return chip(0.032, "C5 F#5 C6 D5 G#5 D6 E5 A#5 E6 F#5 C6 F#6 G#5 D6 G#6 C7", 0.125).echo(0.11, 0.35, 2)


@effect(volume=0.7, trim=-4)
def teki_move():
    """A slime slides one cell."""
    slither = square(0.5, vibrato(0.5, [330, 180, 140], 24, 0.12), 0.125)
    return slither.lowpass([2600, 700], 2).tremolo(12, 0.7).fade(release=0.2)


@loop(volume=0.7)
def retro_game():
    """Somebody is playing on the television: four bars, with his shots and jumps."""
    lead = chip(0.125, "G5 . E5 G5 A5 . G5 E5 D5 . E5 . C5 . . . A5 . F5 A5 C6 . A5 F5 G5 . A5 . F5 . . . "
                       "B5 . G5 B5 D6 . B5 G5 F5 . G5 . D5 . E5 F5 E5 G5 C6 G5 A5 . G5 . E5 . D5 . C5 . . .", 0.25)
    low = bass(0.25, "C3 G3 C3 G3 C3 G3 E3 G3 F3 C4 F3 C4 F3 C4 A3 C4 G3 D4 G3 D4 G3 D4 B3 G3 C3 G3 F3 A3 G3 G2 C3 G3")
    drums = mix((i * 0.25, noise(0.12 if i % 2 else 0.04).decay()) for i in range(32))
    shots = square(0.12, [2400, 500]).decay().repeat(1.62, 1.78, 5.1, 7.6, 7.76)
    jumps = square(0.18, [300, 900], 0.125).fade().repeat(3.65, 6.3)
    speaker = (lead * 0.7 + low * 0.8 + drums * 0.35 + shots * 0.6 + jumps * 0.4).highpass(160).lowpass(5000)
    return speaker.folded(8)
