#include "Mosaique.h"

#include "Arcanes.h"
#include "Globales.h"

#include <algorithm>

namespace lunespiral {

namespace {

// The numeral strip at the top of a face 165 pixels high, left out of the tiles.
constexpr double bandeauParPixelDeFace = 20.0 / 165.0;

// Tiles of `pas` to add on each side for a grid that leaves `avant` and `apres` pixels
// uncovered.
int enPlus(int avant, int apres, int pas) {
    const int manque = std::max(avant, apres);
    return manque > 0 && pas > 0 ? (manque + pas - 1) / pas : 0;
}

} // namespace

void Mosaique::creer(QWidget* fenetre) {
    fenetre_ = fenetre;
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 5; ++j) tuile(i, j);
}

Mosaique::Tuile& Mosaique::tuile(int colonne, int rangee) {
    for (Tuile& t : tuiles_)
        if (t.colonne == colonne && t.rangee == rangee) return t;
    auto* image = new ImageControle(fenetre_);
    image->setObjectName(QStringLiteral("mosaique%1_%2").arg(colonne).arg(rangee));
    image->hide();
    image->lower(); // pictures lie under everything else
    tuiles_.push_back({colonne, rangee, image});
    return tuiles_.back();
}

void Mosaique::dimensionner(int largeurCarte, int hauteurCarte) {
    largeurCarte_ = largeurCarte;
    hauteurCarte_ = hauteurCarte;
    bandeau_ = arrondi(hauteurCarte * bandeauParPixelDeFace);
    const int L = largeurCarte, H = hauteurCarte, tw = L, th = H - bandeau_;
    const int Wf = fenetre_->width(), Hf = fenetre_->height();
    const int x0 = (Wf - 8 * L) / 2, y0 = (Hf - 3 * H) / 2;
    // The design's grid runs from one tile before (x0, y0) to nine across and four down.
    colonnesEnPlus_ = enPlus(x0 - tw, Wf - (x0 + 9 * tw), tw);
    rangeesEnPlus_ = enPlus(y0 - th, Hf - (y0 + 4 * th), th);
    for (int i = 1 - colonnesEnPlus_; i <= 10 + colonnesEnPlus_; ++i)
        for (int j = 1 - rangeesEnPlus_; j <= 5 + rangeesEnPlus_; ++j) tuile(i, j);
    // Hidden while they change, the tiles fetch their pictures once, at their new size.
    const bool visible = visible_;
    cacher();
    for (Tuile& t : tuiles_) t.image->resize(tw, th);
    if (visible) {
        placer();
        visible_ = true;
    }
}

void Mosaique::preparerImages(ServiceImages& images, qreal ratio) const {
    for (int k = 1; k <= nbArcanes; ++k)
        images.preparer(imageFace(k), {largeurCarte_, hauteurCarte_}, 0, ratio);
}

void Mosaique::afficher(Hasard& hasard) {
    // The design's fifty first, column by column, then those a larger window adds. Faces may
    // repeat.
    for (Tuile& t : tuiles_)
        if (t.colonne >= 1 - colonnesEnPlus_ && t.colonne <= 10 + colonnesEnPlus_ &&
            t.rangee >= 1 - rangeesEnPlus_ && t.rangee <= 5 + rangeesEnPlus_)
            t.face = hasard.entre1Et(nbArcanes);
    placer();
    visible_ = true;
}

void Mosaique::placer() {
    const int L = largeurCarte_, H = hauteurCarte_;
    const int tw = L, th = H - bandeau_;
    const int x0 = (fenetre_->width() - 8 * L) / 2, y0 = (fenetre_->height() - 3 * H) / 2;
    for (Tuile& t : tuiles_) {
        if (t.colonne < 1 - colonnesEnPlus_ || t.colonne > 10 + colonnesEnPlus_ ||
            t.rangee < 1 - rangeesEnPlus_ || t.rangee > 5 + rangeesEnPlus_) {
            t.image->hide();
            continue;
        }
        // A tile the window gained while the mosaic is up repeats a face of the design's grid,
        // without a draw from the generator.
        auto dansLeDessin = [](int k, int n) { return ((k - 1) % n + n) % n + 1; };
        if (t.face == 0)
            t.face = tuile(dansLeDessin(t.colonne, 10), dansLeDessin(t.rangee, 5)).face;
        if (t.face == 0) continue;
        // The face at its own shape, the tile's width across, its top rows (the numeral
        // strip) falling above the tile.
        t.image->setImage(imageFace(t.face), bandeau_);
        t.image->move(x0 + (t.colonne - 2) * tw, y0 + (t.rangee - 2) * th);
        t.image->show();
    }
}

void Mosaique::cacher() {
    visible_ = false;
    for (Tuile& t : tuiles_) t.image->hide();
}

} // namespace lunespiral
