/*
 * Turns the checked sources into the byte images the program loads, then writes them out.
 * lireSources gathers each language's domains, pairs and arcana pages. fichierDomaines and
 * fichierPaires lay the texts into fixed-size records made of NUL-filled 255-byte fields and
 * little-endian integers. produireDonnees builds every image in memory before the first write,
 * then writes each one through a save file, so a failed write leaves the earlier file in place.
 */
#include "FichiersDonnees.h"

#include "Langue.h"

#include <QByteArray>
#include <QDir>
#include <QSaveFile>
#include <QString>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace lunespiral {

namespace {

// Width of one text field: up to 254 bytes of Windows-1252 text followed by at least one NUL,
// which the zero-filled buffer supplies.
constexpr std::size_t tailleChamp = 255;

// Copies the text over the leading bytes of a field without changing the buffer's length; the rest
// of the field keeps the zeros it was created with.
void placerTexte(std::string& octets, std::size_t debut, const std::string& texte) {
    // Refused earlier already; kept as a guard, since an overlong text would spill into the next
    // field.
    if (texte.size() > tailleChamp - 1) throw std::logic_error("text too long for its field");
    octets.replace(debut, texte.size(), texte);
}

// Stores the value little-endian in four bytes. The cast to unsigned wraps negatives, so -1
// becomes FF FF FF FF and 258 becomes 02 01 00 00.
void placerEntier(std::string& octets, std::size_t debut, std::int32_t valeur) {
    const auto u = static_cast<std::uint32_t>(valeur);
    for (std::size_t i = 0; i < 4; ++i)
        octets[debut + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

QString cheminQt(const std::filesystem::path& chemin) {
    return QString::fromStdString(chemin.string());
}

// QSaveFile writes to a temporary file and replaces the target only on commit. A short write or a
// failed commit throws, and the uncommitted temporary is discarded with the object.
void ecrireAtomiquement(const std::filesystem::path& chemin, const std::string& octets) {
    QSaveFile fichier(cheminQt(chemin));
    if (!fichier.open(QIODevice::WriteOnly) ||
        fichier.write(octets.data(), static_cast<qint64>(octets.size())) !=
            static_cast<qint64>(octets.size()) ||
        !fichier.commit())
        throw std::runtime_error(chemin.string() + ": cannot be written (" +
                                 fichier.errorString().toStdString() + ")");
}

// Reads the file in binary, byte for byte, so the help files are copied unchanged.
std::string lireTout(const std::filesystem::path& chemin) {
    std::ifstream flux(chemin, std::ios::binary);
    if (!flux) throw std::runtime_error(chemin.string() + ": cannot be read");
    std::ostringstream tout;
    tout << flux.rdbuf();
    return tout.str();
}

// Any language other than French gets the English pairs file.
std::filesystem::path sourcePaires(const std::filesystem::path& repertoire, int langue) {
    return repertoire / (langue == langueFrancais ? "paires-fr.txt" : "paires-en.txt");
}

} // namespace

// Reads tonalites.txt on each call, since the pair values are computed from it.
PairesSource lirePairesDe(const std::filesystem::path& repertoire, int langue) {
    return lirePaires(sourcePaires(repertoire, langue), langue,
                      lireTonalites(repertoire / "tonalites.txt"));
}

// Sources are read in this order, so the first faulty file met here is the one reported;
// tonalites.txt is read once and shared by both pair files.
Sources lireSources(const std::filesystem::path& repertoire) {
    const Tonalites tonalites = lireTonalites(repertoire / "tonalites.txt");
    Sources s;
    s.francais.domaines = lireDomaines(repertoire / "domaines-fr.txt", langueFrancais);
    s.anglais.domaines = lireDomaines(repertoire / "domaines-en.txt", langueAnglais);
    s.francais.paires =
        lirePaires(sourcePaires(repertoire, langueFrancais), langueFrancais, tonalites);
    s.anglais.paires =
        lirePaires(sourcePaires(repertoire, langueAnglais), langueAnglais, tonalites);
    s.francais.pages = lireSourcePages(repertoire / "arcanes-fr.txt", langueFrancais);
    s.anglais.pages = lireSourcePages(repertoire / "arcanes-en.txt", langueAnglais);
    return s;
}

std::string fichierDomaines(const TextesDomainesSource& textes) {
    // Record r starts at r * 510, with the present text at offset 0 and the future text at 255.
    // For example, record 2 starts at byte 1020 and its future text at 1275.
    std::string octets(textes.size() * tailleEnregDomaine, '\0');
    for (std::size_t r = 0; r < textes.size(); ++r) {
        placerTexte(octets, r * tailleEnregDomaine, textes[r].present);
        placerTexte(octets, r * tailleEnregDomaine + tailleChamp, textes[r].futur);
    }
    return octets;
}

std::string fichierPaires(const PairesSource& paires) {
    // Each 544-byte record holds two text fields (bytes 0..509), two bytes of padding, then four
    // row integers at 512..527 and four column integers at 528..543. Record 3 starts at byte 1632.
    std::string octets(paires.size() * tailleEnregPaire, '\0');
    for (std::size_t r = 0; r < paires.size(); ++r) {
        const std::size_t debut = r * tailleEnregPaire;
        placerTexte(octets, debut, paires[r].textes.present);
        placerTexte(octets, debut + tailleChamp, paires[r].textes.futur);
        // Bytes 510 and 511 stay zero: padding before the integers.
        for (std::size_t d = 0; d < 4; ++d) {
            placerEntier(octets, debut + 512 + 4 * d, paires[r].valeurs.ligne[d]);
            placerEntier(octets, debut + 528 + 4 * d, paires[r].valeurs.colonne[d]);
        }
    }
    return octets;
}

void produireDonnees(const std::filesystem::path& source, const std::filesystem::path& sortie,
                     const std::filesystem::path& ressources) {
    // Every source is read and checked here, before any byte image exists, so a faulty source
    // stops the run with nothing written.
    const Sources sources = lireSources(source);
    std::vector<std::pair<std::string, std::string>> fichiers = {
        {"tbb", fichierDomaines(sources.francais.domaines)},
        {"tbbus", fichierDomaines(sources.anglais.domaines)},
        {"tbc", fichierPaires(sources.francais.paires)},
        {"tbcus", fichierPaires(sources.anglais.paires)},
    };
    // A missing help source is skipped without error; one that exists but cannot be read throws
    // before any write.
    for (const auto& [aide, copie] :
         {std::pair{"aide-fr.html", "lunespfr.hlp"}, std::pair{"aide-en.html", "lunespus.hlp"}}) {
        if (std::filesystem::exists(source / aide))
            fichiers.emplace_back(copie, lireTout(source / aide));
    }
    std::vector<std::pair<std::filesystem::path, std::string>> chemins;
    // The byte images are moved out, which leaves the entries of `fichiers` empty.
    for (auto& [nom, octets] : fichiers) chemins.emplace_back(sortie / nom, std::move(octets));
    // Without a resources directory the pages are still read and checked by lireSources, but
    // nothing is written for them.
    if (!ressources.empty()) {
        chemins.emplace_back(ressources / "arcanes-fr", ecrirePages(sources.francais.pages));
        chemins.emplace_back(ressources / "arcanes-en", ecrirePages(sources.anglais.pages));
    }
    // Files are written one at a time. Each replacement is atomic, but a failure part way leaves
    // the files already written in place. mkpath also succeeds when the directory already exists.
    for (const auto& [chemin, octets] : chemins) {
        const auto dossier = chemin.parent_path();
        if (!QDir().mkpath(cheminQt(dossier)))
            throw std::runtime_error(dossier.string() + ": the directory cannot be created");
        ecrireAtomiquement(chemin, octets);
    }
}

} // namespace lunespiral
