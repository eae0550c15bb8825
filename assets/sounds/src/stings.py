"""Musical punch lines and magic."""

from soundkit import *


@effect(trim=-1)
def shine():
    """A gleam of triumph."""
    glint = sequence(0.045, "G6 C7 E7 G7", lambda f: bell(f, 1.1).tremolo(13, 0.4))
    return (glint + whoosh(0.3, [4000, 9000], 3, 0.3) * 0.3 + sparkle(0.5).at(0.2) * 0.4).room(55)


@effect(volume=0.5, trim=-1)
def shine2():
    """Love at first sight."""
    harp = play("harp", "F A c e f a c' e'4", 0.055)
    return (harp + play("vibraphone", "z4 [ace']9") * 0.7 + sparkle(0.8, 14).at(0.35) * 0.25).room(60)


@effect(volume=0.7)
def shine3():
    """Holy light, fatal to a vampire."""
    return (play("choir", "[CGceg]14") + play("glockenspiel", "[c'g']6") * 0.4 + sparkle(1.2, 12) * 0.15).room(75)


@effect(volume=0.7)
def magic():
    """A puff of smoke and a change of shape."""
    puff = noise(0.45).lowpass([2600, 300]).decay(0.01) + thump(170, 0.18) * 0.5
    return (puff + play("celesta", "c d e ^f ^g ^a c' d' e'3", 0.045).at(0.05) + sparkle(0.5).at(0.3) * 0.3).room(50)


@effect(volume=0.7, trim=1)
def jan():
    """Ta-da!"""
    return play("brass", "[G,EGc]/2 z/2 [C,G,EGce]5", 0.12) + play("drums", "D,, [C,,^C,]5", 0.12).fade(release=2) * 0.5


@effect()
def dokkiri():
    """You have been pranked: a gloating little fanfare."""
    horns = play("trumpet", "[eg] [eg] z [^d^f] [eg] z [fa] z [gc']6", 0.085)
    bass = play("trombone", "C, z2 G,, z2 G, z [C,C]6", 0.085)
    return (horns + bass * 0.6 + play("drums", "D,, D,, z D,, D,, z D,, z [C,,^F,]6", 0.085) * 0.45).room(40, -10)


@effect()
def boke():
    """The daft moment: a hollow bonk and a drooping wobble."""
    droop = saw(0.55, vibrato(0.55, [330, 300, 150], 11, 0.06)).lowpass([500, 1900, 400], 5).fade(0.02, 0.2)
    return wood(620, 0.2) + play("drums", "^G,2") * 0.6 + droop.at(0.07) * 0.55


@effect(volume=0.7)
def shock():
    """Both forearms on the piano."""
    return (play("piano", "[C,,^F,,C,^C,G,c^c^f]13") + play("timpani", "C,8") * 0.5).room(60)


@effect(trim=1)
def odokashi():
    """Boo! A jump scare."""
    layers = play("orchestra hit", "[C^Fc]4") + play("taiko", "C4") * 0.6 + whoosh(0.3, [5000, 1500], 1, 0.1) * 0.3
    return layers.room(55)


@effect(volume=0.5, trim=-1)
def horror():
    """The real ghost: a wavering flute over a drum roll and shivering strings."""
    wail = triangle(2.1, vibrato(2.1, [620, 930, 990, 880, 600], 6, [0.005, 0.04])).fade(0.3, 0.8)
    roll = scatter(1.8, 15, lambda: thump(75, 0.2)).swell(0.4)
    return (wail * 0.55 + play("tremolo strings", "[B,,F,ef]19") + roll * 0.4).room(85, -3)


@effect()
def egypt():
    """Something old wakes in the tomb."""
    reed = play("oboe", "A _B ^c2 d/2^c/2 _B ^c/2_B/2 G A5", 0.14)
    drum = play("drums", "E z D D E z D z E2", 0.14)
    return (reed + drum * 0.5 + play("harp", "[A,,E,A,]8 [A,,E,A,]5", 0.14) * 0.5).room(65)


@effect(volume=0.7)
def time_stop():
    """The world winds down and hangs on one glassy note."""
    slowing = saw(0.7, lambda t: 60 + 900 * 0.004**t).lowpass([5000, 300], 4).tremolo([30, 6], 0.7).fade(0.01, 0.2)
    clock = mix((time, wood(f, 0.06)) for time, f in [(0, 1800), (0.1, 1350), (0.26, 1800), (0.52, 1350)])
    return (slowing * 0.6 + clock * 0.7 + (bell(1760, 1.1) + bell(1767, 1.1)).at(0.52) * 0.25).room(70)


@effect()
def death():
    """The vampire crumbles to ash."""
    ash = (noise(1.2).bandpass([5000, 900], 1.2) * 0.6 + crackle(1.2, [1500, 60]).bandpass(2800, 1)).swell(0.12)
    soul = triangle(1.1, vibrato(1.1, [1100, 520, 190], 9, 0.05)).fade(0.02, 0.6)
    return (ash + soul * 0.35).room(50)


@effect(volume=0.7, trim=-1)
def death2():
    """Rest in peace: one stroke on the altar's singing bowl."""
    modes = [(1245, 3.2, 1), (1249, 3.2, 0.6), (3390, 2.0, 0.55), (3397, 2.0, 0.3), (6240, 0.8, 0.25)]
    return mix((0, sine(seconds, f).decay() * gain) for f, seconds, gain in modes) + tick(3000) * 0.6


@effect(trim=-2)
def aseri():
    """Flustered: beads of sweat fly off."""
    return mix((i * 0.085, sine(0.09, [1900 - i % 2 * 450, 750]).fade(0.004, 0.05).drive(1.4)) for i in range(7))


@effect()
def koke():
    """A pratfall: a slide whistle, then the floor."""
    slip = sine(0.26, {0: 900, 0.06: 1900, 0.26: 480}).drive(1.3).fade() + whoosh(0.26, [3000, 900]) * 0.3
    return slip * 0.45 + (thump(100, 0.25) + wood(420, 0.15)).at(0.26) + wood(560, 0.09).at(0.4) * 0.5


@effect(volume=0.7, trim=-1)
def tatebue():
    """A school recorder, played badly. The ghost answers with the same phrase."""
    squeak = sine(0.16, [2350, 2490, 2300]).fade(0.02, 0.06) * 0.4 + whoosh(0.16, 2400, 5) * 0.2
    return (play("recorder", "c2 e d f2 e z ^f3", 0.115) + squeak.at(1.2)).room(45, -8)
