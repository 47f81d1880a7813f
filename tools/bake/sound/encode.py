"""Samples, a column a channel, as the bytes of a file."""
import io
import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from .synth import RATE

FULL_SCALE = 32767
MP3_QUALITY = "3"


def wav(samples):
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setnchannels(samples.shape[1])
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(np.round(samples * FULL_SCALE).astype("<i2").tobytes())
    return data.getvalue()


def mp3(samples):
    # Only in a file it can seek in does lame record its delay and padding, which a decoder needs to loop without a gap.
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "tune.mp3"
        command = ["lame", "--quiet", "--noreplaygain", "-V", MP3_QUALITY, "-", path]
        subprocess.run(command, input=wav(samples), check=True)
        return path.read_bytes()
