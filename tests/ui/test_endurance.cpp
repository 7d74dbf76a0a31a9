// A long run of random user actions through the program's three real windows, started and
// wired as the program starts them, with everything that must hold checked after each action;
// then the memory of the process over many complete readings. Run once per screen size.
//
// The run is reproducible: the seed is fixed per screen (LUNESPIRAL_GRAINE overrides it) and
// printed with the number of the action when something fails. LUNESPIRAL_ENDURANCE_ACTIONS
// changes the number of actions (3000 by default).

#include "AccesFenetre.h"
#include "Application.h"
#include "BoiteMessage.h"
#include "Chaines.h"
#include "Demarrage.h"
#include "DialogueGarder.h"
#include "DonneesEssai.h"
#include "Globales.h"
#include "Langue.h"
#include "MagasinReglages.h"
#include "NumerosChance.h"
#include "OptionsChance.h"
#include "fSplash.h"
#include "mdlChance.h"
#include "spiral.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <deque>
#include <functional>
#include <random>
#include <set>
#include <vector>

#include <unistd.h>

using namespace lunespiral;
using namespace lunespiral::acces;

namespace {

// Points at the temporary folder that main makes and exports as the configuration home.
// fichierReglages dereferences it without a check, so it must be set before any test slot runs.
QTemporaryDir* configuration = nullptr; // $XDG_CONFIG_HOME of the run

QString ecran() {
    // The screen size is read only from the environment, with 800x600 when it is unset. In this
    // code it picks the seed and appears in the log and failure lines.
    return qEnvironmentVariable("LUNESPIRAL_ECRAN", QStringLiteral("800x600"));
}

QString fichierReglages() {
    // Where the program's settings land under the run's configuration home. verifierOptions and
    // verifierFichierReglages both read this path.
    return configuration->path() + "/Ludicorium/LUNESPIRAL 2000.ini";
}

QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    // A file that cannot be opened reads as an empty array. A missing settings file therefore
    // compares equal to an empty record rather than failing here.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int nombreDActions() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("LUNESPIRAL_ENDURANCE_ACTIONS", &ok);
    // Unset, unparsable, zero or negative values all fall back to 3000. For example, "abc" leaves
    // ok false and gives 3000, and "-5" gives 3000 too.
    return ok && n > 0 ? n : 3000;
}

// One seed per screen, so that the three runs do not repeat each other (the language chosen at
// the start differs, among other things).
unsigned graine() {
    bool ok = false;
    const int g = qEnvironmentVariableIntValue("LUNESPIRAL_GRAINE", &ok);
    // Any integer the variable parses to is cast as is, so a negative value wraps around: -1
    // becomes 4294967295.
    if (ok) return static_cast<unsigned>(g);
    const QString e = ecran();
    // Any screen other than the two larger sizes, including the default 800x600, gets 2026.
    return e == "1024x768" ? 2027u : e == "1920x1080" ? 2028u : 2026u;
}

// The resident set now, in KiB: the second field of /proc/self/statm, in pages. getrusage only
// gives the peak, which can never come down and would hide whether memory is given back.
long residentKio() {
    QFile f(QStringLiteral("/proc/self/statm"));
    // -1 marks an unreadable file. The memory test later rejects it through its check that the
    // first figure is above zero.
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> champs = f.readAll().split(' ');
    if (champs.size() < 2) return -1;
    // Pages times KiB per page. With 4096-byte pages the factor is 4, so 5000 resident pages give
    // 20000 KiB.
    return champs[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

// The highlight colour. verifierLecture expects exactly the current house or horizon label to
// carry it.
const QColor jaune(255, 255, 0);

// The offscreen platform says at every raise() that it cannot raise a window: thousands of
// times in this run. Those lines are dropped, everything else goes on to the test log.
QtMessageHandler journalDuTest = nullptr;
void filtrerMessages(QtMsgType type, const QMessageLogContext& contexte, const QString& message) {
    // Only warnings that begin with this text are dropped. Any other text, and any other message
    // type, passes through.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    // The handler that was in place before initTestCase installed this one. The program's messages
    // still reach the test log through it.
    if (journalDuTest) journalDuTest(type, contexte, message);
}

// Counts the paint events of a window: the run must paint what it changes, not only change it.
class CompteurPeintures : public QObject {
public:
    // The running count of paint events seen on the main window. The end of milliersDActions
    // compares it against the number of completed readings.
    int peintures = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++peintures;
        // Returning false lets every event, paints included, carry on to the window, so counting
        // never changes what is shown.
        return false;
    }
};

// A text as a text box gives it back: its plain text has ordinary spaces for non-breaking ones.
QString texteAffiche(const std::string& cp1252) {
    // The memos are compared against the program's own cp1252 strings run through this conversion,
    // so that no-break spaces do not cause false mismatches.
    return versQString(cp1252).replace(QChar::Nbsp, QLatin1Char(' '));
}

// These indexes select from nomsBarres and nomsValeurs, so the three names in each array must stay
// in this order.
enum Barre { Nombre, Minimum, Maximum };
const char* const nomsBarres[] = {"scrollBarNombreNumeros", "ScrollBarValeurMinimale",
                                  "scrollBarValeurMaximale"};
const char* const nomsValeurs[] = {"panelNbNumeros", "panelValeurMinimale", "panelValeurMaximale"};

} // namespace

// Drives the splash, main window and options dialog from a single seeded generator, through real
// mouse and key events. After each action it checks boxes, windows, options and the reading. QTest
// runs the private slots in the order they are declared: initTestCase, the random walk, the memory
// test, the final quit, then cleanup.
class TestEndurance : public QObject {
    Q_OBJECT

    essai::Donnees* donnees_ = nullptr;
    // Filled by demarrer in initTestCase and released by detruire in cleanupTestCase. Every
    // control lookup goes through its windows.
    Fenetres f_;
    // Seeded once from graine_ in initTestCase. Every later draw, and so the whole walk, follows
    // from that seed.
    std::mt19937 hasard_;
    unsigned graine_ = 0;
    // The number of the current action or reading. It prefixes each history line and appears in
    // the failure message.
    int action_ = 0;
    std::deque<QString> historique_; // the last actions, shown when one fails

    QStringList boites_;      // the text of every box shown during the action under way
    QStringList attendues_;   // the boxes that action should show
    QStringList inattendues_; // boxes shown with no answer ready: nobody would have answered them

    QByteArray reglagesConnus_; // the settings file as it must be on disk
    // Zero until the first verifierFenetres call records the main window's child count. Every
    // later call must find the same count.
    int enfantsPrincipale_ = 0;
    // The number of top-level widgets once startup has finished. The bound in verifierFenetres
    // allows only the viewer, journal and arcana beyond it.
    int fenetresDeDepart_ = 0;
    // Started at the beginning of milliersDActions. Its reading goes into the summary line.
    QElapsedTimer chrono_;
    // Installed on the main window in initTestCase and removed in cleanupTestCase, before the
    // windows are destroyed.
    CompteurPeintures peintures_;

    // What happened, for the summary.
    int lectures_ = 0, confirmations_ = 0, annulations_ = 0, abandons_ = 0, refusAbandon_ = 0,
        clavier_ = 0, aPropos_ = 0, aides_ = 0, choixVues_ = 0;

    // -----------------------------------------------------------------------------------------
    // Controls and states.

    template <typename T> T* c(const char* nom) const {
        // A missing control aborts the whole process through qFatal, rather than failing one test,
        // because no check could go on without it.
        T* w = f_.principale->findChild<T*>(QString::fromLatin1(nom));
        if (!w) qFatal("no control %s", nom);
        return w;
    }
    QPushButton* boutonSplash(const char* nom) const {
        // Unlike c, a missing button here gives nullptr, and callers then act on it directly.
        return f_.splash->findChild<QPushButton*>(QString::fromLatin1(nom));
    }
    QPushButton* boutonDialogue(const char* nom) const {
        return f_.dialogue->findChild<QPushButton*>(QString::fromLatin1(nom));
    }
    QScrollBar* barre(int b) const {
        // The bar named by the Barre index, found in the dialog.
        return f_.dialogue->findChild<QScrollBar*>(QString::fromLatin1(nomsBarres[b]));
    }
    Panneau* valeur(int b) const {
        return f_.dialogue->findChild<Panneau*>(QString::fromLatin1(nomsValeurs[b]));
    }
    QWidget* visionneuse() const {
        // The help viewer is found among top-level widgets by its object name. The result is
        // nullptr until help has first been opened.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("visionneuseAide")) return w;
        return nullptr;
    }

