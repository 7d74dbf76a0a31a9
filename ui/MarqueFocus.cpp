/*
 * Paints the two-ring focus mark from filled rectangles alone: dessinerAnneau fills four strips
 * just inside a rect, and dessinerMarqueFocus lays the bright ring first and the dark ring just
 * within it.
 */
#include "MarqueFocus.h"

#include <QPainter>

#include <algorithm>

namespace lunespiral {

// Four filled strips.
void dessinerAnneau(QPainter& p, const QRect& r, int largeur, const QColor& couleur) {
    // A rect too small to hold a hollow ring of this width is filled solid.
    if (r.width() <= 2 * largeur || r.height() <= 2 * largeur) {
        p.fillRect(r, couleur);
        return;
    }
    p.fillRect(r.left(), r.top(), r.width(), largeur, couleur);
    // QRect's bottom() is top + height - 1, so the + 1 puts the strip's last row on the rect's
    // last row; the right strip works the same way.
    p.fillRect(r.left(), r.bottom() - largeur + 1, r.width(), largeur, couleur);
    p.fillRect(r.left(), r.top() + largeur, largeur, r.height() - 2 * largeur, couleur);
    p.fillRect(r.right() - largeur + 1, r.top() + largeur, largeur, r.height() - 2 * largeur,
               couleur);
}

void dessinerMarqueFocus(QPainter& p, const QRect& r, int epaisseur) {
    const int claire = std::max(1, epaisseur);
    // The dark ring is half the bright one, rounded up and at least 1: thickness 2 gives 2 and 1,
    // thickness 3 gives 3 and 2.
    const int sombre = std::max(1, (epaisseur + 1) / 2);
    dessinerAnneau(p, r, claire, marqueFocusClaire);
    dessinerAnneau(p, r.adjusted(claire, claire, -claire, -claire), sombre, marqueFocusSombre);
}

} // namespace lunespiral
