// lunespiral-tirage: a reading in the terminal, drawn exactly as the desktop program draws it.

#include "ArgumentsTirage.h"
#include "DescriptionTirage.h"
#include "EcrireEntier.h"
#include "EntreeLecture.h"
#include "Erreurs.h"
#include "EtatTirage.h"
#include "Fichiers.h"
#include "Hasard.h"
#include "Journal.h"
#include "Langue.h"
#include "NumerosChance.h"
#include "OptionsChance.h"
#include "SortieTirage.h"
#include "Textes.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <optional>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QFile>
#include <vector>

using namespace lunespiral;

namespace {

// A closed standard output would be handed to the next file opened, and the reading written
// into it: a descriptor that is closed is held by /dev/null, opened read-only so that a write
// to it still fails and is reported.
void tenirLesSortiesFermees() {
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO})
        if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF) {
            const int nul = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (nul >= 0 && nul != fd) {
                ::dup2(nul, fd);
                ::close(nul);
            }
        }
}

// Everything goes out, or the program says so and fails: a script must not take a lost
// reading for an empty one.
int ecrire(const std::string& texte, int langue) {
    std::fwrite(texte.data(), 1, texte.size(), stdout);
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    const std::string cause = std::strerror(errno);
    std::cerr << (langue == langueFrancais
                      ? "lunespiral-tirage : écriture impossible sur la sortie standard ("
                      : "lunespiral-tirage: cannot write to standard output (")
              << cause << ")\n";
    return 1;
}

// The data files a spread reads: the pair records always, the domain texts for the cross and
// the houses. The first one missing, not a file, or too short to be read whole, is named;
// nothing when all are there.
std::optional<std::string> fichierEnDefaut(TypeTirage type, int langue,
                                           const std::string& repertoire) {
    std::vector<std::pair<std::string, std::size_t>> fichiers;
    if (descriptionDe(type).lisDomaines)
        fichiers.emplace_back(nomFichierDomaines(langue), tailleFichierDomaines);
    fichiers.emplace_back(nomFichierPaires(langue), tailleFichierPaires);
    const bool francais = langue == langueFrancais;
    for (const auto& [nom, taille] : fichiers) {
        const std::string chemin = echapperControles(repertoire + nom);
        const NatureFichier nature = natureFichier(repertoire + nom);
        if (!nature.ordinaire)
            return francais ? "le fichier de données « " + chemin +
                                  " » est introuvable, ou n'est pas un fichier"
                            : "the data file \"" + chemin + "\" is missing, or not a file";
        if (nature.taille < taille)
            return francais ? "le fichier de données « " + chemin +
                                  " » est incomplet (Lecture au delà de la fin de fichier)"
                            : "the data file \"" + chemin +
                                  "\" is incomplete (Lecture au delà de la fin de fichier)";
    }
    return std::nullopt;
}

// The journal's own message (both languages, as the desktop program shows it): the command
// stops there.
int echecJournal(const std::string& message) {
    std::cerr << "lunespiral-tirage: " << echapperControles(message) << "\n";
    return 1;
}

int largeurDuTerminal() {
    winsize taille{};
    if (::isatty(STDOUT_FILENO) && ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &taille) == 0 &&
        taille.ws_col > 0)
        return std::min<int>(taille.ws_col, 100);
    if (const char* colonnes = std::getenv("COLUMNS")) {
        const int n = std::atoi(colonnes);
        if (n >= 20) return std::min(n, 100);
    }
    return 80;
}

// Keeps the reading in the user's journal; what stood in the way, if anything (the journal's
// own message). A reading already there is not kept again, nor its note changed: the user is
// told its number.
std::optional<std::string> garder(const Lecture& lecture, const ArgumentsTirage& a) {
    const bool fr = a.langue == langueFrancais;
    Journal journal(Journal::Mode::Ecriture);
    if (journal.avertissement()) return journal.avertissement();
    try {
        const Journal::Garde garde = journal.garder(entreeDepuisLecture(
            lecture, QDateTime::currentDateTimeUtc(), QString::fromUtf8(a.note)));
        if (!garde.existait) return std::nullopt;
        const auto entrees = journal.lister();
        const auto trouvee = std::find_if(entrees.begin(), entrees.end(),
                                          [&](const EntreeJournal& e) { return e.id == garde.id; });
        const std::string n = std::to_string(trouvee - entrees.begin() + 1);
        std::cerr << (fr ? "lunespiral-tirage : cette lecture est déjà dans le journal (n° " + n +
                               ") ; sa note reste telle qu'elle était.\n"
                         : "lunespiral-tirage: this reading is already in the journal (no. " + n +
                               "); its note is left as it was.\n");
        return std::nullopt;
    } catch (const ErreurJournal& e) {
        return e.what();
    }
}

