#include "SortieTirage.h"

#include "Arcanes.h"
#include "Cp1252.h"
#include "DescriptionTirage.h"
#include "Langue.h"
#include "TexteLecture.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace lunespiral {

namespace {

// listeJson picks one of these two overloads by element type: integers are written bare, and
// strings are taken as CP-1252, converted to UTF-8, then quoted.
std::string elementJson(int v) {
    return std::to_string(v);
}
std::string elementJson(const std::string& cp1252) {
    return chaineJson(cp1252VersUtf8(cp1252));
}

// Works over any range of int or std::string: {3,7} gives "[3,7]" and an empty range gives "[]". A
// size above 1 means an element already follows the bracket, so a comma is needed.
template <typename T> std::string listeJson(const T& valeurs) {
    // Appended piece by piece: a literal put before a temporary string makes GCC 12 at -O3
    // warn of an overlap that cannot happen (-Wrestrict).
    std::string s = "[";
    for (const auto& v : valeurs) {
        if (s.size() > 1) s += ',';
        s += elementJson(v);
    }
    s += ']';
    return s;
}

// A control character as JSON writes it: \u and four hex digits.
void echapper(std::string& s, unsigned code) {
    char texte[8];
    std::snprintf(texte, sizeof texte, "\\u%04x", code);
    s += texte;
}

// True when a C1 control (U+0080..U+009F, two bytes in UTF-8) starts at `i`.
bool controleC1(std::string_view utf8, std::size_t i) {
    // The i + 1 test leaves a lone 0xC2 at the very end to be copied as is. U+0085, for example,
    // arrives as C2 85.
    return static_cast<unsigned char>(utf8[i]) == 0xC2 && i + 1 < utf8.size() &&
           static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
           static_cast<unsigned char>(utf8[i + 1]) <= 0x9F;
}

// An entry's spread; nothing for a number no spread has (a damaged entry).
const DescriptionTirage* descriptionDeLEntree(const EntreeJournal& e) {
    // Spread numbers start at 1: entry 1 maps to descriptions()[0], and 0 or anything past the end
    // gives nullptr.
    return e.tirage >= 1 && e.tirage <= static_cast<int>(descriptions().size())
               ? &descriptions()[static_cast<std::size_t>(e.tirage - 1)]
               : nullptr;
}

const char* codeLangue(int langue) {
    return langue == langueFrancais ? "fr" : langue == langueAnglais ? "en" : "?";
}

// The note's first words on one line, at most `largeur` characters; "…" where it was cut.
std::string debutDeNote(const QString& note, int largeur) {
    // simplified turns line breaks and runs of whitespace into single spaces. toUcs4 counts code
    // points, so "é" takes one place, not two bytes.
    const QString ligne = note.simplified();
    const QList<uint> caracteres = ligne.toUcs4();
    // A width below 10 is raised to 10, so a narrow terminal still shows a few words.
    const auto limite = static_cast<qsizetype>(std::max(largeur, 10));
    if (caracteres.size() <= limite) return ligne.toStdString();
    // One place is left for "…". With limite 30, the search looks at indexes 29 down to 21 for a
    // space. A space at 25 keeps 25 characters, which are trimmed, then "…"; with no space there
    // the cut is at 29.
    qsizetype coupe = limite - 1;
    // At a space when there is one in the last third: a word is not cut in two.
    for (qsizetype i = coupe; i > limite * 2 / 3; --i)
        if (caracteres[i] == ' ') {
            coupe = i;
            break;
        }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(caracteres.constData()), coupe)
               .trimmed()
               .toStdString() +
           "…";
}

} // namespace

// Each object is preceded by a newline and numbered in the given order, which gives
// "[\n{…},\n{…}\n]\n"; an empty list gives "[]\n".
std::string journalJson(const std::vector<EntreeJournal>& entrees) {
    std::string s = "[";
    int numero = 0;
    for (const EntreeJournal& e : entrees) {
        const DescriptionTirage* d = descriptionDeLEntree(e);
        s += (numero == 0 ? "\n" : ",\n");
        // The date is written in UTC with milliseconds. The note comes from QString as UTF-8 and
        // goes straight to chaineJson, while the cards stay numbers.
        s += "{\"numero\":" + std::to_string(++numero) +
             ",\"quand\":" + chaineJson(e.quand.toUTC().toString(Qt::ISODateWithMs).toStdString()) +
             ",\"langue\":\"" + codeLangue(e.langue) + "\",\"tirage\":\"" +
             (d ? d->identifiant : "?") + "\",\"cartes\":" + listeJson(e.cartes) +
             ",\"note\":" + chaineJson(e.note.toStdString()) + "}";
    }
    return s + (numero == 0 ? "]\n" : "\n]\n");
}

