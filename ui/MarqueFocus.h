#pragma once
// The keyboard focus mark of every control: two rings, bright yellow outside and night blue
// inside. The two differ by more than 9:1, so that whatever lies beside the mark (a picture,
// a coloured box, the window's night blue), one ring stands out from it by at least 3:1.

#include <QColor>
#include <QRect>

class QPainter;

namespace lunespiral {

inline const QColor marqueFocusClaire{255, 255, 0};
inline const QColor marqueFocusSombre{0, 0, 64};

// Draws the mark just inside `r`: `epaisseur` pixels of yellow, then half as many of blue.
void dessinerMarqueFocus(QPainter& p, const QRect& r, int epaisseur = 2);
// One ring of the mark, `largeur` pixels wide just inside `r`, for a control that draws its
// two rings in two places (a text box: its frame, then the edge of its text).
void dessinerAnneau(QPainter& p, const QRect& r, int largeur, const QColor& couleur);

} // namespace lunespiral
