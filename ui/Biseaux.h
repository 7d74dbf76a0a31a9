#pragma once
// The raised and sunken edges of the classic desktop, as the panels and the text boxes draw
// them: one ring at a time, light on one side and dark on the other.

#include <QColor>
#include <QRect>

class QPainter;

namespace lunespiral {

inline const QColor biseauClair{255, 255, 255};
inline const QColor biseauSombre{128, 128, 128};

// Which side the top right corner pixel belongs to: the right side's (a panel), or the top's
// (a text box's frame).
enum class CoinHautDroit { Droite, Haut };

// One ring of an edge just inside `r`: top and left in `hautGauche`, bottom and right in
// `basDroite`, each side a one-pixel fill (the same pixels as lines stroked, drawn much faster).
void dessinerArete(QPainter& p, const QRect& r, const QColor& hautGauche, const QColor& basDroite,
                   CoinHautDroit coin = CoinHautDroit::Droite);

} // namespace lunespiral
