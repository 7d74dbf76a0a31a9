// The lucky-number options dialog: the three bars kept consistent, OK and cancel, the user's
// settings file, the keyboard and the size on each screen. Run once per screen size; the
// settings file is written into a temporary directory.

#include "Application.h"
#include "BoiteMessage.h"
#include "Echelle.h"
#include "EtatTirage.h"
#include "Globales.h"
#include "MagasinReglages.h"
#include "OptionsChance.h"
#include "Panneau.h"
#include "Session.h"
#include "mdlChance.h"

#include <QAccessible>
#include <QDir>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <array>
#include <memory>

using namespace lunespiral;

namespace {

// Points at a temporary directory owned by main, which sets it before the application object
// exists; every helper below dereferences it, so none may run before main has set it.
QTemporaryDir* configuration = nullptr; // $XDG_CONFIG_HOME of the run

// The settings file the tests expect the dialog to write, under the directory main exported as
// XDG_CONFIG_HOME; the tests compare its bytes and read it back with QSettings.
QString fichierReglages() {
    return configuration->path() + "/Ludicorium/LUNESPIRAL 2000.ini";
}

// Gives an empty array both when the file does not exist and when it cannot be opened, so callers
// that need a saved file check for non-empty content first.
QByteArray contenuFichier() {
    QFile f(fichierReglages());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using Trio = std::array<int, 3>; // count, minimum, maximum

// The enum's values index nomsBarres and nomsPanneaux, and they match the order of a Trio, so all
// four must keep the same order: count, minimum, maximum.
enum Barre { Nombre, Minimum, Maximum };
const char* const nomsBarres[] = {"scrollBarNombreNumeros", "ScrollBarValeurMinimale",
                                  "scrollBarValeurMaximale"};
// The panels that show each bar's value as text, in the same order as the bars.
const char* const nomsPanneaux[] = {"panelNbNumeros", "panelValeurMinimale", "panelValeurMaximale"};

// The reading the dialog looks at.
EtatTirage& etatEssai() {
    // Function statics give one reading and one session to every Banc and every test function;
    // init resets the reading and the language before each function.
    static EtatTirage etat;
    return etat;
}

Session& sessionEssai() {
    static Session session;
    return session;
}

// The dialog with a stand-in for the main window, which it disables and enables.
struct Banc {
    // Declared before the dialog, so it is built first and destroyed last, and the dialog's
    // pointer to it stays valid for the dialog's whole life.
    QWidget principale;
    TfrmConfigurationChance dialogue{sessionEssai()};
    Banc() {
        principale.show();
        dialogue.setFenetrePrincipale(&principale);
        dialogue.setLecture(&etatEssai());
    }
    // Looks the control up by object name, so a renamed control gives null here, and the test
    // dereferences it.
    QScrollBar* barre(Barre b) { return dialogue.findChild<QScrollBar*>(nomsBarres[b]); }
    Panneau* panneau(const char* nom) { return dialogue.findChild<Panneau*>(nom); }
    QPushButton* bouton(const char* nom) { return dialogue.findChild<QPushButton*>(nom); }
    // Reads the three bars in Trio order, so the result compares directly against the data rows.
    Trio positions() {
        return {barre(Nombre)->value(), barre(Minimum)->value(), barre(Maximum)->value()};
    }
    // Every value panel shows its bar's position.
    bool panneauxAJour() {
        // Stops at the first panel whose text differs from its bar's value; for example, a minimum
        // bar at 491 needs the panel to read "491".
        for (int b : {Nombre, Minimum, Maximum})
            if (panneau(nomsPanneaux[b])->text() != QString::number(barre(Barre(b))->value()))
                return false;
        return true;
    }
};

// Only count, minimum and maximum vary; the first field stays 1, which is what every OptionsChance
// this file compares against holds.
void options(int nombre, int minimum, int maximum) {
    optionsChance() = {1, nombre, minimum, maximum};
}

} // namespace

class TestDialogue : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function: language 1 (the French texts in premiereOuverture), options
    // 6, 1, 49 and an empty reading.
    void init() {
        sessionEssai().langue = 1;
        options(6, 1, 49);
        etatEssai() = EtatTirage{};
    }

