"""The music: tunes/ holds the scores, score.py explains their notation, and band.py performs them."""
