"""Picks the words that an ordinary adult knows, which are the only ones that grids are made of."""

import re
from collections import Counter
from dataclasses import dataclass

from turkish import noun_forms, plural_forms, verb_forms

_FUNCTION_WORD_FLAGS = {"IS_CONJ", "IS_ZM", "IS_QUES"}
_ACT_OF_A_VERB = re.compile(r"\b(işi|eylemi|durumu)\b")


@dataclass
class Usage:
    """Three independent witnesses of how common a word is."""
    written: Counter
    spoken: set
    in_definitions: Counter

    def votes(self, word):
        """From 0 to 5."""
        written, defining = self.written[word], self.in_definitions[word]
        return sum([written >= 35, written >= 300, word in self.spoken, defining >= 4, defining >= 15])

    def is_common(self, word):
        confirmed = self.in_definitions[word] >= 2 or (word in self.spoken and self.written[word] >= 35)
        return self.votes(word) >= 2 and confirmed

    def has_own_plural(self, word):
        return sum(self.written[form] + 10 * self.in_definitions[form] for form in plural_forms(word)) >= 35


def _inflected_forms(dictionary, usage):
    """Spellings that owe their counts to another word, as EVİN does to EV."""
    forms = set()
    for word, senses in dictionary.items():
        if word[-3:] in ("mak", "mek") and any(sense.part_of_speech == "v" for sense in senses):
            if usage.votes(word) >= 2 and re.search("[aeıioöuü]", word[:-3]):
                forms.update(verb_forms(word[:-3]))
        elif usage.votes(word) >= 3:
            forms.update(noun_forms(word))
    return forms


def _is_content_word(word, senses, flags):
    is_act = word[-2:] in ("ma", "me") and _ACT_OF_A_VERB.search(senses[0].definition)
    return (any(sense.part_of_speech in ("n", "a", "v") for sense in senses)
            and not flags & _FUNCTION_WORD_FLAGS and not is_act)


def _is_plain_derivation(word, dictionary, usage):
    """A headword with -lı that nobody says on its own, such as BACAKLI."""
    return (len(word) >= 5 and word[-2:] in ("lı", "li", "lu", "lü") and word[:-2] in dictionary
            and word not in usage.spoken)


def common_words(dictionary, lexicon, usage):
    inflected = _inflected_forms(dictionary, usage)
    return {word for word, senses in dictionary.items()
            if len(word) >= 3 and usage.is_common(word) and _is_content_word(word, senses, lexicon[word])
            and (word not in inflected or usage.has_own_plural(word))
            and not _is_plain_derivation(word, dictionary, usage)}
