"""The speaker: text becomes phones (phones.py), spectra (model.py), a melody (prosody.py) and sound (vocoder.py)."""
