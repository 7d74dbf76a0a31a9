#include "MagasinReglages.h"

#include "DossiersUtilisateur.h"
#include "Erreurs.h"
#include "Fichiers.h"
#include "VarianteIni.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <sys/statvfs.h>
#include <unistd.h>

namespace lunespiral {

namespace {

// The program writes some 200 bytes, and Qt a few lines into its lock: anything far larger is
// not theirs.
constexpr std::uint64_t tailleMaxReglages = 1 << 20;
constexpr std::uint64_t tailleMaxVerrou = 4096;
// What a save killed before its end left: a copy or a lock untouched for a minute is nobody's.
constexpr std::chrono::seconds ageAbandon{60};

std::string octetsDe(const QString& chemin) {
    return QFile::encodeName(chemin).toStdString();
}

// The line QSettings writes before the options: the key path, escaped as it escapes a section.
QByteArray enteteSection(const QString& cle) {
    QByteArray entete = "[";
    for (const QChar c : cle) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
            u == '_' || u == '-' || u == '.')
            entete += static_cast<char>(u);
        else if (u == '/')
            entete += '\\';
        else if (u <= 0xFF)
            entete += '%' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
        else
            entete += "%U" + QByteArray::number(u, 16).toUpper().rightJustified(4, '0');
    }
    return entete + ']';
}

// A settings file of this program: empty, or holding the options' section.
bool fichierDesOptions(const QByteArray& contenu, const QString& cle) {
    const QByteArray entete = enteteSection(cle);
    return contenu.trimmed().isEmpty() || contenu.startsWith(entete) ||
           contenu.contains('\n' + entete);
}

// Temporary copies and locks that a process killed while saving left beside `fichier`: the
// copies by their age, the locks by Qt's own rule (their owner has ended, or they are old).
void retirerRestes(const QString& fichier) {
    retirerCopiesAbandonnees(octetsDe(fichier), ageAbandon);
    for (const char* suffixe : {".lock", ".lock.rmlock"}) {
        const QString nom = fichier + QLatin1String(suffixe);
        const NatureFichier verrou = natureFichier(octetsDe(nom));
        if (!verrou.ordinaire || verrou.taille > tailleMaxVerrou) continue;
        QLockFile abandonne(nom);
        abandonne.setStaleLockTime(ageAbandon);
        if (abandonne.tryLock(std::chrono::milliseconds(0))) abandonne.unlock();
    }
}

// Why the file cannot be written, as far as can be seen once QSettings has failed.
std::string causeDEchec(const QString& fichier) {
    const QFileInfo info(fichier);
    const std::string dossier = octetsDe(info.absolutePath());
    if (!QFileInfo(info.absolutePath()).isDir()) return "son dossier ne peut pas être créé";
    if (info.exists() && ::access(octetsDe(fichier).c_str(), W_OK) != 0)
        return "il est protégé en écriture";
    if (::access(dossier.c_str(), W_OK) != 0) return "son dossier est protégé en écriture";
    struct statvfs disque {};
    if (::statvfs(dossier.c_str(), &disque) == 0 &&
        static_cast<std::uint64_t>(disque.f_bavail) * disque.f_frsize < 65536)
        return "le disque est plein";
    return "l'écriture a échoué";
}

} // namespace

std::string guillemets(const QString& nom) {
    return "« " + nom.toStdString() + " »";
}

MagasinReglages::MagasinReglages(const QString& cleRegistre)
    : cleRegistre_(cleRegistre.isEmpty() ? cleRegistreParDefaut : cleRegistre) {
    if (const auto dossier = dossierDeConfiguration()) {
        fichier_ = *dossier + QStringLiteral("/Ludicorium/LUNESPIRAL 2000.ini");
        ouvrir();
    } else {
        etat_ = Etat::PourLaSession;
        avertissement_ =
            "Lunespiral ne trouve aucun dossier de configuration utilisable (HOME ou "
            "XDG_CONFIG_HOME doit désigner un chemin absolu) : les options ne vaudront que "
            "pour cette session.\n"
            "Lunespiral finds no usable configuration folder (HOME or XDG_CONFIG_HOME must "
            "name an absolute path): the options will hold for this session only.";
    }
}

MagasinReglages::MagasinReglages(const QString& fichier, const QString& cleRegistre)
    : fichier_(fichier), cleRegistre_(cleRegistre) {
    ouvrir();
}

