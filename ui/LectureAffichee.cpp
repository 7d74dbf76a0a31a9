/*
 * Builds the printable form of a finished reading from the draw's state: its title, a written-out
 * date, each place's card with its caption, each section's cards and passages, and the lucky
 * numbers when they are shown. lectureAffichee gives nothing until the draw is complete and on
 * screen, then walks the description's places, sections and texts in order. Every word is taken in
 * the language returned by langueParlee, and dateLue writes the timestamp in French, or in an
 * English locale when that language is English.
 */
#include "LectureAffichee.h"

#include "Arcanes.h"
#include "DescriptionTirage.h"
#include "EtatTirage.h"
#include "Globales.h"
#include "Langue.h"

#include <QLocale>

namespace lunespiral {

namespace {

// "mardi 8 décembre 2026, 14 h 05"; in English as the user's English locale writes it.
QString dateLue(const QDateTime& quand, int l) {
    // Any language but English gets the French long date, with the time appended through the
    // quoted literal, as in ", 14 h 05".
    if (l != langueAnglais)
        return QLocale(QLocale::French, QLocale::France)
                   .toString(quand.date(), QStringLiteral("dddd d MMMM yyyy")) +
               quand.toString(QStringLiteral(", H' h 'mm"));
    // An English system locale keeps its own date order; any other system locale falls back to
    // British English.
    const QLocale systeme = QLocale::system();
    const QLocale ici = systeme.language() == QLocale::English
                            ? systeme
                            : QLocale(QLocale::English, QLocale::UnitedKingdom);
    return ici.toString(quand.date(), QLocale::LongFormat) + QStringLiteral(", ") +
           ici.toString(quand.time(), QLocale::ShortFormat);
}

} // namespace

std::optional<LectureImprimee> lectureAffichee(const EtatTirage& etat, int langue, bool surLEcran,
                                               const QDateTime& quand) {
    // A draw still under way, or one not on screen, yields no reading.
    if (!etat.tirageTermine() || !surLEcran) return std::nullopt;
    const int l = langueParlee(langue);
    const DescriptionTirage& d = etat.description();
    const Lecture& valeur = etat.lecture();
    auto mot = [l](const Mot& m) { return QString::fromUtf8(m.dans(l)); };
    auto nomCarte = [l](int carte) { return versQString(nomArcane(carte, l)); };

    LectureImprimee lecture;
    // The page lays each spread out its own way; its layouts follow the order of the spreads.
    lecture.disposition = static_cast<LectureImprimee::Disposition>(d.type);
    lecture.nomTirage = mot(d.nomFichier);
    lecture.langue = l;
    lecture.titre = mot(d.titre);
    lecture.date = dateLue(quand, l);
    if (valeur.cartesPersonnelles) lecture.date += QStringLiteral(" – ") + mot(mots::avecVosCartes);
    // Places are numbered from 1: d.carte takes that number, while the caption comes from places[n
    // - 1].
    for (std::size_t n = 1; n <= d.places.size(); ++n) {
        const int carte = d.carte(valeur, static_cast<int>(n));
        lecture.cartes.push_back({carte, nomCarte(carte), mot(d.places[n - 1].legende)});
    }
    for (const SectionTirage& s : d.sections) {
        LectureImprimee::Section section{mot(s.titre), {}, {}};
        // The separator goes only between names, so three places give "A + B + C".
        for (int place : s.places)
            section.cartes += (section.cartes.isEmpty() ? QString() : QStringLiteral(" + ")) +
                              nomCarte(d.carte(valeur, place));
        for (int t : s.textes) {
            // A section's text numbers start at 1 and index both d.textes and valeur.textes at t -
            // 1.
            const TexteTirage& texte = d.textes[static_cast<std::size_t>(t - 1)];
            section.passages.push_back(
                {mot(texte.titre), texte.place ? nomCarte(d.carte(valeur, texte.place)) : QString(),
                 versQString(valeur.textes[static_cast<std::size_t>(t - 1)]),
                 texte.place ? QString::fromStdString(d.ligneCompagnon(valeur, texte.place, l))
                             : QString()});
        }
        lecture.sections.push_back(std::move(section));
    }
    // The numbers and their description are filled only when they are displayed, while their
    // heading is always set.
    if (etat.numerosAffiches()) {
        lecture.numeros = QString::fromStdString(etat.texteNumerosChance());
        lecture.descriptionNumeros = versQString(etat.descriptionNumerosChance(l));
    }
    lecture.titreNumeros = mot(mots::titreNumeros);
    return lecture;
}

} // namespace lunespiral
