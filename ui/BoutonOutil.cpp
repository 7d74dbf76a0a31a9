/*
 * A tool button that rises only under the mouse and clicks on Enter. It paints the focus mark over
 * itself while it has focus and focusClavier_ is set; marqueApres updates that flag on each focus
 * change.
 */
#include "BoutonOutil.h"

#include "MarqueFocus.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

namespace lunespiral {

BoutonOutil::BoutonOutil(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
}

void BoutonOutil::keyPressEvent(QKeyEvent* e) {
    // Keypad Enter carries KeypadModifier, which is masked out so it clicks too. With any other
    // modifier, the key goes to QToolButton.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        (e->modifiers() & ~Qt::KeypadModifier) == 0) {
        click();
        return;
    }
    QToolButton::keyPressEvent(e);
}

void BoutonOutil::paintEvent(QPaintEvent* e) {
    QToolButton::paintEvent(e);
    // The mark is drawn after the base paint, so it lies over the glyph or letter.
    if (focusClavier_ && hasFocus()) {
        QPainter p(this);
        dessinerMarqueFocus(p, rect());
    }
}

void BoutonOutil::focusInEvent(QFocusEvent* e) {
    focusClavier_ = marqueApres(e->reason(), true, focusClavier_);
    QToolButton::focusInEvent(e);
}

void BoutonOutil::focusOutEvent(QFocusEvent* e) {
    focusClavier_ = marqueApres(e->reason(), false, focusClavier_);
    QToolButton::focusOutEvent(e);
}

} // namespace lunespiral