void MagasinReglages::ouvrir() {
    // QSettings reads the whole file as soon as it is made: what lies there is looked at first.
    const std::string chemin = octetsDe(fichier_);
    const NatureFichier nature = natureFichier(chemin);
    const QFileInfo info(fichier_);
    const std::string affiche = info.absoluteFilePath().toStdString();
    if (nature.existe && !nature.ordinaire) {
        // A FIFO would hold the start for ever and a device flood it. It is left as it is: a
        // link to /dev/null is a known way of keeping a program from saving.
        etat_ = Etat::PourLaSession;
        avertissement_ =
            "Le fichier de réglages « " + affiche +
            " » n'est pas un fichier ordinaire : il n'est ni lu ni modifié, et les options ne "
            "vaudront que pour cette session.\n"
            "The settings file \"" +
            affiche +
            "\" is not a regular file: it is neither read nor changed, and the options will "
            "hold for this session only.";
        return;
    }
    // What makes the file be set aside, and the message that says so.
    std::string raison;
    const std::string cible = info.symLinkTarget().toStdString();
    if (info.isSymLink() && !nature.existe)
        raison = " est un lien vers « " + cible + " », qui n'existe pas";
    if (nature.ordinaire) {
        // A file far larger than the program writes is damage, as is a serialized variant (Qt
        // would trust its element counts and ask for gigabytes).
        bool endommage = nature.taille > tailleMaxReglages;
        std::optional<QByteArray> contenu;
        if (!endommage) {
            if (const auto octets = lireFichierOrdinaire(chemin, tailleMaxReglages))
                contenu = QByteArray(reinterpret_cast<const char*>(octets->data()),
                                     static_cast<qsizetype>(octets->size()));
            endommage = contenu && contientVariante(*contenu);
        }
        if (endommage) raison = " était endommagé";
        // A link is followed only into a settings file of ours: a save would replace whatever
        // it points to (the user's notes, say) with the options.
        else if (info.isSymLink() && contenu && !fichierDesOptions(*contenu, cleRegistre_))
            raison = " est un lien vers « " + cible +
                     " », qui n'est pas un fichier de réglages de Lunespiral";
    }
    if (!raison.empty()) {
        // The file, or the link itself, is moved aside whole; the file a link points to stays.
        const QString ecarte = fichier_ + QStringLiteral(".endommage");
        QFile::remove(ecarte);
        if (std::rename(chemin.c_str(), octetsDe(ecarte).c_str()) != 0) {
            etat_ = Etat::Refuse;
            raisonRefus_ = "le fichier « " + affiche + " »" +
                           (raison == " était endommagé" ? std::string(" est endommagé") : raison);
            return;
        }
        const std::string nomEcarte = QFileInfo(ecarte).fileName().toStdString();
        avertissement_ = "Le fichier de réglages « " + affiche + " »" + raison +
                         (info.isSymLink() ? " : le lien est mis de côté sous « " + nomEcarte +
                                                 " », sans toucher à ce qu'il désigne."
                                           : " : il est mis de côté sous « " + nomEcarte + " ».");
    }
    retirerRestes(fichier_);
    if (info.isSymLink() && !info.canonicalFilePath().isEmpty())
        retirerRestes(info.canonicalFilePath());
    reglages_ = std::make_unique<QSettings>(fichier_, QSettings::IniFormat);
}

std::optional<QByteArray> MagasinReglages::lire(const QString& nom) const {
    if (etat_ == Etat::PourLaSession) return std::nullopt;
    if (etat_ == Etat::Refuse)
        throw ErreurReglages("Réglage " + guillemets(nom) + " illisible : " + raisonRefus_ + ".");
    // The key path is the INI section, literally, backslashes and all.
    const QVariant valeur = reglages_->value(cleRegistre_ + '/' + nom);
    if (!valeur.isValid()) return std::nullopt;
    if (valeur.typeId() != QMetaType::QByteArray)
        throw ErreurReglages("Réglage " + guillemets(nom) +
                             " illisible : ce n'est pas une valeur binaire.");
    return valeur.toByteArray();
}

void MagasinReglages::ecrire(const QString& nom, const QByteArray& octets) {
    enAttente_.emplace_back(cleRegistre_ + '/' + nom, octets);
}

void MagasinReglages::enregistrer() {
    const auto enAttente = std::exchange(enAttente_, {});
    if (etat_ == Etat::PourLaSession) return;
    // QSettings waits for its lock file without end, and gives a lock left empty or unreadable
    // by a process that died 30 seconds before calling it stale: the program would freeze. A
    // lock already there is taken first with a short patience; one that cannot be taken even
    // so makes the store unwritable for this save. Qt reads a lock it finds: one that is not a
    // small regular file (a FIFO, a link to a device) is not a lock of ours and is not touched.
    bool verrouille = etat_ == Etat::Refuse;
    if (!verrouille) {
        const QString nomVerrou = fichier_ + QStringLiteral(".lock");
        const NatureFichier verrou = natureFichier(QFile::encodeName(nomVerrou).toStdString());
        if (verrou.existe && (!verrou.ordinaire || verrou.taille > tailleMaxVerrou)) {
            verrouille = true;
        } else if (verrou.existe || QFileInfo(nomVerrou).isSymLink()) {
            QLockFile attente(nomVerrou);
            attente.setStaleLockTime(std::chrono::seconds(2));
            verrouille = !attente.tryLock(std::chrono::seconds(3));
        }
    }
    if (!verrouille) {
        for (const auto& [cle, octets] : enAttente) reglages_->setValue(cle, octets);
        reglages_->sync();
    }
    if (verrouille || reglages_->status() == QSettings::AccessError) {
        std::string cause;
        if (etat_ == Etat::Refuse)
            cause = raisonRefus_;
        else if (verrouille)
            cause = "son verrou « " +
                    QFileInfo(fichier_ + QStringLiteral(".lock")).fileName().toStdString() +
                    " » ne peut pas être pris";
        else
            cause = causeDEchec(fichier_);
        throw ErreurReglages("Impossible d'enregistrer les options : le fichier « " +
                             QFileInfo(fichier_).absoluteFilePath().toStdString() +
                             " » ne peut pas être écrit (" + cause + ").");
    }
}

} // namespace lunespiral
