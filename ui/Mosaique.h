#pragma once
// The mosaic behind the spread chooser: tiles of random faces cut below their numeral strip, ten
// by five as designed, with as many more columns and rows as a wider or taller window needs to
// be covered (the faces keep their shape).

#include "Hasard.h"
#include "ImageControle.h"
#include "ServiceImages.h"

#include <QWidget>

#include <vector>

namespace lunespiral {

class Mosaique {
public:
    // The design's fifty tiles, hidden, inside `fenetre`.
    void creer(QWidget* fenetre);
    // Tiles of a card `largeurCarte` × `hauteurCarte` less its numeral strip, laid out on the
    // window's size; the faces on show stay as they are.
    void dimensionner(int largeurCarte, int hauteurCarte);
    // Asks the picture service for the faces before they are needed: the tiles show the faces
    // at card size, the same pictures as the deck's, less their numeral strip.
    void preparerImages(ServiceImages& images, qreal ratio) const;
    // A new mosaic, centred on the window, drawn from the generator.
    void afficher(Hasard& hasard);
    void cacher();

private:
    struct Tuile {
        int colonne, rangee; // 1..10 and 1..5 in the design; beyond on a larger window
        ImageControle* image;
        int face = 0; // 0 until a mosaic is drawn
    };
    Tuile& tuile(int colonne, int rangee);
    void placer();

    QWidget* fenetre_ = nullptr;
    int largeurCarte_ = 0;
    int hauteurCarte_ = 0;
    int bandeau_ = 0;                            // the numeral strip's height, cut
    int colonnesEnPlus_ = 0, rangeesEnPlus_ = 0; // on each side, beyond the design's
    std::vector<Tuile> tuiles_; // the design's fifty first, in the order their faces are drawn
    bool visible_ = false;
};

} // namespace lunespiral
