"""People and animals."""

from soundkit import *


@effect()
def eat():
    """A bite and two chews, with a contented hum."""

    def crunch(seconds, frequency):
        return crackle(seconds, 2400).bandpass([frequency, frequency / 2], 1.2).decay(0.004).normal()

    bite = voice(0.13, [270, 320, 250], "aam", size=0.82).fade(0.015, 0.04) * 0.45 + crunch(0.2, 3000).at(0.09)
    chew = crunch(0.15, 1500) * 0.6 + voice(0.13, [250, 215], "mum", size=0.82).lowpass(900).swell(0.4) * 0.3
    return bite + chew.at(0.31) + chew.at(0.51) * 0.75


@effect()
def voice_laugh():
    """Ha-ha-ha-ha-ha-haaa: every syllable starts on breath, and the pitch tumbles as the air runs out."""

    def ha(seconds, f):
        breath = {0: 1, 0.035: 0.95, 0.06: 0.14, seconds: 0.4}
        volume = {0: 0, 0.025: 0.7, 0.07: 1, seconds * 0.7: 0.7, seconds: 0}
        return voice(seconds, [f * 0.95, f * 1.1, f, f * 0.8], "@aaa@", size=0.86, breath=breath).shape(volume)

    syllables = [(0, 0.17, 300, 0.8), (0.19, 0.16, 365, 1), (0.36, 0.15, 345, 0.95), (0.53, 0.15, 315, 0.85),
                 (0.7, 0.16, 290, 0.75), (0.88, 0.17, 265, 0.65), (1.08, 0.38, 250, 0.6)]
    return mix((time, ha(seconds, f) * gain) for time, seconds, f, gain in syllables).room(30, -11)


@effect()
def voice_angry():
    """An indignant "Ho-raah!"."""
    volume = {0: 0, 0.04: 0.7, 0.13: 0.8, 0.17: 0.25, 0.22: 1, 0.5: 0.85, 0.68: 0}
    shout = voice(0.68, [165, 200, 275, 285, 250, 150], "ooeaaaaa@", size=0.95, breath={0: 0.9, 0.06: 0.12}, rasp=0.4)
    return shout.shape(volume).drive(1.8).room(30, -11)


@effect(trim=1)
def voice_angry2():
    """A monster's "Grrraaow!"."""
    growl = voice(1.05, [72, 88, 140, 150, 128, 78], "mu@aaaou", size=1.15, breath=0.22, rasp=0.8)
    return growl.tremolo([26, 38], 0.45).shape([0, 0.6, 1, 1, 0.9, 0.6, 0]).drive(2.5).room(45, -9)


@effect()
def voice_death():
    """A "Gyaaaah!" that trails off."""
    cry = vibrato(1.35, {0: 300, 0.1: 540, 0.6: 510, 1.1: 360, 1.35: 220}, 7, [0.01, 0.05])
    scream = voice(1.35, cry, "iaaaaaaaa@o", size=0.86, breath=[0.1, 0.15, 0.4], rasp=0.3)
    return scream.fade(0.025, 0.6).drive(1.8).room(45, -9)


@effect(volume=0.5)
def voice_shock():
    """A gasp and a swooning "Hweee"."""
    gasp = voice(0.13, 300, "ai", size=0.85, breath=1).swell(0.7)
    swoon = voice(0.55, vibrato(0.55, [430, 640, 520, 380, 250], 9, 0.04), "uieee@", size=0.85, breath=[0.3, 0.1, 0.4])
    return gasp * 0.45 + swoon.fade(0.03, 0.25).at(0.13)


@effect(volume=0.7)
def cat():
    """Miaow."""
    miaow = voice(0.75, [520, 720, 790, 760, 660, 480], "mieaaaou", size=0.55, breath=0.05)
    return miaow.shape([0, 0.5, 0.9, 1, 0.9, 0.7, 0.4, 0])


@effect(trim=-1)
def saru():
    """A monkey: ook-ook-eek-eek-eeek."""
    ook = voice(0.13, [330, 520, 440], "uo", size=0.7, breath=0.25).swell(0.4)

    def eek(seconds, f):
        return voice(seconds, [f * 0.7, f * 1.1, f, f * 0.8], "ie", size=0.62, breath=0.2, rasp=0.45).fade(0.015, 0.05)

    return ook.repeat(0, 0.17) * 0.8 + eek(0.11, 1250).at(0.36) + eek(0.11, 1380).at(0.51) + eek(0.3, 1480).at(0.66)


@effect(trim=1)
def kuma():
    """A bear roars."""
    throat = voice(1.3, [58, 96, 108, 98, 80, 50], "uoaaa@ou", size=1.5, breath=0.35, rasp=1).tremolo(23, 0.5)
    snarl = voice(1.3, [120, 215, 230, 170, 100], "oaa@o", size=1.05, breath=0.6, rasp=1)
    return (throat + snarl * 0.45).fade(0.12, 0.55).drive(2.5).room(50, -10)


@effect(volume=0.5, trim=-2)
def tori():
    """A bird cheeps and flaps off."""
    cheep = sine(0.09, [2900, 4500, 4100, 3100]).swell(0.4)
    trill = sine(0.3, vibrato(0.3, [4300, 3300], 27, 0.13)).tremolo(27, 0.7).swell(0.25)
    wings = mix((i * 0.095, whoosh(0.085, [400, 1000], 1, 0.3).lowpass(1800) * 0.85**i) for i in range(10))
    return (cheep.repeat(0, 0.14) + trill.at(0.32)) * 0.55 + wings.at(0.08)


@loop(volume=0.7, trim=4)
def bees():
    """A swarm, each bee veering nearer and farther. Heard both once and as a loop, so it thins out at the join."""

    def bee(f):
        wings = saw(3.4, wander(3.4, 6, f * 0.9, f * 1.12)).bandpass(wander(3.4, 3, 700, 2400), 0.8)
        return wings.shape(wander(3.4, 3, 0.1, 1))

    members = [(228, 1), (196, 0.6), (251, 0.7), (175, 0.4), (283, 0.35), (214, 0.4)]
    swarm = mix((0, bee(f) * gain) for f, gain in members)
    return swarm.lowpass(5000).blended(3).shape({0: 0.08, 0.12: 1, 2.7: 1, 3: 0.08})