std::string journalTexte(const std::vector<EntreeJournal>& entrees, int langue, int largeur) {
    // The number column is as wide as the count: 120 entries give 3 digits, numbers right-aligned
    // in them, and card and note lines indented by 5.
    const int chiffres = static_cast<int>(std::to_string(entrees.size()).size());
    const int retrait = chiffres + 2;
    const bool fr = langue == langueFrancais;
    std::ostringstream s;
    int numero = 0;
    for (const EntreeJournal& e : entrees) {
        const std::string n = std::to_string(++numero);
        const DescriptionTirage* d = descriptionDeLEntree(e);
        if (numero > 1) s << "\n";
        // numero never exceeds the count, so the padding never goes below zero: entry 7 of 120
        // gets two spaces.
        s << std::string(static_cast<std::size_t>(chiffres) - n.size(), ' ') << n << "  "
          << e.quand.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString()
          << "  " << (d ? d->nom.dans(langue) : "?") << " (" << codeLangue(e.langue) << ")\n";
        std::string cartes;
        for (int carte : e.cartes) {
            if (!cartes.empty()) cartes += ", ";
            cartes += estCarte(carte) ? cp1252VersUtf8(nomArcane(carte, langue)) : "?";
        }
        s << envelopper(cartes, largeur, retrait);
        if (!e.note.trimmed().isEmpty())
            s << std::string(static_cast<std::size_t>(retrait), ' ') << (fr ? "« " : "\"")
              << debutDeNote(e.note, largeur - retrait - 4) << (fr ? " »" : "\"") << "\n";
    }
    // The whole text is escaped once at the end, which covers the card names and the notes alike.
    return echapperControles(s.str());
}

std::string echapperControles(std::string_view utf8) {
    std::string s;
    s.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // Only the line break is kept; tab and carriage return are escaped like the other C0
        // controls.
        if ((c < 0x20 && c != '\n') || c == 0x7F) {
            echapper(s, c);
        } else if (controleC1(utf8, i)) {
            // ++i consumes the second byte. C2 xx encodes U+00xx, so that byte is the code point
            // written.
            echapper(s, static_cast<unsigned char>(utf8[++i]));
        } else {
            s += static_cast<char>(c);
        }
    }
    return s;
}

// Unlike echapperControles, this also escapes the quote, the backslash and the line break, using
// JSON's short forms where it has them.
std::string chaineJson(std::string_view utf8) {
    std::string s = "\"";
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        switch (c) {
        case '"':
            s += "\\\"";
            break;
        case '\\':
            s += "\\\\";
            break;
        case '\n':
            s += "\\n";
            break;
        case '\r':
            s += "\\r";
            break;
        case '\t':
            s += "\\t";
            break;
        default:
            // JSON allows DEL and the C1 controls raw; a terminal showing the JSON would obey them.
            if (c < 0x20 || c == 0x7F)
                echapper(s, c);
            else if (controleC1(utf8, i))
                echapper(s, static_cast<unsigned char>(utf8[++i]));
            else
                s += static_cast<char>(c);
        }
    }
    return s + "\"";
}

std::string lectureJson(const EtatTirage& etat, std::optional<std::uint32_t> graine, int langue) {
    const DescriptionTirage& d = etat.description();
    const Lecture& lecture = etat.lecture();
    std::string s = "{\"tirage\":\"" + std::string(d.identifiant) + "\"";
    if (graine) s += ",\"graine\":" + std::to_string(*graine);
    // Said only of a reading laid with one's own cards, as the text says it only then.
    if (lecture.cartesPersonnelles) s += ",\"cartesPersonnelles\":true";
    for (const ChampTirage& c : d.champs) {
        const std::vector<int> valeurs = c.lire(lecture.tirage);
        s += ",\"" + std::string(c.nom) + "\":";
        // A single-valued field is written from the first value c.lire returns; card names follow
        // under their own key when the field has one.
        s += c.liste ? listeJson(valeurs) : elementJson(valeurs.front());
        if (c.noms) {
            std::vector<std::string> noms;
            for (int carte : valeurs) noms.push_back(nomArcane(carte, langue));
            s += ",\"" + std::string(c.noms) + "\":" + listeJson(noms);
        }
    }
    auto textes = [&](const GroupeTextes& g) {
        std::vector<std::string> t;
        // Text numbers in a group start at 1, so text 1 is lecture.textes[0]. Strings go through
        // elementJson and are therefore taken as CP-1252.
        for (int i : g.textes) t.push_back(lecture.textes[static_cast<std::size_t>(i - 1)]);
        return g.liste ? listeJson(t) : elementJson(t.front());
    };
    s += ",\"textes\":";
    // A single unnamed group makes "textes" its value or array directly; otherwise "textes" is an
    // object keyed by group name.
    if (d.groupesTextes.size() == 1 && !d.groupesTextes.front().nom) {
        s += textes(d.groupesTextes.front());
    } else {
        std::string groupes = "{";
        for (const GroupeTextes& g : d.groupesTextes)
            groupes += (groupes.size() > 1 ? ",\"" : "\"") + std::string(g.nom) + "\":" + textes(g);
        s += groupes + "}";
    }
    return s + "}";
}

