#include "Panneau.h"

#include "Accessibilite.h"
#include "Biseaux.h"
#include "MarqueFocus.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace lunespiral {

namespace {

void dessinerBiseau(QPainter& p, QRect r, Panneau::Biseau b, int largeur) {
    if (b == Panneau::Biseau::Aucun) return;
    const bool releve = b == Panneau::Biseau::Releve;
    for (int i = 0; i < largeur; ++i)
        dessinerArete(p, r.adjusted(i, i, -i, -i), releve ? biseauClair : biseauSombre,
                      releve ? biseauSombre : biseauClair);
}

} // namespace

Panneau::Panneau(QWidget* parent) : QLabel(parent) {
    installerAccessibilite();
    setAlignment(Qt::AlignCenter);
    setWordWrap(false);
    setCouleur(palette().color(QPalette::Button));
    mettreAJourMarges();
}

void Panneau::setCouleur(const QColor& couleur) {
    couleur_ = couleur;
    // A panel covers its whole rectangle: what lies beneath it need not be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent, couleur.alpha() == 255);
    update();
}

void Panneau::setCouleurTexte(const QColor& couleur) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, couleur);
    setPalette(p);
}

void Panneau::setBiseauExterieur(Biseau b) {
    exterieur_ = b;
    mettreAJourMarges();
    update();
}

void Panneau::setBiseauInterieur(Biseau b) {
    interieur_ = b;
    mettreAJourMarges();
    update();
}

void Panneau::setLargeurBiseau(int largeur) {
    largeurBiseau_ = std::max(1, largeur);
    mettreAJourMarges();
    update();
}

void Panneau::mettreAJourMarges() {
    const int m = largeurBiseau_ * ((exterieur_ != Biseau::Aucun) + (interieur_ != Biseau::Aucun));
    setContentsMargins(m, m, m, m);
}

void Panneau::paintEvent(QPaintEvent* e) {
    {
        QPainter p(this);
        p.fillRect(rect(), couleur_);
        const QRect r = rect();
        dessinerBiseau(p, r, exterieur_, largeurBiseau_);
        if (exterieur_ != Biseau::Aucun)
            dessinerBiseau(
                p, r.adjusted(largeurBiseau_, largeurBiseau_, -largeurBiseau_, -largeurBiseau_),
                interieur_, largeurBiseau_);
        else
            dessinerBiseau(p, r, interieur_, largeurBiseau_);
    }
    QLabel::paintEvent(e); // the caption (or picture) over the box
    if (focusClavier_ && hasFocus()) {
        QPainter p(this);
        dessinerMarqueFocus(p, rect());
    }
}

void Panneau::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        appuiEnCours_ = true;
        emit appuye();
    }
    QLabel::mousePressEvent(e);
}

void Panneau::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && appuiEnCours_) {
        appuiEnCours_ = false;
        emit relache();
        if (rect().contains(e->position().toPoint())) emit clique();
    }
    QLabel::mouseReleaseEvent(e);
}

void Panneau::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press of a double click is not a second click: Qt would otherwise hand it to
    // mousePressEvent and the release after it would click again.
    if (e->button() == Qt::LeftButton) emit doubleClique();
    e->accept();
}

void Panneau::keyPressEvent(QKeyEvent* e) {
    // A panel that acts as a button answers the keyboard too.
    if (nature_ == Nature::Bouton && focusPolicy() != Qt::NoFocus &&
        (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space)) {
        activer();
        return;
    }
    QLabel::keyPressEvent(e);
}

// Only a panel that takes the focus from the keyboard and was reached by it shows the focus
// mark. Otherwise gaining or losing the focus (as when the window is
// disabled under a dialog) repaints nothing, where QWidget would repaint the whole panel and
// every control on it.
void Panneau::focusInEvent(QFocusEvent* e) {
    const bool clavier = (focusPolicy() & Qt::TabFocus) && focusDuClavier(e->reason());
    if (clavier != focusClavier_) {
        focusClavier_ = clavier;
        update();
    }
    e->accept();
}

void Panneau::focusOutEvent(QFocusEvent* e) {
    if (focusClavier_) {
        focusClavier_ = false;
        update();
    }
    e->accept();
}

} // namespace lunespiral
