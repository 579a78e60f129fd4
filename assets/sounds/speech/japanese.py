"""Says hiragana in the mascot's own voice: its nearest English phones, held to the even beat of Japanese."""

from sounds.speech.english import finished
from sounds.speech.model import generate, timed
from sounds.speech.phones import VOWELS, transcribe
from sounds.speech.prosody import stretched, sung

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
LONGEST_SAID_SECONDS = 0.11
FINAL_SECONDS = 0.06  # added to the last sound
LONE_KANA_SECONDS = 0.1  # added on top of that to a kana said alone


def say(words):
    """The sound of each word or single kana."""
    spellings = [_spelling(word) for word in words]
    spelled = [" ".join(name + "1" * (name in VOWELS) for name, _ in spelling) for spelling in spellings]
    texts = [f"[/{phones}/] back." for phones in spelled]  # at the end of a sentence the last vowel would trail off
    return [_say(phones, spelling) for phones, spelling in zip(transcribe(texts), spellings)]


def _say(phones, spelling):
    # Asked for a long sound, the voice lingers on its start. So long ones are said quickly and then drawn out.
    factors = [max(seconds / LONGEST_SAID_SECONDS, 1) for _, seconds in spelling]
    speech = generate(timed(phones, [1000 * min(seconds, LONGEST_SAID_SECONDS) for _, seconds in spelling]))
    speech = stretched(speech, [1, *factors, 1])
    return finished(sung(speech, _melody(sum(phone.is_vowel for phone in speech.phones))))


def _melody(vowels):
    """The commonest Japanese pattern, low and then high, with a slight fall to end on."""
    return "4>5>1" if vowels == 1 else " ".join(["1>2", *["5"] * (vowels - 2), "5>4>2"])


def _spelling(word):
    """A list of [phone, seconds]."""
    if word == NASAL:  # the voice needs a vowel to start from
        return [["uw", 0.04], ["n", 2 * MORA_SECONDS]]
    spelling = []
    for kana, following in zip(word, [*word[1:], None]):
        if kana == NASAL:
            spelling.append([NASAL_BEFORE.get(MORAS[following][0], "n") if following else "n", 0.8 * MORA_SECONDS])
            continue
        *consonants, vowel = MORAS[kana]
        if spelling and not consonants and (spelling[-1][0], vowel) in LONG_VOWELS:
            spelling[-1][1] += 0.8 * MORA_SECONDS
            continue
        onset = [[name, CONSONANT_SECONDS.get(name, PLAIN_CONSONANT_SECONDS)] for name in consonants]
        left = MORA_SECONDS - sum(seconds for _, seconds in onset)
        spelling += [*onset, [vowel, min(max(left, SHORTEST_VOWEL_SECONDS), 0.8 * MORA_SECONDS)]]
    spelling[-1][1] += FINAL_SECONDS + LONE_KANA_SECONDS * (len(word) == 1)
    return spelling