    // Each ouvrir reads the session's language again, so cancelling, switching to language 2 and
    // reopening shows the English texts in the same dialog.
    void premiereOuverture() {
        Banc banc;
        QVERIFY(!banc.dialogue.isVisible());
        // The insets are uneven, so the main window's centre moves 10 pixels left and 10 down from
        // the screen's; the centring check below therefore shows centring on the main window, not
        // on the screen.
        banc.principale.setGeometry(
            QGuiApplication::primaryScreen()->availableGeometry().adjusted(30, 40, -50, -20));
        banc.dialogue.ouvrir();
        QVERIFY(banc.dialogue.isVisible());
        QVERIFY(!banc.principale.isEnabled());
        // In front of the main window, which the window manager keeps it over, and centred on it.
        QCOMPARE(banc.dialogue.windowHandle()->transientParent(), banc.principale.windowHandle());
        QVERIFY((banc.dialogue.frameGeometry().center() - banc.principale.frameGeometry().center())
                    .manhattanLength() <= 4);
        QCOMPARE(banc.positions(), (Trio{6, 1, 49}));
        QCOMPARE(banc.panneau("panelNbNumeros")->text(), QString("6"));
        QCOMPARE(banc.panneau("panelValeurMinimale")->text(), QString("1"));
        QCOMPARE(banc.panneau("panelValeurMaximale")->text(), QString("49"));
        QCOMPARE(banc.dialogue.windowTitle(), QString("Options de choix des numéros de la chance"));
        QCOMPARE(banc.panneau("panelTitreNbNumeros")->text(), QString("Nombre de numéros"));
        QCOMPARE(banc.panneau("panelTitreValeurMinimale")->text(), QString("Valeur minimale"));
        QCOMPARE(banc.panneau("panelTitreValeurMaximale")->text(), QString("Valeur maximale"));
        QCOMPARE(banc.bouton("buttonAnnuler")->text(), QString("ANNULER"));
        QCOMPARE(banc.bouton("Button1")->text(), QString("OK"));
        // The focus widget is checked only once the dialog is active, because the focus moves to
        // OK only after the window system activates it.
        QVERIFY(QTest::qWaitForWindowActive(&banc.dialogue));
        QCOMPARE(QApplication::focusWidget(), banc.bouton("Button1"));

        banc.dialogue.buttonAnnulerClick();
        sessionEssai().langue = 2;
        banc.dialogue.ouvrir();
        QCOMPARE(banc.dialogue.windowTitle(),
                 QString("Options for the choice of your lucky numbers"));
        QCOMPARE(banc.panneau("panelTitreNbNumeros")->text(), QString("Number of numbers"));
        QCOMPARE(banc.panneau("panelTitreValeurMinimale")->text(), QString("Minimum"));
        QCOMPARE(banc.panneau("panelTitreValeurMaximale")->text(), QString("Maximum"));
        QCOMPARE(banc.bouton("buttonAnnuler")->text(), QString("CANCEL"));
        QCOMPARE(banc.bouton("Button1")->text(), QString("OK"));
    }

    // Each row gives a start, a bar, a position it is set to, and the positions the dialog must
    // settle on. Setting the maximum to 3 with count 6 would need a minimum of -2, so the minimum
    // stops at 1 and the maximum rises to 6. A minimum of 60 above a maximum of 49 pushes the
    // maximum to 60 + 6 - 1 = 65.
    void lesBarresRestentCoherentes_data() {
        QTest::addColumn<Trio>("depart");
        QTest::addColumn<int>("barre");
        QTest::addColumn<int>("position");
        QTest::addColumn<Trio>("attendu");
        QTest::newRow("count 10, minimum dragged to 495")
            << Trio{10, 1, 49} << int(Minimum) << 495 << Trio{10, 491, 500};
        QTest::newRow("count 6 to 10 over 1..6")
            << Trio{6, 1, 6} << int(Nombre) << 10 << Trio{10, 1, 10};
        QTest::newRow("maximum dragged to 3, count 6, minimum 2")
            << Trio{6, 2, 49} << int(Maximum) << 3 << Trio{6, 1, 6};
        QTest::newRow("minimum dragged to 60, count 6, maximum 49")
            << Trio{6, 1, 49} << int(Minimum) << 60 << Trio{6, 60, 65};
        QTest::newRow("count raised at the top of the range")
            << Trio{3, 498, 500} << int(Nombre) << 10 << Trio{10, 491, 500};
        QTest::newRow("count lowered changes nothing else")
            << Trio{10, 20, 29} << int(Nombre) << 2 << Trio{2, 20, 29};
        QTest::newRow("maximum lowered onto the minimum")
            << Trio{4, 30, 60} << int(Maximum) << 31 << Trio{4, 28, 31};
        QTest::newRow("maximum raised leaves the minimum")
            << Trio{4, 30, 60} << int(Maximum) << 400 << Trio{4, 30, 400};
        QTest::newRow("minimum lowered leaves the maximum")
            << Trio{6, 40, 49} << int(Minimum) << 2 << Trio{6, 2, 49};
    }

