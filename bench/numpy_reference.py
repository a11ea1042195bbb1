#!/usr/bin/python3
"""f(x) = sin(x^2) + 1/x at the benchmark's 200,001 samples, with numpy.

Two ways: the plain vectorised formula, and the same with the plotter's
rules vectorised (pow for the square, sine snapped in whole degrees, the
0.001 threshold of fractions, every non-finite result a failed sample).
Prints one JSON object: the median time of each in milliseconds and the
failed samples of the ruled one.
"""
import json
import statistics
import time

import numpy as np

TWO_PI = 6.283184
NEAR_ZERO = 0.001
SAMPLES = 200001
REPEATS = 25


def samples():
    return -100 + np.arange(SAMPLES, dtype=np.float64) * 0.001


def plain(x):
    with np.errstate(divide="ignore", invalid="ignore"):
        return np.sin(x * x) + 1 / x


def snapped_sin_degrees(p):
    d = p * 360 / TWO_PI
    whole = np.trunc(d)
    # Rounded half away from zero, as C's round (numpy rounds half to even).
    rounded = np.where(np.abs(d - whole) >= 0.5, whole + np.sign(d), whole)
    r = np.fmod(rounded, 360)
    s = np.sin(p)
    s = np.where((r == 0) | (r == 180) | (r == -180), 0.0, s)
    s = np.where((r == 90) | (r == -270), 1.0, s)
    s = np.where((r == 270) | (r == -90), -1.0, s)
    return s


def ruled(x):
    with np.errstate(divide="ignore", invalid="ignore", over="ignore"):
        p = np.power(x, 2.0)
        ok = np.isfinite(p)
        s = snapped_sin_degrees(p)
        ok &= np.isfinite(s)
        ok &= np.abs(x) >= NEAR_ZERO
        q = 1 / x
        ok &= np.isfinite(q)
        y = s + q
        ok &= np.isfinite(y)
        return np.where(ok, y, np.nan), ok


def median_ms(f, x):
    times = []
    for _ in range(REPEATS):
        start = time.perf_counter()
        f(x)
        times.append((time.perf_counter() - start) * 1000)
    return statistics.median(times)


def main():
    x = samples()
    _, ok = ruled(x)
    print(json.dumps({
        "numpy_version": np.__version__,
        "plain_ms": median_ms(plain, x),
        "ruled_ms": median_ms(ruled, x),
        "ruled_failed": int(np.count_nonzero(~ok)),
    }))


if __name__ == "__main__":
    main()