    // The help file the main window opens, in the language chosen.
    QString fichierAide() const {
        // The directory is joined directly to the language's help file name. Because initTestCase
        // points repertoire at the test data, only the French name finds a file.
        return f_.session->repertoire + chainesDe(f_.session->langue).texte(Cle::nomFichierAide);
    }

    // The language stays at langueAucune until a start button has been used. Before that, only the
    // splash is expected on screen.
    bool langueChoisie() const { return f_.session->langue != langueAucune; }
    bool dialogueOuvert() const { return f_.dialogue->isVisible(); }
    bool aProposOuvert() const {
        // The about window is the splash shown again. It is told apart from the start screen by
        // its OK button being visible.
        return f_.splash->isVisible() && boutonSplash("panelOKAbout")->isVisible();
    }
    // The spread chooser panel. When it is visible, the main window shows no reading.
    bool choixAffiche() const { return c<Panneau>("panelSelectionTirage")->isVisible(); }
    int carteDe(const QWidget* w) const {
        // Maps a widget to its deck number, from 1 to 22. Labels, panels and anything that is not
        // a deck card give 0.
        for (int d = 1; d <= 22; ++d)
            if (carteTalon(f_.principale, d) == w) return d;
        return 0;
    }

    // Returns a value from 1 to n. For example, with n = 3 the possible results are 1, 2 and 3. n
    // must be at least 1, since a modulo by zero is undefined.
    int tirer(int n) { return static_cast<int>(hasard_() % static_cast<unsigned>(n)) + 1; }
    bool pile() { return tirer(2) == 1; }

    void noter(const QString& quoi) {
        // Each entry reads as "action number: what was done".
        historique_.push_back(QStringLiteral("%1: %2").arg(action_).arg(quoi));
        // Only the last twelve entries are kept, so a failure report shows the actions just before
        // it.
        if (historique_.size() > 12) historique_.pop_front();
    }

    // -----------------------------------------------------------------------------------------
    // Real input, through the window system's path: the window receives the event and hands it
    // to whatever lies under the pointer or holds the focus, as for a user.

