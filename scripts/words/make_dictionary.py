"""Makes the game's dictionary, tdksozluk.json, and grid-words.txt, the list that levels are made from."""

import argparse
import json
import sys
from pathlib import Path

import sources
from grid_words import Usage, common_words
from meanings import fit_senses, meaning
from turkish import is_word, upper

FEWEST_WORDS = 20_000


def is_name(senses, flags, written, written_capitalised):
    """The lexicon's name flag alone proves nothing: DENİZ has it too."""
    return (flags and flags <= {"IS_OA", "IS_KIS"} and written < 35
            and (written_capitalised >= 35 or any(sense.is_instance for sense in senses)))


def choose_words(wordnet, lexicon, written, capitalised, banned):
    dictionary = {}
    for word, senses in sorted(wordnet.items()):
        if not (2 <= len(word) <= 7 and is_word(word)) or word in banned:
            continue
        kept = fit_senses(word, senses, banned)
        if any(not sense.capitalised for sense in kept) and not is_name(
                senses, lexicon[word], written[word], capitalised[word]):
            dictionary[word] = kept
    return dictionary


def choose_grid_words(dictionary, lexicon, usage, review):
    """With their votes. A word that a reviewer vouched for has at least three."""
    added, short, unfit = (sources.read_review_list(review, name)
                           for name in ("add-to-common", "two-letter-common", "extra-only"))
    words = ((common_words(dictionary, lexicon, usage) | added | short) - unfit) & dictionary.keys()
    return {word: max(usage.votes(word), 3 if word in added else 0) for word in sorted(words)}


def write_dictionary(path, dictionary):
    items = (json.dumps({"key": upper(word), "value": meaning(senses)}, ensure_ascii=False, separators=",:")
             for word, senses in dictionary.items())
    path.write_text('{"items":[\n' + ",\n".join(items) + "\n]}\n", encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for folder in ("wordnet", "written", "spoken", "obscenities", "review", "output"):
        parser.add_argument(folder, type=Path)
    folders = parser.parse_args()

    wordnet, in_definitions = sources.read_wordnet(folders.wordnet)
    lexicon = sources.read_lexicon(folders.wordnet)
    written, capitalised = sources.read_written_counts(folders.written)
    banned = sources.read_obscenities(folders.obscenities) | sources.read_review_list(folders.review, "never")
    sources.add_own_senses(folders.review, wordnet)
    dictionary = choose_words(wordnet, lexicon, written, capitalised, banned)
    if len(dictionary) < FEWEST_WORDS:
        sys.exit(f"The dictionary has only {len(dictionary)} words")
    write_dictionary(folders.output / "tdksozluk.json", dictionary)

    usage = Usage(written, sources.read_spoken_words(folders.spoken), in_definitions)
    grid_words = choose_grid_words(dictionary, lexicon, usage, folders.review)
    lines = (f"{upper(word)} {votes}\n" for word, votes in grid_words.items())
    (folders.output / "grid-words.txt").write_text("".join(lines), encoding="utf-8")


if __name__ == "__main__":
    main()
