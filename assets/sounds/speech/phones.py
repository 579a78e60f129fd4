"""Festival turns text into phones, each with the label by which the voice model chooses its sound.

In a text, /hh ih1 p ow0/ spells a word by its phones (1 marks the stressed vowel), and [brackets] keep only that
part of a longer sentence.
"""

import re
import tempfile
from dataclasses import dataclass
from pathlib import Path

from baker.jobs import BakeError, run_tool

VOWELS = set("aa ae ah ao aw ax ay eh er ey ih iy ow oy uh uw".split())
STOPS = set("b ch d g jh k p t".split())
PAUSE = "pau"

PROGRAM = """
(voice_cmu_us_slt_arctic_hts)
(defSynthType Nothing utt)
(Parameter.set 'Synth_Method 'Nothing)
(define (spell word phones) (lex.add.entry (list word 'n (lex.syllabify.phstress phones))))
(define (show text)
  (mapcar
    (lambda (phone)
      (format t "%s %s %s %s"
        (item.name phone)
        (item.feat phone "R:SylStructure.parent.stress")
        (item.feat phone "R:SylStructure.parent.parent.R:Token.parent.id")
        (hts_feats_output_string phone)))
    (utt.relation.items (SynthText text) 'Segment))
  (format t "end\\n"))
"""


@dataclass
class Phone:
    name: str
    is_stressed: bool
    is_kept: bool
    label: str
    frames: int = 0

    @property
    def is_vowel(self):
        return self.name in VOWELS


def transcribe(texts):
    """The phones of each text. Festival is slow to start, so hand it many at once."""
    commands, kept_words = [], []
    for text in texts:
        text = re.sub(r"/([^/]+)/", lambda match: _spell(match[1], commands), text)
        commands.append('(show "%s")' % re.sub(r"[][]", "", text))
        kept_words.append(_kept_words(text.split()))
    with tempfile.TemporaryDirectory() as folder:
        script = Path(folder) / "speak.scm"
        script.write_text(PROGRAM + "\n".join(commands))
        answers = run_tool("festival", "--batch", script).decode().split("end\n")[:-1]
    if len(answers) != len(texts):
        raise BakeError(f"festival cannot say {texts[len(answers)]}")
    return [_parse(answer, kept) for answer, kept in zip(answers, kept_words)]


def _spell(phones, commands):
    """Adds a made-up word with these phones to the lexicon."""
    word = "qq" + "x".join(phones.replace("0", "o").replace("1", "i").split())
    commands.append(f'(spell "{word}" \'({phones}))')
    return word


def _kept_words(words):
    first = next((index for index, word in enumerate(words) if "[" in word), 0)
    last = next((index for index, word in enumerate(words) if "]" in word), len(words) - 1)
    return range(first, last + 1)


def _parse(answer, kept_words):
    rows = [line.split() for line in answer.splitlines()]
    words = list(dict.fromkeys(word for name, _, word, *_ in rows if name != PAUSE))
    kept = [index for index, row in enumerate(rows) if row[0] != PAUSE and words.index(row[2]) in kept_words]
    return [Phone(row[0], row[1] == "1", kept[0] <= index <= kept[-1], row[-1]) for index, row in enumerate(rows)]
