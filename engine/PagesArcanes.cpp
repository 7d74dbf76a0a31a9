/*
 * Turns the 22 arcana pages into one run of NUL-terminated texts and back, card after card, with
 * each page's general text before its four domain texts. lirePages reads the texts in that same
 * order and refuses a missing NUL, an empty text or leftover bytes.
 */
#include "PagesArcanes.h"

#include "Erreurs.h"

namespace lunespiral {

std::string ecrirePages(const PagesArcanes& pages) {
    std::string octets;
    for (const PageArcane& page : pages) {
        octets.append(page.general).push_back('\0');
        for (const std::string& texte : page.domaines) octets.append(texte).push_back('\0');
    }
    return octets;
}

PagesArcanes lirePages(std::string_view octets) {
    PagesArcanes pages;
    std::size_t debut = 0;
    auto suivant = [&]() -> std::string {
        const auto fin = octets.find('\0', debut);
        if (fin == std::string_view::npos || fin == debut) throw ErreurLecture();
        const std::string texte(octets.substr(debut, fin - debut));
        debut = fin + 1;
        return texte;
    };
    for (PageArcane& page : pages) {
        page.general = suivant();
        for (std::string& texte : page.domaines) texte = suivant();
    }
    // Any bytes after the 110th text also fail.
    if (debut != octets.size()) throw ErreurLecture();
    return pages;
}

} // namespace lunespiral
