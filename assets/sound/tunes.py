"""The menu track and a track for each city, in the notation of score.py."""

from .score import Tune

MAJOR = (0, 2, 4, 5, 7, 9, 11)
MINOR = (0, 2, 3, 5, 7, 8, 10)
HARMONIC_MINOR = (0, 2, 3, 5, 7, 8, 11)
DORIAN = (0, 2, 3, 5, 7, 9, 10)
HIJAZ = (0, 1, 4, 5, 7, 8, 10)
DOUBLE_HARMONIC = (0, 1, 4, 5, 7, 8, 11)
LYDIAN = (0, 2, 4, 6, 7, 9, 11)

PIANO, ELECTRIC_PIANO, CELESTA, MUSIC_BOX, VIBRAPHONE, MARIMBA, DULCIMER = 0, 4, 8, 10, 11, 12, 15
ACCORDION, GUITAR, STEEL_GUITAR, JAZZ_GUITAR, DOUBLE_BASS, PIZZICATO, HARP, STRINGS = 21, 24, 25, 26, 32, 45, 46, 49
HORN, OBOE, ENGLISH_HORN, CLARINET, FLUTE, PAN_FLUTE, SHAKUHACHI, WARM_PAD = 60, 68, 69, 71, 73, 75, 77, 89
SITAR, KOTO, KALIMBA = 104, 107, 108

