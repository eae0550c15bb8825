"""The two tunes, whose scores are the ABC files beside this one."""

import pathlib

from soundkit import *


def tune(file, beats, tempo):
    """One turn of a score, with the ring of its last bar under its first."""
    channels = perform(pathlib.Path(__file__).with_name(file).read_text())
    return [channel.folded(beats * 60 / tempo) for channel in channels]


@music(offset=0.03)
def main1():
    return tune("Main1.abc", beats=128, tempo=144)


@music(offset=0.03)
def main2():
    return tune("Main2.abc", beats=128, tempo=160)
