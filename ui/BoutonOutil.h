#pragma once
// A small button of the bottom bar (a glyph or a letter on the bar), raised only under the
// mouse. Enter presses it as Space does, and the keyboard focus shows with the focus mark.

#include <QToolButton>

namespace lunespiral {

class BoutonOutil : public QToolButton {
    Q_OBJECT
public:
    explicit BoutonOutil(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool focusClavier_ = false;
};

} // namespace lunespiral
