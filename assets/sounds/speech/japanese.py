"""Says hiragana in the mascot's own voice: its nearest English phones, held to the even beat of Japanese."""

from dataclasses import replace

from sounds.speech.english import finished
from sounds.speech.model import FRAME, generate
from sounds.speech.phones import VOWELS, transcribe
from sounds.speech.prosody import sung

COLUMNS = ["aa", "iy", "uw", "eh", "ao"]
ROWS = {
    "あいうえお": "",
    "かきくけこ": "k",
    "がぎぐげご": "g",
    "さしすせそ": "s",
    "ざじずぜぞ": "z",
    "たちつてと": "t",
    "だぢづでど": "d",
    "なにぬねの": "n",
    "はひふへほ": "hh",
    "ばびぶべぼ": "b",
    "ぱぴぷぺぽ": "p",
    "まみむめも": "m",
    "や・ゆ・よ": "y",
    "らりるれろ": "l",  # cut as short as it is below, it passes for the tapped r
    "わ・・・・": "w",
}
IRREGULAR_CONSONANTS = {"し": "sh", "じ": "jh", "ち": "ch", "ぢ": "jh", "つ": "t s", "づ": "z", "ふ": "f"}
MORAS = {
    kana: [*IRREGULAR_CONSONANTS.get(kana, consonant).split(), vowel]
    for row, consonant in ROWS.items()
    for kana, vowel in zip(row, COLUMNS)
}

NASAL = "ん"
NASAL_BEFORE = {"b": "m", "p": "m", "m": "m", "k": "ng", "g": "ng"}
LONG_VOWELS = {(vowel, vowel) for vowel in COLUMNS} | {("ao", "uw"), ("eh", "iy")}

MORA_SECONDS = 0.18
CONSONANT_SECONDS = {"l": 0.035, "s": 0.095, "sh": 0.1, "ch": 0.1, "k": 0.08, "p": 0.075, "t": 0.07, "hh": 0.075}
PLAIN_CONSONANT_SECONDS = 0.06
SHORTEST_VOWEL_SECONDS = 0.085
FINAL_SECONDS = 0.06  # added to the last sound
LONE_KANA_SECONDS = 0.1  # added on top of that to a kana said alone
PAUSE_SECONDS = 0.15


def say(words):
    """The sound of each word or single kana."""
    spellings = [_timed_phones(word) for word in words]
    texts = ["/%s/." % " ".join(name + "1" * (name in VOWELS) for name, _ in spelling) for spelling in spellings]
    return [_say(phones, spelling) for phones, spelling in zip(transcribe(texts), spellings)]


def _say(phones, spelling):
    lengths = [PAUSE_SECONDS, *(seconds for _, seconds in spelling), PAUSE_SECONDS]
    speech = generate([replace(p, frames=round(length / FRAME)) for p, length in zip(phones, lengths, strict=True)])
    return finished(sung(speech, _melody(sum(phone.is_vowel for phone in phones))))


def _melody(vowels):
    """The commonest Japanese pattern, low and then high, with a slight fall to end on."""
    return "4>5>1" if vowels == 1 else " ".join(["1>2", *["5"] * (vowels - 2), "5>4>2"])


def _timed_phones(word):
    """A list of [phone, seconds]."""
    if word == NASAL:  # the voice needs a vowel to start from
        return [["ah", 0.03], ["n", 2 * MORA_SECONDS]]
    timed = []
    for kana, following in zip(word, [*word[1:], None]):
        if kana == NASAL:
            timed.append([NASAL_BEFORE.get(MORAS[following][0], "n") if following else "n", 0.8 * MORA_SECONDS])
            continue
        *consonants, vowel = MORAS[kana]
        if timed and not consonants and (timed[-1][0], vowel) in LONG_VOWELS:
            timed[-1][1] += 0.8 * MORA_SECONDS
            continue
        onset = [[name, CONSONANT_SECONDS.get(name, PLAIN_CONSONANT_SECONDS)] for name in consonants]
        left = MORA_SECONDS - sum(seconds for _, seconds in onset)
        timed += [*onset, [vowel, min(max(left, SHORTEST_VOWEL_SECONDS), 0.8 * MORA_SECONDS)]]
    timed[-1][1] += FINAL_SECONDS + LONE_KANA_SECONDS * (len(word) == 1)
    return timed
