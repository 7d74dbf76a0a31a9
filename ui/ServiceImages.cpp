/*
 * Renders the program's SVG pictures to pixmaps and keeps them in memory, keyed by name, drawing
 * size, cut rows and device pixel ratio, within a byte bound that evicts the least recently asked
 * pixmaps that no control shares. A request looks in memory first, then in the disk cache, then
 * draws from the parsed document (only the last one parsed stays), or draws a crossed placeholder
 * when the picture is missing. Design sizes come cheaply from the root's viewBox and are memoised.
 * Queued preparations run one per event-loop turn once lancerPreparation has been called, and
 * viderCache resets everything, the bound included.
 */
#include "ServiceImages.h"

#include "CacheImages.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace lunespiral {

namespace {

// True only for a premultiplied ARGB image whose every pixel has alpha 255; any other format
// answers false, so an image that is already RGB32 is left alone.
bool estOpaque(const QImage& image) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied) return false;
    for (int y = 0; y < image.height(); ++y) {
        // The cast to QRgb is sound because the format checked above stores 32 bits per pixel.
        const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(ligne[x]) != 255) return false;
    }
    return true;
}

// The viewBox of an SVG file when it is a plain "0 0 W H" of whole numbers, read from the root
// element alone: every control sizes itself from it, and parsing the whole document for that
// cost more than reading its pixels back from the disk cache. Anything else is left to QtSvg.
std::optional<QSize> tailleDeLaRacine(const QString& fichier) {
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QXmlStreamReader xml(&f);
    // Only the first start element is read; a root other than svg gives nullopt, and the caller
    // then falls back to a full parse.
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("svg")) return std::nullopt;
    const QList<QStringView> champs =
        xml.attributes().value(QLatin1String("viewBox")).split(u' ', Qt::SkipEmptyParts);
    if (champs.size() != 4) return std::nullopt;
    int valeurs[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        valeurs[i] = champs[i].toInt(&ok);
        if (!ok) return std::nullopt;
    }
    // A shifted origin or a size that is not positive is left to QtSvg, which handles the general
    // case.
    if (valeurs[0] != 0 || valeurs[1] != 0 || valeurs[2] <= 0 || valeurs[3] <= 0)
        return std::nullopt;
    return QSize(valeurs[2], valeurs[3]);
}

// The picture drawn to exactly taillePixels (the caller has chosen it at the picture's shape,
// placeImage), its top `haut` rows falling above the image: only what shows is drawn and kept.
QImage dessiner(QSvgRenderer& document, QSize taillePixels, int haut) {
    // The image starts uninitialised, so it is cleared to transparent before anything is drawn on
    // it.
    QImage dessin(taillePixels, QImage::Format_ARGB32_Premultiplied);
    dessin.fill(Qt::transparent);
    {
        QPainter peintre(&dessin);
        peintre.setRenderHint(QPainter::Antialiasing);
        peintre.setRenderHint(QPainter::SmoothPixmapTransform);
        // The shape is already chosen by placeImage, so the document is stretched to fill the
        // target rather than letterboxed.
        document.setAspectRatioMode(Qt::IgnoreAspectRatio);
        // The target starts `haut` rows above the image and is that much taller: for 100 × 140
        // pixels with haut 20, the document fills (0, −20, 100, 160) and its top 20 rows fall
        // outside.
        document.render(&peintre, QRectF(QPointF(0, -haut), QSizeF(taillePixels.width(),
                                                                   taillePixels.height() + haut)));
    }
    return dessin;
}

qint64 octetsDe(const QPixmap& pixmap) {
    // Bytes from width × height × depth / 8: a 200 × 300 pixmap at depth 32 counts 240 000.
    return static_cast<qint64>(pixmap.width()) * pixmap.height() * pixmap.depth() / 8;
}

} // namespace

ServiceImages& ServiceImages::instance() {
    // A function-local static: made at first use and destroyed at program exit.
    static ServiceImages service;
    return service;
}

ServiceImages::ServiceImages() = default;
ServiceImages::~ServiceImages() = default;