    void lesBarresRestentCoherentes() {
        QFETCH(Trio, depart);
        QFETCH(int, barre);
        QFETCH(int, position);
        QFETCH(Trio, attendu);
        options(depart[0], depart[1], depart[2]);
        Banc banc;
        banc.dialogue.ouvrir();
        QCOMPARE(banc.positions(), depart);
        // setValue emits the same change signal as a drag step, and the dialog reacts to it by
        // moving the other bars.
        banc.barre(Barre(barre))->setValue(position); // what a drag does at each step
        QCOMPARE(banc.positions(), attendu);
        QVERIFY(banc.panneauxAJour());
    }

    // The keys move a bar the way they point: right and up raise its value, left and down lower
    // it, as its thumb moves on screen.
    void lesTouchesVontOuEllesMontrent_data() {
        // Page steps move by 10. End stops at 495 because six numbers must still fit under the top
        // value of 500: 500 - 6 + 1 = 495.
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("attendu"); // the minimum, from 100
        QTest::newRow("Right") << int(Qt::Key_Right) << 101;
        QTest::newRow("Up") << int(Qt::Key_Up) << 101;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 110;
        QTest::newRow("End") << int(Qt::Key_End) << 495;
        QTest::newRow("Left") << int(Qt::Key_Left) << 99;
        QTest::newRow("Down") << int(Qt::Key_Down) << 99;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 90;
        QTest::newRow("Home") << int(Qt::Key_Home) << 1;
    }

    void lesTouchesVontOuEllesMontrent() {
        QFETCH(int, touche);
        QFETCH(int, attendu);
        // The maximum of 300 leaves room for single and page steps, so only End pushes the
        // maximum, which goes to 500.
        options(6, 100, 300);
        Banc banc;
        banc.dialogue.ouvrir();
        // The key goes straight to the bar, so no focus setup is needed.
        QTest::keyClick(banc.barre(Minimum), Qt::Key(touche));
        QCOMPARE(banc.barre(Minimum)->value(), attendu);
        QVERIFY(banc.panneauxAJour());
    }

    // Whatever the user does with the bars, the values stay in range and consistent, and the
    // panels show them.
    void nImporteQuelleSuiteDeMouvements() {
        Banc banc;
        banc.dialogue.ouvrir();
        // The fixed seed makes the 3000 moves the same on every run, so a failure can be replayed.
        QRandomGenerator alea(2000);
        const QScrollBar::SliderAction actions[] = {
            QScrollBar::SliderSingleStepAdd, QScrollBar::SliderSingleStepSub,
            QScrollBar::SliderPageStepAdd,   QScrollBar::SliderPageStepSub,
            QScrollBar::SliderToMinimum,     QScrollBar::SliderToMaximum};
        for (int i = 0; i < 3000; ++i) {
            QScrollBar* b = banc.barre(Barre(alea.bounded(3)));
            // Half the moves set a random value within the bar's current range, half trigger a
            // step, page or end action, as the keyboard and mouse do.
            if (alea.bounded(2))
                b->setValue(alea.bounded(b->minimum(), b->maximum() + 1));
            else
                b->triggerAction(actions[alea.bounded(int(std::size(actions)))]);
            const auto [c, a, m] = banc.positions();
            // The invariant is that the range from a to m holds at least c numbers: with c = 10, a
            // = 491 and m = 500, 500 - 491 + 1 = 10 just fits.
            QVERIFY2(a >= 1 && m <= 500 && m - a + 1 >= c,
                     qPrintable(QString("%1 %2 %3").arg(c).arg(a).arg(m)));
            QVERIFY(banc.panneauxAJour());
        }
    }

