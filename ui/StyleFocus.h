#pragma once
// The application's style: the desktop's, with the program's focus mark wherever the style
// shows the keyboard focus (buttons of the dialogs and message boxes) and on scroll bars,
// which the desktop style leaves unmarked.

#include <QProxyStyle>

namespace lunespiral {

class StyleFocus : public QProxyStyle {
    Q_OBJECT
public:
    StyleFocus() = default;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* p, const QWidget* widget = nullptr) const override;
};

} // namespace lunespiral
