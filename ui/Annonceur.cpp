#include "Annonceur.h"

#include "Accessibilite.h"

#include <QAccessible>
#include <QTimer>

namespace lunespiral {

Annonceur::Annonceur(QWidget* fenetre) : QWidget(fenetre) {
    installerAccessibilite();
    setObjectName(QStringLiteral("annonces"));
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);
    hide();
}

void Annonceur::annoncer(const QString& message) {
    if (message.isEmpty()) return;
    if (enAttente_.isEmpty()) QTimer::singleShot(0, this, &Annonceur::dire);
    // Each message a sentence of its own.
    const QChar fin = message.back();
    enAttente_ << (fin == QLatin1Char('.') || fin == QLatin1Char('!') || fin == QLatin1Char('?')
                       ? message
                       : message + QLatin1Char('.'));
}

void Annonceur::dire() {
    if (enAttente_.isEmpty()) return;
    const QString message = enAttente_.join(QLatin1Char(' '));
    enAttente_.clear();
    setAccessibleName(message);
    // A notification coming into view is what screen readers speak; the control itself stays
    // hidden, so that nothing shows on the screen and a review of the screen never meets it.
    QAccessibleEvent montre(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&montre);
    emit annonce(message);
}

} // namespace lunespiral
