"""Doors, cupboards, the kitchen and other things about the house."""

from soundkit import *


def latch(frequency):
    return metal(frequency, 0.06) * 0.7 + wood(frequency / 2.3, 0.05) * 0.7


def rollers(seconds, frequency):
    """Small wheels on a rail that is not quite clean."""
    bumps = friction(seconds, [22, 48, 30]).body(frequency, frequency * 2.3, frequency * 4.1, q=7)
    return (bumps + noise(seconds).bandpass([frequency * 1.5, frequency * 2.4], 1.5) * 0.45).fade(0.04, 0.08)


def sizzle(seconds, rate):
    return crackle(seconds, rate).bandpass(4200, 0.8) + noise(seconds).bandpass(6500, 0.9) * 0.22


@effect(trim=-1)
def door_open():
    """The handle, the latch, and a hinge that wants oil."""
    hinge = friction(0.5, [110, 290, 380, 240]).body(640, 1350, 2300, q=16).fade(0.08, 0.2)
    return (latch(1500) * 0.6 + (latch(1050) + wood(170, 0.14) * 0.7).at(0.09) + hinge.at(0.18) * 0.5).room(30, -9)


@effect()
def door_gacha():
    """Locked: the handle is rattled in vain."""
    tug = latch(1250) + (latch(880) + wood(150, 0.13)).at(0.05)
    return (tug + tug.at(0.17) * 0.8 + tug.at(0.37) + latch(1400).at(0.52) * 0.5).room(25, -10)


@effect(volume=2.5)
def key_open():
    """The key slides over the pins and the bolt goes back."""
    pins = friction(0.14, 60).body(3300, 5200, 7400, q=20)
    return (pins * 0.45 + latch(1900).at(0.24) * 0.6 + (metal(760, 0.2) + wood(280, 0.1)).at(0.33)).room(25, -10)


@effect(trim=-3)
def todana_open():
    """A cupboard's catch lets go."""
    swing = friction(0.2, [70, 170]).body(480, 1100, q=9).swell(0.4) + whoosh(0.2, 700, 1) * 0.4
    return wood(690, 0.06) + tick(3000) * 0.4 + swing.at(0.04) * 0.5


@effect(volume=1.5, trim=-2)
def todana_close():
    """A light wooden door shuts, with a small bounce."""
    return (wood(235, 0.16) + wood(410, 0.09) * 0.6 + wood(300, 0.08).at(0.055) * 0.35).room(20, -9)


@effect(trim=-2)
def reizou_open():
    """The seal peels off, the bottles clink, the motor hums."""
    seal = crackle(0.12, 2200).bandpass([400, 1300], 2).swell(0.8).normal()
    seal += sine(0.12, [110, 260]).decay().at(0.09) * 0.8
    bottles = bell(2240, 0.2).at(0.2) + bell(2710, 0.16).at(0.28)
    return seal + bottles * 0.2 + saw(0.6, 100).lowpass(500).swell(0.4).at(0.1) * 0.15


@effect(volume=1.5, trim=-2)
def reizou_close():
    """A padded thud, and the bottles again."""
    thud = thump(78, 0.24) + noise(0.16).lowpass(750).decay(0.004) * 1.3
    bottles = scatter(0.16, 30, lambda: bell(uniform(2000, 3100), 0.14))
    return whoosh(0.08, 500, 1, 0.8) * 0.3 + thud.at(0.06) + bottles.at(0.09) * 0.25


@effect(trim=-2)
def curtain():
    """Rings rush along the rod."""
    rings = scatter(0.36, [50, 130, 50], lambda: metal(uniform(2300, 3600), 0.035)).swell(0.5)
    return whoosh(0.45, [1800, 4800, 3000], 1.3, 0.4) + rings * 0.9


@effect(trim=-2)
def window():
    """An aluminium sash slides open."""
    return latch(2000) * 0.5 + rollers(0.55, 620).at(0.05) * 0.7 + (wood(340, 0.1) + metal(1700, 0.13) * 0.4).at(0.58)


@effect(offset=0.3, trim=-1)
def slide_door2():
    """The ramen shop's wooden door rattles aside."""
    panes = scatter(0.55, 26, lambda: wood(uniform(1100, 1500), 0.04))
    return (rollers(0.62, 260) + panes * 0.4 + wood(210, 0.15).at(0.6)).room(28, -10)


@effect(volume=0.5, trim=-3)
def paper():
    """A page is torn off the calendar."""
    tear = crackle(0.26, [500, 2800, 3500]).bandpass([1400, 3800], 1).tremolo(38, 0.5).fade(0.02, 0.03)
    return tear + whoosh(0.2, [2600, 1100], 1, 0.3).tremolo(24, 0.7).at(0.24) * 0.4


@effect()
def umbrella():
    """The catch, the runner, and the cloth snapping taut."""
    cloth = noise(0.24).bandpass([1100, 350], 0.8).decay(0.004) * 1.6 + thump(140, 0.16) * 0.6
    return latch(2400) * 0.4 + whoosh(0.16, [1500, 4200], 2, 0.8).at(0.02) * 0.4 + cloth.at(0.16)


@effect(trim=-4)
def kachi():
    """A small plastic button."""
    return wood(1900, 0.03) + tick(4500, 0.012) + (wood(2500, 0.04) + tick(5500, 0.012)).at(0.045) * 0.8


@effect(trim=-1)
def kurodenwa():
    """An old black telephone: a clapper between two gongs."""
    gongs = [bell(f, 0.7) + metal(f * 1.9, 0.15) * 0.35 for f in (1090, 1370)]
    ring = mix((i / 34, gongs[i % 2] * uniform(0.7, 1)) for i in range(30))
    return ring.repeat(0, 1.4).room(30, -10)


@effect(trim=-2)
def kitchen():
    """The cook chops, then tosses the wok."""
    knife = mix((i * 0.125, wood(uniform(430, 480), 0.07) + tick(3500) * 0.4) for i in range(6))
    wok = sizzle(1.3, 1600).shape([0, 1, 0.6, 0.9, 0.5, 0]) + metal(520, 0.3).repeat(0.1, 0.6) * 0.4
    return knife * 0.8 + wok.at(0.72)


@effect(volume=1.5)
def kitchen2():
    """Hot oil flares up and spits."""
    spits = scatter(1.1, [26, 7], lambda: tick(uniform(1200, 3200), 0.025) + bubble(900, 2400) * 0.4)
    return sizzle(1.6, [5000, 2200, 400]).shape([1, 0.9, 0.5, 0]).fade(0.02) + spits * 0.7


@effect(volume=0.5, trim=-3)
def splay():
    """Two bursts from a spray can."""
    gas = [noise(seconds).highpass(2500).body(4800, 7600, q=2).fade(0.012, 0.07) for seconds in (0.16, 0.7)]
    return gas[0] + gas[1].at(0.25)