    void laisserVivre() {
        // Objects scheduled with deleteLater are deleted first. The child and window counts that
        // follow then do not see widgets that are already on their way out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Clicks `w` at `local` (its centre by default) and returns the widget that lies there.
    QWidget* cliquer(QWidget* w, QPoint local = QPoint(-1, -1)) {
        // (-1,-1) stands for "not given" and is replaced by the centre.
        if (local == QPoint(-1, -1)) local = w->rect().center();
        QWidget* fenetre = w->window();
        // The click is sent to the window's handle, so the point must be in window coordinates. Qt
        // then routes it to whatever is under it, as it would for a user.
        const QPoint p = w->mapTo(fenetre, local);
        // Taken before the click, because the click may hide or move what lies there.
        QWidget* dessous = fenetre->childAt(p);
        QTest::mouseClick(fenetre->windowHandle(), Qt::LeftButton, {}, p);
        laisserVivre();
        // Falls back to the window itself when no child covers the point.
        return dessous ? dessous : fenetre;
    }

    // A control the user aims at: it must be the one under the pointer.
    bool atteindre(QWidget* w) {
        // The hit test uses the control's centre. That is also the point cliquer uses, so the
        // control that is checked is the one that gets clicked.
        const QPoint p = w->mapTo(w->window(), w->rect().center());
        QWidget* dessous = w->window()->childAt(p);
        // A hidden or disabled control, a disabled window, or a control covered by another widget
        // is reported as unreachable. In that case nothing is clicked and false is returned.
        if (!w->isVisible() || !w->isEnabled() || !w->window()->isEnabled() ||
            (dessous != w && !w->isAncestorOf(dessous))) {
            // The failure is recorded at this file's line and the function returns normally.
            // Callers find out through QTest::currentTestFailed.
            QTest::qFail(qPrintable(QStringLiteral("%1 cannot be reached").arg(w->objectName())),
                         __FILE__, __LINE__);
            return false;
        }
        cliquer(w);
        return true;
    }

    void activer(QWidget* fenetre) {
        // Nothing is done when the window is already active, which spares a raise request on each
        // key.
        if (QApplication::activeWindow() == fenetre) return;
        fenetre->activateWindow();
        // Setting the active window directly as well makes the focus widget and key routing
        // follow, even where the platform cannot raise the window.
        QApplication::setActiveWindow(fenetre);
    }

    void taper(QWidget* fenetre, Qt::Key touche, Qt::KeyboardModifiers mods = {}) {
        // The window is made active first, so the key goes to that window's focus widget.
        activer(fenetre);
        QTest::keyClick(fenetre->windowHandle(), touche, mods);
        laisserVivre();
    }

    // -----------------------------------------------------------------------------------------
    // Message boxes: each action says which boxes it will show and how they are answered.

    void attendre(const QString& texte, bool reponse) {
        // Records the expected text in the order the boxes should come. It then gives BoiteMessage
        // a single answer for the next box.
        attendues_ << texte;
        std::deque<bool> r;
        r.push_back(reponse);
        BoiteMessage::reponsesSuivantes(std::move(r));
    }

    // The boxes that activating `cible` (click, Space, Enter) will show, with their answers.
    // Returns the answer to the new-draw question, if it is asked.
    std::optional<bool> prevoirBoites(QWidget* cible) {
        // Quit asks its question, which is answered No so that the walk goes on. The final quit is
        // tested on its own at the end.
        if (cible == c<QWidget>("TSBQuit"))
            attendre(chainesDe(f_.session->langue).msgQuitter, false);
        // A missing help file shows a box whose exact wording is not fixed. The leading '*' tells
        // verifierBoites to match only that the text contains the file name.
        if (cible == c<QWidget>("TSBAide") && !QFileInfo::exists(fichierAide()))
            attendre(QStringLiteral("*") + QFileInfo(fichierAide()).fileName(), true);
        // New draw asks the abandon question only while a spread is on screen. It is answered Yes
        // two times in three, when tirer(3) is 2 or 3.
        if (cible == c<QWidget>("panelNouveauTirage") && !choixAffiche()) {
            const bool oui = tirer(3) != 1;
            attendre(chainesDe(f_.session->langue).msgAbandon, oui);
            // The caller uses this answer to tell whether the chooser should now be shown or
            // nothing should have changed.
            return oui;
        }
        return std::nullopt;
    }

    void verifierBoites() {
        // Checked first, since a box nobody expected also shifts the comparison of counts below.
        QVERIFY2(inattendues_.isEmpty(),
                 qPrintable(QStringLiteral("box left unanswered: ") + inattendues_.join(" | ")));
        // A leftover queued answer means a box that was predicted never appeared.
        QVERIFY2(!BoiteMessage::reponsesEnAttente(),
                 "an answer was ready for a box that never came");
        QCOMPARE(boites_.size(), attendues_.size());
        for (int i = 0; i < boites_.size(); ++i) {
            // For example, an expected "*lunespan.hlp" passes any box text containing
            // "lunespan.hlp".
            if (attendues_[i].startsWith('*'))
                QVERIFY2(boites_[i].contains(attendues_[i].mid(1)), qPrintable(boites_[i]));
            else
                QCOMPARE(boites_[i], attendues_[i]);
        }
    }

    // -----------------------------------------------------------------------------------------
    // What must hold after every action.

    struct Instantane {
        // A small snapshot of the reading, compared before and after actions that must leave it
        // unchanged.
        TypeTirage type;
        int posees;
        bool termine;
        // The current house, kept only for the ten-houses spread. It is 0 otherwise, so a change
        // of spread type does not compare as a change of place.
        int maison;
        // The current horizon, kept only for the bohemians spread and 0 otherwise.
        int horizon;
        // True only once a language is chosen and the chooser shows.
        bool choix;
        // Field-by-field equality, so any change in any of the six fields counts as a change.
        bool operator==(const Instantane&) const = default;
    };
    Instantane instantane() const {
        const EtatTirage& e = (*f_.etat);
        const TypeTirage type = e.typeTirage();
        // lecture() is only queried when a spread type is set.
        const int place = type == TypeTirage::Aucun ? 0 : e.lecture().placeAffichee();
        return {type,
                e.nbCartesPosees(),
                e.tirageTermine(),
                type == TypeTirage::DixMaisons ? place : 0,
                type == TypeTirage::Bohemiens ? place : 0,
                langueChoisie() && choixAffiche()};
    }

    void verifierFenetres() {
        TfrmLunespiral* p = f_.principale;
        // The two modal windows must never be open together.
        QVERIFY2(!(dialogueOuvert() && aProposOuvert()),
                 "the dialog and the about window are open together");
        // The main window is enabled exactly when neither the dialog nor the about window is open.
        QCOMPARE(p->isEnabled(), !(dialogueOuvert() || aProposOuvert()));
        // Before a language is chosen, the splash must be the only window of the two on screen.
        if (!langueChoisie()) {
            QVERIFY(f_.splash->isVisible());
            QVERIFY(!p->isVisible());
            return;
        }
        QVERIFY(p->isVisible());
        // A splash visible after the language is chosen must be the about window, with both start
        // buttons hidden.
        if (f_.splash->isVisible()) {
            QVERIFY(boutonSplash("panelOKAbout")->isVisible());
            QVERIFY(!boutonSplash("PanelStartFrench")->isVisible());
            QVERIFY(!boutonSplash("PanelStartEnglish")->isVisible());
        }
        // No window comes and stays, no control is made and forgotten. The journal and the
        // arcana are made by their first opening, with their own controls.
        QWidget* journal = p->findChild<QWidget*>(QStringLiteral("frmJournal"));
        QWidget* arcanes = p->findChild<QWidget*>(QStringLiteral("frmArcanes"));
        // The known windows. visionneuse(), the journal or the arcana may be nullptr here, and a
        // null entry matches nothing visible.
        const std::set<QWidget*> connues{f_.splash,     p,       f_.dialogue,
                                         visionneuse(), journal, arcanes};
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                QVERIFY2(connues.count(w),
                         qPrintable(w->metaObject()->className() + (" " + w->objectName())));
        // The bound allows the windows present at the start, plus one help viewer, plus the
        // journal and arcana once they have been made.
        QVERIFY(QApplication::topLevelWidgets().size() <=
                fenetresDeDepart_ + 1 + (journal != nullptr) +
                    (arcanes != nullptr)); // + the help viewer
        // Counted once the window has been shown: showing it makes the text boxes' parts.
        int enfants = static_cast<int>(p->findChildren<QObject*>().size());
        // The journal and arcana are subtracted as the widget itself (the 1) plus all their
        // descendants. Making them on first use then does not count as a leak.
        for (QWidget* w : {journal, arcanes})
            if (w) enfants -= 1 + static_cast<int>(w->findChildren<QObject*>().size());
        // The first call fixes the baseline. Every later call must match it exactly.
        if (enfantsPrincipale_ == 0) enfantsPrincipale_ = enfants;
        QCOMPARE(enfants, enfantsPrincipale_);
    }

    void verifierOptions() {
        const OptionsChance& o = optionsChance();
        // verif must always be 1. The dialog's OK path builds the record with 1 in this field.
        QCOMPARE(int(o.verif), 1);
        // The allowed ranges: the count is 1 to 10, the bounds lie within 1 to 500, and the range
        // holds at least as many values as the count. For example, a minimum of 495 and a maximum
        // of 500 leave 6 values, so a count of 7 would fail.
        QVERIFY2(o.optionNbNumerosDeLaChance >= 1 && o.optionNbNumerosDeLaChance <= 10 &&
                     o.optionMinRange >= 1 && o.optionMaxRange <= 500 &&
                     o.optionMinRange <= o.optionMaxRange &&
                     o.optionMaxRange - o.optionMinRange + 1 >= o.optionNbNumerosDeLaChance,
                 qPrintable(QStringLiteral("%1 %2 %3")
                                .arg(o.optionNbNumerosDeLaChance)
                                .arg(o.optionMinRange)
                                .arg(o.optionMaxRange)));
        // The file changes only on OK, and then holds the record whole.
        QCOMPARE(contenu(fichierReglages()), reglagesConnus_);
        if (dialogueOuvert()) {
            // While the dialog is open, the bars must already keep the same rules as the stored
            // options.
            const int n = barre(Nombre)->value(), a = barre(Minimum)->value(),
                      b = barre(Maximum)->value();
            QVERIFY2(n >= 1 && n <= 10 && a >= 1 && b <= 500 && b - a + 1 >= n,
                     qPrintable(QStringLiteral("bars %1 %2 %3").arg(n).arg(a).arg(b)));
            // Each value panel must show its bar's number as plain decimal text.
            for (int i : {Nombre, Minimum, Maximum})
                QCOMPARE(valeur(i)->text(), QString::number(barre(i)->value()));
        }
    }

    // The settings file read afresh, as the next start of the program would read it.
    void verifierFichierReglages() {
        // The check works on a copy, so reading it back cannot disturb the live file the program
        // keeps.
        QTemporaryDir copie;
        const QString chemin = copie.filePath(QStringLiteral("relu.ini"));
        QVERIFY(QFile::copy(fichierReglages(), chemin));
        {
            QSettings brut(chemin, QSettings::IniFormat);
            brut.beginGroup(f_.session->cleReglages);
            // The raw form on disk: each field is a byte array, 1 byte for verif and 4 for each of
            // the others. A value stored under another type or size fails with the field's name.
            const std::pair<const char*, int> tailles[] = {{"verif", 1},
                                                           {"optionNbNumerosDeLaChance", 4},
                                                           {"optionMinRange", 4},
                                                           {"optionMaxRange", 4}};
            for (const auto& [nom, taille] : tailles) {
                const QVariant v = brut.value(QString::fromLatin1(nom));
                QVERIFY2(v.typeId() == QMetaType::QByteArray && v.toByteArray().size() == taille,
                         nom);
            }
        }
        // The program's own store and loader read the copy. What comes back must equal the options
        // in memory, as the next start would see them.
        MagasinReglages magasin(chemin, f_.session->cleReglages);
        OptionsChance relu;
        chargerOptions(relu, magasin);
        QCOMPARE(relu, optionsChance());
    }

    void verifierNumeros(const QString& texte) {
        // The accepted form is integers joined by " - ", for example "7 - 12 - 40". A leading,
        // trailing or doubled separator fails.
        static const QRegularExpression forme(QStringLiteral("^\\d+( - \\d+)*$"));
        QVERIFY2(forme.match(texte).hasMatch(), qPrintable(texte));
        const OptionsChance& o = optionsChance();
        std::set<int> vus;
        // Each number must lie within the range, and a repeated number fails on insertion into the
        // set.
        for (const QString& s : texte.split(QStringLiteral(" - "))) {
            const int n = s.toInt();
            QVERIFY2(n >= o.optionMinRange && n <= o.optionMaxRange, qPrintable(texte));
            QVERIFY2(vus.insert(n).second, qPrintable(texte));
        }
        // The number of distinct values must equal the count, capped by the size of the range. For
        // example, a count of 6 over 1 to 500 must give exactly 6 numbers.
        QCOMPARE(int(vus.size()),
                 std::min(o.optionNbNumerosDeLaChance, o.optionMaxRange - o.optionMinRange + 1));
        // The information panel's tooltip must be the program's description of exactly these
        // settings.
        QCOMPARE(
            c<Panneau>("panelInformations")->toolTip(),
            versQString(descriptionNumerosChance(f_.session->langue, o.optionNbNumerosDeLaChance,
                                                 o.optionMinRange, o.optionMaxRange)));
    }

    // The reading state against what the main window shows.
    void verifierLecture() {
        // Nothing of a reading exists before the language is chosen.
        if (!langueChoisie()) return;
        TfrmLunespiral* p = f_.principale;
        const EtatTirage& e = (*f_.etat);
        const TypeTirage type = e.typeTirage();
        const bool choix = choixAffiche();
        int visibles = 0, faces = 0;
        // Counts the visible deck cards, and among them the faces, meaning any image other than
        // the card back.
        for (int d = 1; d <= 22; ++d) {
            if (!carteTalon(p, d)->isVisible()) continue;
            ++visibles;
            if (carteTalon(p, d)->image() != QLatin1String("picFond")) ++faces;
        }
        // All 50 mosaic tiles must be visible exactly while the chooser is shown.
        for (int i = 1; i <= 10; ++i)
            for (int j = 1; j <= 5; ++j) QCOMPARE(tuileMosaique(p, i, j)->isVisible(), choix);
        const bool croix = type == TypeTirage::EnCroix, maisons = type == TypeTirage::DixMaisons,
                   bohemiens = type == TypeTirage::Bohemiens;
        // c1 covers the cross panels, c2 the house centre and c3 the bohemians memo. Each finished
        // spread shows only its own group.
        auto vues = [&](bool c1, bool c2, bool c3) {
            QCOMPARE(c<Panneau>("SuperPanelPresent")->isVisible(), c1);
            QCOMPARE(c<Panneau>("SuperPanelFutur")->isVisible(), c1);
            QCOMPARE(c<Panneau>("panelPhraseGlobale")->isVisible(), c1);
            QCOMPARE(c<Panneau>("panelCentralMaison")->isVisible(), c2);
            QCOMPARE(c<Memo>("panelCentralBohemien")->isVisible(), c3);
        };
        // With the chooser on screen, no card, numbers button, view or label of a reading may
        // remain.
        if (choix) {
            QCOMPARE(visibles, 0);
            QVERIFY(!boutonNumeros(p)->isVisible());
            vues(false, false, false);
            for (int n = 1; n <= 10; ++n) {
                QVERIFY(!etiquetteNom(p, n)->isVisible());
                QVERIFY(!etiquetteMaison(p, n)->isVisible());
            }
            for (int n = 1; n <= 4; ++n) QVERIFY(!etiquetteHorizon(p, n)->isVisible());
            return;
        }
        QVERIFY(type != TypeTirage::Aucun);
        const int compte = nbCartesDuTirage(type);
        const int posees = e.nbCartesPosees();
        int retournees = 0;
        // Every picked card must be turned over in the state, and no other card.
        for (int d = 1; d <= 22; ++d) retournees += e.carteRetournee(d) ? 1 : 0;
        QCOMPARE(retournees, posees);
        // Each picked card shows the card of its slot; the cross keeps no slot per card, so
        // there the faces shown are compared as a set.
        std::multiset<int> montrees, attendues;
        for (int d = 1; d <= 22; ++d) {
            if (!e.carteRetournee(d)) continue;
            QVERIFY(carteTalon(p, d)->isVisible());
            // Image names are "Image" followed by the card number. mid(5) keeps the number, so
            // "Image17" gives 17.
            if (croix) {
                montrees.insert(carteTalon(p, d)->image().mid(5).toInt());
            } else {
                // For houses and bohemians, each picked card has a slot from 1 to the number laid.
                // It must show that slot's card and stand at that slot's position.
                const int n = e.emplacementDeCarte(d);
                QVERIFY(n >= 1 && n <= posees);
                QCOMPARE(carteTalon(p, d)->image(),
                         QStringLiteral("Image%1").arg(e.carteDeLEmplacement(n)));
                QCOMPARE(carteTalon(p, d)->pos(), maisons ? posMaisons(p, n) : posBohemiens(p, n));
            }
        }
        // For the cross, the faces shown must be the same multiset as the cards of slots 1 to the
        // number laid, whatever their order.
        if (croix) {
            for (int n = 1; n <= posees; ++n) attendues.insert(e.carteDeLEmplacement(n));
            QVERIFY(montrees == attendues);
        }
        // While a reading is under way, all 22 cards stay visible, only the picked ones face up,
        // and labels appear for the slots already filled.
        if (!e.tirageTermine()) {
            QVERIFY(posees < compte);
            QVERIFY(!e.termine(type));
            QCOMPARE(visibles, 22);
            QCOMPARE(faces, posees);
            QVERIFY(!boutonNumeros(p)->isVisible());
            vues(false, false, false);
            QCOMPARE(c<Panneau>("panelInformations")->text(),
                     chainesDe(f_.session->langue).mot(maisons ? mots::tirez10 : mots::tirez4));
            QVERIFY2(c<Panneau>("panelInformations")->toolTip().isEmpty(),
                     "the numbers' description outlives them");
            for (int n = 1; n <= 10; ++n) {
                QCOMPARE(etiquetteNom(p, n)->isVisible(), n <= posees);
                QCOMPARE(etiquetteMaison(p, n)->isVisible(), maisons && n <= posees);
            }
            for (int n = 1; n <= 4; ++n)
                QCOMPARE(etiquetteHorizon(p, n)->isVisible(), bohemiens && n <= posees);
            return;
        }
        QVERIFY(e.termine(type));
        QCOMPARE(posees, compte);
        // A finished cross shows one card more than it picks: its centre card.
        const int posee = compte + (croix ? 1 : 0);
        QCOMPARE(visibles, posee);
        QCOMPARE(faces, posee);
        QVERIFY(boutonNumeros(p)->isVisible());
        vues(croix, maisons, bohemiens);
        const QString info = c<Panneau>("panelInformations")->text();
        // With the numbers button checked, the panel must hold valid numbers. Otherwise it shows
        // the prompt to choose a place (nothing for the cross) and no tooltip.
        if (boutonNumeros(p)->isChecked()) {
            verifierNumeros(info);
        } else {
            QCOMPARE(info, croix     ? QString()
                           : maisons ? chainesDe(f_.session->langue).mot(mots::cliquezMaison)
                                     : chainesDe(f_.session->langue).mot(mots::cliquezCarte));
            QVERIFY(c<Panneau>("panelInformations")->toolTip().isEmpty());
        }
        if (croix) {
            const TextesCroix t = textesCroix(e);
            QCOMPARE(c<Memo>("superMemoPresent")->texte(), texteAffiche(t.synthesePresent));
            QCOMPARE(c<Memo>("memoPhraseGlobale")->texte(), texteAffiche(t.phraseGlobale));
            QCOMPARE(c<Memo>("memoFuturAmour")->texte(), texteAffiche(t.domainesFutur[2]));
            // The centre is the visible card that was not picked. The loop keeps the last such
            // card it finds, and there must be at least one.
            int centre = 0;
            for (int d = 1; d <= 22; ++d)
                if (carteTalon(p, d)->isVisible() && !e.carteRetournee(d)) centre = d;
            QVERIFY(centre != 0);
            // The centre must stand at cross position 5 and show the card of cross slot 5.
            QCOMPARE(carteTalon(p, centre)->pos(), posCroix(p, 5));
            QCOMPARE(carteTalon(p, centre)->image(),
                     QStringLiteral("Image%1").arg(e.tirageCroix().cartes[5]));
        } else if (maisons) {
            // In a finished houses reading, exactly the current house has its name and house
            // labels in yellow. Its name and text are shown.
            const int h = e.tirageMaisons().maisonCourante;
            QVERIFY(h >= 1 && h <= 10);
            QCOMPARE(c<Panneau>("panelNomMaison")->text(),
                     nomPlace(TypeTirage::DixMaisons, h, f_.session->langue));
            QCOMPARE(c<Memo>("panelPhraseMaison")->texte(), texteAffiche(texteDeLaPlace(e, h)));
            for (int k = 1; k <= 10; ++k) {
                QCOMPARE(interne<Panneau>::couleur(etiquetteMaison(p, k)) == jaune, k == h);
                QCOMPARE(interne<Panneau>::couleur(etiquetteNom(p, k)) == jaune, k == h);
            }
        } else {
            // In a finished bohemians reading, all four horizon labels show, and only the current
            // horizon and its card name are yellow.
            const int n = e.tirageBohemiens().horizonCourant;
            QVERIFY(n >= 1 && n <= 4);
            QCOMPARE(c<Memo>("panelCentralBohemien")->texte(), texteAffiche(texteDeLaPlace(e, n)));
            for (int k = 1; k <= 4; ++k) {
                QVERIFY(etiquetteHorizon(p, k)->isVisible());
                QCOMPARE(interne<Panneau>::couleur(etiquetteHorizon(p, k)) == jaune, k == n);
                QCOMPARE(interne<Panneau>::couleur(etiquetteNom(p, k)) == jaune, k == n);
            }
        }
    }

    void verifierTout() {
        // Each group returns early after a failure, so one fault is not repeated by the checks
        // that depend on it.
        verifierBoites();
        if (QTest::currentTestFailed()) return;
        verifierFenetres();
        if (QTest::currentTestFailed()) return;
        verifierOptions();
        if (QTest::currentTestFailed()) return;
        verifierLecture();
    }

    // -----------------------------------------------------------------------------------------
    // The actions, each only where the user can reach it at that moment.

    void choisirLangue() {
        QPushButton* fr = boutonSplash("PanelStartFrench");
        QPushButton* en = boutonSplash("PanelStartEnglish");
        int attendue = 0;
        // Half the time the language is chosen with the mouse, half the time with the keyboard.
        if (pile()) {
            QPushButton* b = pile() ? fr : en;
            noter(QStringLiteral("splash: click %1").arg(b->objectName()));
            attendue = b == fr ? langueFrancais : langueAnglais;
            // Returns when the button is covered or disabled. atteindre has already recorded the
            // failure.
            if (!atteindre(b)) return;
        } else {
            // The keyboard: the focus starts on FRANCAIS, Tab goes to ENGLISH and back.
            activer(f_.splash);
            // From 0 to 2 Tabs. With 1 Tab the focus lands on ENGLISH, with 2 it is back on
            // FRANCAIS.
            const int tabs = tirer(3) - 1;
            for (int i = 0; i < tabs; ++i) taper(f_.splash, Qt::Key_Tab);
            // The expected language is taken from where the focus actually is, not from the count
            // of Tabs.
            attendue = QApplication::focusWidget() == en ? langueAnglais : langueFrancais;
            noter(QStringLiteral("splash: %1 Tab then Enter").arg(tabs));
            // Return and Space are both expected to press the focused start button.
            taper(f_.splash, pile() ? Qt::Key_Return : Qt::Key_Space);
        }
        QCOMPARE(f_.session->langue, attendue);
        QVERIFY(!f_.splash->isVisible());
        // QTRY retries while events run, since the main window and chooser may appear only after
        // queued work.
        QTRY_VERIFY(f_.principale->isVisible());
        QTRY_VERIFY(choixAffiche());
        // Lets the events posted by showing the windows run before the checks.
        laisserVivre();
    }

    // A click anywhere on a deck card on screen, face up or down: whatever lies under the
    // pointer gets it (the name label over a laid card, the next card of the fan).
    void cliquerCarte() {
        std::vector<int> visibles;
        for (int d = 1; d <= 22; ++d)
            if (carteTalon(f_.principale, d)->isVisible()) visibles.push_back(d);
        if (visibles.empty()) return;
        // One of the visible cards, picked at random.
        ImageControle* carte = carteTalon(
            f_.principale, visibles[static_cast<std::size_t>(tirer(int(visibles.size()))) - 1]);
        // The point is drawn from 1 to size-2 on each axis, so it always lies inside the card,
        // away from its outer edge.
        const QPoint local(tirer(carte->width() - 2), tirer(carte->height() - 2));
        const QPoint p = carte->mapTo(f_.principale, local);
        // The card actually under the pointer. It may be a neighbour in the fan, or 0 when a label
        // covers the point.
        const int touchee = carteDe(f_.principale->childAt(p));
        noter(QStringLiteral("click deck card %1 at %2,%3 (hits %4)")
                  .arg(carte->tag())
                  .arg(local.x())
                  .arg(local.y())
                  .arg(touchee));
        const Instantane avant = instantane();
        // Whether the card was already picked is read before the click, since the click may pick
        // it.
        const bool deja = touchee && (*f_.etat).carteRetournee(touchee);
        cliquer(carte, local);
        apresCarte(touchee, avant, deja);
    }

    // The effect of a click (or Enter) on deck card d, 0 when none was hit; `deja`: d had been
    // picked before.
    void apresCarte(int d, const Instantane& avant, bool deja) {
        const EtatTirage& e = (*f_.etat);
        const Instantane apres = instantane();
        // Nothing may change when no card was hit, when a cross is finished, or when a card
        // already picked is clicked while the reading is under way.
        if (d == 0 || (avant.termine && avant.type == TypeTirage::EnCroix) ||
            (!avant.termine && deja)) {
            QVERIFY(apres == avant);
            return;
        }
        // During a reading, each new card clicked adds exactly one laid card and marks that card
        // as turned.
        if (!avant.termine) {
            QCOMPARE(apres.posees, avant.posees + 1);
            QVERIFY(e.carteRetournee(d));
            // Counts the click that completes a reading.
            if (apres.termine) ++lectures_;
            return;
        }
        // In a finished reading, a card that was not picked does nothing.
        if (!deja) {
            QVERIFY(apres == avant);
            return;
        }
        // In a finished houses or bohemians reading, a picked card makes its slot the current
        // house or horizon.
        ++choixVues_;
        if (avant.type == TypeTirage::DixMaisons)
            QCOMPARE(apres.maison, e.emplacementDeCarte(d));
        else
            QCOMPARE(apres.horizon, e.emplacementDeCarte(d));
    }

    void choisirTirage() {
        // Two targets per spread, the picture and its label, and both must start the same spread.
        static const char* const cibles[] = {"imageTirageEnCroix",    "panelTirageEnCroix",
                                             "imageTirageDixMaisons", "panelTirageEnDixMaisons",
                                             "imageTirageBohemiens",  "panelTirageDesBohemiens"};
        const int i = tirer(6) - 1;
        noter(QStringLiteral("choose %1").arg(cibles[i]));
        if (!atteindre(c<QWidget>(cibles[i]))) return;
        // Indexes 0 and 1 give the cross, 2 and 3 the ten houses, 4 and 5 the bohemians. For
        // example, i = 3 gives DixMaisons.
        const TypeTirage attendu = i < 2   ? TypeTirage::EnCroix
                                   : i < 4 ? TypeTirage::DixMaisons
                                           : TypeTirage::Bohemiens;
        // A new spread starts empty and unfinished.
        QCOMPARE((*f_.etat).typeTirage(), attendu);
        QCOMPARE((*f_.etat).nbCartesPosees(), 0);
        QVERIFY(!(*f_.etat).tirageTermine());
    }

    // A click on a control of the bottom bar, with the boxes it asks.
    void bouton(const char* nom) {
        QWidget* w = c<QWidget>(nom);
        noter(QStringLiteral("click %1").arg(nom));
        // The click goes through activerCible, so the boxes are predicted and the effect is
        // checked as for a key.
        activerCible(w, [this, w] { atteindre(w); });
    }

    // Runs `geste` on `cible` (a click or a key), with what must follow.
    void activerCible(QWidget* cible, const std::function<void()>& geste) {
        // The snapshot, the button state and the box answers are all taken before the gesture.
        // Answers must be queued before the box is asked.
        const Instantane avant = instantane();
        const bool coche = boutonNumeros(f_.principale)->isChecked();
        const std::optional<bool> abandon = prevoirBoites(cible);
        const int carte = carteDe(cible);
        const bool deja = carte && (*f_.etat).carteRetournee(carte);
        geste();
        // When the gesture failed to reach its control, nothing else is checked.
        if (QTest::currentTestFailed()) return;
        if (cible == c<QWidget>("panelNouveauTirage")) {
            // The abandon question answered Yes must lead back to the chooser.
            if (abandon.value_or(false)) {
                ++abandons_;
                QVERIFY(choixAffiche());
            } else {
                // Refused, or not asked because the chooser already showed: the reading must be
                // left as it was. Only a real refusal is counted.
                if (abandon) ++refusAbandon_;
                QVERIFY(instantane() == avant);
            }
        } else if (cible == boutonNumeros(f_.principale)) {
            // The numbers button must toggle on each press.
            QCOMPARE(boutonNumeros(f_.principale)->isChecked(), !coche);
        } else if (cible == c<QWidget>("SBConfigurationNumerosDeLaChance")) {
            // The dialog must open with each bar at its stored option.
            QVERIFY(dialogueOuvert());
            QCOMPARE(barre(Nombre)->value(), optionsChance().optionNbNumerosDeLaChance);
            QCOMPARE(barre(Minimum)->value(), optionsChance().optionMinRange);
            QCOMPARE(barre(Maximum)->value(), optionsChance().optionMaxRange);
        } else if (cible == c<QWidget>("TSBAbout")) {
            ++aPropos_;
            QVERIFY(aProposOuvert());
        } else if (cible == c<QWidget>("TSBAide")) {
            ++aides_;
            // A viewer is expected only when the file exists. Otherwise the missing-file box
            // handled by prevoirBoites was the whole effect.
            if (QFileInfo::exists(fichierAide()))
                QVERIFY(visionneuse() && visionneuse()->isVisible());
        } else if (cible == c<QWidget>("TSBQuit")) {
            // Quit answered No must leave everything as it was.
            QVERIFY(instantane() == avant);
        } else if (carte) {
            // A deck card reached by the keyboard follows the same rules as a click.
            apresCarte(carte, avant, deja);
        }
    }

    // The keyboard on the main window: Tab and the arrows move the focus, Enter and Space
    // activate what holds it.
    void clavierPrincipale() {
        ++clavier_;
        static const Qt::Key touches[] = {Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Right,
                                          Qt::Key_Left,   Qt::Key_Down,    Qt::Key_Up,
                                          Qt::Key_Return, Qt::Key_Enter,   Qt::Key_Space};
        activer(f_.principale);
        // One of the nine keys, drawn at random.
        Qt::Key touche = touches[tirer(int(std::size(touches))) - 1];
        QWidget* focus = QApplication::focusWidget();
        const bool active =
            touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Space;
        // Iconifying is left out: nothing brings the window back without a window manager.
        if (active && focus == c<QWidget>("TSBIconify")) touche = Qt::Key_Tab;
        noter(QStringLiteral("key %1 on %2")
                  .arg(QKeySequence(touche).toString(), focus ? focus->objectName() : "nothing"));
        // Enter and Space press what acts; a text of the reading or the information field,
        // which the keyboard reaches to read them, do nothing.
        const bool agit = active && focus && focus->window() == f_.principale &&
                          !qobject_cast<Memo*>(focus) && focus != c<QWidget>("panelInformations");
        // Keys that do not act may move the focus but must leave the reading unchanged.
        if (!agit) {
            const Instantane avant = instantane();
            taper(f_.principale, touche);
            QVERIFY(instantane() == avant);
            return;
        }
        // The key is pressed on the main window, and what it acts on is predicted from the focus
        // it had before.
        activerCible(focus, [this, touche] { taper(f_.principale, touche); });
    }

    void echap() {
        noter(QStringLiteral("Escape on the main window"));
        // Escape is expected to act exactly like the New draw button, asking the same question
        // with the same outcomes.
        activerCible(c<QWidget>("panelNouveauTirage"),
                     [this] { taper(f_.principale, Qt::Key_Escape); });
    }

    void copier() {
        noter(QStringLiteral("Ctrl+C"));
        // A marker that includes the action number, so that a copy left over from an earlier
        // action cannot pass as this one.
        const QString temoin = QStringLiteral("témoin %1").arg(action_);
        QGuiApplication::clipboard()->setText(temoin);
        const Instantane avant = instantane();
        taper(f_.principale, Qt::Key_C, Qt::ControlModifier);
        const QString copie = QGuiApplication::clipboard()->text();
        // At the chooser there is nothing to copy, so the clipboard must keep the marker.
        // Otherwise it must hold some text, including the numbers when they are shown.
        if (choixAffiche()) {
            QCOMPARE(copie, temoin);
        } else {
            QVERIFY(copie != temoin && !copie.isEmpty());
            if (boutonNumeros(f_.principale)->isVisible() &&
                boutonNumeros(f_.principale)->isChecked())
                QVERIFY(copie.contains(c<Panneau>("panelInformations")->text()));
        }
        // Copying must not change the reading.
        QVERIFY(instantane() == avant);
    }

    void doubleClicInfo() {
        noter(QStringLiteral("double click on panelInformations"));
        Panneau* info = c<Panneau>("panelInformations");
        const Instantane avant = instantane();
        const bool coche = boutonNumeros(f_.principale)->isChecked();
        const QString texte = info->text();
        // A double click sent through the window handle, at the panel's centre.
        QTest::mouseDClick(f_.principale->windowHandle(), Qt::LeftButton, {},
                           info->mapTo(f_.principale, info->rect().center()));
        laisserVivre();
        QVERIFY(instantane() == avant);
        QCOMPARE(boutonNumeros(f_.principale)->isChecked(), coche);
        // While a reading is under way the panel text must not change. After a reading ends, its
        // text is not compared.
        if (!(*f_.etat).tirageTermine()) QCOMPARE(info->text(), texte);
    }

    void fermerAide() {
        noter(QStringLiteral("close the help viewer"));
        // Only offered while the viewer is visible, so visionneuse() is not null here.
        visionneuse()->close();
        laisserVivre();
        QVERIFY(!visionneuse()->isVisible());
    }

    void actionPrincipale() {
        const bool choix = choixAffiche();
        const EtatTirage& e = (*f_.etat);
        const bool termine = !choix && e.tirageTermine();
        // Weighted choices. Weights, not probabilities, so the sum may vary with the state.
        std::vector<std::pair<int, std::function<void()>>> possibles;
        if (choix) possibles.push_back({30, [this] { choisirTirage(); }});
        if (!choix) possibles.push_back({termine ? 16 : 60, [this] { cliquerCarte(); }});
        if (termine) possibles.push_back({6, [this] { bouton("SBNumerosDeLaChance"); }});
        possibles.push_back({termine ? 10 : 5, [this] { bouton("panelNouveauTirage"); }});
        possibles.push_back({4, [this] { bouton("SBConfigurationNumerosDeLaChance"); }});
        possibles.push_back({2, [this] { bouton("TSBAbout"); }});
        possibles.push_back({1, [this] { bouton("TSBQuit"); }});
        possibles.push_back({1, [this] { bouton("TSBAide"); }});
        possibles.push_back({8, [this] { clavierPrincipale(); }});
        possibles.push_back({2, [this] { echap(); }});
        possibles.push_back({2, [this] { copier(); }});
        possibles.push_back({3, [this] { doubleClicInfo(); }});
        // Closing help is offered only while the viewer is on screen.
        if (QWidget* v = visionneuse(); v && v->isVisible())
            possibles.push_back({4, [this] { fermerAide(); }});
        int total = 0;
        for (const auto& p : possibles) total += p.first;
        // r lies from 1 to total. Subtracting each weight in turn picks the first entry that takes
        // r to zero or below. For example, at the chooser the weights sum to 58 (30, 5, 4, 2, 1,
        // 1, 8, 2, 2, 3). r = 31 leaves 1 after the first entry, then goes below zero on the
        // second, which is New draw.
        int r = tirer(total);
        for (const auto& p : possibles) {
            if ((r -= p.first) <= 0) {
                p.second();
                return;
            }
        }
    }

    // The options dialog: the bars moved by step, by page, dragged, by the keys and by the
    // mouse, then OK or cancel, by the mouse or the keyboard.
    void actionDialogue() {
        // Draws 1 to 16 move a bar, and draws 17 to 20 close the dialog.
        const int choix = tirer(20);
        if (choix <= 16) {
            const int b = tirer(3) - 1;
            QScrollBar* s = barre(b);
            // Four ways to move a bar: a slider action, a drag, a key, or a mouse click.
            switch (tirer(4)) {
            case 1: {
                static const QAbstractSlider::SliderAction pas[] = {
                    QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
                    QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
                    QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};
                const auto a = pas[tirer(int(std::size(pas))) - 1];
                noter(QStringLiteral("bar %1: action %2").arg(nomsBarres[b]).arg(int(a)));
                s->triggerAction(a);
                break;
            }
            case 2: {
                // A value anywhere from the bar's minimum to its maximum.
                const int v = s->minimum() + tirer(s->maximum() - s->minimum() + 1) - 1;
                noter(QStringLiteral("bar %1: dragged to %2").arg(nomsBarres[b]).arg(v));
                // Holding the slider down, moving it, then releasing it imitates a drag.
                s->setSliderDown(true);
                s->setSliderPosition(v);
                s->setSliderDown(false);
                break;
            }
            case 3: {
                static const Qt::Key touches[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                                                  Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
                const Qt::Key t = touches[tirer(int(std::size(touches))) - 1];
                noter(QStringLiteral("bar %1: key %2")
                          .arg(nomsBarres[b], QKeySequence(t).toString()));
                activer(f_.dialogue);
                // The focus is put on the bar so the key goes to it.
                s->setFocus(Qt::TabFocusReason);
                taper(f_.dialogue, t);
                break;
            }
            default: {
                // A random point inside the bar. It may land on an arrow or on the groove.
                const QPoint local(tirer(s->width() - 2), tirer(s->height() - 2));
                noter(QStringLiteral("bar %1: click at %2,%3")
                          .arg(nomsBarres[b])
                          .arg(local.x())
                          .arg(local.y()));
                cliquer(s, local);
                break;
            }
            }
            // Lets the bars' linked updates run before verifierOptions checks the bar rules.
            laisserVivre();
            return;
        }
        // The state before closing, for the comparison after a cancel.
        const OptionsChance avant = optionsChance();
        // The bar values at the moment of closing. After OK, the options must equal them.
        const int n = barre(Nombre)->value(), a = barre(Minimum)->value(),
                  m = barre(Maximum)->value();
        const bool coche = boutonNumeros(f_.principale)->isChecked();
        const QString info = c<Panneau>("panelInformations")->text();
        bool ok = false;
        switch (tirer(4)) {
        case 1:
            noter(QStringLiteral("dialog: click OK"));
            ok = true;
            atteindre(boutonDialogue("Button1"));
            break;
        case 2:
            noter(QStringLiteral("dialog: click cancel"));
            atteindre(boutonDialogue("buttonAnnuler"));
            break;
        case 3:
            activer(f_.dialogue);
            // Enter presses the focused button, OK from anywhere else.
            ok = QApplication::focusWidget() != boutonDialogue("buttonAnnuler");
            noter(QStringLiteral("dialog: Enter on %1")
                      .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                       : "nothing"));
            taper(f_.dialogue, Qt::Key_Return);
            break;
        default:
            noter(QStringLiteral("dialog: Escape"));
            taper(f_.dialogue, Qt::Key_Escape);
            break;
        }
        // When the closing gesture failed, the dialog state is not checked.
        if (QTest::currentTestFailed()) return;
        QVERIFY(!dialogueOuvert());
        QVERIFY(f_.principale->isEnabled());
        if (ok) {
            ++confirmations_;
            // OK stores the bars' values, with verif set to 1.
            QCOMPARE(optionsChance(), (OptionsChance{1, n, a, m}));
            // The new file becomes the reference that every later action must leave untouched.
            reglagesConnus_ = contenu(fichierReglages());
            verifierFichierReglages();
            // After OK during a finished reading, the numbers must be shown with the new settings.
            if ((*f_.etat).tirageTermine()) {
                QVERIFY(boutonNumeros(f_.principale)->isChecked());
                verifierNumeros(c<Panneau>("panelInformations")->text());
            }
        } else {
            ++annulations_;
            // A cancel must leave the options, the numbers button and the panel text exactly as
            // they were.
            QCOMPARE(optionsChance(), avant);
            QCOMPARE(boutonNumeros(f_.principale)->isChecked(), coche);
            QCOMPARE(c<Panneau>("panelInformations")->text(), info);
        }
    }

    void actionAPropos() {
        switch (tirer(3)) {
        case 1:
            noter(QStringLiteral("about: click OK"));
            atteindre(boutonSplash("panelOKAbout"));
            break;
        case 2:
            noter(QStringLiteral("about: Escape"));
            taper(f_.splash, Qt::Key_Escape);
            break;
        default:
            noter(QStringLiteral("about: Space on %1")
                      .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                       : "nothing"));
            activer(f_.splash);
            // In the about window, the focus is expected on OK.
            QCOMPARE(QApplication::focusWidget(), boutonSplash("panelOKAbout"));
            taper(f_.splash, Qt::Key_Space);
            break;
        }
        // Whichever way it is closed, the about window must go away and give back the main window.
        QVERIFY(!f_.splash->isVisible());
        QVERIFY(f_.principale->isEnabled());
    }

