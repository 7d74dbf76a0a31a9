#include "Demarrage.h"

#include "EtatTirage.h"
#include "Globales.h"
#include "Langue.h"
#include "OptionsChance.h"
#include "ServiceImages.h"
#include "Session.h"
#include "fSplash.h"
#include "mdlChance.h"
#include "spiral.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

namespace lunespiral {

namespace {

// The program's icon, on every window it shows: drawn from its picture at the sizes that
// window managers and task bars ask for. Drawn after the splash's first paint, which it would
// delay by some milliseconds; the window manager is told then.
QIcon iconeDuProgramme() {
    QIcon icone;
    for (const int cote : {16, 24, 32, 48, 64})
        icone.addPixmap(
            ServiceImages::instance().image(QStringLiteral("lunespiral"), {cote, cote}));
    return icone;
}

// The main window's controls are made, and the pictures it will need drawn, once the splash
// has been painted, while the user reads it: nothing stands between the start and the first
// paint. The controls come first, on the turn of the event loop after that paint; the pictures
// follow one per turn.
class PreparationApresPeinture : public QObject {
public:
    PreparationApresPeinture(QWidget* splash, TfrmLunespiral* principale)
        : QObject(splash), principale_(principale) {
        splash->installEventFilter(this);
    }

    bool eventFilter(QObject* cible, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            cible->removeEventFilter(this);
            QTimer::singleShot(0, principale_, [principale = principale_] {
                principale->terminerCreation();
                QGuiApplication::setWindowIcon(iconeDuProgramme());
                ServiceImages::instance().lancerPreparation();
            });
            deleteLater();
        }
        return false;
    }

private:
    TfrmLunespiral* principale_;
};

} // namespace

void traduireQt(int code) {
    // The language the program speaks is the application's: screen readers are told it (they
    // read French with a French voice), and Qt's locale-aware texts follow it.
    QLocale::setDefault(QLocale(code == langueFrancais ? QLocale::French : QLocale::English));
    // Qt's own dialogs (the file and print dialogs where the desktop has none of its own) speak
    // the language chosen, not English. Without Qt's translations installed they stay English.
    if (code != langueFrancais) return;
    auto* traduction = new QTranslator(qApp);
    if (traduction->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traduction);
    else
        delete traduction;
}

Fenetres demarrer() {
    QCoreApplication::setApplicationName(QStringLiteral("Lunespiral"));
    QGuiApplication::setDesktopFileName(QStringLiteral("fr.ludicorium.Lunespiral"));
    // The splash is hidden most of the time: the program ends when it closes, not when the
    // last visible window does.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    // The order matters: the splash finds where the program lives, which the main window
    // reads its texts from. The user's locale is taken before the language chosen replaces it.
    Fenetres f;
    f.session = new Session;
    f.session->localeUtilisateur = QLocale();
    f.splash = new TfrmSplash(*f.session);
    f.etat = new EtatTirage;
    const Collaborateurs collaborateurs{
        *f.etat,         Hasard::commun(),          Textes::communs(),
        optionsChance(), ServiceImages::instance(), *f.session};
    f.principale = new TfrmLunespiral(collaborateurs, nullptr, TfrmLunespiral::Creation::Differee);
    f.dialogue = new TfrmConfigurationChance(*f.session);

    new PreparationApresPeinture(f.splash, f.principale);

    TfrmSplash* splash = f.splash;
    TfrmLunespiral* principale = f.principale;
    TfrmConfigurationChance* dialogue = f.dialogue;
    splash->setFenetrePrincipale(principale);
    splash->setTimerDebut(principale->timerDebut());
    Session* session = f.session;
    splash->appliquerLangue = [principale, session] {
        traduireQt(session->langue);
        principale->AppliquerLangue(chainesDe(session->langue));
    };
    dialogue->setFenetrePrincipale(principale);
    dialogue->setLecture(f.etat);
    dialogue->apresConfirmation = [principale] { principale->montrerNumerosChance(); };
    principale->ouvrirAPropos = [splash] { splash->montrerAPropos(); };
    principale->ouvrirOptions = [dialogue] { dialogue->ouvrir(); };
    principale->fermerProgramme = [splash] { splash->fermerLeProgramme(); };
    QObject::connect(splash, &TfrmSplash::ferme, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    return f;
}

void detruire(Fenetres& f) {
    if (f.principale) f.principale->fermerProgramme = nullptr;
    delete f.dialogue;
    delete f.principale;
    delete f.splash;
    delete f.etat;
    delete f.session;
    f = {};
}

} // namespace lunespiral