QStringList ServiceImages::noms() {
    QStringList liste;
    // The 22 faces, then the back, then the ten houses, then the emblems, in the design's order.
    for (int k = 1; k <= 22; ++k) liste << imageFace(k);
    liste << QStringLiteral("picFond");
    for (int h = 1; h <= 10; ++h) liste << imageMaison(h);
    liste << QStringLiteral("imageProjets") << QStringLiteral("imageTirageEnCroix")
          << QStringLiteral("imageTirageDixMaisons") << QStringLiteral("imageTirageBohemiens")
          << QStringLiteral("aide") << QStringLiteral("aideGrise") << QStringLiteral("arcanes")
          << QStringLiteral("journal") << QStringLiteral("garder") << QStringLiteral("iconeSplash")
          << QStringLiteral("imageSplash") << QStringLiteral("lunespiral");
    return liste;
}

QString imageFace(int carte) {
    return QStringLiteral("Image%1").arg(carte);
}

QString imageMaison(int maison) {
    return QStringLiteral("imageMaison%1").arg(maison);
}

QRect placeImage(QSize design, const QRect& boite) {
    // An empty design or box gives the box unchanged.
    if (design.isEmpty() || boite.isEmpty()) return boite;
    // ecart compares the box's shape with the design's. Design 300 × 450 in box 200 × 300 gives 90
    // 000 / 90 000 = 1, so the box is returned; box 200 × 280 gives 1.071, so the picture is
    // fitted.
    const double ecart = (static_cast<double>(boite.width()) * design.height()) /
                         (static_cast<double>(boite.height()) * design.width());
    if (std::abs(ecart - 1) < 0.01) return boite;
    // Rounded, not cut short as QSize::scaled does: a small picture would lose its shape.
    const double f = std::min(static_cast<double>(boite.width()) / design.width(),
                              static_cast<double>(boite.height()) / design.height());
    const QSize taille(
        std::min(boite.width(), static_cast<int>(std::lround(design.width() * f))),
        std::min(boite.height(), static_cast<int>(std::lround(design.height() * f))));
    return QRect(boite.topLeft() + QPoint((boite.width() - taille.width()) / 2,
                                          (boite.height() - taille.height()) / 2),
                 taille);
}

QString ServiceImages::chemin(const QString& nom) {
    return QStringLiteral(":/art/") + nom + QStringLiteral(".svg");
}

std::unique_ptr<QSvgRenderer> ServiceImages::document(const QString& nom) {
    const QString fichier = chemin(nom);
    // A missing file gives null before any renderer is built; an invalid document or an empty
    // viewBox also gives null, which tailleDesign records as an empty size.
    if (!QFile::exists(fichier)) return nullptr;
    auto document = std::make_unique<QSvgRenderer>(fichier);
    if (!document->isValid() || document->viewBox().isEmpty()) return nullptr;
    return document;
}

QSvgRenderer* ServiceImages::dernierDocument(const QString& nom) {
    // Only a change of name reparses. A null result is remembered under its name too, so asking
    // again for a missing picture does not parse it again.
    if (nom != nomDernierDocument_) {
        dernierDocument_ = document(nom);
        nomDernierDocument_ = nom;
    }
    return dernierDocument_.get();
}

// Pixmaps that controls still hold stay alive in them. Clearing plafond_ makes borner measure the
// primary screen again, and queued preparations for the old screen are dropped.
void ServiceImages::viderCache() {
    pixmaps_.clear();
    octets_ = 0;
    plafond_ = 0; // measured again on the new screen
    tailles_.clear();
    aPreparer_.clear();
    dernierDocument_.reset();
    nomDernierDocument_.clear();
}

bool ServiceImages::existe(const QString& nom) {
    return !tailleDesign(nom).isEmpty();
}

QSize ServiceImages::tailleDesign(const QString& nom) {
    // Empty sizes are cached as well, so a missing picture is looked up only once.
    auto trouvee = tailles_.constFind(nom);
    if (trouvee != tailles_.constEnd()) return *trouvee;
    QSize taille;
    // The root-element read is tried first; the full parse is the fallback, and its document is
    // discarded.
    if (const auto lue = tailleDeLaRacine(chemin(nom))) {
        taille = *lue;
    } else {
        const auto lu = document(nom);
        taille = lu ? lu->viewBox().size() : QSize();
    }
    tailles_.insert(nom, taille);
    return taille;
}

QPixmap ServiceImages::image(const QString& nom, QSize tailleLogique, qreal ratioPixels) {
    return imageRognee(nom, tailleLogique, 0, ratioPixels);
}

