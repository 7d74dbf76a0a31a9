// The splash window: its controls, the values it sets for the whole program, the language
// choice, the about window and the end of the program. Run once per screen size.

#include "Application.h"
#include "Echelle.h"
#include "Globales.h"
#include "Session.h"
#include "fSplash.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace lunespiral;

namespace {

// Looks a push button up by object name anywhere under the window. qFatal aborts the whole run
// when it is missing, so callers never get a null pointer back.
QPushButton* bouton(QWidget& fenetre, const char* nom) {
    auto* b = fenetre.findChild<QPushButton*>(QString::fromLatin1(nom));
    if (!b) qFatal("no button %s", nom);
    return b;
}

// Takes the x member of what echelleUnique returns for the primary screen's pixel width and
// logical DPI. The geometry test multiplies the window's design figures by this factor.
double facteurEcran() {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return echelleUnique(ecran->size().width(), ecran->logicalDotsPerInch()).x;
}

} // namespace

// Each private slot builds its own TfrmSplash on the shared session_. The slots differ only in how
// they drive the window and which of its effects they check.
class TestSplash : public QObject {
    Q_OBJECT

    Session session_;

private slots:
    // QtTest calls init before every test function, so a language or setting written by one test
    // never reaches the next.
    void init() { session_ = Session(); }

