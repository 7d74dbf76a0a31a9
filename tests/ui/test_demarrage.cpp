// The program's start and end, with its three real windows wired as the program wires them.

#include "AccesFenetre.h"
#include "Application.h"
#include "BoiteMessage.h"
#include "Chaines.h"
#include "Demarrage.h"
#include "Globales.h"
#include "Langue.h"
#include "Memo.h"
#include "OptionsChance.h"
#include "VisionneuseAide.h"
#include "fSplash.h"
#include "mdlChance.h"
#include "spiral.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QWindow>

using namespace lunespiral;

// Adds up the area painted in a window and everything in it.
struct CompteurDePeintures : QObject {
    qint64 aire = 0;
    explicit CompteurDePeintures(QWidget* fenetre) {
        fenetre->installEventFilter(this);
        for (QWidget* w : fenetre->findChildren<QWidget*>()) w->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
                aire += qint64(r.width()) * r.height();
        }
        return false;
    }
};

class TestDemarrage : public QObject {
    Q_OBJECT

    Fenetres f_;

private slots:
    // The start is told step by step; a step run alone first takes the program to where the
    // steps before it leave it: started, the main window's controls made, English chosen.
    void init() {
        const QByteArray fonction = QTest::currentTestFunction();
        if (fonction == "seulLeSplashAuDebut" || fonction == "lesDialoguesDeQtSuiventLaLangue")
            return;
        if (!f_.splash) f_ = demarrer();
        if (fonction == "lesControlesSuiventLaPremierePeintureDuSplash") return;
        QTRY_VERIFY(f_.principale->creationTerminee());
        if (fonction == "leChoixDeLaLangueAmeneLaFenetrePrincipale") return;
        if (f_.session->langue == langueAucune) {
            QTest::mouseClick(f_.splash->findChild<QPushButton*>("PanelStartEnglish"),
                              Qt::LeftButton);
            QTRY_VERIFY(f_.principale->isVisible());
        }
    }

    void seulLeSplashAuDebut() {
        f_ = demarrer();
        QVERIFY(f_.splash->isVisible());
        QVERIFY(!f_.principale->isVisible());
        QVERIFY(!f_.dialogue->isVisible());
        QCOMPARE(f_.splash->windowTitle(), QStringLiteral("LUNESPIRAL 2000"));
        QCOMPARE(f_.session->cleReglages,
                 QStringLiteral("Software\\Ludicorium\\LUNESPIRAL 2000\\"));
        QCOMPARE(f_.session->repertoire, QCoreApplication::applicationDirPath() + "/");
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Lunespiral"));
        QCOMPARE(f_.session->langue, 0);
        // The main window exists with its options read, but its controls wait for the splash
        // to be on screen.
        QVERIFY(!f_.principale->creationTerminee());
        QVERIFY(!f_.principale->findChild<Panneau*>("panelChooseTirage"));
        QVERIFY(validerOptions(optionsChance()));
    }

    void lesControlesSuiventLaPremierePeintureDuSplash() {
        QTRY_VERIFY(f_.principale->creationTerminee());
        QVERIFY(f_.principale->findChild<Panneau*>("panelChooseTirage"));
        QVERIFY(!f_.principale->isVisible());
        // The program's icon on its windows, from then on.
        QVERIFY(!QGuiApplication::windowIcon().isNull());
        QVERIFY(QGuiApplication::windowIcon().availableSizes().contains(QSize(48, 48)));
        QCOMPARE(f_.splash->windowIcon().cacheKey(), QGuiApplication::windowIcon().cacheKey());
    }

