#pragma once
// The application's style: the desktop's, with the program's focus mark on the buttons of the
// dialogs and message boxes (where the desktop style barely tints the focused one) and on
// scroll bars (which it leaves unmarked), and wherever else the style marks the focus.

#include <QPixmap>
#include <QProxyStyle>

#include <optional>

namespace lunespiral {

class StyleFocus : public QProxyStyle {
    Q_OBJECT
public:
    StyleFocus();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* p,
                            const QWidget* widget = nullptr) const override;

private:
    // Fusion draws a group box's frame from a picture of Qt's own, which it loads by file name:
    // Qt then asks every image plug-in installed whether it reads PNG, loading five libraries
    // into the program as the splash is first painted. Here the same picture is read as the PNG
    // it is.
    const QPixmap& cadreGroupeFusion() const;

    bool fusion_;
    mutable std::optional<QPixmap> cadreGroupe_; // read at the first frame drawn
};

} // namespace lunespiral
