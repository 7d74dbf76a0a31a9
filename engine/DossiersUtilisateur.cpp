/*
 * Gives the user's XDG directories and makes directories private to the user. dossierUtilisateur
 * takes the variable's value when it is absolute, else $HOME plus the subpath; the three wrappers
 * name the variables for configuration, data and cache.
 */
#include "DossiersUtilisateur.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace lunespiral {

std::optional<QString> dossierUtilisateur(const char* variable, const char* sousHome) {
    QByteArray dossier = qgetenv(variable);
    if (!dossier.startsWith('/')) {
        dossier = qgetenv("HOME");
        if (!dossier.startsWith('/')) return std::nullopt;
        dossier += '/';
        dossier += sousHome;
    }
    const QString nom = QFile::decodeName(dossier);
    // A name whose bytes do not come back the same from Qt is refused.
    if (QFile::encodeName(nom) != dossier) return std::nullopt;
    return QDir::cleanPath(nom);
}

std::optional<QString> dossierDeConfiguration() {
    return dossierUtilisateur("XDG_CONFIG_HOME", ".config");
}

std::optional<QString> dossierDeDonnees() {
    return dossierUtilisateur("XDG_DATA_HOME", ".local/share");
}

std::optional<QString> dossierDeCache() {
    return dossierUtilisateur("XDG_CACHE_HOME", ".cache");
}

bool creerDossierPrive(const QString& dossier) {
    const QString propre = QDir::cleanPath(dossier);
    if (!propre.startsWith('/')) return false;
    // Each component in turn, from the root: QDir::mkpath would give the missing ones the
    // umask's mode, readable by everyone.
    qsizetype fin = 0;
    while (fin >= 0) {
        // Searching from fin + 1 skips the root's slash: "/a/b" gives "/a", then "/a/b" once fin
        // is -1.
        fin = propre.indexOf('/', fin + 1);
        const QByteArray partie = QFile::encodeName(fin < 0 ? propre : propre.left(fin));
        if (::mkdir(partie.constData(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat infos {};
    // EEXIST also passes for a file under that name, so the final path is checked to be a
    // directory.
    return ::stat(QFile::encodeName(propre).constData(), &infos) == 0 && S_ISDIR(infos.st_mode);
}

} // namespace lunespiral