// lunespiral-tirage journal: the list, one reading, or the whole journal written to a file.
int commandeJournal(const ArgumentsTirage& a) {
    const bool fr = a.langue == langueFrancais;
    const char* prefixe = fr ? "lunespiral-tirage : " : "lunespiral-tirage: ";
    // Opened as the desktop program opens it, so that a damaged file is set aside the same
    // way; opening never creates one, only keeping a reading does.
    Journal journal(Journal::Mode::Ecriture);
    if (journal.avertissement()) return echecJournal(*journal.avertissement());
    try {
        if (!a.exporter.empty()) {
            const QString erreur =
                ecrireEntier(QFile::decodeName(a.exporter.c_str()), journal.exporterJson(),
                             a.langue, Visibilite::Privee);
            if (erreur.isEmpty()) return 0;
            const std::string chemin = echapperControles(a.exporter);
            std::cerr << prefixe
                      << (fr ? "le journal ne peut pas être exporté dans « " + chemin + " » : "
                             : "the journal cannot be exported to \"" + chemin + "\": ")
                      << erreur.toStdString() << ".\n";
            return 1;
        }
        const std::vector<EntreeJournal> entrees = journal.lister();
        if (a.montrer != 0) {
            if (static_cast<std::size_t>(a.montrer) > entrees.size()) {
                const std::string n = std::to_string(a.montrer);
                const std::string tenues = std::to_string(entrees.size());
                std::cerr << prefixe
                          << (fr ? "le journal ne tient pas de lecture n° " + n +
                                       (entrees.empty() ? " (il est vide)."
                                                        : " (il en tient " + tenues + ").")
                                 : "the journal holds no reading no. " + n +
                                       (entrees.empty() ? " (it is empty)."
                                                        : " (it holds " + tenues + ")."))
                          << "\n";
                return 2;
            }
            const auto entree = journal.lire(entrees[static_cast<std::size_t>(a.montrer - 1)].id);
            if (!entree) {
                std::cerr << prefixe
                          << (fr ? "la lecture n° " + std::to_string(a.montrer) +
                                       " vient d'être supprimée du journal."
                                 : "reading no. " + std::to_string(a.montrer) +
                                       " has just been deleted from the journal.")
                          << "\n";
                return 1;
            }
            std::string lecture;
            try {
                lecture = lectureGardee(*entree, a.json, largeurDuTerminal());
            } catch (const ErreurProgramme& e) {
                // A record the program could not have written (ErreurFiche), or a reading
                // that does not stand up (ErreurEtendue): named, never printed half.
                std::cerr << prefixe
                          << (fr ? "la lecture n° " + std::to_string(a.montrer) +
                                       " ne peut pas être relue ("
                                 : "reading no. " + std::to_string(a.montrer) +
                                       " cannot be read back (")
                          << echapperControles(e.what()) << ").\n";
                return 1;
            }
            return ecrire(lecture, a.langue);
        }
        if (entrees.empty())
            std::cerr << prefixe
                      << (fr ? "le journal ne tient aucune lecture."
                             : "the journal holds no reading.")
                      << "\n";
        return ecrire(a.json ? journalJson(entrees)
                             : journalTexte(entrees, a.langue, largeurDuTerminal()),
                      a.langue);
    } catch (const ErreurJournal& e) {
        return echecJournal(e.what());
    }
}

} // namespace

