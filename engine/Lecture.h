#pragma once
// A reading as one value: the spread's draw, its texts as shown, the place on show, the cross's
// synthesis carrier, the lucky numbers on show with the options they were drawn with, and the
// language of its texts. Its spread's description (DescriptionTirage.h) says what each part is.
// It is written to and read back from a versioned JSON record that gives back the same value,
// byte for byte; anything else in a record is refused with ErreurFiche.

#include "OptionsChance.h"
#include "Tirages.h"

#include <QByteArray>

#include <string>
#include <variant>
#include <vector>

namespace lunespiral {

// The draw of one spread, in the order of TypeTirage (EnCroix first).
using Tirage = std::variant<TirageCroix, TirageMaisons, TirageBohemiens>;

struct Lecture {
    Tirage tirage;                   // the draw, which says the spread
    std::vector<std::string> textes; // Windows-1252, in the order of the spread's description
    int langue = 0;                  // of the texts: 1 French, 2 English
    // The cross: the deck card (1..22) that carried the synthesis card to the centre; 0 until
    // the cross is complete, and for the other spreads.
    int porteurSynthese = 0;
    std::vector<int> numeros; // the lucky numbers on show, or none
    // What those numbers were drawn with (the store's marker left at 0); all zero without them.
    OptionsChance optionsNumeros{};
    // Laid with the user's own cards rather than drawn by the program.
    bool cartesPersonnelles = false;

    TypeTirage type() const { return static_cast<TypeTirage>(tirage.index() + 1); }
    // The house or horizon on show; 0 for the cross, and before completion.
    int placeAffichee() const;
    // "Vos 6 numéros de la chance de 1 à 49", as Windows-1252 bytes; empty without numbers.
    std::string descriptionNumeros() const;

    // The record, UTF-8 JSON. Version 1:
    //   {"format":"lunespiral-lecture","version":1,"tirage":"maisons","langue":"fr",
    //    "cartesPersonnelles":false, the draw's fields as lunespiral-tirage --json names them
    //    ("cartes",[...], "cartesAssociees", "variantes", "maisonCourante"...),
    //    "porteurSynthese":0, "textes": as lunespiral-tirage --json gives them,
    //    "numeros":[...], and with numbers "optionsNumeros":{"nombre":6,"minimum":1,"maximum":49}}
    static constexpr int versionFiche = 1;
    QByteArray versJson() const;
    // Throws ErreurFiche, naming what is wrong, for anything but a record of a reading the
    // program could have made: another format or version, a field missing, unknown or of the
    // wrong kind, a card out of range or repeated, a count that is not the spread's, a text
    // too long for its field or not in Windows-1252.
    static Lecture depuisJson(const QByteArray& json);

    friend bool operator==(const Lecture&, const Lecture&) = default;
};

} // namespace lunespiral
