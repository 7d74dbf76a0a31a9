#pragma once
// The words a reading is told with, in French and in English (UTF-8), each written once: the
// description of the spreads, the copy, the printed page, lunespiral-tirage and the windows'
// string tables all take them from here.

#include "Langue.h"

namespace lunespiral {

struct Mot {
    const char* francais = "";
    const char* anglais = "";

    // French until English is chosen.
    constexpr const char* dans(int langue) const {
        return langue == langueAnglais ? anglais : francais;
    }
};

namespace mots {

inline constexpr Mot arcane{"Arcane", "Card"};
inline constexpr Mot psyche{"Psyché Globale", "Psychical Energy"};
inline constexpr Mot titrePresent{"--- PRESENT ---", "--- PRESENT ---"};
inline constexpr Mot titreFutur{"--- FUTUR ---", "--- FUTURE ---"};
// How a screen reader heads the texts of each side.
inline constexpr Mot present{"Présent", "Present"};
inline constexpr Mot futur{"Futur", "Future"};
inline constexpr Mot et{"et", "and"};

// The cross's life domains, in its own order.
inline constexpr Mot projets{"Projets", "Projects"};
inline constexpr Mot amour{"Amour", "Love"};
inline constexpr Mot sante{"Santé", "Health"};
inline constexpr Mot relationsPersonnelles{"Relations personnelles", "Relationships"};

// The spreads as the chooser names them.
inline constexpr Mot tirageEnCroix{"Tirage en croix", "Draw in a cross"};
inline constexpr Mot tirageEnDixMaisons{"Tirage en dix maisons", "Draw of ten houses"};
inline constexpr Mot tirageDesBohemiens{"Tirage des bohémiens", "Bohemian draw"};

// What the information bar asks for while the cards are laid, and once they are.
inline constexpr Mot tirez4{"Tirez 4 cartes...", "Draw 4 cards..."};
inline constexpr Mot tirez10{"Tirez 10 cartes...", "Draw 10 cards..."};
inline constexpr Mot cliquezMaison{"Cliquez sur la maison (carte) de votre choix...",
                                   "Click among the house (card) of your choice..."};
inline constexpr Mot cliquezCarte{"Cliquez sur la carte de votre choix",
                                  "Choose one card of the bohemian draw..."};

// Under a house's or horizon's text, the card it was read with (%1: its name as a sentence
// says it, "la Tempérance", "the Hanged Man").
inline constexpr Mot compagnonCache{"Avec %1, carte cachée", "With %1, the hidden card"};

inline constexpr Mot titreNumeros{"Numéros de la chance", "Lucky numbers"};
// A reading laid with the user's own deck says so under its title, and in the bar.
inline constexpr Mot cartesPersonnelles{"Tirage fait avec vos propres cartes",
                                        "Laid with your own cards"};
inline constexpr Mot avecVosCartes{"avec vos propres cartes", "with your own cards"};
// A kept reading opened in the other language keeps its texts as they were read; the bar says
// in which language.
inline constexpr Mot enFrancais{"en français", "in French"};
inline constexpr Mot enAnglais{"en anglais", "in English"};

inline constexpr Mot maisons[] = {{"Santé", "Health"},
                                  {"Amis", "Friends"},
                                  {"Parents", "Relatives"},
                                  {"Finances", "Finances"},
                                  {"Spiritualité", "Spirituality"},
                                  {"Acquisitions", "Acquisitions"},
                                  {"Rencontres", "Encounters"},
                                  {"Inconscient", "Unconscious"},
                                  {"Caractère", "Personality"},
                                  {"Amour", "Love"}};
inline constexpr Mot horizons[] = {{"D'ici 1 mois", "In 1 month"},
                                   {"D'ici 3 mois", "In 3 months"},
                                   {"Dans 6 mois", "In 6 months"},
                                   {"Dans 1 an...", "In 1 year..."}};

} // namespace mots

} // namespace lunespiral
