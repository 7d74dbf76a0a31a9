#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

namespace lunespiral {

// Pictures as drawn, kept on disk from one run to the next so that a start reads back the
// pixels of the last one instead of drawing every SVG again. One file per picture and size:
// a header, the raw premultiplied pixels, an end mark. The files live in a directory named
// after everything that could change the pixels (the artwork and the code that draws it, Qt's
// version), so a new program or Qt starts a new one and the old ones go.
//
// It is a cache: anything odd found there (a file of another size, torn, zeroed, not a file,
// out of reach, a full or read-only disk) counts as absent, and nothing of it ever reaches the
// user. Files are opened through the directory without following links, checked by size before
// anything is allocated, and written whole under a temporary name then renamed.
class CacheImages {
public:
    // $XDG_CACHE_HOME/Ludicorium/lunespiral (or ~/.cache/...); empty when there is none.
    static QString racineUtilisateur();

    // A cache under `racine`, made on first use; `plafond` bounds the bytes of its files.
    explicit CacheImages(QString racine, qint64 plafond = 64LL << 20);
    ~CacheImages();
    CacheImages(const CacheImages&) = delete;
    CacheImages& operator=(const CacheImages&) = delete;

    // A picture as ServiceImages draws it: its name, the size it is drawn to, its top rows
    // left out and the device pixel ratio; `pixels` is the image that follows from them.
    struct Demande {
        QString nom;
        QSize tailleDessin;
        int rogneHaut = 0;
        qreal ratio = 1.0;
        QSize pixels;
    };

    // The pixels last written for `demande`, when a sound copy is there.
    std::optional<QImage> lire(const Demande& demande);
    // Keeps `image` (RGB32 or premultiplied ARGB32, of demande.pixels) for the next runs.
    void ecrire(const Demande& demande, const QImage& image);

    // The directory of this generation, once in use; empty when the cache cannot be used.
    QString dossier();
    qint64 octets() const { return octets_; }

private:
    bool ouvrir();
    void retirerAutresGenerations(int racine, const QByteArray& garder);
    bool fairePlace(qint64 taille, const QByteArray& remplace);

    QString racine_;
    qint64 plafond_;
    enum class Etat { AOuvrir, Ouvert, Indisponible };
    Etat etat_ = Etat::AOuvrir;
    bool ecritureRefusee_ = false;
    int dossierFd_ = -1;
    QString dossier_;

    struct Fichier {
        QByteArray nom;
        qint64 octets;
        qint64 date; // last written or read, in nanoseconds
    };
    std::vector<Fichier> fichiers_;
    qint64 octets_ = 0;
};

} // namespace lunespiral