    void uneAction() {
        // The box records belong to one action only.
        boites_.clear();
        attendues_.clear();
        // The window that has the user's attention decides the kind of action: the language first,
        // then the dialog, then about, then the main window.
        if (!langueChoisie())
            choisirLangue();
        else if (dialogueOuvert())
            actionDialogue();
        else if (aProposOuvert())
            actionAPropos();
        else
            actionPrincipale();
        if (QTest::currentTestFailed()) return;
        verifierTout();
    }

    bool echec() {
        if (!QTest::currentTestFailed()) return false;
        QString h;
        for (const QString& l : historique_) h += QStringLiteral("\n  ") + l;
        // The seed, action number and screen together let the same run be repeated.
        qWarning("soak failed: seed %u, action %d of %d, screen %s; last actions:%s", graine_,
                 action_, nombreDActions(), qPrintable(ecran()), qPrintable(h));
        return true;
    }

    // Back to the main window with the spread chooser, through the user's own ways (the
    // language chosen first, when no walk before chose it).
    void revenirAuChoix() {
        boites_.clear();
        attendues_.clear();
        // Order matters: the language first, then the modal windows, then help, and only then the
        // new draw.
        if (!langueChoisie()) choisirLangue();
        if (dialogueOuvert()) atteindre(boutonDialogue("buttonAnnuler"));
        if (aProposOuvert()) atteindre(boutonSplash("panelOKAbout"));
        if (QWidget* v = visionneuse(); v && v->isVisible()) v->close();
        // When a spread is on screen, New draw is pressed with the abandon question answered Yes.
        if (!choixAffiche()) {
            attendre(chainesDe(f_.session->langue).msgAbandon, true);
            atteindre(c<QWidget>("panelNouveauTirage"));
        }
        laisserVivre();
        verifierTout();
    }

private slots:
    void initTestCase() {
        // The earlier handler is kept, both to forward to it and to restore it in cleanupTestCase.
        journalDuTest = qInstallMessageHandler(filtrerMessages);
        graine_ = graine();
        hasard_.seed(graine_);
        donnees_ = new essai::Donnees;
        // The French help only: the English run meets the box of a missing help file.
        QFile aide(donnees_->dossier.filePath(QStringLiteral("lunespfr.hlp")));
        QVERIFY(aide.open(QIODevice::WriteOnly));
        aide.write("<html><head><title>Aide</title></head><body><h1>Sommaire</h1></body></html>");
        aide.close();

        // Each box shown is recorded in order.
        BoiteMessage::observer([this](const QString& texte) {
            boites_ << texte;
            // A box with no answer ready is answered No and listed as unexpected. The walk goes
            // on, and the box fails in verifierBoites.
            if (!BoiteMessage::reponsesEnAttente()) {
                // Answered No so that the run goes on, and reported.
                inattendues_ << texte;
                BoiteMessage::reponsesSuivantes({false});
            }
        });
        // Keeping a reading is cancelled: the walk keeps nothing in the journal.
        DialogueGarder::reponse = [] { return std::optional<QString>(); };
        f_ = demarrer();
        f_.splash->show();
        // The paint counter is watched from the start, so the first paints count too.
        f_.principale->installEventFilter(&peintures_);
        // The program looks beside itself for its data files; the test's own lie elsewhere.
        f_.session->repertoire = QString::fromStdString(essai::chemin(donnees_->dossier));
        QVERIFY(QTest::qWaitForWindowExposed(f_.splash));
        laisserVivre();
        // Taken after the splash has been shown and events have run, once the defaults are on
        // disk.
        reglagesConnus_ = contenu(fichierReglages());
        QVERIFY(!reglagesConnus_.isEmpty()); // the first run writes the defaults
        verifierFichierReglages();
        // The baseline for the top-level window bound in verifierFenetres.
        fenetresDeDepart_ = static_cast<int>(QApplication::topLevelWidgets().size());
        qInfo("seed %u, %d actions, screen %s", graine_, nombreDActions(), qPrintable(ecran()));
    }

