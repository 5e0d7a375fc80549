"""Chooses the senses of a word that the player gets to read, and words them."""

import re

from turkish import fold, lower, upper

MOST_SENSES = 5

_NOT_A_MEANING = re.compile(r"iline bağlı|illerinden biri|^no definition|^\W*$")
_UNFIT = re.compile(
    r"\b(cinsel(?!\s+kimlik)|cinsi (münasebet|ilişki|sapık)|eşcinsel|seks(\b|i\b|ü|le)|şehve|erotik|porno|müstehcen"
    r"|fuh[uş]|fahişe|orospu|genelev|pezevenk|hayat kadını|kötü yola|zina(\b|y|d)|ırz(\b|ı|a)|oğlancı"
    r"|(erkeklik|dişilik) organı|penis|vajina|meni\b|kızlık zarı|kızlığı|bekaret|mastürbasyon|orgazm"
    r"|seviş(me|en)|çiftleşmek|homoseks|lezbiyen|zampara|yosma|bakire|nikahsız|(düşkün|kötü|oynak) kadın"
    r"|kadınları kabullenen|insanlarda üreme organ|küfür sözü|aşağılamak amacıyla|osur|yellenme"
    r"|aybaşı durumunda|aynı erkekle evli"
    r"|iffetsiz|hafifmeşrep|hafif meşrep|metres(\b|i\b)|sövgü sözü|sövme sözü|çingene|zenci(\b|l[ei]r|y|n)|gavur)")
# Such a sense only reads well after the one it refers to.
_REFERS_BACK = re.compile(r"Bu (?!(gün|yıl|kadar|arada|sırada|nedenle|durumda|yer|biçimde|şekilde|an|zaman))")


def _is_fit(word, sense, banned):
    text = lower(fold(sense.definition))
    is_element_symbol = len(word) == 2 and "element" in text
    return not (_NOT_A_MEANING.search(text) or _UNFIT.search(text) or is_element_symbol
                or banned.intersection(sense.synonyms))


def fit_senses(word, senses, banned):
    """In dictionary order, without repeats; exclamations go last, as they are seldom the usual sense."""
    distinct = {}
    for sense in sorted(senses, key=lambda sense: (sense.part_of_speech == "i", sense.number)):
        if _is_fit(word, sense, banned):
            distinct.setdefault(lower(sense.definition).rstrip("."), sense)
    return _referents_first(list(distinct.values()))


def _referents_first(senses):
    """Moves "Bu ağacın meyvesi" behind a later sense that names the tree, if no earlier one does."""
    for sense in [sense for sense in senses if _REFERS_BACK.match(sense.definition)]:
        stem, place = sense.definition.split()[1][:3], senses.index(sense)
        naming = [index for index, other in enumerate(senses)
                  if index != place and re.search(r"\b" + re.escape(stem), lower(other.definition))]
        if naming and naming[0] > place:
            senses.insert(naming[0], senses.pop(place))
    return senses


def _most_used(senses):
    """The first three senses and the best linked of the others, each with the sense it refers to."""
    others = sorted(range(3, len(senses)), key=lambda index: -senses[index].links)
    chosen = {*range(min(3, len(senses))), *others[:MOST_SENSES - 3]}
    chosen |= {index - 1 for index in chosen if index and _REFERS_BACK.match(senses[index].definition)}
    return [senses[index] for index in sorted(chosen)]


def _sentence(definition):
    text = re.sub(r"\s+", " ", re.sub("[<>]", "", definition)).replace(" ,", ",").strip(" .;,:")
    # The game starts a paragraph at a blank before a digit, so numbers in the text get a no-break space.
    text = re.sub(r" (?=\d)", "\u00a0", " " + upper(text[0]) + text[1:])
    return text if text[-1] in "!?" else text + "."


def meaning(senses):
    """Such as "1. Birinci anlam.<br> 2. İkinci anlam."."""
    shown = _most_used(senses)
    if len(shown) > 1 and _REFERS_BACK.match(shown[0].definition):
        shown[:2] = shown[1], shown[0]
    return "<br> ".join(f"{n}.{_sentence(sense.definition)}" for n, sense in enumerate(shown, 1))
