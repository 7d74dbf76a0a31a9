/*
 * Turns the command-line words of lunespiral-tirage into an ArgumentsTirage, checking each value
 * as it is read and throwing ErreurArguments with a one-line message at the first bad one.
 * analyserArguments walks the words in order and splits "--name=value" forms. It hands card lists
 * and chance options to helpers built on a digits-only number reader and a comma splitter. After
 * the loop it checks rules that span several words: one spread or "chance", cards required for
 * chance, a card count that fits the spread, and options only with chance.
 */
#include "ArgumentsTirage.h"

#include "Arcanes.h"
#include "DescriptionTirage.h"
#include "Langue.h"
#include "OptionsChance.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace lunespiral {

namespace {

// A whole decimal number, digits only, within [min, max].
std::optional<long long> nombreEntier(const std::string& texte, long long min, long long max) {
    // Signs, spaces and any other character are refused before parsing, so "+5", " 5" and "-1" all
    // fail; 19 digits is the most a long long can take.
    if (texte.empty() || texte.size() > 19 ||
        !std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    long long valeur = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    // A 19-digit value above the long long maximum, such as 9999999999999999999, is reported by
    // from_chars as an error and refused here.
    if (erreur != std::errc() || fin != texte.data() + texte.size()) return std::nullopt;
    // Bounds are inclusive: with min 1 and max 22, "1" and "22" pass while "0" and "23" fail.
    if (valeur < min || valeur > max) return std::nullopt;
    return valeur;
}

// Splits at every comma and keeps empty pieces: "" gives one empty piece, "1,,2" gives "1", "",
// "2", and "3," ends with an empty piece, which nombreEntier later refuses.
std::vector<std::string> decouper(const std::string& texte) {
    std::vector<std::string> morceaux;
    std::string::size_type debut = 0;
    while (true) {
        const auto virgule = texte.find(',', debut);
        // With no comma left, virgule is npos, so the length npos - debut runs past the end and
        // substr takes the rest of the text.
        morceaux.push_back(texte.substr(debut, virgule - debut));
        if (virgule == std::string::npos) break;
        debut = virgule + 1;
    }
    return morceaux;
}

std::vector<int> lireCartes(const std::string& valeur) {
    std::vector<int> cartes;
    for (const auto& morceau : decouper(valeur)) {
        const auto carte = nombreEntier(morceau, 1, nbArcanes);
        if (!carte)
            throw ErreurArguments("--cartes: \"" + morceau + "\" is not a card number 1..22");
        // Each card is compared with those already accepted, so "3,5,3" fails on the second 3 with
        // the piece's own text in the message.
        if (std::find(cartes.begin(), cartes.end(), *carte) != cartes.end())
            throw ErreurArguments("--cartes: card " + morceau + " is given twice");
        cartes.push_back(static_cast<int>(*carte));
    }
    // Only 4 and 10 cards pass here. Whether the count fits the chosen spread is checked after the
    // loop in analyserArguments, because the spread word may come after --cartes.
    if (cartes.size() != 4 && cartes.size() != 10)
        throw ErreurArguments(
            "--cartes: 4 cards (cross, bohemian) or 10 cards (houses) are needed, not " +
            std::to_string(cartes.size()));
    return cartes;
}

// The fields of a are set only after every check has passed, so a throw leaves a's previous count
// and bounds in place.
void lireOptions(const std::string& valeur, ArgumentsTirage& a) {
    const auto morceaux = decouper(valeur);
    if (morceaux.size() != 3)
        throw ErreurArguments("--options: expected NOMBRE,MIN,MAX, got \"" + valeur + "\"");
    // Within the bounds the options dialog and the store keep to.
    const char* noms[] = {"count", "minimum", "maximum"};
    std::array<int, 3> valeurs{};
    for (std::size_t i = 0; i < valeurs.size(); ++i) {
        // Entries 1 to 3 of reglagesChance give the bounds for the count, the minimum and the
        // maximum in turn, in the order of noms.
        const Reglage& r = reglagesChance[i + 1];
        const auto v = nombreEntier(morceaux[i], r.minimum, r.maximum);
        if (!v)
            throw ErreurArguments("--options: the " + std::string(noms[i]) + " \"" + morceaux[i] +
                                  "\" must be " + std::to_string(r.minimum) + ".." +
                                  std::to_string(r.maximum));
        valeurs[i] = static_cast<int>(*v);
    }
    // No more numbers than the range holds, as the desktop program keeps them.
    const int plage = tailleDeLaPlage(valeurs[1], valeurs[2]);
    if (valeurs[0] > plage)
        throw ErreurArguments("--options: " + std::to_string(valeurs[0]) +
                              " numbers are asked, but only " + std::to_string(plage) +
                              " lie from " + std::to_string(valeurs[1]) + " to " +
                              std::to_string(valeurs[2]));
    a.nombre = valeurs[0];
    a.minimum = valeurs[1];
    a.maximum = valeurs[2];
}

} // namespace

// The first variable that is set and not empty decides and ends the search: LANG=de_DE gives
// English even if nothing else is set, and an empty LC_ALL is skipped. rfind at 0 is a prefix
// test, so "fr_CA.UTF-8" gives French.
int langueDeLEnvironnement() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* valeur = std::getenv(variable);
        if (valeur && *valeur)
            return std::string(valeur).rfind("fr", 0) == 0 ? langueFrancais : langueAnglais;
    }
    return langueAnglais;
}

