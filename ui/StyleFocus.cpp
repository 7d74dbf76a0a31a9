#include "StyleFocus.h"

#include "BoutonOutil.h"
#include "MarqueFocus.h"

#include <QPainter>
#include <QStyleOption>

namespace lunespiral {

void StyleFocus::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                               const QWidget* widget) const {
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, p, widget);
        return;
    }
    // The bottom bar's buttons draw the mark themselves, around their whole face.
    if (qobject_cast<const BoutonOutil*>(widget)) return;
    dessinerMarqueFocus(*p, option->rect);
}

void StyleFocus::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* p, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, p, widget);
    if (control == CC_ScrollBar && (option->state & State_HasFocus))
        dessinerMarqueFocus(*p, option->rect);
}

} // namespace lunespiral