int main(int argc, char** argv) {
    tenirLesSortiesFermees();
    ArgumentsTirage arguments;
    try {
        arguments = analyserArguments(std::vector<std::string>(argv + 1, argv + argc),
                                      langueDeLEnvironnement());
    } catch (const ErreurArguments& e) {
        std::cerr << "lunespiral-tirage: " << echapperControles(e.what()) << "\n" << usageTirage();
        return 2;
    }
    if (arguments.commande == Commande::Aide) return ecrire(usageTirage(), arguments.langue);
    if (arguments.commande == Commande::Journal) return commandeJournal(arguments);

    Hasard& hasard = Hasard::commun();
    if (arguments.graine)
        hasard.graine = *arguments.graine;
    else
        hasard.initialiser();
    const std::uint32_t graine = hasard.graine;

    if (arguments.commande == Commande::Chance) {
        const auto numeros = tirerNumerosChance(hasard, arguments.nombre, arguments.minimum,
                                                arguments.maximum, arguments.cartes);
        const auto description = descriptionNumerosChance(arguments.langue, arguments.nombre,
                                                          arguments.minimum, arguments.maximum);
        return ecrire(arguments.json ? chanceJson(numeros, description) + "\n"
                                     : chanceTexte(numeros, description),
                      arguments.langue);
    }

    // The data files lie beside the program, wherever it was started from; never in the
    // current directory by default.
    std::string repertoire = arguments.repertoire;
    if (repertoire.empty()) {
        const auto programme = repertoireDeLExecutable();
        if (!programme) {
            std::cerr << (arguments.langue == langueFrancais
                              ? "lunespiral-tirage : le dossier du programme est introuvable ; "
                                "indiquez celui des fichiers de données avec --repertoire.\n"
                              : "lunespiral-tirage: the program's folder cannot be found; "
                                "give the data files' folder with --repertoire.\n");
            return 1;
        }
        repertoire = *programme;
    }
    if (repertoire.back() != '/') repertoire += '/';

    // A reading that cannot be composed is not printed with empty texts: the file at fault is
    // named, and the status says it failed.
    const TypeTirage type = arguments.tirage;
    const char* prefixe =
        arguments.langue == langueFrancais ? "lunespiral-tirage : " : "lunespiral-tirage: ";
    if (const auto defaut = fichierEnDefaut(type, arguments.langue, repertoire)) {
        std::cerr << prefixe << *defaut << ".\n";
        return 1;
    }
    EtatTirage etat;
    try {
        Textes& textes = Textes::communs();
        textes.chargerTextes(arguments.langue, repertoire);
        // Lay the cards one after another, as a user would: the completion draw follows at once.
        // Cards of one's own are laid as the desktop program lays them, face up, in their order.
        if (arguments.cartes.empty()) {
            etat.choisirTirageSansAmorcer(type, hasard, textes);
            for (int d = 1; d <= nbCartesDuTirage(type); ++d)
                etat.cliquerCarte(d, hasard, optionsParDefaut);
        } else {
            etat.choisirMesCartesSansAmorcer(type, hasard, textes);
            for (int carte : arguments.cartes) etat.cliquerCarte(carte, hasard, optionsParDefaut);
        }
        // The lucky numbers have a command of their own; the reading printed leaves them out.
        etat.cacherNumerosChance();
    } catch (const ErreurEtendue& e) {
        // The files are whole: only a pair record naming a domain text that is not there stops
        // the composition.
        const std::string chemin =
            echapperControles(repertoire + nomFichierPaires(arguments.langue));
        std::cerr << prefixe
                  << (arguments.langue == langueFrancais
                          ? "le fichier de données « " + chemin + " » est endommagé ("
                          : "the data file \"" + chemin + "\" is damaged (")
                  << e.what() << ").\n";
        return 1;
    } catch (const std::runtime_error& e) {
        // The program's own message, as the desktop program shows it.
        std::cerr << prefixe << e.what() << "\n";
        return 1;
    }

    // Kept first, printed whatever happens: a reading the journal refused is not lost, and
    // the status says it was not kept.
    const std::optional<std::string> nonGardee =
        arguments.garder ? garder(etat.lecture(), arguments) : std::nullopt;
    const int statut =
        ecrire(arguments.json ? lectureJson(etat, graine, arguments.langue) + "\n"
                              : lectureTexte(etat, graine, arguments.langue, largeurDuTerminal()),
               arguments.langue);
    if (!nonGardee) return statut;
    std::cerr << "lunespiral-tirage: " << echapperControles(*nonGardee) << "\n";
    return 1;
}