    // The braces destroy the first Banc after OK has saved 6, 1, 49, so the file exists before the
    // snapshot is taken.
    void annulerRendLesOptionsIntactes() {
        {
            Banc banc;
            banc.dialogue.ouvrir();
            QTest::mouseClick(banc.bouton("Button1"), Qt::LeftButton); // the store holds 6, 1, 49
        }
        // The snapshot is compared byte for byte after each cancel, so any write during a cancel,
        // even of equal values, fails.
        const QByteArray avant = contenuFichier();
        QVERIFY(!avant.isEmpty());
        Banc banc;
        banc.dialogue.ouvrir();
        banc.barre(Nombre)->setValue(9);
        banc.barre(Minimum)->setValue(100);
        QTest::mouseClick(banc.bouton("buttonAnnuler"), Qt::LeftButton);
        QVERIFY(!banc.dialogue.isVisible());
        QVERIFY(banc.principale.isEnabled());
        // Both the options in memory and the file hold the values from before the dialog opened.
        QCOMPARE(optionsChance(), (OptionsChance{1, 6, 1, 49}));
        QCOMPARE(contenuFichier(), avant);
        banc.dialogue.ouvrir();
        QCOMPARE(banc.positions(), (Trio{6, 1, 49}));
        QVERIFY(banc.panneauxAJour());

        // Escape and the window system's close button cancel too.
        banc.barre(Maximum)->setValue(300);
        QTest::keyClick(&banc.dialogue, Qt::Key_Escape);
        QVERIFY(!banc.dialogue.isVisible());
        QVERIFY(banc.principale.isEnabled());
        banc.dialogue.ouvrir();
        banc.barre(Maximum)->setValue(300);
        // close() stands for the window system's close button, which must also cancel rather than
        // confirm.
        banc.dialogue.close();
        QVERIFY(!banc.dialogue.isVisible());
        QVERIFY(banc.principale.isEnabled());
        QCOMPARE(optionsChance(), (OptionsChance{1, 6, 1, 49}));
        QCOMPARE(contenuFichier(), avant);
    }

    void okEnregistreDansLeFichierDeLUtilisateur() {
        Banc banc;
        int crochet = 0;
        // The hook is counted to show that OK without a finished draw does not call it.
        banc.dialogue.apresConfirmation = [&] { ++crochet; };
        banc.dialogue.ouvrir();
        banc.barre(Nombre)->setValue(8);
        banc.barre(Minimum)->setValue(5);
        banc.barre(Maximum)->setValue(60);
        QTest::mouseClick(banc.bouton("Button1"), Qt::LeftButton);
        QVERIFY(!banc.dialogue.isVisible());
        QVERIFY(banc.principale.isEnabled());
        QCOMPARE(optionsChance(), (OptionsChance{1, 8, 5, 60}));
        QCOMPARE(crochet, 0); // no draw on screen, nothing to show

        const QByteArray texte = contenuFichier();
        // QSettings escapes the backslashes and spaces of the group name in the ini section
        // header, hence the percent codes.
        QVERIFY(texte.contains("[Software%5CLudicorium%5CLUNESPIRAL%202000%5C]"));
        QSettings relu(fichierReglages(), QSettings::IniFormat);
        relu.beginGroup(cleRegistreParDefaut);
        const QVariant verif = relu.value("verif");
        // Each value is stored as raw bytes, not as a number.
        QCOMPARE(verif.typeId(), int(QMetaType::QByteArray));
        QCOMPARE(verif.toByteArray(), QByteArray("\x01", 1));
        // Four bytes, low byte first: 8 becomes 08 00 00 00, and 60 becomes 3C 00 00 00 two lines
        // below.
        QCOMPARE(relu.value("optionNbNumerosDeLaChance").toByteArray(),
                 QByteArray("\x08\0\0\0", 4));
        QCOMPARE(relu.value("optionMinRange").toByteArray(), QByteArray("\x05\0\0\0", 4));
        QCOMPARE(relu.value("optionMaxRange").toByteArray(), QByteArray("\x3C\0\0\0", 4));
    }

    // Return on a bar confirms like OK, but Return on the focused cancel button cancels, so the
    // count set to 3 is dropped and 7 stays.
    void entreeConfirmeSaufSurAnnuler() {
        Banc banc;
        banc.dialogue.ouvrir();
        banc.barre(Nombre)->setValue(7);
        banc.barre(Minimum)->setFocus();
        QTest::keyClick(banc.barre(Minimum), Qt::Key_Return);
        QVERIFY(!banc.dialogue.isVisible());
        QCOMPARE(optionsChance().optionNbNumerosDeLaChance, 7);

        banc.dialogue.ouvrir();
        banc.barre(Nombre)->setValue(3);
        banc.bouton("buttonAnnuler")->setFocus();
        QTest::keyClick(banc.bouton("buttonAnnuler"), Qt::Key_Return);
        QVERIFY(!banc.dialogue.isVisible());
        QCOMPARE(optionsChance().optionNbNumerosDeLaChance, 7);
    }