QPixmap ServiceImages::imageRognee(const QString& nom, QSize tailleDessin, int rogneHaut,
                                   qreal ratioPixels) {
    // The shown size is the drawing size less the cut rows, with a negative cut counted as 0: 100
    // × 140 with 20 rows cut shows 100 × 120.
    const QSize tailleLogique(tailleDessin.width(), tailleDessin.height() - std::max(0, rogneHaut));
    // Nothing is cached for an empty size or a ratio that is not positive; a null pixmap is
    // returned.
    if (tailleLogique.isEmpty() || ratioPixels <= 0.0) return QPixmap();

    // The key holds the drawing size, not the shown one: the same shown size cut from different
    // drawings is a different picture.
    const Cle cle{nom, tailleDessin, ratioPixels, std::max(0, rogneHaut)};
    auto trouve = pixmaps_.find(cle);
    if (trouve != pixmaps_.end()) {
        // Each hit moves the pixmap's stamp forward, so borner sees it as recently used.
        trouve->utilisee = ++horloge_;
        return trouve->pixmap;
    }

    // Logical to device pixels, rounded: at ratio 1.25, 100 × 120 becomes 125 × 150, and 20 cut
    // rows become 25.
    const auto pixels = [ratioPixels](int logique) {
        return static_cast<int>(std::lround(logique * ratioPixels));
    };
    const QSize taillePixels(pixels(tailleLogique.width()), pixels(tailleLogique.height()));
    const CacheImages::Demande demande{nom, tailleDessin, cle.rogneHaut, ratioPixels, taillePixels};
    CacheImages* disque = cacheDisque();
    QImage dessin;
    bool aGarder = false;
    if (auto lue = disque ? disque->lire(demande) : std::nullopt) {
        // Read back before the document is even parsed: the file holds what rendering gives.
        dessin = std::move(*lue);
    } else if (QSvgRenderer* document = dernierDocument(nom)) {
        dessin = dessiner(*document, taillePixels, pixels(cle.rogneHaut));
        // Only freshly rendered pictures are written to disk; pictures read back and placeholders
        // are not.
        aGarder = disque != nullptr;
    } else {
        // Not kept on disk: it is drawn with the fonts of the day.
        dessin = imageDeRemplacement(nom, taillePixels);
    }
    // A picture without any transparent pixel is drawn onto the windows as a plain copy rather
    // than blended pixel by pixel: premultiplied pixels that are all opaque are RGB32 pixels.
    if (estOpaque(dessin)) dessin.reinterpretAsFormat(QImage::Format_RGB32);
    // The disk copy is written after the reinterpretation, so it carries the same format as the
    // memory copy.
    if (aGarder) disque->ecrire(demande, dessin);

    // The image's pixels become the pixmap's without a copy.
    QPixmap pixmap = QPixmap::fromImage(std::move(dessin));
    // With the ratio set, the pixmap's logical size is tailleLogique.
    pixmap.setDevicePixelRatio(ratioPixels);
    pixmaps_.insert(cle, {pixmap, ++horloge_});
    octets_ += octetsDe(pixmap);
    // The new pixmap is shared with the local `pixmap` during borner, so it is never detached
    // there and cannot be evicted before it is returned.
    borner();
    return pixmap;
}

CacheImages* ServiceImages::cacheDisque() {
    // The disk cache is chosen once. An empty root leaves it null for good, because disqueChoisi_
    // is already set.
    if (!disqueChoisi_) {
        disqueChoisi_ = true;
        const QString racine = CacheImages::racineUtilisateur();
        if (!racine.isEmpty()) disque_ = std::make_unique<CacheImages>(racine);
    }
    return disque_.get();
}

void ServiceImages::setCacheDisque(std::unique_ptr<CacheImages> cache) {
    disque_ = std::move(cache);
    // Marks the choice as made, so a null cache given here disables disk caching instead of being
    // replaced at the first render.
    disqueChoisi_ = true;
}

void ServiceImages::preparer(const QString& nom, QSize tailleDessin, int rogneHaut,
                             qreal ratioPixels) {
    aPreparer_.append({nom, tailleDessin, rogneHaut, ratioPixels});
    // A new chain is scheduled only when the queue was empty after the start; otherwise a call is
    // already pending, or lancerPreparation will start one.
    if (preparationLancee_ && aPreparer_.size() == 1)
        QTimer::singleShot(0, [this] { preparerSuivante(); });
}

void ServiceImages::lancerPreparation() {
    // Calling this again does nothing.
    if (preparationLancee_) return;
    preparationLancee_ = true;
    if (!aPreparer_.isEmpty()) QTimer::singleShot(0, [this] { preparerSuivante(); });
}

