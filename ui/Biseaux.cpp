/*
 * Draws one ring of a bevelled edge as four one-pixel fills: top and left first, then bottom and
 * right painted over their corners.
 */
#include "Biseaux.h"

#include <QPainter>

namespace lunespiral {

void dessinerArete(QPainter& p, const QRect& r, const QColor& hautGauche, const QColor& basDroite,
                   CoinHautDroit coin) {
    const int haut = coin == CoinHautDroit::Haut ? 1 : 0;
    p.fillRect(r.left(), r.top(), r.width(), 1, hautGauche);
    p.fillRect(r.left(), r.top(), 1, r.height(), hautGauche);
    p.fillRect(r.left(), r.bottom(), r.width(), 1, basDroite);
    // With Haut, the right strip starts one row lower: for a 10x5 rect at (0,0), pixel (9,0) keeps
    // hautGauche.
    p.fillRect(r.right(), r.top() + haut, 1, r.height() - haut, basDroite);
}

} // namespace lunespiral