std::string lectureTexte(const EtatTirage& etat, std::optional<std::uint32_t> graine, int langue,
                         int largeur) {
    const bool fr = langue == langueFrancais;
    const DescriptionTirage& d = etat.description();
    std::ostringstream s;
    s << texteDeLaLecture(etat, langue, largeur) << "\n";
    // A place of 0 means no place is shown; otherwise it is a 1-based index into d.places.
    if (const int place = etat.lecture().placeAffichee())
        s << d.premierePlace.dans(langue)
          << d.places[static_cast<std::size_t>(place - 1)].reference.dans(langue) << "\n";
    if (graine) s << (fr ? "Graine : " : "Seed: ") << *graine << "\n";
    return echapperControles(s.str());
}

std::string lectureGardee(const EntreeJournal& entree, bool json, int largeur) {
    EtatTirage etat;
    etat.restaurer(Lecture::depuisJson(entree.record));
    const Lecture& lecture = etat.lecture();
    const int langue = lecture.langue;
    const QDateTime quand = entree.quand.toLocalTime();
    if (json) {
        std::string s = lectureJson(etat, std::nullopt, langue);
        // Removes the closing brace of lectureJson's object so more keys can be added, then the
        // object is closed again with "}\n".
        s.pop_back();
        // A reading kept by the desktop program may show its lucky numbers.
        if (etat.numerosAffiches()) s += ",\"numeros\":" + listeJson(etat.numerosChance());
        return s + ",\"quand\":" +
               chaineJson(entree.quand.toUTC().toString(Qt::ISODateWithMs).toStdString()) +
               ",\"note\":" + chaineJson(entree.note.toStdString()) + "}\n";
    }
    const bool fr = langue == langueFrancais;
    // No seed is passed, so lectureTexte prints no seed line and the kept date follows in its
    // place.
    std::string s = lectureTexte(etat, std::nullopt, langue, largeur);
    s += (fr ? "Gardée le " : "Kept on ") +
         quand
             .toString(fr ? QStringLiteral("yyyy-MM-dd 'à' HH:mm")
                          : QStringLiteral("yyyy-MM-dd 'at' HH:mm"))
             .toStdString() +
         "\n";
    if (!entree.note.trimmed().isEmpty()) {
        // Its lines as written, each wrapped on its own.
        std::string note = fr ? "Note :\n" : "Note:\n";
        // Each line of the note is wrapped on its own with an indent of 4; a blank line stays a
        // blank line.
        for (const QString& ligne : entree.note.split(QLatin1Char('\n')))
            note += ligne.trimmed().isEmpty() ? std::string("\n")
                                              : envelopper(ligne.toStdString(), largeur, 4);
        // Only the note is escaped here, since lectureTexte has already escaped its own output.
        s += echapperControles(note);
    }
    return s;
}

// The description goes through elementJson and is taken as CP-1252; the text from
// texteNumerosChance goes to chaineJson as UTF-8.
std::string chanceJson(const std::vector<int>& numeros, const std::string& description) {
    return "{\"numeros\":" + listeJson(numeros) +
           ",\"texte\":" + chaineJson(texteNumerosChance(numeros)) +
           ",\"description\":" + elementJson(description) + "}";
}

std::string chanceTexte(const std::vector<int>& numeros, const std::string& description) {
    // The description is converted from CP-1252 and escaped; the numbers' text is added as it
    // comes.
    return echapperControles(cp1252VersUtf8(description)) + "\n" + texteNumerosChance(numeros) +
           "\n";
}

} // namespace lunespiral
