#pragma once

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class QSvgRenderer;

namespace lunespiral {

class CacheImages;

// The names of the pictures of card `carte` (1..22) and of house `maison` (1..10).
QString imageFace(int carte);
QString imageMaison(int maison);

// Where a picture drawn for `design` (its viewBox) goes in `boite`: the whole box when their
// shapes differ by less than 1 % (the rounding of a scaled box), else the largest rectangle of
// the picture's own shape that fits, centred. An empty design fills the box.
QRect placeImage(QSize design, const QRect& boite);

// The program's pictures: SVG sources compiled in under ":/art/<nom>.svg", rendered once per
// (picture, size × device pixel ratio) and kept, within a bound: past it, the pictures that no
// control holds and that were used longest ago go (those of sizes a resized window left
// behind). What is rendered is also kept on disk (CacheImages), so that the next run reads the
// same pixels back instead of rendering them again. Callers ask for their pixmaps when they
// size their controls, never from a paint event.
class ServiceImages {
public:
    static ServiceImages& instance();

    ServiceImages(const ServiceImages&) = delete;
    ServiceImages& operator=(const ServiceImages&) = delete;
    ~ServiceImages();

    // The picture drawn to tailleLogique (device-independent pixels) at ratioPixels device pixels
    // per logical pixel, stretched to fill it. A missing or broken picture gives a visible
    // crossed box bearing its name, so a gap shows on screen instead of stopping the program.
    QPixmap image(const QString& nom, QSize tailleLogique, qreal ratioPixels = 1.0);

    // The picture drawn to tailleDessin and shown without its top `rogneHaut` logical rows: a
    // pixmap of tailleDessin less those rows (the mosaic tiles hide the faces' numeral strip).
    QPixmap imageRognee(const QString& nom, QSize tailleDessin, int rogneHaut,
                        qreal ratioPixels = 1.0);

    // Pictures the program will need soon, drawn one at a time while the event loop is idle
    // once lancerPreparation() has been called (after the splash's first paint), so that the
    // language choice and the first clicks find them ready. Asking for one before its turn
    // simply draws it then. The picture is drawn where placeImage puts it in tailleDessin, as
    // an ImageControle of that size (and those rows cut) shows it.
    void preparer(const QString& nom, QSize tailleDessin, int rogneHaut = 0,
                  qreal ratioPixels = 1.0);
    void lancerPreparation();
    bool preparationEnAttente() const { return !aPreparer_.isEmpty(); }

    // Size the picture was drawn for (its viewBox); an empty size when it does not exist.
    QSize tailleDesign(const QString& nom);

    bool existe(const QString& nom);

    // Every picture of the program, in the order of the design: faces, back, houses, emblems.
    static QStringList noms();

    static QString chemin(const QString& nom);

    // The picture's document, parsed anew; null when it does not exist or cannot be read. A
    // printed page draws from it as vectors. Parsed documents are not kept: with the paths Qt
    // caches in them while drawing, the program's pictures held 6.6 MB at 1920 x 1080 that
    // served once, since a picture is drawn once for a screen.
    static std::unique_ptr<QSvgRenderer> document(const QString& nom);

    // Forgets every rendered pixmap and the bound, for a change of screen.
    void viderCache();

    // What the rendered pictures hold, by kind (the picture's name less its number, "cut" for
    // those drawn without their top rows) and pixel size; `affichees` are held by a control too.
    struct Bilan {
        QString sorte;
        QSize pixels;
        int nombre = 0;
        int affichees = 0;
        qint64 octets = 0;
    };
    QList<Bilan> bilan() const;

    // The pictures kept on disk; until set, the user's cache (CacheImages::racineUtilisateur),
    // chosen at the first picture rendered. Null: none, every picture rendered.
    void setCacheDisque(std::unique_ptr<CacheImages> cache);

    // The bound, in bytes of pixels; until set, four screens' worth and at least 32 MB.
    void setPlafond(qint64 octets) { plafond_ = octets; }
    qint64 octets() const { return octets_; }

private:
    ServiceImages();

    void preparerSuivante();

    struct Demande {
        QString nom;
        QSize taille;
        int rogneHaut;
        qreal ratio;
    };
    QList<Demande> aPreparer_;
    bool preparationLancee_ = false;
    static QImage imageDeRemplacement(const QString& nom, QSize taillePixels);

    // The design sizes, read without parsing the documents when they can be; an empty size marks
    // a missing or broken picture.
    QHash<QString, QSize> tailles_;
    // The document drawn last stays parsed: an icon is drawn at several sizes in a row.
    QSvgRenderer* dernierDocument(const QString& nom);
    std::unique_ptr<QSvgRenderer> dernierDocument_;
    QString nomDernierDocument_;
    void borner();

    // A picture as drawn: cheaper to look up than a text made of the same, which every control
    // shown would build.
    struct Cle {
        QString nom;
        QSize taille;
        qreal ratio;
        int rogneHaut;
        bool operator==(const Cle&) const = default;
        friend size_t qHash(const Cle& c, size_t graine = 0) {
            return qHashMulti(graine, c.nom, c.taille.width(), c.taille.height(), c.ratio,
                              c.rogneHaut);
        }
    };
    struct Rendue {
        QPixmap pixmap;
        quint64 utilisee = 0; // when it was last asked for, on horloge_
    };
    QHash<Cle, Rendue> pixmaps_;
    CacheImages* cacheDisque();
    std::unique_ptr<CacheImages> disque_;
    bool disqueChoisi_ = false;
    qint64 octets_ = 0;
    qint64 plafond_ = 0;
    quint64 horloge_ = 0;
};

} // namespace lunespiral
