/*
 * Wraps an ImageControle for screen readers: both its role and its Press action follow
 * cliquable(), and Press calls activer().
 */
#include "AccesImage.h"

#include "ImageControle.h"

namespace lunespiral {

AccesImage::AccesImage(ImageControle* image) : QAccessibleWidget(image) {}

ImageControle* AccesImage::image() const {
    return static_cast<ImageControle*>(widget());
}

QAccessible::Role AccesImage::role() const {
    return image()->cliquable() ? QAccessible::Button : QAccessible::Graphic;
}

QStringList AccesImage::actionNames() const {
    QStringList noms = QAccessibleWidget::actionNames();
    // Press goes first in the list, ahead of the base class's actions.
    if (image()->cliquable()) noms.prepend(pressAction());
    return noms;
}

void AccesImage::doAction(const QString& action) {
    if (action == pressAction() && image()->cliquable()) {
        // Press on a disabled picture is taken and dropped rather than passed to the base class.
        if (image()->isEnabled()) image()->activer();
        return;
    }
    QAccessibleWidget::doAction(action);
}

} // namespace lunespiral
