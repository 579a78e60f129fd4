"""Places on the standing mascot, in its skeleton's units: x to the right of the screen, y up from between its feet."""

HEIGHT = 1000
HEAD = (0, 615)  # its middle
HEAD_WIDTH = 540
HEAD_TOP = (0, 836)  # where a hat sits
BOW = (-170, 820)  # beside the sprout
BROW = (0, 721)
EYES = (0, 615)
EYE_DISTANCE = 220
NOSE = (0, 552)
MOUTH = (0, 495)
NECK = (0, 395)
BELLY = (0, 230)
FEET = (0, 40)
