/*
 * Looks at and reads files the program does not control, writes a whole buffer to a descriptor,
 * clears leftover temporary copies, and finds the program's directory. Each path is first looked
 * at with stat, which follows links, and only regular files go on. Reading then checks again on
 * the opened descriptor, since the path may change in between. Every descriptor opened here is
 * closed before returning.
 */
#include "Fichiers.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lunespiral {

NatureFichier natureFichier(const std::string& chemin) {
    struct stat infos {};
    // Missing paths, dangling links and unreadable parents all give the all-false default.
    if (::stat(chemin.c_str(), &infos) != 0) return {};
    const bool ordinaire = S_ISREG(infos.st_mode);
    return {true, ordinaire, ordinaire ? static_cast<std::uint64_t>(infos.st_size) : 0};
}

std::optional<std::vector<unsigned char>>
lireFichierOrdinaire(const std::string& chemin, std::size_t tailleMax, bool* erreurDeLecture) {
    if (erreurDeLecture) *erreurDeLecture = false;
    if (!natureFichier(chemin).ordinaire) return std::nullopt;
    // Should the file be swapped for a FIFO after the look, O_NONBLOCK keeps the open from
    // waiting, and the second look refuses it.
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat infos {};
    // The descriptor itself is checked, so the file actually opened is the one judged regular.
    if (::fstat(fd, &infos) != 0 || !S_ISREG(infos.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // Capped at the start: tailleMax 100 on a 10 MB file allocates 100 bytes and the loop stops at
    // 100; tailleMax 0 skips the loop and gives an empty vector.
    std::vector<unsigned char> contenu(
        std::min<std::size_t>(tailleMax, static_cast<std::size_t>(infos.st_size)));
    std::size_t lus = 0;
    while (lus < tailleMax) {
        // A file that grew since fstat is read on, up to the limit.
        if (lus == contenu.size()) contenu.resize(std::min(tailleMax, contenu.size() + 65536));
        const ssize_t n = ::read(fd, contenu.data() + lus, contenu.size() - lus);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && erreurDeLecture) *erreurDeLecture = true;
        // End of file (0) or an error ends the read, keeping what was read so far.
        if (n <= 0) break;
        lus += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // Trims to the bytes actually read, for a file that shrank or reported a larger size.
    contenu.resize(lus);
    return contenu;
}

int ecrireTout(int fd, const void* octets, std::size_t taille) {
    const auto* suite = static_cast<const char*>(octets);
    while (taille > 0) {
        const ssize_t n = ::write(fd, suite, taille);
        if (n < 0 && errno == EINTR) continue;
        // A zero-byte write with bytes left would loop forever, so it is reported as EIO.
        if (n <= 0) return n < 0 ? errno : EIO;
        suite += n;
        taille -= static_cast<std::size_t>(n);
    }
    return 0;
}

void retirerCopiesAbandonnees(const std::string& chemin, std::chrono::seconds age) {
    const auto barre = chemin.rfind('/');
    const std::string dossier = barre == std::string::npos ? "." : chemin.substr(0, barre + 1);
    // "/d/j.sqlite" gives folder "/d/" and prefix "j.sqlite.", which matches "j.sqlite.Ab12xY"; a
    // path ending in '/' gives just "." and is refused below.
    const std::string prefixe = chemin.substr(barre == std::string::npos ? 0 : barre + 1) + '.';
    if (prefixe.size() < 2) return;
    const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    DIR* liste = ::fdopendir(fd);
    if (!liste) {
        ::close(fd);
        return;
    }
    const std::time_t limite = std::time(nullptr) - static_cast<std::time_t>(age.count());
    while (const dirent* entree = ::readdir(liste)) {
        const std::string nom = entree->d_name;
        if (nom.size() != prefixe.size() + 6 || nom.compare(0, prefixe.size(), prefixe) != 0 ||
            !std::all_of(nom.end() - 6, nom.end(), [](char c) {
                return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
            }))
            continue;
        struct stat infos {};
        // Checked relative to the opened folder without following links, so the entry removed is
        // the one examined.
        if (::fstatat(fd, nom.c_str(), &infos, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(infos.st_mode) && infos.st_uid == ::geteuid() && infos.st_mtime <= limite)
            ::unlinkat(fd, nom.c_str(), 0);
    }
    ::closedir(liste);
}

std::optional<std::string> repertoireDeLExecutable() {
    std::string lien(256, '\0');
    while (true) {
        const ssize_t n = ::readlink("/proc/self/exe", lien.data(), lien.size());
        if (n < 0) return std::nullopt;
        // readlink adds no terminator; a result filling the buffer may be cut, so it doubles (256,
        // 512, …) up to 65536.
        if (static_cast<std::size_t>(n) < lien.size()) {
            lien.resize(static_cast<std::size_t>(n));
            break;
        }
        if (lien.size() >= 65536) return std::nullopt;
        lien.resize(lien.size() * 2);
    }
    const auto barre = lien.rfind('/');
    if (lien.empty() || lien[0] != '/' || barre == std::string::npos) return std::nullopt;
    // Keeps the trailing slash: "/usr/bin/x" gives "/usr/bin/".
    return lien.substr(0, barre + 1);
}

} // namespace lunespiral
