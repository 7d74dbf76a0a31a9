#include "EntreeLecture.h"

#include "Arcanes.h"
#include "Cp1252.h"
#include "DescriptionTirage.h"

#include <QCryptographicHash>
#include <QStringList>

namespace lunespiral {

namespace {

QString depuisCp1252(const std::string& octets) {
    return QString::fromStdString(cp1252VersUtf8(octets));
}

} // namespace

EntreeJournal entreeDepuisLecture(const Lecture& lecture, const QDateTime& quand,
                                  const QString& note) {
    EntreeJournal entree;
    entree.quand = quand;
    entree.langue = lecture.langue;
    entree.tirage = static_cast<int>(lecture.type());
    entree.note = note;
    entree.record = lecture.versJson();
    const DescriptionTirage& description = descriptionDe(lecture);
    QStringList mots;
    for (int n = 1; n <= static_cast<int>(description.places.size()); ++n) {
        const int carte = description.carte(lecture, n);
        if (!estCarte(carte)) continue; // a place not laid: only a complete reading is kept
        entree.cartes.push_back(carte);
        mots << depuisCp1252(nomArcane(carte, lecture.langue));
    }
    for (const std::string& texte : lecture.textes) mots << depuisCp1252(texte);
    entree.recherche = mots.join(QLatin1Char('\n'));
    // The record says the whole reading and nothing else: the same reading, the same record.
    entree.empreinte = QString::fromLatin1(
        QCryptographicHash::hash(entree.record, QCryptographicHash::Sha256).toHex());
    return entree;
}

} // namespace lunespiral
