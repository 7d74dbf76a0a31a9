/*
 * Builds the plain text of a reading from the state of a draw: the spread's title, each laid card
 * under its place, then, once the spread is complete, the place texts, the section texts and, when
 * shown, the lucky numbers. Stored texts are Windows-1252 and are converted to UTF-8 before
 * envelopper wraps them. Widths are counted in characters rather than bytes, so an accented letter
 * takes one column.
 */
#include "TexteLecture.h"

#include "Arcanes.h"
#include "Cp1252.h"
#include "Langue.h"

#include <algorithm>
#include <sstream>

namespace lunespiral {

namespace {

bool enFrancais(int langue) {
    return langue == langueFrancais;
}

// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx); "é" is two bytes but counts
// as one character.
std::size_t nbCaracteres(std::string_view texte) {
    return static_cast<std::size_t>(
        std::count_if(texte.begin(), texte.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string aligner(const std::string& texte, std::size_t largeur) {
    const std::size_t n = nbCaracteres(texte);
    // Pads to the column with at least one space, so a name as wide as the column or wider stays
    // apart from the card: a 12-character name in a 10-column field gets one space.
    return texte + std::string(largeur > n ? largeur - n : 1, ' ');
}

// A text of the reading, or a word that it is missing (no data file, say).
std::string paragraphe(const std::string& cp1252, int langue, int largeur) {
    if (cp1252.empty())
        return std::string(4, ' ') + (enFrancais(langue) ? "(texte absent)" : "(no text)") + "\n";
    return envelopper(cp1252VersUtf8(cp1252), largeur, 4);
}

std::string nomCarte(int carte, int langue) {
    return cp1252VersUtf8(nomArcane(carte, langueParlee(langue)));
}

} // namespace

std::string envelopper(std::string_view texte, int largeur, int retrait) {
    // The usable width never drops below 20 columns, whatever the indent; a negative indent gives
    // no margin.
    const auto largeurUtile = static_cast<std::size_t>(std::max(largeur - retrait, 20));
    const std::string marge(static_cast<std::size_t>(std::max(retrait, 0)), ' ');
    std::string resultat;
    std::string ligne;
    std::size_t longueur = 0;
    std::size_t i = 0;
    while (i < texte.size()) {
        while (i < texte.size() && (texte[i] == ' ' || texte[i] == '\n')) ++i;
        const std::size_t debut = i;
        while (i < texte.size() && texte[i] != ' ' && texte[i] != '\n') ++i;
        // Only spaces or newlines were left.
        if (debut == i) break;
        const std::string_view mot = texte.substr(debut, i - debut);
        const std::size_t n = nbCaracteres(mot);
        // A word wider than the line still goes on a line of its own, because the break is taken
        // only when the line already holds something.
        if (longueur > 0 && longueur + 1 + n > largeurUtile) {
            resultat += marge + ligne + "\n";
            ligne.clear();
            longueur = 0;
        }
        if (longueur > 0) {
            ligne += ' ';
            ++longueur;
        }
        ligne += mot;
        longueur += n;
    }
    if (longueur > 0) resultat += marge + ligne + "\n";
    return resultat;
}

std::string texteDeLaLecture(const EtatTirage& etat, int langue, int largeur) {
    if (etat.typeTirage() == TypeTirage::Aucun) return {};
    std::ostringstream s;
    const DescriptionTirage& d = etat.description();
    const Lecture& lecture = etat.lecture();
    const bool complet = etat.termine(d.type);
    const auto colonne = static_cast<std::size_t>(d.colonneCopie);
    // The places that have no text of their own are listed together under the title; each
    // place that has one stands apart, with its text under it once the spread is complete.
    s << d.titre.dans(langue) << "\n";
    if (lecture.cartesPersonnelles) s << mots::cartesPersonnelles.dans(langue) << "\n";
    // When the first place has no text of its own, a blank line separates the title from the
    // listed places.
    if (d.places.front().texte == 0) s << "\n";
    // Before completion only the cards already laid are listed; once the spread is complete, every
    // place is.
    const int listees = complet ? static_cast<int>(d.places.size()) : etat.nbCartesPosees();
    for (int n = 1; n <= listees; ++n) {
        const PlaceTirage& p = d.places[static_cast<std::size_t>(n - 1)];
        const std::string carte = carteNommee(d.carte(lecture, n), langue);
        if (p.texte == 0) {
            const std::string role = p.role.dans(langue);
            s << "  " << aligner(p.nom.dans(langue), colonne) << (role.empty() ? "" : role + " - ")
              << carte << "\n";
            continue;
        }
        s << "\n" << aligner(p.nom.dans(langue), colonne) << carte << "\n";
        if (!complet) continue;
        s << paragraphe(d.texteDeLaPlace(lecture, n), langue, largeur);
        // The card the text was read with, which lies nowhere on the table.
        if (const std::string compagnon = d.ligneCompagnon(lecture, n, langue); !compagnon.empty())
            s << envelopper("(" + compagnon + ")", largeur, 4);
    }
    // Then the texts read from several cards, section by section.
    for (const SectionTirage& section : d.sections) {
        // Before completion no section is written, and a section with an empty title is skipped.
        if (!complet || section.titre.dans(langue)[0] == '\0') continue;
        s << "\n" << section.titre.dans(langue) << "   ";
        for (std::size_t i = 0; i < section.places.size(); ++i)
            s << (i > 0 ? " + " : "") << nomCarte(d.carte(lecture, section.places[i]), langue);
        s << "\n\n";
        for (int t : section.textes) {
            // Text numbers in a section start at 1, hence t - 1 into both the description's texts
            // and the reading's texts.
            const TexteTirage& texte = d.textes[static_cast<std::size_t>(t - 1)];
            if (texte.titre.dans(langue)[0] != '\0')
                s << "\n  " << texte.titre.dans(langue) << "\n";
            s << paragraphe(lecture.textes[static_cast<std::size_t>(t - 1)], langue, largeur);
        }
    }
    if (etat.numerosAffiches())
        s << "\n"
          << mots::titreNumeros.dans(langue) << (enFrancais(langue) ? " : " : ": ")
          << etat.texteNumerosChance() << "\n";
    return s.str();
}

} // namespace lunespiral
