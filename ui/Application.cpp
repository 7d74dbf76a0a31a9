#include "Application.h"

#include "Accessibilite.h"
#include "BoiteMessage.h"
#include "Erreurs.h"
#include "Rattachement.h"
#include "StyleFocus.h"

#include <QSettings>
#include <QWidget>

namespace lunespiral {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // Qt's own dialogs keep what they like (the file dialog its folders, sidebar and columns) in
    // QtProject.conf, read and written with none of the care the program takes of its own
    // settings: a FIFO there froze the program, and without HOME it was written at the root.
    // The program keeps none of it. Settings named by organisation alone are pointed into the
    // program's resources, which are in memory and cannot be written: Qt finds nothing there and
    // leaves nothing anywhere. The program's own settings file is named in full and not affected.
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const auto portee : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, portee, QStringLiteral(":/lunespiral/sans-reglages"));
    // Every window shows where the keyboard is, with the program's focus mark.
    setStyle(new StyleFocus);
}

bool Application::notify(QObject* destinataire, QEvent* evenement) {
    if (evenement->type() == QEvent::Show && destinataire->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(destinataire);
        if (widget->isWindow()) {
            garderTailleFixe(widget);
            noterFenetreMontree(widget);
        }
    } else if (evenement->type() == QEvent::WindowActivate && destinataire->isWidgetType()) {
        // A window manager that lets a click activate a window behind a modal one (openbox
        // does) would leave the keyboard where nothing can be typed: it goes back to the modal.
        auto* widget = static_cast<QWidget*>(destinataire);
        QWidget* modale = activeModalWidget();
        if (widget->isWindow() && modale && modale != widget && !modale->isAncestorOf(widget))
            QMetaObject::invokeMethod(modale, &QWidget::activateWindow, Qt::QueuedConnection);
    }
    try {
        return QApplication::notify(destinataire, evenement);
    } catch (const ErreurProgramme& e) {
        signalerErreur(e);
    }
    return true;
}

void Application::signalerErreur(const ErreurProgramme& erreur) {
    BoiteMessage::information(nullptr, QString::fromUtf8(erreur.what()));
}

} // namespace lunespiral
