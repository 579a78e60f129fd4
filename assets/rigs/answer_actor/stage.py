"""Where things lie in Find a Word, in points from the spot on the ground where the word object stands."""

# The scene puts the skeleton's origin 3.9 hit widths to the right of the mascot's feet and 0.27 hit heights above.
MASCOT_X = -639
ORIGIN_HEIGHT = 110.6
MASCOT_SCALE = 0.41

OFF_RIGHT = 1250  # the widest screen ends at 954
OFF_TOP = 1000  # every screen ends at 901

IDLE_SECONDS = 2.4
CORRECT_SECONDS = 2.0
# The mascot's gazes keep these times too.
REACHES_MOUTH = 0.9
SWALLOWED = 1.5
PUT_ON = 1.0


def on_mascot(landmark, right=0, up=0):
    """A place that is some points away from one of the mascot's landmarks."""
    return MASCOT_X + landmark[0] * MASCOT_SCALE + right, landmark[1] * MASCOT_SCALE + up
