#include "ImageControle.h"

#include "Accessibilite.h"
#include "MarqueFocus.h"
#include "ServiceImages.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

namespace lunespiral {

ImageControle::ImageControle(QWidget* parent) : QWidget(parent) {
    installerAccessibilite();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void ImageControle::setCliquable(bool cliquable) {
    cliquable_ = cliquable;
}

void ImageControle::activer() {
    const QScopedValueRollback auClavier(cliqueAuClavier_, true);
    emit clique(this);
}

void ImageControle::setMarque(const QString& marque) {
    if (marque == marque_) return;
    marque_ = marque;
    update();
}

void ImageControle::setMonterAuFocus(bool monter) {
    monterAuFocus_ = monter;
    if (!monter) redescendre();
}

void ImageControle::setImage(const QString& nom, int rogneHaut) {
    nom_ = nom;
    rogneHaut_ = std::max(0, rogneHaut);
    if (nom.isEmpty()) pixmap_ = QPixmap();
    if (isVisible())
        charger();
    else
        pixmap_ = QPixmap(); // fetched when shown
    update();
}

QRect ImageControle::dessin() const {
    const QRect boite(0, -rogneHaut_, width(), height() + rogneHaut_);
    if (nom_.isEmpty()) return boite;
    return placeImage(ServiceImages::instance().tailleDesign(nom_), boite);
}

void ImageControle::charger() {
    if (nom_.isEmpty() || width() <= 0 || height() <= 0) return;
    // The whole picture, the one the same picture at that size shows elsewhere (the mosaic's
    // tiles are the fan's faces): the rows cut are only left out when painting.
    const QPixmap p = ServiceImages::instance().image(nom_, dessin().size(), devicePixelRatioF());
    if (p.cacheKey() != pixmap_.cacheKey()) pixmap_ = p;
}

void ImageControle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // All of the picture but the rows cut at the top.
    if (!pixmap_.isNull()) {
        const int haut = static_cast<int>(std::lround(rogneHaut_ * pixmap_.devicePixelRatio()));
        p.drawPixmap(dessin().adjusted(0, rogneHaut_, 0, 0), pixmap_,
                     QRect(0, haut, pixmap_.width(), pixmap_.height() - haut));
    }
    if (!marque_.isEmpty()) {
        // Dark on light, as the faces' own numerals, within the strip a fan leaves in sight.
        QFont f = font();
        f.setBold(true);
        f.setPixelSize(std::max(9, width() / 6));
        p.setFont(f);
        const QRect onglet(1, 1, width() * 3 / 10, f.pixelSize() + 6);
        p.fillRect(onglet, QColor(0xFF, 0xFA, 0xE6));
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawRect(onglet.adjusted(0, 0, -1, -1));
        p.setPen(QColor(0x20, 0x10, 0x00));
        p.drawText(onglet, Qt::AlignCenter, marque_);
    }
    if (focusClavier_ && hasFocus()) dessinerMarqueFocus(p, rect(), 3);
}

void ImageControle::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (isVisible()) charger();
}

void ImageControle::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    charger();
}

void ImageControle::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) appuiEnCours_ = true;
    QWidget::mousePressEvent(e);
}

void ImageControle::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press of a double click clicks nothing: after the first click laid a card, or
    // chose a spread, the picture under the mouse is another one, which the user never chose.
    e->accept();
}

void ImageControle::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && appuiEnCours_) {
        appuiEnCours_ = false;
        if (rect().contains(e->position().toPoint())) emit clique(this);
    }
    QWidget::mouseReleaseEvent(e);
}

void ImageControle::keyPressEvent(QKeyEvent* e) {
    if (focusPolicy() != Qt::NoFocus) {
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            activer();
            return;
        case Qt::Key_Right:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Up:
            allerVers(static_cast<Qt::Key>(e->key()));
            return;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(e);
}

void ImageControle::allerVers(Qt::Key fleche) {
    // The arrow keys go to the nearest picture that can be chosen in the direction they point
    // (within 45 degrees of it), as the eye sees them: on the bottom row of the houses, laid
    // right to left, Right goes right. Nothing lies that way: the focus stays.
    const QPoint ici = mapTo(window(), rect().center());
    ImageControle* plusProche = nullptr;
    int meilleur = 0;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        auto* image = qobject_cast<ImageControle*>(w);
        if (!image || !image->isVisible() || !image->isEnabled() ||
            !(image->focusPolicy() & Qt::TabFocus))
            continue;
        const QPoint d = image->mapTo(window(), image->rect().center()) - ici;
        // Along the arrow, and across it.
        const int le = fleche == Qt::Key_Right  ? d.x()
                       : fleche == Qt::Key_Left ? -d.x()
                       : fleche == Qt::Key_Down ? d.y()
                                                : -d.y();
        const int travers =
            std::abs(fleche == Qt::Key_Right || fleche == Qt::Key_Left ? d.y() : d.x());
        if (le <= 0 || travers > le) continue;
        const int distance = le + 2 * travers;
        if (!plusProche || distance < meilleur) {
            plusProche = image;
            meilleur = distance;
        }
    }
    if (plusProche) plusProche->setFocus(Qt::TabFocusReason);
}

void ImageControle::prendreFocusClavier() {
    focusClavier_ = true;
    setFocus(Qt::TabFocusReason);
    update();
}

void ImageControle::focusInEvent(QFocusEvent* e) {
    // A window coming back to the front gives the focus back as it was, mark included.
    focusClavier_ = marqueApres(e->reason(), true, focusClavier_);
    if (focusClavier_ && monterAuFocus_) monter();
    repeindreMarque();
    e->accept();
}

void ImageControle::focusOutEvent(QFocusEvent* e) {
    if (e->reason() != Qt::ActiveWindowFocusReason) {
        focusClavier_ = false;
        redescendre();
    }
    repeindreMarque();
    e->accept();
}

void ImageControle::repeindreMarque() {
    // Only the band the focus mark covers, where QWidget would repaint the whole picture: a
    // window disabled under a dialog takes the focus away, and loses no more than the mark.
    update(QRegion(rect()).subtracted(rect().adjusted(5, 5, -5, -5)));
}

void ImageControle::monter() {
    QWidget* parent = parentWidget();
    if (monte_ || !parent) return;
    // Siblings are listed from the bottom of the stack to its top.
    const QObjectList& freres = parent->children();
    dessus_ = nullptr;
    for (qsizetype i = freres.indexOf(this) + 1; i < freres.size() && !dessus_; ++i)
        if (freres[i]->isWidgetType()) dessus_ = static_cast<QWidget*>(freres[i]);
    monte_ = true;
    raise();
}

void ImageControle::redescendre() {
    if (!monte_) return;
    monte_ = false;
    if (dessus_ && dessus_->parentWidget() == parentWidget()) stackUnder(dessus_);
    dessus_ = nullptr;
}

} // namespace lunespiral
