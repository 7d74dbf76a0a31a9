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

const char* const dejaMontree = "lunespiral_dejaMontree";

QAccessible::UpdateHandler precedent = nullptr;

bool dansFenetreJamaisMontree(const QObject* objet) {
    if (!objet || !objet->isWidgetType()) return false;
    const auto* widget = static_cast<const QWidget*>(objet);
    const QWidget* fenetre = widget->window();
    return fenetre != widget && !fenetre->isVisible() && !fenetre->property(dejaMontree).toBool();
}

// Qt reports a name or a description set again to the same value as a change, and the main
// window sets its captions again once shown (some forty of them): each one a question a
// screen reader asks back, in the queue before what the user did next. Only a value that
// differs from the one last reported goes out (a value never reported is news: the one before
// it is not known here).
bool dejaDit(QAccessibleEvent* evenement) {
    const bool nom = evenement->type() == QAccessible::NameChanged;
    QObject* objet = evenement->object();
    QAccessibleInterface* interface = evenement->accessibleInterface();
    if (!objet || !interface) return false;
    const QString valeur = interface->text(nom ? QAccessible::Name : QAccessible::Description);
    const char* const cle = nom ? "lunespiral_nomDit" : "lunespiral_descriptionDite";
    const QVariant dit = objet->property(cle);
    if (dit.isValid() && dit.toString() == valeur) return true;
    objet->setProperty(cle, valeur);
    return false;
}

} // namespace

// Every change Qt reports goes through here. The changes to the text of a box nobody can see
// are dropped: screen readers read a text when it is shown or focused, and the eleven texts of
// a cross written at once (three changes each) made Orca throw away the events queued with
// them — the announcement of the completed spread among them.
// So is every change inside a window never shown yet: the main window, made while the splash
// is up, gets its captions in the language chosen as it is chosen, some eighty names and
// descriptions at once, which Orca took a second and a half to go through before it said where
// the keyboard was. A screen reader cannot have seen what such a window holds (it learns of it
// as it is shown), so nothing it knows goes stale; a window once shown is told every change.
bool aRapporterAuxLecteurs(QAccessibleEvent* evenement) {
    const bool jamaisMontree = dansFenetreJamaisMontree(evenement->object());
    switch (evenement->type()) {
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
        // A value given inside a window never shown is what a screen reader finds when it
        // first looks: the same value given again once shown is not news either.
        return !dejaDit(evenement) && !jamaisMontree;
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
        if (const QObject* objet = evenement->object();
            objet && objet->isWidgetType() && !static_cast<const QWidget*>(objet)->isVisible())
            return false;
        break;
    default:
        break;
    }
    return !jamaisMontree;
}

namespace {

void transmettre(QAccessibleEvent* evenement) {
    if (!aRapporterAuxLecteurs(evenement)) return;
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

void noterFenetreMontree(QWidget* fenetre) {
    if (!fenetre->property(dejaMontree).toBool()) fenetre->setProperty(dejaMontree, true);
}

void installerAccessibilite() {
    static const bool installee = [] {
        QAccessible::installFactory(fabrique);
        precedent = QAccessible::installUpdateHandler(transmettre);
        return true;
    }();
    (void)installee;
}

} // namespace lunespiral
