"""Loudness, in decibels below full scale, of samples laid out a column a channel."""
import numpy as np

from .synth import RATE

BLOCK = 4096  # about a tenth of a second, the time over which the ear adds sound up
HIGHEST_PEAK = 0.9  # leaves room for an MP3 decoder's overshoot


def block_powers(samples):
    """Weighted roughly as the ear does: deep bass counts less, treble 4 dB more."""
    padded = np.pad(samples, ((0, -len(samples) % BLOCK), (0, 0)))
    spectra = np.fft.rfft(padded.T.reshape(samples.shape[1], -1, BLOCK))
    squared_hz = np.fft.rfftfreq(BLOCK, 1 / RATE) ** 2
    weights = squared_hz / (squared_hz + 70**2) * (1 + 1.5 * squared_hz / (squared_hz + 1600**2))
    return (2 * np.abs(spectra) ** 2 * weights).sum(axis=2).mean(axis=0) / BLOCK**2


def average(samples):
    return 10 * np.log10(block_powers(samples).mean())


def loudest(samples):
    return 10 * np.log10(block_powers(samples).max())


def brought_to(loudness, samples, measure, line):
    """Scaled until `measure` gives `loudness`; `line` takes the blame if that cannot be done."""
    if not samples.any():
        raise line.error("this makes no sound")
    samples = samples * 10 ** ((loudness - measure(samples)) / 20)
    excess = 20 * np.log10(np.abs(samples).max() / HIGHEST_PEAK)
    if excess > 0:
        raise line.error(f"the peaks are {excess:.1f} dB too high for a loudness of {loudness:g}")
    return samples