ArgumentsTirage analyserArguments(const std::vector<std::string>& arguments, int langueParDefaut) {
    ArgumentsTirage a;
    a.langue = langueParDefaut;
    // Kept apart from a.commande so that a second spread word can be refused and a missing one
    // reported after the loop.
    std::optional<Commande> commande;
    bool cartesDonnees = false;
    bool optionsDonnees = false;

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string argument = arguments[i];
        std::optional<std::string> valeurJointe;
        // Only words starting with "--" are split at '=': "--graine=7" gives the name "--graine"
        // and the value "7", while "-h=x" stays whole and is refused as an unknown option.
        if (argument.rfind("--", 0) == 0) {
            const auto egal = argument.find('=');
            if (egal != std::string::npos) {
                valeurJointe = argument.substr(egal + 1);
                argument.resize(egal);
            }
        }
        // Uses the joined value if there is one; otherwise it takes the next word and advances i,
        // so the loop does not read "7" in "--graine 7" again. At the last word it throws instead.
        auto valeur = [&]() -> std::string {
            if (valeurJointe) return *valeurJointe;
            if (i + 1 >= arguments.size()) throw ErreurArguments(argument + ": a value is missing");
            return arguments[++i];
        };

        // Help returns at once, so words after it are not checked; words before it have already
        // been checked.
        if (argument == "--help" || argument == "-h") {
            a.commande = Commande::Aide;
            return a;
        } else if (argument == "--json" && !valeurJointe) {
            a.json = true;
        } else if (argument == "--graine") {
            const std::string v = valeur();
            const auto graine = nombreEntier(v, 0, std::numeric_limits<std::uint32_t>::max());
            if (!graine)
                throw ErreurArguments("--graine: \"" + v + "\" is not a number 0..4294967295");
            a.graine = static_cast<std::uint32_t>(*graine);
        } else if (argument == "--langue") {
            const std::string v = valeur();
            if (v == "fr")
                a.langue = langueFrancais;
            else if (v == "en")
                a.langue = langueAnglais;
            else
                throw ErreurArguments("--langue: \"" + v + "\" is not fr or en");
        } else if (argument == "--repertoire") {
            a.repertoire = valeur();
            if (a.repertoire.empty()) throw ErreurArguments("--repertoire: the directory is empty");
        } else if (argument == "--cartes") {
            a.cartes = lireCartes(valeur());
            cartesDonnees = true;
        } else if (argument == "--options") {
            lireOptions(valeur(), a);
            optionsDonnees = true;
        } else if (argument.rfind("-", 0) == 0 && argument.size() > 1) {
            throw ErreurArguments(argument + ": unknown option");
        } else {
            if (commande) throw ErreurArguments(argument + ": only one spread or command, please");
            if (const DescriptionTirage* d = descriptionDe(argument)) {
                commande = Commande::Tirage;
                a.tirage = d->type;
            } else if (argument == "chance")
                commande = Commande::Chance;
            else
                throw ErreurArguments("\"" + argument +
                                      "\": unknown spread (croix, maisons, bohemiens or chance)");
        }
    }

    if (!commande) throw ErreurArguments("no spread given (croix, maisons, bohemiens or chance)");
    a.commande = *commande;
    if (a.commande == Commande::Chance) {
        if (!cartesDonnees) throw ErreurArguments("chance: --cartes C1,C2,... is required");
    } else {
        // A reading made with a real deck: its laid cards, as many as the spread lays.
        const auto attendues = static_cast<std::size_t>(nbCartesDuTirage(a.tirage));
        // A 10-card list given to a spread that lays 4 passes lireCartes but fails here.
        if (cartesDonnees && a.cartes.size() != attendues)
            throw ErreurArguments("--cartes: this spread lays " + std::to_string(attendues) +
                                  " cards, not " + std::to_string(a.cartes.size()));
        // Options are refused for a spread even when their values were valid.
        if (optionsDonnees) throw ErreurArguments("--options: only with chance");
    }
    return a;
}

std::string usageTirage() {
    return "usage: lunespiral-tirage [--graine N] [--langue fr|en] [--repertoire DIR] [--json] "
           "[--cartes C1,C2,...] croix|maisons|bohemiens\n"
           "       lunespiral-tirage [--graine N] [--json] [--langue fr|en] chance --cartes "
           "C1,C2,... [--options NOMBRE,MIN,MAX]\n";
}

} // namespace lunespiral
