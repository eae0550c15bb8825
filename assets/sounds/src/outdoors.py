"""Weather, water, plants and the ground."""

from soundkit import *


def leaves(seconds):
    rustle = crackle(seconds, 2400).bandpass(wander(seconds, 25, 2200, 5200), 1)
    rustle += noise(seconds).bandpass(3600, 0.8) * 0.25
    return rustle.swell(0.3).normal()


@effect(trim=-2)
def bush():
    """Somebody pushes her way out of the bush."""
    twigs = wood(1250, 0.03).repeat(0.2, 0.31)
    return leaves(0.25) * 0.7 + leaves(0.5).at(0.15) + twigs * 0.5 + whoosh(0.4, 800, 1).at(0.15) * 0.3


@effect(trim=-4)
def bush2():
    """A quick rustle."""
    return leaves(0.16) + leaves(0.2).at(0.13) * 0.8


@effect(volume=0.7, trim=-2)
def water():
    """A flush, or something slipping under: a rush and a gurgle."""
    rush = noise(1.2).bandpass([900, 1900, 1300, 600], 1).shape(wander(1.2, 35, 0.45, 1)).swell(0.15)
    return rush + scatter(1.1, [35, 45, 12], lambda: bubble(200, 900)).fade(0.05, 0.3) * 0.7


@effect(volume=0.7)
def water2():
    """A jet of water bursts out and rains down."""
    jet = noise(1.2).bandpass([1500, 4200, 3200], 0.7).shape(wander(1.2, 55, 0.55, 1)).fade(0.02, 0.7)
    return jet + splash(1.4, 1900) * 0.7 + thump(110, 0.14) * 0.4


@effect(trim=-2)
def water3():
    """Plop: a small peach drops into the river."""
    plop = sine(0.2, {0: 330, 0.04: 430, 0.14: 1050}).decay(0.003)
    return tick(1800) * 0.25 + plop.at(0.015) + bubble(1100, 1300).at(0.16) * 0.35 + splash(0.35, 2600) * 0.13


@effect(volume=0.5, trim=1)
def water4():
    """A whole person goes into the pond."""
    plunge = sine(0.35, [95, 240]).decay(0.01).drive(2)
    layers = splash(1.3, 1300) + plunge.at(0.04) * 0.6 + scatter(0.8, 13, lambda: bubble(180, 520)).at(0.5) * 0.3
    return layers.drive(1.8)


@effect(volume=0.5, trim=-2)
def sisiodoshi():
    """The bamboo pipe in the temple garden falls back on its stone."""
    knock = wood(590, 0.22) + sine(0.3, 885).decay() * 0.4
    return (knock + knock.at(0.17) * 0.22).room(75, -5)


@loop()
def rain():
    """A steady hiss, patter on the pavement, and drips in the puddles."""
    sheet = noise(6.5).bandpass(2600, 0.4).shape(wander(6.5, 1.5, 0.75, 1)) * 0.4 + noise(6.5).lowpass(500) * 0.18
    patter = crackle(6.5, 700).bandpass(3800, 0.8) + crackle(6.5, 90).bandpass(1200, 2) * 0.6
    drips = scatter(6, 9, lambda: bubble(1100, 3400))
    return (sheet + patter).lowpass(9000).blended(6) + drips.folded(6) * 0.22


@loop(volume=0.3, trim=-1)
def sea():
    """Two waves gather, break and drain away. A gull calls far off."""

    def wave(seconds):
        surf = noise(seconds).lowpass([250, 700, 3200, 2200, 1400, 900, 500]).swell(0.33)
        foam = crackle(seconds * 0.65, 4000).bandpass([3000, 6000], 0.7).swell(0.3)
        return surf + foam.at(seconds * 0.33) * 0.4

    gull = voice(0.3, [1000, 1500, 1350, 950], "iea", size=0.5, rasp=0.15).swell(0.3).repeat(0, 0.38).room(70)
    waves = wave(7) + wave(6.5).at(5.2) * 0.8 + gull.at(5) * 0.07
    return (waves.folded(11) + rumble(12, 500).blended(11) * 0.13).drive(1.4)


@loop(volume=0.7, offset=0.1, trim=2)
def jinari():
    """The tomb shakes. The gravel is there for speakers too small for the rumble."""
    ground = rumble(4.5, 130).drive(2) + rumble(4.5, 480).tremolo(9, 0.5) * 0.7
    gravel = scatter(4, 11, lambda: wood(uniform(220, 900), 0.07))
    return (ground + crackle(4.5, 160).bandpass(1300, 1) * 0.2).blended(4) + gravel.folded(4) * 0.16
