"""Timelines in their baked form: lists of keys [time, value, ease], where the ease leads to the next key."""

import bisect

BACK = 1.70158  # overshoots by a tenth

EASES = {
    "linear": lambda t: t,
    "step": lambda t: 0,
    "in": lambda t: t * t,
    "out": lambda t: t * (2 - t),
    "inOut": lambda t: 2 * t * t if t < 0.5 else 1 - 2 * (1 - t) ** 2,
    "backIn": lambda t: t * t * ((BACK + 1) * t - BACK),
    "backOut": lambda t: 1 + (t - 1) ** 2 * ((BACK + 1) * (t - 1) + BACK),
}


def value_at(keys, time, before, is_stepped=False):
    """The value of a timeline at `time`; `before` until its first key."""
    index = bisect.bisect_right(keys, time + 1e-9, key=lambda key: key[0]) - 1
    if index < 0:
        return before
    start, value, *ease = keys[index]
    if is_stepped or index == len(keys) - 1:
        return value
    end, target = keys[index + 1][:2]
    return value + (target - value) * EASES[ease[0] if ease else "linear"]((time - start) / (end - start))


def sampled(function, duration, tolerance, rate=60):
    """The fewest linear keys that follow `function(time)` within `tolerance`."""
    count = max(1, round(duration * rate))
    points = [[duration * i / count, function(duration * i / count), "linear"] for i in range(count + 1)]
    return _thinned(points, tolerance)


def rounded(number, digits):
    """A number as short as JSON can write it."""
    number = round(number, digits)
    return int(number) if number == int(number) else number


def _thinned(points, tolerance):
    ends = [points[0], points[-1]]
    errors = [abs(value - value_at(ends, time, value)) for time, value, _ in points]
    if max(errors) <= tolerance:
        return ends
    worst = errors.index(max(errors))
    return _thinned(points[: worst + 1], tolerance)[:-1] + _thinned(points[worst:], tolerance)
