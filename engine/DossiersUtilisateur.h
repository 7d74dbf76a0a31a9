#pragma once
// The user's own directories, by the XDG rules: where the program keeps what it writes for one
// user.

#include <QString>

#include <optional>

namespace lunespiral {

// The directory that the environment variable `variable` names, or else `$HOME/<sousHome>`.
// Only an absolute path counts: a relative one would put the files wherever the program was
// started. Nothing when neither names one, or when Qt cannot name it (not UTF-8): it would
// write to another directory.
std::optional<QString> dossierUtilisateur(const char* variable, const char* sousHome);

// $XDG_CONFIG_HOME, or ~/.config.
std::optional<QString> dossierDeConfiguration();
// $XDG_DATA_HOME, or ~/.local/share.
std::optional<QString> dossierDeDonnees();
// $XDG_CACHE_HOME, or ~/.cache.
std::optional<QString> dossierDeCache();

// Creates `dossier` and any of its missing parents, each private to the user (0700), as the
// XDG rules ask of the directories a program makes there. True when it is a directory.
bool creerDossierPrive(const QString& dossier);

} // namespace lunespiral
