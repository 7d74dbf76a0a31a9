#pragma once
// The keyboard focus mark of every control: two rings, bright yellow outside and night blue
// inside. The two differ by more than 9:1, so that whatever lies beside the mark (a picture,
// a coloured box, the window's night blue), one ring stands out from it by at least 3:1.

#include "Palette.h"

#include <QColor>
#include <QRect>

class QPainter;

namespace lunespiral {

inline const QColor marqueFocusClaire{255, 255, 0};
inline const QColor marqueFocusSombre = QColor::fromRgb(static_cast<QRgb>(palette::nuit));

// Whether the focus came from the keyboard (Tab, Backtab, a shortcut, or the program moving it
// on the keyboard's behalf) rather than from the mouse: only then does a control show the mark.
constexpr bool focusDuClavier(Qt::FocusReason raison) {
    return raison == Qt::TabFocusReason || raison == Qt::BacktabFocusReason ||
           raison == Qt::ShortcutFocusReason || raison == Qt::OtherFocusReason;
}
// Whether the mark shows after the focus came in (`entree`) or went out for `raison`, `avant`
// being whether it showed before: a window going to the back and coming to the front again
// leaves the mark as it was.
constexpr bool marqueApres(Qt::FocusReason raison, bool entree, bool avant) {
    if (raison == Qt::ActiveWindowFocusReason) return avant;
    return entree && focusDuClavier(raison);
}

// Draws the mark just inside `r`: `epaisseur` pixels of yellow, then half as many of blue.
void dessinerMarqueFocus(QPainter& p, const QRect& r, int epaisseur = 2);
// One ring of the mark, `largeur` pixels wide just inside `r`, for a control that draws its
// two rings in two places (a text box: its frame, then the edge of its text).
void dessinerAnneau(QPainter& p, const QRect& r, int largeur, const QColor& couleur);

} // namespace lunespiral
