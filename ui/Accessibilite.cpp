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
#include <QWidget>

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

// Every change Qt reports goes through here. The changes to the text of a box nobody can see
// are dropped: screen readers read a text when it is shown or focused, and the eleven texts of
// a cross written at once (three changes each) made Orca throw away the events queued with
// them — the announcement of the completed spread among them.
QAccessible::UpdateHandler precedent = nullptr;

void transmettre(QAccessibleEvent* evenement) {
    switch (evenement->type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
        if (const QObject* objet = evenement->object();
            objet && objet->isWidgetType() && !static_cast<const QWidget*>(objet)->isVisible())
            return;
        break;
    default:
        break;
    }
    if (precedent) {
        precedent(evenement);
        return;
    }
    // Qt's own delivery, this handler set aside for the time of the call.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(evenement);
    QAccessible::installUpdateHandler(transmettre);
}

} // namespace

void installerAccessibilite() {
    static const bool installee = [] {
        QAccessible::installFactory(fabrique);
        precedent = QAccessible::installUpdateHandler(transmettre);
        return true;
    }();
    (void)installee;
}

} // namespace lunespiral
