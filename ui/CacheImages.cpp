#include "CacheImages.h"

#include "DossiersUtilisateur.h"
#include "EmpreinteImages.h"
#include "Fichiers.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lunespiral {

namespace {

// Raised whenever the file's layout, or the way a picture is drawn, changes.
constexpr quint32 versionFormat = 1;
constexpr char magieDebut[8] = {'L', 'S', 'P', 'X', 'C', 'A', 'C', 'H'};
constexpr char magieFin[8] = {'L', 'S', 'P', 'X', 'F', 'I', 'N', '.'};
constexpr int longueurNomMax = 32;
// A temporary copy untouched this long belongs to a run that was killed while writing it.
constexpr std::time_t ageAbandon = 60;

// Native byte order: a file carried to a machine of the other order has another version.
struct Entete {
    char magie[8];
    quint32 version;
    quint32 largeur; // pixels
    quint32 hauteur;
    quint32 format; // QImage::Format
    double ratio;
    quint32 largeurDessin;
    quint32 hauteurDessin;
    quint32 rogneHaut;
    quint32 reserve;
    char nom[longueurNomMax];
};
static_assert(sizeof(Entete) == 80);

Entete enteteDe(const CacheImages::Demande& d, quint32 format) {
    Entete e;
    std::memset(&e, 0, sizeof e);
    std::memcpy(e.magie, magieDebut, sizeof e.magie);
    e.version = versionFormat;
    e.largeur = static_cast<quint32>(d.pixels.width());
    e.hauteur = static_cast<quint32>(d.pixels.height());
    e.format = format;
    e.ratio = d.ratio;
    e.largeurDessin = static_cast<quint32>(d.tailleDessin.width());
    e.hauteurDessin = static_cast<quint32>(d.tailleDessin.height());
    e.rogneHaut = static_cast<quint32>(d.rogneHaut);
    const QByteArray nom = d.nom.toLatin1();
    std::memcpy(e.nom, nom.constData(), static_cast<std::size_t>(nom.size()));
    return e;
}

bool formatAdmis(quint32 format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

qint64 octetsPixels(QSize pixels) {
    return 4LL * pixels.width() * pixels.height();
}

qint64 tailleFichier(QSize pixels) {
    return static_cast<qint64>(sizeof(Entete)) + octetsPixels(pixels) +
           static_cast<qint64>(sizeof magieFin);
}

// "Image7_162x297_36_1.25.img": readable, and one name per picture as drawn. Nothing for a name
// that is not a plain word of ours, or a request that draws nothing.
QByteArray nomFichier(const CacheImages::Demande& d) {
    const QByteArray nom = d.nom.toLatin1();
    if (nom.isEmpty() || nom.size() > longueurNomMax || d.nom.size() != nom.size() ||
        !std::all_of(nom.begin(), nom.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        }))
        return {};
    if (d.pixels.isEmpty() || d.tailleDessin.isEmpty() || d.rogneHaut < 0 || !(d.ratio > 0))
        return {};
    return nom + '_' + QByteArray::number(d.tailleDessin.width()) + 'x' +
           QByteArray::number(d.tailleDessin.height()) + '_' + QByteArray::number(d.rogneHaut) +
           '_' + QByteArray::number(d.ratio, 'g', 17) + ".img";
}

bool caractereDeNom(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '+' || c == '-';
}

// A picture's file ("….img"), or a copy being written ("….img.XXXXXX"): the only names this
// cache ever removes.
enum class Sorte { Autre, Image, Copie };
Sorte sorteDe(const char* nom) {
    const std::size_t n = std::strlen(nom);
    if (n < 5 || !std::all_of(nom, nom + n, caractereDeNom)) return Sorte::Autre;
    if (std::strcmp(nom + n - 4, ".img") == 0) return Sorte::Image;
    if (n > 11 && std::strncmp(nom + n - 11, ".img.", 5) == 0 &&
        std::none_of(nom + n - 6, nom + n, [](char c) { return c == '.' || c == '_'; }))
        return Sorte::Copie;
    return Sorte::Autre;
}

bool estGeneration(const char* nom) {
    return std::strlen(nom) == 17 && nom[0] == 'g' && std::all_of(nom + 1, nom + 17, [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// The directory of pixels this program and this Qt draw.
QByteArray generation() {
    QCryptographicHash empreinte(QCryptographicHash::Sha256);
    empreinte.addData(QByteArray::number(versionFormat));
    empreinte.addData(QByteArrayView(LUNESPIRAL_EMPREINTE_IMAGES));
    empreinte.addData(QByteArrayView(qVersion()));
    empreinte.addData(QSysInfo::buildAbi().toLatin1());
    return 'g' + empreinte.result().toHex().left(16);
}

qint64 nanosecondes(const struct timespec& t) {
    return static_cast<qint64>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

qint64 maintenant() {
    struct timespec t {};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return nanosecondes(t);
}

bool lireA(int fd, void* destination, qint64 taille, qint64 position) {
    auto* octets = static_cast<char*>(destination);
    while (taille > 0) {
        const ssize_t n = ::pread(fd, octets, static_cast<std::size_t>(taille), position);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        octets += n, taille -= n, position += n;
    }
    return true;
}

// A listing of the directory open as `dossier`, on a descriptor of its own (closedir closes
// it); null when it cannot be read.
DIR* lister(int dossier) {
    const int copie = ::fcntl(dossier, F_DUPFD_CLOEXEC, 0);
    DIR* liste = copie >= 0 ? ::fdopendir(copie) : nullptr;
    if (!liste && copie >= 0) ::close(copie);
    return liste;
}

struct Descripteur {
    int fd;
    ~Descripteur() {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

QString CacheImages::racineUtilisateur() {
    const auto dossier = dossierDeCache();
    return dossier ? *dossier + QStringLiteral("/Ludicorium/lunespiral") : QString();
}

CacheImages::CacheImages(QString racine, qint64 plafond)
    : racine_(std::move(racine)), plafond_(plafond) {}

CacheImages::~CacheImages() {
    if (dossierFd_ >= 0) ::close(dossierFd_);
}

QString CacheImages::dossier() {
    return ouvrir() ? dossier_ : QString();
}

bool CacheImages::ouvrir() {
    if (etat_ != Etat::AOuvrir) return etat_ == Etat::Ouvert;
    etat_ = Etat::Indisponible;
    if (racine_.isEmpty() || !creerDossierPrive(racine_)) return false;

    const QByteArray racine = QFile::encodeName(racine_);
    const Descripteur racineFd{
        ::open(racine.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW)};
    if (racineFd.fd < 0) return false;
    const QByteArray nom = generation();
    const bool nouvelle = ::mkdirat(racineFd.fd, nom.constData(), 0700) == 0;
    if (!nouvelle && errno != EEXIST) return false;
    dossierFd_ =
        ::openat(racineFd.fd, nom.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    struct stat infos {};
    if (dossierFd_ < 0 || ::fstat(dossierFd_, &infos) != 0 || infos.st_uid != ::geteuid())
        return false;
    if (nouvelle) retirerAutresGenerations(racineFd.fd, nom);

    // What is there already counts against the bound; copies that a killed run left go.
    DIR* liste = lister(dossierFd_);
    if (!liste) return false;
    const qint64 abandon = maintenant() - ageAbandon * 1000000000LL;
    while (const dirent* entree = ::readdir(liste)) {
        const Sorte sorte = sorteDe(entree->d_name);
        struct stat f {};
        if (sorte == Sorte::Autre ||
            ::fstatat(dossierFd_, entree->d_name, &f, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(f.st_mode))
            continue;
        if (sorte == Sorte::Image) {
            fichiers_.push_back({entree->d_name, f.st_size, nanosecondes(f.st_mtim)});
            octets_ += f.st_size;
        } else if (nanosecondes(f.st_mtim) < abandon) {
            ::unlinkat(dossierFd_, entree->d_name, 0);
        }
    }
    ::closedir(liste);
    dossier_ = racine_ + '/' + QString::fromLatin1(nom);
    etat_ = Etat::Ouvert;
    return true;
}

// Only a directory of a former generation, and in it only the names this cache writes, without
// following any link: whatever else someone put there stays, and so does the directory.
void CacheImages::retirerAutresGenerations(int racine, const QByteArray& garder) {
    DIR* liste = lister(racine);
    if (!liste) return;
    while (const dirent* entree = ::readdir(liste)) {
        if (!estGeneration(entree->d_name) || garder == entree->d_name) continue;
        const Descripteur ancienne{
            ::openat(racine, entree->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW)};
        if (ancienne.fd < 0) continue;
        DIR* contenu = lister(ancienne.fd);
        if (!contenu) continue;
        while (const dirent* f = ::readdir(contenu))
            if (sorteDe(f->d_name) != Sorte::Autre) ::unlinkat(ancienne.fd, f->d_name, 0);
        ::closedir(contenu);
        ::unlinkat(racine, entree->d_name, AT_REMOVEDIR);
    }
    ::closedir(liste);
}

std::optional<QImage> CacheImages::lire(const Demande& demande) {
    const QByteArray nom = nomFichier(demande);
    if (nom.isEmpty() || !ouvrir()) return std::nullopt;
    const qint64 attendue = tailleFichier(demande.pixels);
    if (attendue > plafond_) return std::nullopt;
    // Looked at before it is opened: a FIFO or a device is never opened at all.
    struct stat infos {};
    if (::fstatat(dossierFd_, nom.constData(), &infos, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(infos.st_mode) || infos.st_size != attendue)
        return std::nullopt;
    const Descripteur f{::openat(dossierFd_, nom.constData(),
                                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (f.fd < 0 || ::fstat(f.fd, &infos) != 0 || !S_ISREG(infos.st_mode) ||
        infos.st_size != attendue)
        return std::nullopt;

    Entete lue;
    if (!lireA(f.fd, &lue, sizeof lue, 0) || !formatAdmis(lue.format)) return std::nullopt;
    const Entete attendu = enteteDe(demande, lue.format);
    if (std::memcmp(&lue, &attendu, sizeof lue) != 0) return std::nullopt;
    QImage image(demande.pixels, static_cast<QImage::Format>(lue.format));
    if (image.isNull() || image.bytesPerLine() != 4LL * demande.pixels.width() ||
        image.sizeInBytes() != octetsPixels(demande.pixels))
        return std::nullopt;
    char fin[sizeof magieFin];
    if (!lireA(f.fd, image.bits(), octetsPixels(demande.pixels), sizeof(Entete)) ||
        !lireA(f.fd, fin, sizeof fin, sizeof(Entete) + octetsPixels(demande.pixels)) ||
        std::memcmp(fin, magieFin, sizeof fin) != 0)
        return std::nullopt;

    // Marked as used, so that the bound lets go of the pictures no run asks for any more.
    const qint64 date = maintenant();
    ::futimens(f.fd, nullptr);
    for (Fichier& connu : fichiers_)
        if (connu.nom == nom) connu.date = date;
    return image;
}

// Room for `taille` more bytes within the bound, the files used longest ago going first.
bool CacheImages::fairePlace(qint64 taille, const QByteArray& remplace) {
    while (octets_ + taille > plafond_) {
        auto plusVieux = fichiers_.end();
        for (auto it = fichiers_.begin(); it != fichiers_.end(); ++it)
            if (it->nom != remplace && (plusVieux == fichiers_.end() || it->date < plusVieux->date))
                plusVieux = it;
        if (plusVieux == fichiers_.end()) return false;
        // Gone already when another run took it first: its bytes are free either way.
        ::unlinkat(dossierFd_, plusVieux->nom.constData(), 0);
        octets_ -= plusVieux->octets;
        fichiers_.erase(plusVieux);
    }
    return true;
}

void CacheImages::ecrire(const Demande& demande, const QImage& image) {
    const QByteArray nom = nomFichier(demande);
    if (nom.isEmpty() || ecritureRefusee_ || image.size() != demande.pixels ||
        !formatAdmis(image.format()) || image.bytesPerLine() != 4LL * image.width() || !ouvrir())
        return;
    const qint64 taille = tailleFichier(demande.pixels);
    const auto connu = [this, &nom] {
        return std::find_if(fichiers_.begin(), fichiers_.end(),
                            [&nom](const Fichier& f) { return f.nom == nom; });
    };
    const qint64 libere = connu() != fichiers_.end() ? connu()->octets : 0;
    if (taille > plafond_ || !fairePlace(taille - libere, nom)) return;

    // Another run may write the same picture at the same time: each its own copy, and the last
    // rename wins with the same pixels.
    static constexpr char lettres[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray copie = nom + '.';
    for (int i = 0; i < 6; ++i)
        copie += lettres[QRandomGenerator::global()->bounded(static_cast<int>(sizeof lettres - 1))];
    const int fd = ::openat(dossierFd_, copie.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) {
        // A read-only or full disk, or a directory taken away: no use trying again this run.
        if (errno != EEXIST && errno != EINTR) ecritureRefusee_ = true;
        return;
    }
    const Entete entete = enteteDe(demande, static_cast<quint32>(image.format()));
    int erreur = ecrireTout(fd, &entete, sizeof entete);
    if (erreur == 0)
        erreur = ecrireTout(fd, image.constBits(),
                            static_cast<std::size_t>(octetsPixels(demande.pixels)));
    if (erreur == 0) erreur = ecrireTout(fd, magieFin, sizeof magieFin);
    const bool ecrit = ::close(fd) == 0 && erreur == 0;
    if (!ecrit || ::renameat(dossierFd_, copie.constData(), dossierFd_, nom.constData()) != 0) {
        ::unlinkat(dossierFd_, copie.constData(), 0);
        if (!ecrit && (erreur == ENOSPC || erreur == EDQUOT || erreur == EFBIG || erreur == EIO))
            ecritureRefusee_ = true;
        return;
    }
    const qint64 date = maintenant();
    if (const auto existant = connu(); existant != fichiers_.end()) {
        octets_ += taille - existant->octets;
        existant->octets = taille;
        existant->date = date;
    } else {
        fichiers_.push_back({nom, taille, date});
        octets_ += taille;
    }
}

} // namespace lunespiral
