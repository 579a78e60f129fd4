"""The sound effects: recipes built from synth.py, the instruments and the voice. jobs.py lists them all."""
