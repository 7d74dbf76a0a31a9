/*
 * Reads one language's arcana pages with a line-by-line state machine. `carte` is the card whose
 * header was read last, `cle` counts how many of its keys have followed, and `tete` is its header
 * line, used to report a short card. A header must carry the next card number, and each key line
 * must be the next key in `cles`. Each text is converted to Windows-1252 and checked for length
 * and for naming its card before it is stored; terminer closes a card at the next header and at
 * the end of the file.
 */
#include "Pages.h"

#include "Cp1252.h"
#include "Paires.h"

#include <array>
#include <regex>

namespace lunespiral {

namespace {

// The keys of a card, in the order they are written; the domains in the order of Domaine.
constexpr std::array<const char*, 5> cles = {"general", "sante", "relations", "projets", "amour"};

// Joins the keys for messages: "general, sante, relations, projets, amour".
std::string listeCles() {
    std::string liste;
    for (const char* cle : cles) liste.append(liste.empty() ? "" : ", ").append(cle);
    return liste;
}

} // namespace

PagesArcanes lireSourcePages(const std::filesystem::path& chemin, int langue) {
    const auto lignes = lireLignes(chemin);
    const std::string fichier = chemin.filename().string();
    static const std::regex formeEnTete(R"(\[carte (\d{1,3})\])");
    static const std::regex formeCle(R"(([a-z]+): (.*))");
    PagesArcanes pages;
    int carte = 0;       // the card being read, 0 before the first header
    std::size_t cle = 0; // how many of its keys have been read
    const LigneSource* tete = nullptr;

    // A card is complete when the next header or the end of the file comes.
    auto terminer = [&] {
        // A short card is reported at its header line, and `cles[cle]` names its first missing
        // key.
        if (carte != 0 && cle < cles.size())
            tete->refuser("card " + std::to_string(carte) + " has no \"" + cles[cle] +
                          ": \" line (the keys are " + listeCles() + ", in that order)");
    };

    for (const auto& ligne : lignes) {
        if (estIgnoree(ligne)) continue;
        const std::string texte = sansBlancsAutour(ligne.texte);
        // Any line whose trimmed text begins with '[' is taken as a header, so a malformed one is
        // refused rather than read as a key line.
        if (texte.starts_with("[")) {
            terminer();
            std::smatch m;
            if (!std::regex_match(texte, m, formeEnTete))
                ligne.refuser("malformed header \"" + texte + "\": expected [carte N]");
            const int n = std::stoi(m[1]);
            // Only the card right after the last one read is accepted: card 1 first, then 2, and
            // so on. A repeat, a skip or a card past the last one all fail here.
            if (n != carte + 1)
                ligne.refuser("card " + std::to_string(n) +
                              (carte == nbArcanes
                                   ? std::string(" comes after the last card, 22")
                                   : " where card " + std::to_string(carte + 1) +
                                         " was expected: the 22 cards come once each, in "
                                         "order"));
            carte = n;
            cle = 0;
            tete = &ligne;
            continue;
        }
        if (carte == 0) ligne.refuser("expected a [carte N] header first");
        std::smatch m;
        // Matched against the untrimmed line, so leading blanks, capitals in the key or a missing
        // space after the colon are refused.
        if (!std::regex_match(ligne.texte, m, formeCle))
            ligne.refuser("expected \"key: text\", got \"" + ligne.texte + "\"");
        const std::string donnee = "\"" + m[1].str() + ": \"";
        if (cle == cles.size())
            ligne.refuser(donnee + " in card " + std::to_string(carte) +
                          ", whose five keys are all given already");
        if (m[1] != cles[cle])
            ligne.refuser(donnee + " where \"" + cles[cle] + ": \" was expected in card " +
                          std::to_string(carte) + " (the keys are " + listeCles() +
                          ", in that order)");
        // Length is counted in Windows-1252 bytes after typography, so "é" counts once and any
        // inserted no-break space counts too. The 254-byte field limit does not apply to pages.
        const std::string octets = versCp1252(typographie(sansBlancsAutour(m[2]), langue), ligne);
        const bool general = cle == 0;
        const std::size_t minimum = general ? longueurMinGeneral : longueurMinDomaine;
        const std::size_t maximum = general ? longueurMaxGeneral : longueurMaxDomaine;
        if (octets.size() < minimum || octets.size() > maximum)
            ligne.refuser("the " + std::string(cles[cle]) + " text of card " +
                          std::to_string(carte) + " is " + std::to_string(octets.size()) +
                          " characters long; it should be " + std::to_string(minimum) + " to " +
                          std::to_string(maximum));
        if (general && !nommeCarte(octets, carte, langue))
            ligne.refuser("the general text of card " + std::to_string(carte) +
                          " does not name \"" + cp1252VersUtf8(nomDansLesTextes(carte, langue)) +
                          "\"");
        PageArcane& page = pages[carte];
        (general ? page.general : page.domaines[static_cast<int>(cle)]) = octets;
        ++cle;
    }
    terminer();
    if (carte != nbArcanes)
        throw ErreurSource(fichier, std::max(1, static_cast<int>(lignes.size())),
                           "card " + std::to_string(carte + 1) +
                               " is missing (expected at the end of the file)");
    return pages;
}

} // namespace lunespiral