    void leChoixDeLaLangueAmeneLaFenetrePrincipale() {
        QTest::mouseClick(f_.splash->findChild<QPushButton*>("PanelStartEnglish"), Qt::LeftButton);
        QCOMPARE(f_.session->langue, langueAnglais);
        QVERIFY(!f_.splash->isVisible());
        QTRY_VERIFY(f_.principale->isVisible());
        QCOMPARE(f_.principale->windowTitle(), QStringLiteral("LUNESPIRAL 2000"));
        QCOMPARE(f_.principale->findChild<Panneau*>("panelChooseTirage")->text(),
                 QStringLiteral("Choose one of these 3 tarot readings..."));
        QCOMPARE(chainesDe(f_.session->langue).texte(Cle::nomFichierAide),
                 QStringLiteral("lunespus.hlp"));
        QVERIFY(f_.principale->findChild<Panneau*>("panelSelectionTirage")->isVisible());
    }

    // A window over the main window: the window manager keeps it in front (it is transient for
    // the main window, and a dialog, so that X11 is told), centred on the main window.
    void devantLaFenetrePrincipale(QWidget* w) {
        QVERIFY(w->windowHandle());
        QCOMPARE(w->windowHandle()->transientParent(), f_.principale->windowHandle());
        QCOMPARE(w->windowType(), Qt::Dialog);
        QVERIFY2((w->frameGeometry().center() - f_.principale->frameGeometry().center())
                         .manhattanLength() <= 4,
                 qPrintable(w->objectName()));
    }

    void aProposDeuxFois() {
        auto* bouton = f_.principale->findChild<QToolButton*>("TSBAbout");
        for (int fois = 0; fois < 3; ++fois) {
            QTest::mouseClick(bouton, Qt::LeftButton);
            QVERIFY(f_.splash->isVisible());
            QVERIFY(!f_.principale->isEnabled());
            devantLaFenetrePrincipale(f_.splash);
            QVERIFY(f_.splash->findChild<QPushButton*>("panelOKAbout")->isVisible());
            QVERIFY(!f_.splash->findChild<QPushButton*>("PanelStartFrench")->isVisible());
            QVERIFY(!f_.splash->findChild<QPushButton*>("PanelStartEnglish")->isVisible());
            // OK, Escape, or the window manager's close: the about window goes, and the program
            // goes on with the keyboard on the button that opened it.
            if (fois == 0)
                QTest::mouseClick(f_.splash->findChild<QPushButton*>("panelOKAbout"),
                                  Qt::LeftButton);
            else if (fois == 1)
                QTest::keyClick(f_.splash, Qt::Key_Escape);
            else
                f_.splash->windowHandle()->close();
            QVERIFY(!f_.splash->isVisible());
            QVERIFY(f_.principale->isEnabled());
            QCOMPARE(f_.principale->focusWidget(), bouton);
        }
    }

    void lesOptionsSOuvrentEtSeReferment() {
        // Disabling the window under the dialog changes nothing on screen: only the pressed
        // button and the focus leaving or coming back are repainted, never the whole window.
        QCoreApplication::processEvents();
        CompteurDePeintures peintures(f_.principale);
        QTest::mouseClick(
            f_.principale->findChild<QToolButton*>("SBConfigurationNumerosDeLaChance"),
            Qt::LeftButton);
        QVERIFY(f_.dialogue->isVisible());
        QVERIFY(!f_.principale->isEnabled());
        QVERIFY(!f_.principale->findChild<Memo*>("memoPhraseGlobale")->isEnabled());
        QCoreApplication::processEvents();
        devantLaFenetrePrincipale(f_.dialogue);
        QTest::mouseClick(f_.dialogue->findChild<QPushButton*>("buttonAnnuler"), Qt::LeftButton);
        QVERIFY(!f_.dialogue->isVisible());
        QVERIFY(f_.principale->isEnabled());
        QCOMPARE(f_.principale->focusWidget(),
                 f_.principale->findChild<QWidget*>("SBConfigurationNumerosDeLaChance"));
        QCoreApplication::processEvents();
        const QSize taille = f_.principale->size();
        QVERIFY2(peintures.aire < qint64(taille.width()) * taille.height() / 50,
                 qPrintable(QString::number(peintures.aire)));
    }