TUNES = {
    "bgmusic": Tune(
        92, 72, MAJOR,
        "3-5-8--7 5---2-3- 1-3-6--5 4-----.. 3-5-8--9 8-6-4-6- 5--42-3- 2-----.. "
        "6-8-6-4- 5-8-5-3- 4-6-4-2- 3---1-.. 6-8-9-8- 5--31-3- 2--32-g- 1-----..",
        "1564 1455 4126 4151", "1585A585", "1---5---", (VIBRAPHONE, FLUTE, HARP, DOUBLE_BASS, STRINGS)),
    "bgmusics/ISTANBUL": Tune(
        80, 62, HIJAZ,
        "1-23-45- 5-654-3- 4-56-54- 3-23-1-- 4-5-6-7- 8-76-54- 4-32-g2- 1-----.. "
        "5-8-8-78 9-87-65- 6-78-76- 5-----45 6-54-56- 4-32-34- 2-32-1g- 1-----..",
        "1141 4471 1741 4771", "1.58.5A8", "1--5--1-", (DULCIMER, CLARINET, GUITAR, DOUBLE_BASS, STRINGS),
        drums="o..x..x."),
    "bgmusics/CAPPADOCIA": Tune(
        66, 69, DORIAN,
        "5---4-5- 7-5-4-3- 4--32-1- 1-----.. 3-4-5--7 6-5-4--- 4-3-2-g- 1-----.. "
        "8---7-5- 7--54-2- 3-5-4-32 1-----..",
        "1371 3471 1731", "1.5.8958", "1-------", (PAN_FLUTE, FLUTE, STEEL_GUITAR, DOUBLE_BASS, WARM_PAD), pad="15"),
    "bgmusics/PARIS": Tune(
        112, 69, HARMONIC_MINOR,
        "5-3-1- 5--654 4-1-4- 6---.. 5-2-g- 4--543 3-2-1- 5---.. "
        "8-5-3- 5-8-9- 8--646 4---.. 3-5-31 2--432 1----- ..1234",
        "1144 5511 1144 1511", "..5.A.", "1--...", (ACCORDION, CLARINET, GUITAR, DOUBLE_BASS, STRINGS)),
    "bgmusics/ROME": Tune(
        84, 67, MAJOR,
        "3-45-3 8--5-- 6-54-6 5--3-- 4-32-4 3-21-3 2-34-3 2---.. "
        "3-45-8 A--8-- 9-86-8 8--5-- 6-42-6 5-31-3 4-32-g 1---..",
        "1141 2155 1641 2151", "158A85", "1--5--", (GUITAR, OBOE, HARP, DOUBLE_BASS, STRINGS)),
    "bgmusics/LONDON": Tune(
        84, 65, MAJOR,
        "1--23-5- 6---4-6- 5--43-1- 2---e-.. 1--23-5- 8--76-4- 5-4-2--3 1-----.. "
        "6--78-6- 7---5-3- 6--54-6- 5-----67 8--53-5- 6--84-6- 5-4-3-2- 1-----..",
        "1415 1451 6345 1451", "1.5.A.5.", "1---1---", (HORN, ENGLISH_HORN, PIANO, PIZZICATO, STRINGS)),
    "bgmusics/PRAGUE": Tune(
        96, 74, MAJOR,
        "1-3-53 6-3-1- 4-6-42 5---.. 3-5-85 6-4-1- 2-432g 1---.. "
        "3--213 3-g-e- 1-4-64 5-3-1- 4--324 6-4-2- 5-432g 1---..",
        "1625 1451 6341 2251", "1.5.8.", "1-....", (MUSIC_BOX, CELESTA, HARP, PIZZICATO, STRINGS)),
    "bgmusics/MOSCOW": Tune(
        76, 64, HARMONIC_MINOR,
        "5--31-35 6---4--- 5--42-54 3---1-.. 3-5-8--8 8-6-4-6- 5--432g2 1-----.. "
        "6--68-6- 5---3-1- 4--46-4- 5-----.. 8--85-3- 4-568-6- 5-4-3-2- 1-----..",
        "1451 1451 6145 1451", ".A.8.A.8", "1-..5-..", (CLARINET, DULCIMER, STEEL_GUITAR, DOUBLE_BASS, STRINGS)),
    "bgmusics/GIZA": Tune(
        70, 64, DOUBLE_HARMONIC,
        "1---2-3- 4-3-2--- 3-45--43 2-1---.. 5---6-5- 4--56-4- 4-32-32- 1-----.. "
        "8---7-6- 6-54--56 4-3-2-32 1-----..",
        "1211 1421 4421", "1..58.5.", "1--1--..", (ENGLISH_HORN, FLUTE, HARP, DOUBLE_BASS, WARM_PAD), pad="15",
        drums="o..o..x."),
    "bgmusics/ARGA": Tune(
        72, 62, LYDIAN,
        "g-2-3--- 2-3-4-3- 2-g-2-1- 1-----.. 3-4-6-7- 6-5---43 4-3-2-32 1-----.. "
        "4-6-7-9- 8---7-6- 5-43-2g2 1-----..",
        "1111 1111 1111", "5-8-8-1-", "1-------", (SITAR, FLUTE, HARP, DOUBLE_BASS, WARM_PAD), pad="15",
        drums="o.xx.ox."),
    "bgmusics/TOKYO": Tune(
        64, 69, MINOR,
        "5---6-5- 3-2-1--- f-1-2-3- 2-1-e--- 1-2-3-5- 6---8-6- 5-3-2-32 1-----.. "
        "8---6-5- 6-5-3--- 2-3-2-f- 1-----..",
        "1161 1611 6611", "1.58..5.", "1-------", (KOTO, SHAKUHACHI, HARP, DOUBLE_BASS, WARM_PAD), pad="15"),
    "bgmusics/BANGKOK": Tune(
        88, 70, MAJOR,
        "1-235-3- 6-563--- 2-356-53 2---e-.. 1-235-68 6-531-3- 2-321-f- 1-----.. "
        "8-865-6- 6-653-5- 2-235-6- 5-----.. 6-865-3- 5-321-2- 3-532-12 1-----..",
        "1625 1621 1625 6151", "1.585.8.", "1---5---", (MARIMBA, PAN_FLUTE, KALIMBA, DOUBLE_BASS, WARM_PAD), pad="15",
        drums="..x...xo"),
    # New York's track: the game's alias table gives it this key.
    "bgmusics/SAN FRANCISCO": Tune(
        90, 65, MAJOR,
        ".3-57--- .8-653-- .4-68-6- 7-65---. .5-79-7- 8--63--- 4-61-32- 2-----.. "
        ".6-8A-8- 9--75--- 7-53-57- 6-----.. .4-68-9- 7-54-2-3 1------- ....e-12",
        "1625 3625 4536 2515", "3--7--9.", "1-3-5-3-", (VIBRAPHONE, PIANO, JAZZ_GUITAR, DOUBLE_BASS, ELECTRIC_PIANO),
        pad="357", swing=0.3),
}
