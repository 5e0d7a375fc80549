"""Readers of the data packages and of the review lists."""

import html
import json
import re
from collections import Counter, defaultdict
from dataclasses import dataclass

from turkish import fold, lower, words_in


@dataclass
class Sense:
    number: int
    part_of_speech: str
    definition: str
    synonyms: list
    capitalised: bool
    is_instance: bool
    # The WordNet links its well-established senses to many others.
    links: int


def _lines(path):
    return path.read_text(encoding="utf-8").splitlines()


def _element(name, line):
    found = re.search(f"<{name}>([^<]*)", line)
    return html.unescape(found[1]).strip() if found else ""


def read_wordnet(package):
    """The senses of each lower-cased word, and how often each word occurs in definitions and examples."""
    senses, texts = defaultdict(list), set()
    # One synset a line, and not well-formed enough for an XML parser.
    for line in _lines(package / "turkish_wordnet.xml"):
        literals = [(fold(text), int(n)) for text, n in re.findall(r"<LITERAL>([^<]+)<SENSE>(\d+)", line)]
        definition = _element("DEF", line)
        texts.update([definition, *_element("EXAMPLE", line).split("|")])
        for text, number in literals:
            senses[lower(text)].append(Sense(
                number, _element("POS", line), definition, [lower(other) for other, _ in literals],
                capitalised=text != lower(text), is_instance="INSTANCE_HYPERNYM" in line,
                links=line.count("<SR>") + 2 * line.count("<ILR>")))
    return senses, Counter(words_in(" ".join(texts)))


def read_lexicon(package):
    """The grammatical flags of each word."""
    flags = defaultdict(set)
    for word, *its_flags in filter(None, map(str.split, _lines(package / "turkish_dictionary.txt"))):
        flags[lower(fold(word))].update(its_flags)
    return flags


def read_written_counts(package):
    """How often each word is written in lower case, and how often capitalised."""
    lines = _lines(package / "usr/share/onboard/models/tr_TR.lm")
    plain, capitalised = Counter(), Counter()
    for line in filter(None, lines[lines.index("\\1-grams:") + 1:lines.index("\\2-grams:")]):
        count, word = fold(line).split()
        (plain if word == lower(word) else capitalised)[lower(word)] += int(count)
    return plain, capitalised


def read_spoken_words(package):
    return {fold(word) for word in _lines(package / "build/resources/turkish.txt")}


def read_obscenities(package):
    return {lower(word) for word in json.loads((package / "tr.json").read_text(encoding="utf-8"))}


def _review_lines(folder, name):
    return [line for line in _lines(folder / f"{name}.txt") if line and not line.startswith("#")]


def read_review_list(folder, name):
    return {lower(word) for line in _review_lines(folder, name) for word in line.split()}


def add_own_senses(folder, senses):
    """Puts our own definitions before those of the WordNet."""
    for line in _review_lines(folder, "own-senses"):
        word, definition = line.split(": ", 1)
        senses[lower(word)].append(Sense(0, "n", definition, [], capitalised=False, is_instance=False, links=0))
