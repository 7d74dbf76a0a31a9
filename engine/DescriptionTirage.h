#pragma once
// One description per spread, the one place where the spreads differ: its places in slot order
// (their names and headings, the card and the hidden companion each shows, the text read
// there), its texts in the order they are shown and the sections they fall in, how many cards
// are laid and how the spread completes, and how its draw is made, composed and recorded. The
// reading state, the screen, the copy, the printed page and lunespiral-tirage all read a
// reading through it: a line added to every place, or a place added to a spread, is added here.

#include "Lecture.h"
#include "Mots.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lunespiral {

class Hasard;
class Textes;

// Where a card lies.
struct PlaceTirage {
    Mot nom;       // as the copy lists it: "À gauche", "Maison 1 <--> Santé", "D'ici 1 mois"
    Mot legende;   // under its card on the table and on the page: "Santé", "D'ici 1 mois";
                   // the cross's centre: "Psyché Globale"; empty for the cross's other places
    Mot annonce;   // what a screen reader calls it: "à gauche", "Maison 1 – Santé", "Dans 1 an"
    Mot role;      // the cross's centre: "Psyché Globale"; empty elsewhere
    Mot reference; // lunespiral-tirage's word for it as the place shown first: "4", "Dans 6 mois"
    int carte = 0; // its card: the draw's cartes[carte]
    int compagnon = 0; // its hidden companion: the draw's cartesAssociees[compagnon]; 0 for none
    int texte = 0;     // the text read at this place (1..), 0 for none
};

// A text of the reading, in the order shown.
struct TexteTirage {
    Mot titre;       // "Projets", "Maison 1 <--> Santé"; empty for a section's opening text
    int place = 0;   // the place it is read at (a house, a horizon); 0 for a text of several cards
    int section = 0; // 1..
};

// Texts read together: a side of the cross, its centre; all the houses, all the horizons.
struct SectionTirage {
    Mot titre;   // "--- PRESENT ---", "Psyché Globale"; empty where each place heads its text
    Mot annonce; // how a screen reader heads its texts: "Présent", "Psyché Globale"
    std::vector<int> places; // the places whose cards it reads together (none for the houses)
    std::vector<int> textes; // its texts, in order
};

// A field of the draw as the record and lunespiral-tirage --json name it.
struct ChampTirage {
    const char* nom;
    bool liste; // a list, or one number
    // Card numbers whose names lunespiral-tirage --json gives after them, under this name.
    const char* noms;
    std::vector<int> (*lire)(const Tirage&);
    void (*ecrire)(Tirage&, const std::vector<int>&); // given the right count
    int taille;                                       // of a list
};

// Texts as lunespiral-tirage --json names them: one list for the houses and the horizons, a
// few named ones for the cross.
struct GroupeTextes {
    const char* nom; // nullptr for the one list of a spread
    bool liste;
    std::vector<int> textes;
};

struct DescriptionTirage {
    TypeTirage type = TypeTirage::Aucun;
    const char* identifiant = ""; // in records and on lunespiral-tirage's command line: "croix"
    Mot nom;                      // "Tirage en croix"
    Mot titre;                    // "TIRAGE EN CROIX"
    Mot nomFichier;               // in the name a kept page is offered: "croix", "cross"
    Mot consigne;                 // while the cards are laid: "Tirez 4 cartes..."
    Mot consigneTermine;          // once complete, without lucky numbers; empty for the cross
    Mot premierePlace;            // lunespiral-tirage: "Maison montrée d'abord : "; empty for none
    int nbCartes = 0;             // laid by the user
    std::vector<PlaceTirage> places; // in slot order
    std::vector<TexteTirage> textes;
    std::vector<SectionTirage> sections;
    // Completion: the place shown first is drawn among the places, which a laid card then
    // chooses; or (the cross) the last place's card rides to it on a deck card left unpicked,
    // and the lucky numbers show at once.
    bool placeAuChoix = false;
    bool porteurAuCentre = false;
    bool numerosAuTerme = false;
    bool lisDomaines = false; // composed from the domain texts as well as the pairs
    int colonneCopie = 0;     // where a place's card starts on the copy's lines

    Tirage vide; // a draw of this spread, all zero

    // The draw, from the generator as it stands; `cartesImposees` (checked by the caller) replace
    // the laid cards.
    Tirage (*tirer)(Hasard& hasard, const std::vector<int>& cartesImposees) = nullptr;
    // Its texts, in the order of `textes`, each written as soon as it is made: a range error
    // leaves the earlier ones new and the later ones as they were. `sortie` has their count.
    void (*composer)(const Textes& textes, const Tirage& tirage,
                     std::vector<std::string>& sortie) = nullptr;
    // Whether the draw is one the spread's rules can give; what is wrong otherwise (French).
    std::optional<std::string> (*verifier)(const Tirage& tirage) = nullptr;
    std::vector<ChampTirage> champs;
    std::vector<GroupeTextes> groupesTextes;
    // The place on show (maisonCourante, horizonCourant); 0 for none.
    int (*placeAffichee)(const Tirage& tirage) = nullptr;
    void (*montrerPlace)(Tirage& tirage, int place) = nullptr;

    // The card at place n (1..places.size()), and its hidden companion (0 for none).
    int carte(const Lecture& lecture, int n) const;
    int compagnon(const Lecture& lecture, int n) const;
    // The text read at place n, Windows-1252; empty for none.
    const std::string& texteDeLaPlace(const Lecture& lecture, int n) const;
    // The line under the text of place n that names the hidden companion it was read with,
    // UTF-8: "Avec la Tempérance, carte cachée"; empty for a place without a companion or text.
    std::string ligneCompagnon(const Lecture& lecture, int n, int langue) const;
    // The cards the spread's places show, in slot order, laid by the user (the cross's centre
    // is not one of them).
    std::vector<int> cartesPosees(const Lecture& lecture) const;
};

// Every spread, in the order of TypeTirage.
std::span<const DescriptionTirage> descriptions();
// Range error for TypeTirage::Aucun.
const DescriptionTirage& descriptionDe(TypeTirage type);
const DescriptionTirage* descriptionDe(std::string_view identifiant);
inline const DescriptionTirage& descriptionDe(const Lecture& lecture) {
    return descriptionDe(lecture.type());
}

// How many cards the user lays for each spread; 0 for none.
int nbCartesDuTirage(TypeTirage type);

// What a screen reader calls text t (1..) of the reading, UTF-8: "Présent – L'Amoureux et La
// Papesse", "Présent – Projets", "Psyché Globale – La Force", "Maison 3 – Parents".
std::string nomDuTexte(const Lecture& lecture, int t, int langue);

// A card's name as a sentence says it, UTF-8: "la Tempérance", "l'Empereur", "la Roue de
// Fortune"; "Temperance", "the Emperor", "the Hanged Man".
std::string carteDansUnePhrase(int carte, int langue);

// "Arcane 14 - La Tempérance" / "Card 14 - Temperance", UTF-8.
std::string carteNommee(int carte, int langue);

} // namespace lunespiral
