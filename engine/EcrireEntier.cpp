#include "EcrireEntier.h"

#include "Fichiers.h"
#include "Langue.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <chrono>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace lunespiral {

namespace {

std::string octetsDe(const QString& chemin) {
    return QFile::encodeName(chemin).toStdString();
}

// Copies that a save killed before its end left beside the file: a minute old at least, so
// that another window's save under way is left alone.
constexpr std::chrono::seconds ageCopieAbandonnee{60};

} // namespace

bool nomTropLong(const QString& chemin) {
    const QFileInfo info(chemin);
    long maximum = ::pathconf(QFile::encodeName(info.absolutePath()).constData(), _PC_NAME_MAX);
    if (maximum <= 0) maximum = NAME_MAX;
    return QFile::encodeName(info.fileName()).size() + 7 > maximum ||
           QFile::encodeName(info.absoluteFilePath()).size() + 7 >= PATH_MAX;
}

bool autreChoseQuUnFichier(const QString& chemin) {
    const NatureFichier nature = natureFichier(octetsDe(chemin));
    // A link leading nowhere too: the copy renamed over it would land at its target, a file
    // made where the user never asked for one.
    if (!nature.existe) return QFileInfo(chemin).isSymLink();
    return !nature.ordinaire && !QFileInfo(chemin).isDir();
}

QString ecrireEntier(const QString& chemin, const QByteArray& octets, int langue,
                     Visibilite visibilite) {
    auto dire = [langue](const char* francais, const char* anglais) {
        return QString::fromUtf8(langue == langueAnglais ? anglais : francais);
    };
    const QFileInfo cible(chemin);
    const QFileInfo dossier(cible.absolutePath());
    if (!dossier.isDir()) return dire("ce dossier n'existe pas", "that folder does not exist");
    if (nomTropLong(chemin))
        return dire("ce nom de fichier est trop long", "that file name is too long");
    // Only a file is replaced: a device or a FIFO under that name stays what it is.
    if (autreChoseQuUnFichier(chemin) || cible.isDir())
        return dire("ce n'est pas un fichier", "that is not a file");
    retirerCopiesAbandonnees(octetsDe(cible.absoluteFilePath()), ageCopieAbandonnee);
    if (cible.isSymLink())
        retirerCopiesAbandonnees(octetsDe(cible.canonicalFilePath()), ageCopieAbandonnee);

    // Written beside the target under a temporary name, renamed over it only once complete.
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly)) {
        if (cible.exists() && !cible.isWritable())
            return dire("ce fichier est protégé en écriture", "that file cannot be written to");
        if (!dossier.isWritable())
            return dire("ce dossier est protégé en écriture", "that folder cannot be written to");
        return dire("le disque refuse l'écriture", "the disk refuses the write");
    }
    // The temporary copy takes the mode before the first byte: renamed, it keeps it.
    if (visibilite == Visibilite::Privee && ::fchmod(fichier.handle(), S_IRUSR | S_IWUSR) != 0) {
        fichier.cancelWriting();
        return dire("le disque refuse l'écriture", "the disk refuses the write");
    }
    // Written in one go by the program itself, which so hears why a write fails: QSaveFile
    // does not always hear of a short write (a full disk would leave a cut file).
    const int erreur =
        ecrireTout(fichier.handle(), octets.constData(), static_cast<std::size_t>(octets.size()));
    if (erreur != 0) {
        fichier.cancelWriting(); // the temporary copy goes with the QSaveFile
        if (erreur == ENOSPC || erreur == EDQUOT)
            return dire("le disque est plein", "the disk is full");
        if (erreur == EFBIG)
            return dire("le fichier serait plus grand que le système ne le permet",
                        "the file would be larger than the system allows");
        return dire("le disque refuse l'écriture", "the disk refuses the write");
    }
    if (!fichier.commit())
        return dire("le disque est plein ou refuse l'écriture",
                    "the disk is full or refuses the write");
    return {};
}

} // namespace lunespiral
