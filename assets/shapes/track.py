"""Lays a smooth track through a course's marks, as a springy strip would lie, and rounds it to whole numbers.

The unknowns are each segment's heading and length. Every wish (bend gently, step evenly, meet this mark) is one
weighted row of a least-squares problem, which is linearised and solved over again until it settles.
"""

import itertools

import numpy as np

from marks import X, Y

USUAL_STEP = 36
# How hard the marks pull, round by round. At full strength from the start they would tie the track in knots.
PULL_BY_ROUND = [*np.geomspace(1e-5, 1, 25), *[1] * 15]
ROUNDING_ROOM = 0.5  # kept clear of the spacing limits, so that whole-number points can still meet them

# Weights: per radian for bends and headings, per point of distance for the rest.
BEND, BEND_CHANGE = 10, 50
STEP, STEP_CHANGE = 0.25, 0.6
EXACT_HEADING, ROUGH_HEADING = 1000, 20
PIN, LIMIT, CROSSING = 30, 3, 0.3
# In rounding, against a segment's sideways error: the error's change from the segment before, and leaving the curve.
SHAKE, DRIFT = 3, 0.03


def lay_out(course):
    """The course's points as (x, y) in whole numbers."""
    if all(map(course.is_pinned, range(course.count))):
        return [(course.marks.pins[i, X], course.marks.pins[i, Y]) for i in range(course.count)]
    return _round_smoothly(course, _relax(course))


def _positions(headings, steps):
    moves = np.column_stack([steps * np.cos(headings), steps * np.sin(headings)])
    return np.vstack([[0, 0], np.cumsum(moves, axis=0)])


def _first_guess(course):
    knots = sorted((np.mean(segments), heading) for segments, heading, _ in course.marks.headings)
    headings = np.radians(np.interp(range(course.count - 1), *zip(*knots)))
    return np.concatenate([headings, np.full(course.count - 1, USUAL_STEP)])


def _shape_wishes(course):
    """The wishes that are linear in the unknowns: rows and the values that they should have."""
    n = course.count - 1
    unknowns = np.eye(2 * n)
    headings, steps = unknowns[:n], unknowns[n:][[not course.is_set_by_hand(i) for i in range(n)]]
    wishes = [
        (BEND * np.diff(headings, axis=0), 0),
        (BEND_CHANGE * np.diff(headings, 2, axis=0), 0),
        (STEP * steps, STEP * USUAL_STEP),
        (STEP_CHANGE * np.diff(steps, axis=0), 0),
    ]
    for segments, heading, exact in course.marks.headings:
        weight = EXACT_HEADING if exact else ROUGH_HEADING
        wishes.append((weight * headings[list(segments)].mean(axis=0, keepdims=True), weight * np.radians(heading)))
    return np.vstack([rows for rows, _ in wishes]), np.concatenate([np.full(len(rows), to) for rows, to in wishes])


def _place_wishes(course, unknowns):
    """The wishes about places and limits, linearised: (weight, gradient, how far the value is off)."""
    headings, steps = np.split(unknowns, 2)
    n = len(steps)
    positions = _positions(headings, steps)
    cos, sin = np.cos(headings), np.sin(headings)
    slopes = (np.concatenate([-steps * sin, cos]), np.concatenate([steps * cos, sin]))

    def gradient(point, axis):
        return slopes[axis] * np.tile(np.arange(n) < point, 2)

    for (point, axis), value in course.marks.pins.items():
        yield PIN, gradient(point, axis), positions[point, axis] - value
    for (a, b), axis in itertools.product(course.marks.crossings, (X, Y)):
        apart = positions[a:a + 2, axis].mean() - positions[b:b + 2, axis].mean()
        yield CROSSING, gradient(a, axis) - gradient(b, axis), apart
    for axis in (X, Y):
        excess = positions[:, axis] - np.clip(positions[:, axis], *course.ranges[axis])
        for point in np.flatnonzero(excess):
            yield LIMIT, gradient(point, axis), excess[point]
    excess = steps - np.clip(steps, course.spacing[0] + ROUNDING_ROOM, course.spacing[1] - ROUNDING_ROOM)
    for segment in np.flatnonzero(excess):
        if not course.is_set_by_hand(segment):
            yield LIMIT, np.arange(2 * n) == n + segment, excess[segment]


def _relax(course):
    shape_rows, shape_targets = _shape_wishes(course)
    stiffness, shape_pull = shape_rows.T @ shape_rows, shape_rows.T @ shape_targets
    unknowns = _first_guess(course)
    for strength in PULL_BY_ROUND:
        weights, gradients, errors = map(np.array, zip(*_place_wishes(course, unknowns)))
        weights = weights * strength
        rows = weights[:, None] * gradients
        pull = shape_pull - stiffness @ unknowns - rows.T @ (weights * errors)
        # Half a move at a time, since limits come and go between rounds.
        unknowns += np.linalg.solve(stiffness + rows.T @ rows, pull) / 2
    return _positions(*np.split(unknowns, 2))


def _whole_points_near(course, index, position):
    def choices(axis):
        if (index, axis) in course.marks.pins:
            return [course.marks.pins[index, axis]]
        low, high = course.ranges[axis]
        return [value for value in range(round(position[axis]) - 2, round(position[axis]) + 3) if low <= value <= high]

    return np.array([complex(x, y) for x in choices(X) for y in choices(Y)])


def _segment_options(course, segment, curve, candidates):
    """For each pair of a start and an end near the segment's own: its sideways error, and its cost."""
    ideal = curve[segment + 1] - curve[segment]
    moves = candidates[segment + 1] - candidates[segment][:, None]
    error = moves * np.exp(-1j * np.angle(ideal)) - abs(ideal)
    cost = error.imag**2 + DRIFT * (error.real**2 + abs(candidates[segment + 1] - curve[segment + 1]) ** 2)
    if not course.is_set_by_hand(segment):
        cost[(abs(moves) < course.spacing[0]) | (abs(moves) > course.spacing[1])] = np.inf
    return error.imag, cost


def _round_smoothly(course, positions):
    """Picks the cheapest chain of whole-number points: the one that points and turns most nearly as the curve does.

    Plain rounding would tilt each segment by a degree or so, and the carts, which turn with every segment, would shake.
    """
    curve = positions[:, X] + 1j * positions[:, Y]
    candidates = [_whole_points_near(course, i, position) for i, position in enumerate(positions)]
    # cost[a, b] is that of the best chain so far whose last two points are the candidates a and b.
    tilt, cost = _segment_options(course, 0, curve, candidates)
    best_before = []
    for segment in range(1, course.count - 1):
        next_tilt, next_cost = _segment_options(course, segment, curve, candidates)
        total = cost[:, :, None] + next_cost + SHAKE * (next_tilt - tilt[:, :, None]) ** 2
        best_before.append(total.argmin(axis=0))
        tilt, cost = next_tilt, total.min(axis=0)
    if np.isinf(cost.min()):
        raise ValueError("the marks cannot be met at this spacing")
    picks = [cost.argmin(), 0]
    for before in reversed(best_before):
        picks.insert(0, before[picks[0], picks[1]])
    return [(int(near[pick].real), int(near[pick].imag)) for near, pick in zip(candidates, picks)]
