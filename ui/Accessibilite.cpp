#include "Accessibilite.h"

#include "AccesGroupeBoutons.h"
#include "AccesImage.h"
#include "AccesPanneau.h"
#include "AccesTexte.h"
#include "ImageControle.h"
#include "Panneau.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTextEdit>

namespace lunespiral {

namespace {

QAccessibleInterface* fabrique(const QString& classe, QObject* objet) {
    if (!objet || !objet->isWidgetType()) return nullptr;
    if (classe == QLatin1String("lunespiral::ImageControle"))
        return new AccesImage(static_cast<ImageControle*>(objet));
    if (classe == QLatin1String("lunespiral::Panneau"))
        return new AccesPanneau(static_cast<Panneau*>(objet));
    // The reading's texts, and every document the program shows (the help).
    if (classe == QLatin1String("lunespiral::Memo") || classe == QLatin1String("QTextBrowser"))
        return new AccesTexte(static_cast<QTextEdit*>(objet));
    if (classe == QLatin1String("QDialogButtonBox"))
        return new AccesGroupeBoutons(static_cast<QWidget*>(objet));
    if (classe == QLatin1String("lunespiral::Annonceur"))
        return new QAccessibleWidget(static_cast<QWidget*>(objet), QAccessible::Notification);
    return nullptr;
}

} // namespace

void installerAccessibilite() {
    static const bool installee = [] {
        QAccessible::installFactory(fabrique);
        return true;
    }();
    (void)installee;
}

} // namespace lunespiral
