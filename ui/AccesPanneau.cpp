/*
 * Exposes a Panneau to screen readers by its nature(): Bouton, Titre and Groupe give the button,
 * heading and grouping roles, and Legende gives static text. Only a button lists and accepts
 * Press, which calls activer() when the panel is enabled.
 */
#include "AccesPanneau.h"

#include "Panneau.h"

namespace lunespiral {

AccesPanneau::AccesPanneau(Panneau* panneau) : QAccessibleWidget(panneau) {}

Panneau* AccesPanneau::panneau() const {
    return static_cast<Panneau*>(widget());
}

bool AccesPanneau::bouton() const {
    return panneau()->nature() == Panneau::Nature::Bouton;
}

QAccessible::Role AccesPanneau::role() const {
    switch (panneau()->nature()) {
    case Panneau::Nature::Bouton:
        return QAccessible::Button;
    case Panneau::Nature::Titre:
        return QAccessible::Heading;
    case Panneau::Nature::Groupe:
        return QAccessible::Grouping;
    case Panneau::Nature::Legende:
        break;
    }
    return QAccessible::StaticText;
}

QString AccesPanneau::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        const QString nom = panneau()->accessibleName();
        // A group with no accessible name stays unnamed: its text is never read as its name.
        if (!nom.isEmpty() || panneau()->nature() == Panneau::Nature::Groupe) return nom;
        return panneau()->text();
    }
    return QAccessibleWidget::text(t);
}

QStringList AccesPanneau::actionNames() const {
    QStringList noms = QAccessibleWidget::actionNames();
    if (bouton()) noms.prepend(pressAction());
    return noms;
}

void AccesPanneau::doAction(const QString& action) {
    if (action == pressAction() && bouton()) {
        // Press on a disabled button is swallowed here, not passed on to the base class.
        if (panneau()->isEnabled()) panneau()->activer();
        return;
    }
    QAccessibleWidget::doAction(action);
}

} // namespace lunespiral