    void milliersDActions() {
        chrono_.start();
        const int total = nombreDActions();
        // action_ starts at 1, matching the numbers in the history and the failure message.
        for (action_ = 1; action_ <= total; ++action_) {
            uneAction();
            // The walk stops at the first failing action.
            if (echec()) return;
        }
        // Ends on the chooser, so the memory test starts from a known state.
        revenirAuChoix();
        if (echec()) return;
        qInfo(
            "%d actions in %lld ms: language %s, %d readings completed, %d house or horizon "
            "choices, "
            "%d new draws (%d refused), options %d OK / %d cancel, about %d, help %d, keyboard %d; "
            "the main window painted %d times",
            total, chrono_.elapsed(), f_.session->langue == langueAnglais ? "English" : "French",
            lectures_, choixVues_, abandons_, refusAbandon_, confirmations_, annulations_, aPropos_,
            aides_, clavier_, peintures_.peintures);
        QVERIFY(lectures_ > 0);
        // More paints than readings shows that the changes were drawn, not only made.
        QVERIFY(peintures_.peintures > lectures_);
    }

    // Memory: the resident set after 1,000 complete readings is within 5 % of what it was
    // after 100. Under the sanitizers memory is kept on purpose (quarantine, shadow), so the
    // figure would mean nothing there.
    void memoireStableSurMilleLectures() {
#ifdef LUNESPIRAL_SANITIZE
        QSKIP("built with the sanitizers: they hold freed memory back, the resident set says "
              "nothing there");
#endif
        // Starts every reading from the chooser.
        revenirAuChoix();
        QVERIFY(!QTest::currentTestFailed());
        QElapsedTimer chrono;
        chrono.start();
        long apres100 = 0, apres1000 = 0;
        static const char* const emblemes[] = {"imageTirageEnCroix", "imageTirageDixMaisons",
                                               "imageTirageBohemiens"};
        for (int lecture = 1; lecture <= 1000; ++lecture) {
            action_ = lecture;
            boites_.clear();
            attendues_.clear();
            noter(QStringLiteral("reading %1").arg(lecture));
            // One spread of the three, picked at random.
            atteindre(c<QWidget>(emblemes[tirer(3) - 1]));
            // Face-down cards are picked until the spread is finished. The loop also stops on a
            // failure.
            while (!(*f_.etat).tirageTermine() && !QTest::currentTestFailed()) {
                std::vector<int> faceCachee;
                for (int d = 1; d <= 22; ++d)
                    if (!(*f_.etat).carteRetournee(d)) faceCachee.push_back(d);
                ImageControle* carte = carteTalon(
                    f_.principale,
                    faceCachee[static_cast<std::size_t>(tirer(int(faceCachee.size()))) - 1]);
                // The left edge of a face-down card is never under its neighbour.
                cliquer(carte, QPoint(2, carte->height() / 2 + 10));
            }
            // From 0 to 3 extra clicks, each either toggling the numbers or picking a laid card.
            for (int i = tirer(4) - 1; i > 0 && !QTest::currentTestFailed(); --i) {
                if (pile()) {
                    atteindre(boutonNumeros(f_.principale));
                } else {
                    std::vector<int> posees;
                    for (int d = 1; d <= 22; ++d)
                        if ((*f_.etat).carteRetournee(d)) posees.push_back(d);
                    ImageControle* carte =
                        carteTalon(f_.principale,
                                   posees[static_cast<std::size_t>(tirer(int(posees.size()))) - 1]);
                    cliquer(carte, carte->rect().center());
                }
            }
            // The reading is checked before it is abandoned.
            verifierLecture();
            attendre(chainesDe(f_.session->langue).msgAbandon, true);
            atteindre(c<QWidget>("panelNouveauTirage"));
            verifierTout();
            if (echec()) return;
            if (lecture == 100 || lecture == 1000) {
                // Deferred deletes are run before the memory is measured, so objects already
                // released are not counted.
                laisserVivre();
                (lecture == 100 ? apres100 : apres1000) = residentKio();
            }
        }
        // For example, 50000 KiB after 100 readings and 52000 KiB after 1000 give a ratio of 1.04,
        // which passes.
        const double rapport = double(apres1000) / double(apres100);
        qInfo("resident set: %ld KiB after 100 readings, %ld KiB after 1000 (ratio %.4f), %lld ms",
              apres100, apres1000, rapport, chrono.elapsed());
        // Also fails when residentKio returned -1.
        QVERIFY(apres100 > 0);
        QVERIFY2(rapport <= 1.05,
                 qPrintable(QStringLiteral("%1 KiB -> %2 KiB").arg(apres100).arg(apres1000)));
    }