    // The help viewer: in front of the main window, sized from the screen, back and forward
    // along the links followed, closed by Escape with the keyboard back on the help button.
    void laVisionneuseDAide() {
        auto* bouton = f_.principale->findChild<QToolButton*>("TSBAide");
        QTest::mouseClick(bouton, Qt::LeftButton);
        QVERIFY(acces::visionneuseAide());
        VisionneuseAide& aide = *acces::visionneuseAide();
        QVERIFY(aide.isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), &aide);
        devantLaFenetrePrincipale(&aide);
        const QRect libre = f_.principale->screen()->availableGeometry();
        QVERIFY(libre.contains(aide.frameGeometry()));
        QVERIFY(aide.width() >= std::min(640, libre.width() * 9 / 10));
        QVERIFY(aide.width() >= libre.width() / 2);
        QVERIFY(aide.windowFlags() & Qt::WindowMaximizeButtonHint);

        QTextBrowser* texte = aide.navigateur();
        QScrollBar* defilement = texte->verticalScrollBar();
        QCOMPARE(defilement->value(), 0);
        QTextCursor lien = texte->document()->find(QStringLiteral("Lucky numbers"));
        QVERIFY(!lien.isNull());
        lien.setPosition(lien.selectionStart() + 1);
        QTest::mouseClick(texte->viewport(), Qt::LeftButton, {}, texte->cursorRect(lien).center());
        const int plusBas = defilement->value();
        QVERIFY(plusBas > 0);
        QTest::keyClick(texte, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(defilement->value(), 0);
        QTest::keyClick(texte, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(defilement->value(), plusBas);
        QTest::keyClick(texte, Qt::Key_Backspace);
        QCOMPARE(defilement->value(), 0);

        QTest::keyClick(texte, Qt::Key_Escape);
        QVERIFY(!aide.isVisible());
        QCOMPARE(f_.principale->focusWidget(), bouton);
    }

    // A message box (not answered in advance): in front of the main window, centred on it, and
    // wide enough for its title whole beside the window manager's buttons.
    void uneBoiteDeMessage() {
        QString vue;
        QTimer::singleShot(0, this, [this, &vue] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!boite) return;
            vue = boite->text();
            devantLaFenetrePrincipale(boite);
            QFont gras = boite->font();
            gras.setBold(true);
            QVERIFY(boite->width() >
                    QFontMetrics(gras).horizontalAdvance(boite->windowTitle()) * 5 / 4);
            boite->button(QMessageBox::No) ? boite->button(QMessageBox::No)->click()
                                           : boite->buttons().last()->click();
        });
        QTest::mouseClick(f_.principale->findChild<QToolButton*>("TSBQuit"), Qt::LeftButton);
        QCOMPARE(vue, chainesDe(f_.session->langue).msgQuitter);
        QVERIFY(f_.principale->isVisible());
    }

    void fermerLaFenetrePrincipaleTermineLeProgramme() {
        QSignalSpy ferme(f_.splash, &TfrmSplash::ferme);
        // The main window closes from inside the event loop, as a user closes it; the loop
        // must then end by itself, although the splash was hidden all along.
        QTimer::singleShot(0, f_.principale, [this] { f_.principale->close(); });
        QTimer garde;
        garde.setSingleShot(true);
        connect(&garde, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        garde.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(ferme.count(), 1);
        detruire(f_);
    }

    // Qt's own dialogs follow the language chosen (where Qt's translations are installed).
    void lesDialoguesDeQtSuiventLaLangue() {
        const QString annuler = QCoreApplication::translate("QPlatformTheme", "Cancel");
        traduireQt(langueAnglais);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), annuler);
        QCOMPARE(QLocale().language(), QLocale::English);
        if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                               QStringLiteral("/qtbase_fr.qm")))
            QSKIP("Qt's translations are not installed");
        traduireQt(langueFrancais);
        QCOMPARE(QLocale().language(), QLocale::French);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Annuler"));
    }
};

int main(int argc, char** argv) {
    QTemporaryDir config, cache;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    Application app(argc, argv);
    TestDemarrage t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_demarrage.moc"
