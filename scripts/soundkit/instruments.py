"""ABC notation played on the General MIDI soundfont."""

import os
import pathlib
import tempfile

from .sound import RATE, run, unpack

SOUNDFONT = os.environ.get("SOUNDFONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")
PROGRAMS = {
    "piano": 0, "celesta": 8, "glockenspiel": 9, "vibraphone": 11, "marimba": 12, "xylophone": 13,
    "tremolo strings": 44, "pizzicato": 45, "harp": 46, "timpani": 47, "choir": 52, "orchestra hit": 55,
    "trumpet": 56, "trombone": 57, "brass": 61, "oboe": 68, "recorder": 74, "taiko": 116,
}


def perform(abc, reverb=True):
    """The left and right channels of a whole ABC tune."""
    with tempfile.TemporaryDirectory() as name:
        source, midi, audio = (pathlib.Path(name, file) for file in ("tune.abc", "tune.mid", "tune.raw"))
        source.write_text(abc)
        log = run("abc2midi", source, "-o", midi).decode()
        # A bar of the wrong length is only a warning, but it puts one voice out of step for good.
        if "Error" in log or "Warning" in log:
            raise RuntimeError(log)
        run("fluidsynth", "-niq", "-f", os.devnull, "-r", RATE, "-R", int(reverb), "-C", 0,
            "-o", "synth.dynamic-sample-loading=1", "-T", "raw", "-O", "float", "-F", audio, SOUNDFONT, midi)
        return unpack(audio.read_bytes(), 2)


def play(instrument, notes, step=0.1):
    """A phrase of ABC on one instrument, or on "drums". A note of length 1 lasts `step` seconds."""
    choice = "channel 10" if instrument == "drums" else f"program {PROGRAMS[instrument]}"
    header = f"X:1\nM:none\nL:1/4\nQ:1/4={round(60 / step)}\nK:C\n%%MIDI {choice}\n%%MIDI beat 110 110 110 1\n"
    left, right = perform(f"{header}{notes}\n", reverb=False)
    return (left + right).normal()