    void okApresUnTirageMontreDeNouveauxNumeros() {
        Textes textes;
        textes.chargerTableCartes(1);
        Hasard hasard;
        try {
            // choisirTirageSansAmorcer may throw when the texts cannot be loaded; the catch keeps
            // the draw it has already made.
            etatEssai().choisirTirageSansAmorcer(TypeTirage::DixMaisons, hasard, textes);
        } catch (const std::exception&) {
            // Without data files the texts may stop short; the draw itself is made.
        }
        // Cards are clicked in order until the draw is finished; the cap of 22 keeps the loop
        // bounded.
        for (int d = 1; d <= 22 && !etatEssai().tirageTermine(); ++d)
            etatEssai().cliquerCarte(d, hasard, optionsChance());
        QVERIFY(etatEssai().tirageTermine());

        Banc banc;
        int crochet = 0;
        // The checks inside the hook show that it runs only after the dialog is hidden and the
        // main window enabled, with the new maximum already in force.
        banc.dialogue.apresConfirmation = [&] {
            ++crochet;
            // The main window takes over with the new options in force.
            QVERIFY(!banc.dialogue.isVisible());
            QVERIFY(banc.principale.isEnabled());
            QCOMPARE(optionsChance().optionMaxRange, 90);
        };
        banc.dialogue.ouvrir();
        banc.barre(Maximum)->setValue(90);
        // A cancel after a finished draw must not call the hook, so the count stays 0 until OK.
        QTest::mouseClick(banc.bouton("buttonAnnuler"), Qt::LeftButton);
        QCOMPARE(crochet, 0);
        banc.dialogue.ouvrir();
        banc.barre(Maximum)->setValue(90);
        QTest::mouseClick(banc.bouton("Button1"), Qt::LeftButton);
        QCOMPARE(crochet, 1);
    }

