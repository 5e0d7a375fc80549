"""Turkish spelling. Python's own case mapping gets i and ı wrong."""

import re

VOWELS = "aeıioöuü"
_WORD = re.compile("[abcçdefgğhıijklmnoöprsştuüvyz]+")
_CIRCUMFLEXES = str.maketrans("âîûÂÎÛ", "aiuAİU")


def fold(text):
    """Without circumflexes, which the letter wheel does not have."""
    return text.translate(_CIRCUMFLEXES)


def lower(text):
    return text.replace("İ", "i").replace("I", "ı").lower()


def upper(text):
    return text.replace("i", "İ").upper()


def is_word(text):
    """Whether it is one lower-case word of the Turkish alphabet with a vowel."""
    return bool(_WORD.fullmatch(text)) and any(vowel in text for vowel in VOWELS)


def words_in(text):
    return re.findall(r"[^\W\d_]+", lower(fold(text)))


def _last_vowel(word):
    return next(letter for letter in reversed(word) if letter in VOWELS)


def wide_vowel(word):
    """The a or e that an ending takes after this word."""
    return "a" if _last_vowel(word) in "aıou" else "e"


def narrow_vowel(word):
    """The ı, i, u or ü that an ending takes after this word."""
    return dict(zip("aıeiouöü", "ııiiuuüü"))[_last_vowel(word)]


def _d_or_t(word):
    return "t" if word[-1] in "çfhkpsşt" else "d"


def plural_forms(noun):
    a = wide_vowel(noun)
    plural = f"{noun}l{a}r"
    i = narrow_vowel(plural)
    return [plural + ending for ending in ("", i, a, f"{i}n", f"d{a}", f"d{a}n", f"{i}n{i}")]


def noun_forms(noun):
    """With a case, plural or possessive ending."""
    a, i, d = wide_vowel(noun), narrow_vowel(noun), _d_or_t(noun)
    if noun[-1] in VOWELS:
        endings = [f"y{a}", f"y{i}", f"s{i}", f"n{i}n", "m", "n"]
    else:
        endings = [a, i, f"{i}n", f"{i}m"]
    return [noun + ending for ending in endings + [f"{d}{a}", f"{d}{a}n", f"l{a}r"]]


def verb_forms(stem):
    """The bare stem and its commonest tenses."""
    a, i, d = wide_vowel(stem), narrow_vowel(stem), _d_or_t(stem)
    if stem[-1] in VOWELS:
        endings = ["r", f"y{a}n", f"y{a}c{a}k"]
    else:
        endings = [f"{a}r", f"{i}r", f"{a}n", f"{a}c{a}k"]
    return [stem + ending for ending in endings + ["", f"{d}{i}", f"m{i}ş", f"m{a}z"]]
