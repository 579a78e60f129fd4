"""The mascot: its drawings, its skeleton, and the animations of the walking and the flying one."""
