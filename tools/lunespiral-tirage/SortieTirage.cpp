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

std::string elementJson(int v) {
    return std::to_string(v);
}
std::string elementJson(const std::string& cp1252) {
    return chaineJson(cp1252VersUtf8(cp1252));
}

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
    return static_cast<unsigned char>(utf8[i]) == 0xC2 && i + 1 < utf8.size() &&
           static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
           static_cast<unsigned char>(utf8[i + 1]) <= 0x9F;
}

} // namespace

std::string echapperControles(std::string_view utf8) {
    std::string s;
    s.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if ((c < 0x20 && c != '\n') || c == 0x7F) {
            echapper(s, c);
        } else if (controleC1(utf8, i)) {
            echapper(s, static_cast<unsigned char>(utf8[++i]));
        } else {
            s += static_cast<char>(c);
        }
    }
    return s;
}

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

std::string lectureJson(const EtatTirage& etat, std::uint32_t graine, int langue) {
    const DescriptionTirage& d = etat.description();
    const Lecture& lecture = etat.lecture();
    std::string s =
        "{\"tirage\":\"" + std::string(d.identifiant) + "\",\"graine\":" + std::to_string(graine);
    for (const ChampTirage& c : d.champs) {
        const std::vector<int> valeurs = c.lire(lecture.tirage);
        s += ",\"" + std::string(c.nom) + "\":";
        s += c.liste ? listeJson(valeurs) : elementJson(valeurs.front());
        if (c.noms) {
            std::vector<std::string> noms;
            for (int carte : valeurs) noms.push_back(nomArcane(carte, langue));
            s += ",\"" + std::string(c.noms) + "\":" + listeJson(noms);
        }
    }
    auto textes = [&](const GroupeTextes& g) {
        std::vector<std::string> t;
        for (int i : g.textes) t.push_back(lecture.textes[static_cast<std::size_t>(i - 1)]);
        return g.liste ? listeJson(t) : elementJson(t.front());
    };
    s += ",\"textes\":";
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

std::string lectureTexte(const EtatTirage& etat, std::uint32_t graine, int langue, int largeur) {
    const bool fr = langue == langueFrancais;
    const DescriptionTirage& d = etat.description();
    std::ostringstream s;
    s << texteDeLaLecture(etat, langue, largeur) << "\n";
    if (const int place = etat.lecture().placeAffichee())
        s << d.premierePlace.dans(langue)
          << d.places[static_cast<std::size_t>(place - 1)].reference.dans(langue) << "\n";
    s << (fr ? "Graine : " : "Seed: ") << graine << "\n";
    return echapperControles(s.str());
}

std::string chanceJson(const std::vector<int>& numeros, const std::string& description) {
    return "{\"numeros\":" + listeJson(numeros) +
           ",\"texte\":" + chaineJson(texteNumerosChance(numeros)) +
           ",\"description\":" + elementJson(description) + "}";
}

std::string chanceTexte(const std::vector<int>& numeros, const std::string& description) {
    return echapperControles(cp1252VersUtf8(description)) + "\n" + texteNumerosChance(numeros) +
           "\n";
}

} // namespace lunespiral
