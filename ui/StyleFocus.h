#pragma once
// The application's style: the desktop's, with the program's focus mark on the buttons of the
// dialogs and message boxes (where the desktop style barely tints the focused one) and on
// scroll bars (which it leaves unmarked), and wherever else the style marks the focus.

#include <QProxyStyle>

namespace lunespiral {

class StyleFocus : public QProxyStyle {
    Q_OBJECT
public:
    StyleFocus() = default;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* p,
                            const QWidget* widget = nullptr) const override;
};

} // namespace lunespiral
