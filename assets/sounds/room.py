"""The small, warm room in which music and effects are heard."""

import numpy as np

from sounds.audio import RATE, convolved, faded, filtered, high_pass, low_pass, samples

SECONDS = 1.3
FIRST_ECHO = 0.018


def echoes(signal, seed=0):
    """What the room answers to a mono signal, about as loud and SECONDS longer. Each seed is another ear."""
    noise = np.random.RandomState(seed).standard_normal(samples(SECONDS - FIRST_ECHO))
    decay = 1000 ** -(np.arange(len(noise)) / RATE / SECONDS)
    body = filtered(noise, lambda hertz: high_pass(hertz, 250) * low_pass(hertz, 2500)) * decay
    shimmer = filtered(noise, lambda hertz: high_pass(hertz, 2500) * low_pass(hertz, 7000)) * decay**2
    response = np.pad(faded(body + shimmer, 0.01, 0.1), (samples(FIRST_ECHO), 0))
    wet = convolved(signal, response)
    return wet * np.linalg.norm(signal) / np.linalg.norm(wet)