void ServiceImages::preparerSuivante() {
    if (aPreparer_.isEmpty()) return;
    // The queue is first in, first out.
    const Demande d = aPreparer_.takeFirst();
    // The document is read here, not when the picture was asked for.
    const QSize taille = placeImage(tailleDesign(d.nom), QRect(QPoint(0, 0), d.taille)).size();
    // A picture already in memory only has its stamp moved forward.
    imageRognee(d.nom, taille, d.rogneHaut, d.ratio);
    // One picture per turn of the event loop: a click waits for one drawing at most.
    if (!aPreparer_.isEmpty()) QTimer::singleShot(0, [this] { preparerSuivante(); });
}

void ServiceImages::borner() {
    // Measured lazily: 4 bytes per pixel for four screens, at least 32 MB. At 1920 × 1080 this is
    // 33 177 600, below 32 << 20 = 33 554 432, so the floor wins; at 2560 × 1440 it is 58 982 400.
    // Without a screen the floor applies.
    if (plafond_ <= 0) {
        const QScreen* ecran = QGuiApplication::primaryScreen();
        const QSize taille = ecran ? ecran->size() * ecran->devicePixelRatio() : QSize();
        plafond_ = std::max<qint64>(32 << 20, 4LL * 4 * taille.width() * taille.height());
    }
    while (octets_ > plafond_) {
        // The oldest picture that only the cache holds; a picture on show is never taken away.
        auto plusVieille = pixmaps_.end();
        for (auto it = pixmaps_.begin(); it != pixmaps_.end(); ++it)
            if (it->pixmap.isDetached() &&
                (plusVieille == pixmaps_.end() || it->utilisee < plusVieille->utilisee))
                plusVieille = it;
        // When every remaining pixmap is held elsewhere, eviction stops and the total stays over
        // the bound.
        if (plusVieille == pixmaps_.end()) return;
        octets_ -= octetsDe(plusVieille->pixmap);
        pixmaps_.erase(plusVieille);
    }
}

QList<ServiceImages::Bilan> ServiceImages::bilan() const {
    QList<Bilan> lignes;
    for (auto it = pixmaps_.cbegin(); it != pixmaps_.cend(); ++it) {
        const Rendue& r = it.value();
        QString sorte = it.key().nom;
        while (!sorte.isEmpty() && sorte.back().isDigit()) sorte.chop(1);
        if (it.key().rogneHaut > 0) sorte += QStringLiteral(" cut");
        const QSize pixels = r.pixmap.size();
        auto ligne = std::find_if(lignes.begin(), lignes.end(), [&](const Bilan& b) {
            return b.sorte == sorte && b.pixels == pixels;
        });
        if (ligne == lignes.end()) ligne = lignes.insert(lignes.end(), Bilan{sorte, pixels});
        ++ligne->nombre;
        // A pixmap that is not detached is shared with some other holder, counted as shown.
        if (!r.pixmap.isDetached()) ++ligne->affichees;
        ligne->octets +=
            static_cast<qint64>(pixels.width()) * pixels.height() * r.pixmap.depth() / 8;
    }
    // Largest byte totals first.
    std::sort(lignes.begin(), lignes.end(),
              [](const Bilan& a, const Bilan& b) { return a.octets > b.octets; });
    return lignes;
}

QImage ServiceImages::imageDeRemplacement(const QString& nom, QSize taillePixels) {
    QImage dessin(taillePixels, QImage::Format_ARGB32_Premultiplied);
    dessin.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter peintre(&dessin);
    peintre.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the frame's lines on pixel centres inside the image.
    const QRectF cadre(0.5, 0.5, taillePixels.width() - 1.0, taillePixels.height() - 1.0);
    peintre.setPen(QPen(QColor(0xFF, 0x00, 0xFF), 2.0));
    peintre.drawRect(cadre);
    peintre.drawLine(cadre.topLeft(), cadre.bottomRight());
    peintre.drawLine(cadre.topRight(), cadre.bottomLeft());
    QFont police;
    // The font is a few text lines' height, clamped between 6 and 14 pixels: an image 80 pixels
    // tall gets 10, one 40 pixels tall gets 6, one 200 pixels tall gets 14.
    police.setPixelSize(qBound(6, taillePixels.height() / 8, 14));
    peintre.setFont(police);
    peintre.setPen(Qt::black);
    peintre.drawText(cadre, Qt::AlignCenter | Qt::TextWrapAnywhere, nom);
    return dessin;
}

} // namespace lunespiral
