#include "StyleFocus.h"

#include "MarqueFocus.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPainter>
#include <QStyleOption>

namespace lunespiral {

void StyleFocus::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                               const QWidget* widget) const {
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, p, widget);
        return;
    }
    // Buttons have theirs drawn with them (drawControl), the bottom bar's by themselves; a
    // check box has its caption marked.
    if (qobject_cast<const QAbstractButton*>(widget) && !qobject_cast<const QCheckBox*>(widget))
        return;
    dessinerMarqueFocus(*p, option->rect);
}

void StyleFocus::drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                             const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, p, widget);
    if (element == CE_PushButton && (option->state & State_HasFocus))
        dessinerMarqueFocus(*p, subElementRect(SE_PushButtonFocusRect, option, widget));
}

void StyleFocus::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* p, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, p, widget);
    if (control == CC_ScrollBar && (option->state & State_HasFocus))
        dessinerMarqueFocus(*p, option->rect);
}

} // namespace lunespiral
