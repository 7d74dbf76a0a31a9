#include "ImageControle.h"

#include "ServiceImages.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>

namespace lunespiral {

namespace {

// Screen readers see a picture that can be chosen as a button, and any other as a graphic.
QAccessibleInterface* accessibiliteImage(const QString& classe, QObject* objet) {
    if (classe != QLatin1String("lunespiral::ImageControle") || !objet || !objet->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(objet);
    return new QAccessibleWidget(w, w->focusPolicy() != Qt::NoFocus ? QAccessible::Button
                                                                    : QAccessible::Graphic);
}

} // namespace

ImageControle::ImageControle(QWidget* parent) : QWidget(parent) {
    static const bool fabriqueInstallee = [] {
        QAccessible::installFactory(accessibiliteImage);
        return true;
    }();
    (void)fabriqueInstallee;
    setAttribute(Qt::WA_OpaquePaintEvent, false);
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
    const QPixmap p = ServiceImages::instance().imageRognee(nom_, dessin().size(), rogneHaut_,
                                                            devicePixelRatioF());
    if (p.cacheKey() != pixmap_.cacheKey()) pixmap_ = p;
}

void ImageControle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The pixmap holds what shows of the picture: all of it but the rows cut at the top.
    if (!pixmap_.isNull()) p.drawPixmap(dessin().adjusted(0, rogneHaut_, 0, 0), pixmap_);
    if (focusClavier_ && hasFocus()) {
        // A bright double frame that shows on any picture and on the night-blue background.
        p.setPen(QPen(QColor(255, 255, 0), 3));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
        p.setPen(QPen(QColor(0, 0, 64), 1, Qt::DashLine));
        p.drawRect(rect().adjusted(3, 3, -4, -4));
    }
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
        case Qt::Key_Space: {
            const QScopedValueRollback auClavier(cliqueAuClavier_, true);
            emit clique(this);
            return;
        }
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
    if (e->reason() != Qt::ActiveWindowFocusReason)
        focusClavier_ =
            e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason ||
            e->reason() == Qt::ShortcutFocusReason || e->reason() == Qt::OtherFocusReason;
    update();
    QWidget::focusInEvent(e);
}

void ImageControle::focusOutEvent(QFocusEvent* e) {
    if (e->reason() != Qt::ActiveWindowFocusReason) focusClavier_ = false;
    update();
    QWidget::focusOutEvent(e);
}

} // namespace lunespiral