    // Compares the sorted set of named widgets, so creation order does not matter. Names starting
    // with "qt_" are Qt's own internals and are skipped. Any extra or missing named control fails
    // the comparison.
    void controlesEtLegendes() {
        TfrmSplash s(session_);
        QStringList noms;
        for (QWidget* w : s.findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
                noms << w->objectName();
        noms.sort();
        QCOMPARE(noms, QStringList({"FrameSplash", "Image1", "Image2", "Label1",
                                    "PanelStartEnglish", "PanelStartFrench", "lblAvis",
                                    "lblCompanyProduct", "lblTexteAvis", "panelOKAbout"}));
        // Constructing the window is enough to show it; no show() is called here.
        QVERIFY(s.isVisible());
        QVERIFY(s.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(s.findChild<QGroupBox*>("FrameSplash")->title().isEmpty());
        QCOMPARE(s.findChild<QLabel*>("lblCompanyProduct")->text(), QString("LUNESPIRAL 2000"));
        QVERIFY(s.findChild<QLabel*>("Label1")->text().startsWith("www."));
        QVERIFY(!s.findChild<QLabel*>("lblAvis")->text().isEmpty());
        QVERIFY(s.findChild<QLabel*>("lblTexteAvis")->text().length() > 100);

        QCOMPARE(bouton(s, "PanelStartFrench")->text(), QString("FRANCAIS"));
        QCOMPARE(bouton(s, "PanelStartEnglish")->text(), QString("ENGLISH"));
        QCOMPARE(bouton(s, "panelOKAbout")->text(), QString("OK"));
        QVERIFY(bouton(s, "PanelStartFrench")->isVisible());
        QVERIFY(bouton(s, "PanelStartEnglish")->isVisible());
        // The OK button stays hidden until the about view is shown.
        QVERIFY(!bouton(s, "panelOKAbout")->isVisible());
        // The OK of the about window lies on the window, over the frame's language buttons.
        QCOMPARE(bouton(s, "panelOKAbout")->parentWidget(), &s);
        QCOMPARE(bouton(s, "PanelStartFrench")->parentWidget()->objectName(),
                 QString("FrameSplash"));
    }

    // The constructor alone writes these session values. The directory carries a trailing slash.
    void creationFixeLesValeursDuProgramme() {
        TfrmSplash s(session_);
        QCOMPARE(session_.repertoire, QCoreApplication::applicationDirPath() + "/");
        QCOMPARE(s.windowTitle(), QString("LUNESPIRAL 2000"));
        QCOMPARE(session_.cleReglages, QString("Software\\Ludicorium\\LUNESPIRAL 2000\\"));
    }

    void francaisALaSouris() {
        TfrmSplash s(session_);
        // The 60-second interval keeps the timer from firing during the test; only its active
        // state is checked.
        QTimer timer;
        timer.setInterval(60000);
        s.setTimerDebut(&timer);
        int appels = 0;
        int langueVue = -1;
        // Starts true so that a hook which never runs also fails the check below.
        bool minuterieVue = true;
        // The hook records the session and timer state at the moment it runs, which shows the
        // order of steps inside the click handler.
        s.appliquerLangue = [&] {
            ++appels;
            langueVue = session_.langue;
            minuterieVue = timer.isActive();
        };
        QTest::mouseClick(bouton(s, "PanelStartFrench"), Qt::LeftButton);
        // Choosing French sets langue to 1; English gives 2 further down.
        QCOMPARE(session_.langue, 1);
        QCOMPARE(appels, 1);
        QCOMPARE(langueVue, 1);
        QVERIFY(!minuterieVue); // the strings are in place before the main window comes up
        QVERIFY(!s.isVisible());
        QVERIFY(timer.isActive());
    }

    void anglaisAuClavier() {
        TfrmSplash s(session_);
        QTimer timer;
        timer.setInterval(60000);
        s.setTimerDebut(&timer);
        int appels = 0;
        s.appliquerLangue = [&] { ++appels; };
        // Focus only exists once the window is active, and French starts with it.
        QVERIFY(QTest::qWaitForWindowActive(&s));
        QCOMPARE(QApplication::focusWidget(), bouton(s, "PanelStartFrench"));
        // Escape does not get round the choice.
        QTest::keyClick(&s, Qt::Key_Escape);
        QVERIFY(s.isVisible());
        // Still 0, the fresh Session's value, so Escape neither closed the window nor picked a
        // language.
        QCOMPARE(session_.langue, 0);
        // English comes before French in the frame, so Tab from French wraps round to it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), bouton(s, "PanelStartEnglish"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), bouton(s, "PanelStartFrench"));
        // Backtab from French goes back to English, and Return then presses it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(session_.langue, 2);
        QCOMPARE(appels, 1);
        QVERIFY(!s.isVisible());
        QVERIFY(timer.isActive());
    }

    // Runs the about view twice after a language is chosen, to show it can be reopened after being
    // dismissed.
    void aProposDeuxFois() {
        TfrmSplash s(session_);
        QWidget principale;
        principale.show();
        // Registering the main window lets the about view disable it while open and enable it
        // again on exit.
        s.setFenetrePrincipale(&principale);
        QTest::mouseClick(bouton(s, "PanelStartFrench"), Qt::LeftButton);
        for (int fois = 1; fois <= 2; ++fois) {
            s.montrerAPropos();
            QVERIFY(s.isVisible());
            QVERIFY(!principale.isEnabled());
            QVERIFY(bouton(s, "panelOKAbout")->isVisible());
            QVERIFY(!bouton(s, "PanelStartFrench")->isVisible());
            QVERIFY(!bouton(s, "PanelStartEnglish")->isVisible());
            QCOMPARE(s.findChild<QLabel*>("lblCompanyProduct")->text(), QString("LUNESPIRAL 2000"));
            // OK the first time, Escape the second: both leave the same way.
            if (fois == 1)
                QTest::mouseClick(bouton(s, "panelOKAbout"), Qt::LeftButton);
            else
                QTest::keyClick(&s, Qt::Key_Escape);
            QVERIFY(!s.isVisible());
            QVERIFY(principale.isEnabled());
        }
        QCOMPARE(session_.langue, 1); // the language stays as chosen
    }

    void fermerFinitLeProgramme() {
        TfrmSplash s(session_);
        QTimer timer;
        timer.setInterval(60000);
        s.setTimerDebut(&timer);
        // Counts emissions of ferme, which must fire exactly once on close.
        QSignalSpy ferme(&s, &TfrmSplash::ferme);
        // Hidden since the language was chosen, and still the window whose closing ends it all.
        QTest::mouseClick(bouton(s, "PanelStartFrench"), Qt::LeftButton);
        QVERIFY(timer.isActive());
        QVERIFY(!s.isVisible());
        // close() returns true when the close is accepted; the start timer is stopped as part of
        // it.
        QVERIFY(s.close());
        QCOMPARE(ferme.count(), 1);
        QVERIFY(!timer.isActive());
    }

    void geometrieALEcran() {
        TfrmSplash s(session_);
        const double f = facteurEcran();
        // Every size is a design figure times f, rounded by arrondiEchelle. The listed sizes below
        // fit a factor of width/800. For example, at 1024x768, 455×1.28 = 582.4 → 582 and 304×1.28
        // = 389.12 → 389. At 1920x1080, 304×2.4 = 729.6 → 730.
        QCOMPARE(s.size(), QSize(arrondiEchelle(455 * f), arrondiEchelle(304 * f)));
        // The figures of the three screens the program is tried on.
        const QByteArray ecran = qgetenv("LUNESPIRAL_ECRAN");
        // These exact checks run only when LUNESPIRAL_ECRAN names one of the three screens;
        // otherwise only the formula above is checked.
        if (ecran == "800x600") QCOMPARE(s.size(), QSize(455, 304));
        if (ecran == "1024x768") QCOMPARE(s.size(), QSize(582, 389));
        if (ecran == "1920x1080") QCOMPARE(s.size(), QSize(1092, 730));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(s.minimumSize(), s.maximumSize());
        const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
        // A one-pixel allowance covers odd sizes, whose centre cannot fall exactly on the screen's
        // centre.
        QVERIFY((s.geometry().center() - centre).manhattanLength() <= 1);

        // A QRect built from two points includes both corners, hence the -1 on the far corner. At
        // f = 1 the button is 405×33.
        QCOMPARE(bouton(s, "panelOKAbout")->geometry(),
                 QRect(QPoint(arrondiEchelle(26 * f), arrondiEchelle(218 * f)),
                       QPoint(arrondiEchelle(431 * f) - 1, arrondiEchelle(251 * f) - 1)));
        QCOMPARE(s.findChild<QLabel*>("lblCompanyProduct")->font().pixelSize(),
                 arrondiEchelle(27 * f));
        QCOMPARE(s.findChild<QLabel*>("lblTexteAvis")->font().pixelSize(), arrondiEchelle(13 * f));
        QCOMPARE(bouton(s, "PanelStartFrench")->font().pixelSize(), arrondiEchelle(21 * f));
        QCOMPARE(s.font().pixelSize(), arrondiEchelle(11 * f));

        // Nothing is cut: every text fits its control at this screen's scale.
        for (QLabel* l : s.findChildren<QLabel*>()) {
            // Wrapped labels are checked by the height they need at their current width.
            if (l->wordWrap()) {
                QVERIFY2(l->heightForWidth(l->width()) <= l->height(), qPrintable(l->objectName()));
            } else {
                QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(l->objectName()));
                // The line box may be a little taller than a fixed label; the letters may not.
                const int encre = l->fontMetrics().tightBoundingRect(l->text()).height();
                // Either the whole line box fits, or at least the tight ink height of the text
                // fits inside the contents rectangle.
                QVERIFY2(l->sizeHint().height() <= l->height() ||
                             encre <= l->contentsRect().height(),
                         qPrintable(l->objectName()));
            }
            // The label's bottom-right corner, mapped into window coordinates, must lie inside the
            // window, so no label runs past the edge.
            QVERIFY2(s.rect().contains(l->mapTo(&s, l->rect().bottomRight())),
                     qPrintable(l->objectName()));
        }
        // The comparison is strict, so a button's text never reaches its edges.
        for (QPushButton* b : s.findChildren<QPushButton*>())
            QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) < b->width(),
                     qPrintable(b->objectName()));
    }
};

int main(int argc, char** argv) {
    // The pictures kept on disk go to a folder of the test's own.
    QTemporaryDir cache;
    // This is set before Application is constructed, so the cache location resolves to the
    // temporary folder. QTemporaryDir deletes that folder when main returns.
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    Application app(argc, argv);
    TestSplash t;
    // qExec runs every private slot in turn, calling init before each one.
    return QTest::qExec(&t, argc, argv);
}

#include "test_splash.moc"