    // The keyboard's order, each control named as a screen reader says it: the scroll bars by
    // the titles above them.
    void ordreDuFocus() {
        Banc banc;
        banc.dialogue.ouvrir();
        QStringList ordre;
        QWidget* w = banc.bouton("Button1");
        // Walks the focus chain from OK, skipping widgets that Tab does not reach or that have no
        // object name, until it comes back to OK.
        do {
            ordre << w->objectName() + QStringLiteral(": ") +
                         QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
            do w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus) || w->objectName().isEmpty());
        } while (w != banc.bouton("Button1"));
        QCOMPARE(ordre, QStringList({"Button1: OK", "ScrollBarValeurMinimale: Valeur minimale",
                                     "scrollBarValeurMaximale: Valeur maximale",
                                     "scrollBarNombreNumeros: Nombre de numéros",
                                     "buttonAnnuler: ANNULER"}));
    }

    void tailleALEcran() {
        Banc banc;
        TfrmConfigurationChance& d = banc.dialogue;
        const QScreen* ecran = QGuiApplication::primaryScreen();
        // f is the scale for this screen. With f = 1.28, the width is 556 + 8 = 564 and the height
        // is 186, which matches the 1024x768 row below.
        const double f = echelleUnique(ecran->size().width(), ecran->logicalDotsPerInch()).x;
        // As wide as the three columns with the same margin on both sides.
        const int largeur = arrondiEchelle(434 * f) + arrondiEchelle(6 * f);
        QCOMPARE(d.size(), QSize(largeur, arrondiEchelle(145 * f)));
        const QByteArray nom = qgetenv("LUNESPIRAL_ECRAN");
        if (nom == "800x600") QCOMPARE(d.size(), QSize(440, 145));
        if (nom == "1024x768") QCOMPARE(d.size(), QSize(564, 186));
        if (nom == "1920x1080") QCOMPARE(d.size(), QSize(1056, 348));
        QCOMPARE(d.minimumSize(), d.maximumSize());
        // The dialog is not opened here, so this checks that its position is already centred on
        // the screen once it is built.
        QVERIFY((d.geometry().center() - ecran->geometry().center()).manhattanLength() <= 1);

        const Qt::WindowFlags drapeaux = d.windowFlags();
        // Of a fixed size: no maximise button (nor minimise), only the close button that
        // cancels.
        QVERIFY(drapeaux & Qt::WindowTitleHint);
        QVERIFY(drapeaux & Qt::WindowCloseButtonHint);
        QVERIFY(!(drapeaux & Qt::WindowMinMaxButtonsHint));

        // A QRect made from two corner points includes both, hence the -1 on the right and bottom
        // edges.
        QCOMPARE(banc.panneau("panelValeurMaximale")->geometry(),
                 QRect(QPoint(arrondiEchelle(294 * f), arrondiEchelle(68 * f)),
                       QPoint(arrondiEchelle(434 * f) - 1, arrondiEchelle(107 * f) - 1)));
        QCOMPARE(banc.bouton("Button1")->font().pixelSize(), arrondiEchelle(21 * f));
        QCOMPARE(banc.panneau("panelTitreNbNumeros")->font().pixelSize(), arrondiEchelle(11 * f));
        QVERIFY(banc.panneau("panelTitreNbNumeros")->font().bold());

        // No caption is cut, in either language, even with the widest values.
        options(10, 500, 500);
        // The widest values, 10 and 500, are checked in both languages. Panels that wrap must fit
        // in height, panels that do not must fit in width, and button texts must fit strictly
        // inside their buttons.
        for (int l : {1, 2}) {
            sessionEssai().langue = l;
            d.ouvrir();
            for (Panneau* p : d.findChildren<Panneau*>()) {
                const QRect r = p->contentsRect();
                QVERIFY2(p->heightForWidth(p->width()) <= p->height() || !p->wordWrap(),
                         qPrintable(p->objectName()));
                if (!p->wordWrap())
                    QVERIFY2(p->fontMetrics().horizontalAdvance(p->text()) <= r.width(),
                             qPrintable(p->objectName()));
            }
            for (QPushButton* b : d.findChildren<QPushButton*>())
                QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) < b->width(),
                         qPrintable(b->objectName()));
            // Cancelling closes the dialog, so the next ouvrir reloads the texts in the other
            // language.
            d.buttonAnnulerClick();
        }
    }

    // Last: the store is made unwritable for good.
    void unEnregistrementImpossibleNeBloquePasLaFenetrePrincipale() {
        // Whether an earlier function saved the options or not.
        QVERIFY(QDir(configuration->filePath("Ludicorium")).removeRecursively());
        // A plain file where the folder should be stops the folder from being created, so saving
        // fails on every later attempt in this run.
        QFile bouchon(configuration->path() + "/Ludicorium"); // a file where the folder should be
        QVERIFY(bouchon.open(QIODevice::WriteOnly));
        bouchon.close();

        QStringList messages;
        // Records the text of each message box instead of only answering it; the observer is
        // cleared again right after the click.
        BoiteMessage::observer([&](const QString& t) { messages << t; });
        // Answers the next message box in advance, so the click on OK does not wait for a user.
        BoiteMessage::reponsesSuivantes({true});
        Banc banc;
        int crochet = 0;
        banc.dialogue.apresConfirmation = [&] { ++crochet; };
        banc.dialogue.ouvrir();
        banc.barre(Nombre)->setValue(9);
        QTest::mouseClick(banc.bouton("Button1"), Qt::LeftButton);
        BoiteMessage::observer({});
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains("ne peut pas être écrit (son dossier ne peut pas être créé)"),
                 qPrintable(messages[0]));
        QVERIFY(!banc.dialogue.isVisible());
        QVERIFY(banc.principale.isEnabled());
        // The failed save still leaves the new count in memory, and the hook is not called because
        // there is no finished draw.
        QCOMPARE(optionsChance().optionNbNumerosDeLaChance, 9); // in force for this run
        QCOMPARE(crochet, 0);
    }
};

int main(int argc, char** argv) {
    // The user's settings file goes to a folder of the test's own, decided before anything
    // asks where it lives.
    QTemporaryDir dossier;
    // Set before the application object exists, so that anything asking where the settings live
    // already finds the temporary directory.
    configuration = &dossier;
    qputenv("XDG_CONFIG_HOME", dossier.path().toLocal8Bit());
    QTemporaryDir cache; // the pictures kept on disk
    // The cache directory is a temporary one too, so pictures kept on disk by one run do not reach
    // the next.
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    Application app(argc, argv);
    TestDialogue t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_dialogue.moc"