    // Last: Quit answered Yes ends the event loop, as it ends the program.
    void quitterPourDeBon() {
        revenirAuChoix();
        QVERIFY(!QTest::currentTestFailed());
        QSignalSpy ferme(f_.splash, &TfrmSplash::ferme);
        boites_.clear();
        attendues_.clear();
        // Quit shows its question and then a goodbye, and both are answered Yes.
        attendues_ << chainesDe(f_.session->langue).msgQuitter
                   << chainesDe(f_.session->langue).msgAuRevoir;
        BoiteMessage::reponsesSuivantes({true, true});
        // The click is posted, so it runs inside the event loop that exec starts.
        QTimer::singleShot(0, f_.principale, [this] { cliquer(c<QWidget>("TSBQuit")); });
        QTimer garde;
        garde.setSingleShot(true);
        // If nothing ends the loop within 10 seconds, it exits with 99 and the comparison fails
        // instead of hanging.
        connect(&garde, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        garde.start(10000);
        // A normal quit returns 0 from the loop.
        QCOMPARE(QCoreApplication::exec(), 0);
        // The splash reports that it closed exactly once.
        QCOMPARE(ferme.count(), 1);
        verifierBoites();
    }

    void cleanupTestCase() {
        // The observer is removed before the windows are destroyed, so no later box is recorded
        // into this object.
        BoiteMessage::observer({});
        // The paint filter is taken off the main window before detruire destroys it.
        if (f_.principale) f_.principale->removeEventFilter(&peintures_);
        detruire(f_);
        delete donnees_;
        donnees_ = nullptr;
        // The earlier handler goes back in place once the windows are gone.
        qInstallMessageHandler(journalDuTest);
    }
};

int main(int argc, char** argv) {
    // The settings file goes to a folder of the test's own, decided before anything asks.
    QTemporaryDir dossier;
    configuration = &dossier;
    // These variables are set before Application is built, so every path the program asks for lies
    // in the test's own folders.
    qputenv("XDG_CONFIG_HOME", dossier.path().toLocal8Bit());
    QTemporaryDir donnees;
    qputenv("XDG_DATA_HOME", donnees.path().toLocal8Bit());
    QTemporaryDir cache; // the pictures kept on disk
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    // The program's application object, built as the program builds it, before the test object.
    Application app(argc, argv);
    TestEndurance t;
    // Runs the slots in declaration order with the command-line arguments.
    return QTest::qExec(&t, argc, argv);
}

#include "test_endurance.moc"
