#pragma once
// Files the program reads without controlling them. What a path names is looked at first
// (stat, never open): opening a FIFO blocks until someone writes to it, and reading a device
// such as /dev/zero never ends, so anything but a regular file counts as missing.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lunespiral {

struct NatureFichier {
    bool existe = false;    // something is there, links followed
    bool ordinaire = false; // a regular file
    std::uint64_t taille = 0;
};

NatureFichier natureFichier(const std::string& chemin);

// The first `tailleMax` bytes at most of the regular file `chemin`; nothing when the path names
// anything else or cannot be opened for reading. A read that fails part-way keeps what was
// read, and sets `erreurDeLecture` when given.
std::optional<std::vector<unsigned char>> lireFichierOrdinaire(const std::string& chemin,
                                                               std::size_t tailleMax,
                                                               bool* erreurDeLecture = nullptr);

// Writes all `taille` bytes to `fd`, going on after a short write or a signal: 0 once they are
// written, else why not (errno; EIO when the system wrote nothing without saying why).
int ecrireTout(int fd, const void* octets, std::size_t taille);

// A save that replaces a file whole (Qt's QSaveFile) writes "<name>.XXXXXX" beside it, six
// letters or digits, and renames it over the file once complete; a process killed before the
// rename leaves it there for good. Removes those beside `chemin`: regular files of this user,
// untouched for `age` at least (a younger one may be a save under way in another process).
void retirerCopiesAbandonnees(const std::string& chemin, std::chrono::seconds age);

// The directory of the running program, ending with '/', from the kernel's own link to the
// executable: bytes, whatever their encoding. Nothing when the system does not say.
std::optional<std::string> repertoireDeLExecutable();

} // namespace lunespiral
