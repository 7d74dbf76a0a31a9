// The window of the 22 arcana, in both languages, run once per screen size: every face at its
// drawing's proportions, every word of every page in view, the keyboard, a screen reader's
// view, and the ways in from the main window.

#include "AccesFenetre.h"
#include "Application.h"
#include "Arcanes.h"
#include "Chaines.h"
#include "FenetreArcanes.h"
#include "Globales.h"
#include "Langue.h"
#include "MagasinReglages.h"
#include "OptionsChance.h"
#include "PagesArcanes.h"
#include "ServiceImages.h"
#include "spiral.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace lunespiral;
using namespace lunespiral::acces;

namespace {

// The page's texts in the order of their boxes: the general meaning, then the domains.
struct Boite {
    const char* memo;
    const char* titre;
    int domaine; // 0 for the general meaning
};
const Boite boites[] = {{"memoGeneral", "panelTitreGeneral", 0},
                        {"memoProjets", "panelTitreProjets", Projets},
                        {"memoAmour", "panelTitreAmour", Amour},
                        {"memoSante", "panelTitreSante", Sante},
                        {"memoRelPerso", "panelTitreRelPerso", RelationsPersonnelles}};

PagesArcanes pagesCompilees(int langue) {
    QFile f(langue == langueAnglais ? ":/arcanes/arcanes-en" : ":/arcanes/arcanes-fr");
    if (!f.open(QIODevice::ReadOnly)) qFatal("no pages compiled in");
    const QByteArray o = f.readAll();
    return lirePages(std::string_view(o.constData(), static_cast<std::size_t>(o.size())));
}

QString titreAttendu(int langue, int carte) {
    return chainesDe(langue).motArcane + QStringLiteral(" %1 – ").arg(carte) +
           versQString(nomArcane(carte, langue));
}

} // namespace

class TestArcanes : public QObject {
    Q_OBJECT

    EtatTirage etat_;
    Session session_;
    TfrmLunespiral* f_ = nullptr;

    template <typename T = QWidget> T* c(const QString& nom) const {
        T* w = f_->findChild<T*>(nom);
        if (!w) qFatal("no control %s", qPrintable(nom));
        return w;
    }
    FenetreArcanes* arcanes() const { return c<FenetreArcanes>(QStringLiteral("frmArcanes")); }
    QAbstractButton* face(int k) const {
        return c<QAbstractButton>(QStringLiteral("facesArcanes%1").arg(k));
    }

    void choisirLangue(int l) {
        session_.langue = l;
        Textes::communs().chargerTextes(l, REPERTOIRE_DONNEES_CONSTRUITES);
        f_->AppliquerLangue(chainesDe(l));
    }

private slots:
    void initTestCase() {
        session_.repertoire = QStringLiteral(REPERTOIRE_DONNEES_CONSTRUITES);
        f_ = new TfrmLunespiral({etat_, Hasard::commun(), Textes::communs(), optionsChance(),
                                 ServiceImages::instance(), session_});
        choisirLangue(langueFrancais);
        f_->timerDebut()->start();
        QTRY_VERIFY(f_->isVisible());
        // Made by its first opening only: a reading that never looks at it pays nothing.
        QVERIFY(!f_->findChild<FenetreArcanes*>());
    }
    void cleanup() {
        if (auto* w = f_->findChild<FenetreArcanes*>()) w->hide();
    }
    void cleanupTestCase() { delete f_; }

    void pages_data() {
        QTest::addColumn<int>("l");
        QTest::newRow("fr") << langueFrancais;
        QTest::newRow("en") << langueAnglais;
    }
    // Every face and every page, whole, on this screen.
    void pages() {
        QFETCH(int, l);
        choisirLangue(l);
        f_->ouvrirArcanes(14);
        FenetreArcanes* w = arcanes();
        QVERIFY(w->isVisible());
        QCOMPARE(w->parentWidget(), f_); // transient for the main window
        QCOMPARE(w->windowTitle(), chainesDe(l).texte(Cle::titreArcanes));
        QVERIFY(!w->windowIcon().isNull());
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY2(w->screen()->availableGeometry().contains(w->geometry()),
                 qPrintable(QStringLiteral("%1x%2").arg(w->width()).arg(w->height())));
        QCOMPARE(w->carteChoisie(), 14);

        QStringList coupes;
        // Each control shown within its parent, so that none is cut by an edge.
        for (QWidget* e : w->findChildren<QWidget*>())
            if (!e->objectName().isEmpty() && !e->objectName().startsWith("qt_") &&
                !e->isHidden() && !e->isWindow() &&
                !e->parentWidget()->rect().contains(e->geometry()))
                coupes << e->objectName();
        auto tient = [&](const QLabel* e) {
            if (e->fontMetrics().horizontalAdvance(e->text()) > e->contentsRect().width())
                coupes << QStringLiteral("%1 \"%2\"").arg(e->objectName(), e->text());
        };
        const double proportions = 90.0 / 165.0;
        for (int k = 1; k <= nbArcanes; ++k) {
            // The face: a button named by its number and name, with a Press action, showing
            // the card's picture undistorted.
            QAbstractButton* b = face(k);
            QVERIFY(b->isVisible());
            const QSize taille = b->iconSize();
            QVERIFY(!b->icon().isNull());
            QVERIFY(std::abs(taille.width() - taille.height() * proportions) < 1.0);
            QVERIFY(taille.width() <= b->width() && taille.height() <= b->height());
            QAccessibleInterface* lecteur = QAccessible::queryAccessibleInterface(b);
            QCOMPARE(lecteur->role(), QAccessible::Button);
            QCOMPARE(lecteur->text(QAccessible::Name), titreAttendu(l, k));
            QVERIFY(lecteur->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));

            // The page: the card's title, its face at its proportions, and each text whole in
            // its box, named by its heading.
            w->choisir(k);
            const auto* titre = c<Panneau>(QStringLiteral("panelTitreArcane"));
            QCOMPARE(titre->text(), titreAttendu(l, k));
            tient(titre);
            const auto* image = c<ImageControle>(QStringLiteral("imageArcane"));
            QCOMPARE(image->image(), imageFace(k));
            const QSizeF grande = interne<ImageControle>::pixmap(image).deviceIndependentSize();
            QVERIFY(std::abs(grande.width() - grande.height() * proportions) < 1.0);
            QVERIFY(grande.height() >= image->height() - 1 || grande.width() >= image->width() - 1);
            const PageArcane page = pagesCompilees(l)[k];
            for (const Boite& boite : boites) {
                auto* m = c<Memo>(QString::fromLatin1(boite.memo));
                auto* entete = c<Panneau>(QString::fromLatin1(boite.titre));
                tient(entete);
                QCOMPARE(
                    m->document()->toRawText(),
                    versQString(boite.domaine == 0 ? page.general : page.domaines[boite.domaine]));
                QCOMPARE(m->accessibleName(), entete->text());
                if (interne<Memo>::defile(m) ||
                    m->document()->size().height() > m->contentsRect().height())
                    coupes << QStringLiteral("%1 of card %2").arg(boite.memo).arg(k);
            }
        }
        QVERIFY2(coupes.isEmpty(), qPrintable(coupes.join(", ")));
    }

    // The keyboard walks the faces and chooses; a screen reader presses a face and hears it
    // chosen; Escape closes.
    void clavierEtLecteurDEcran() {
        choisirLangue(langueFrancais);
        f_->ouvrirArcanes(6);
        FenetreArcanes* w = arcanes();
        QTRY_VERIFY(w->isActiveWindow());
        auto touche = [](Qt::Key cle) { QTest::keyClick(QApplication::focusWidget(), cle); };
        QCOMPARE(QApplication::focusWidget(), face(6));
        touche(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), face(7));
        touche(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), face(11));
        touche(Qt::Key_Return);
        QCOMPARE(w->carteChoisie(), 11);
        for (int n = 0; n < 3; ++n) touche(Qt::Key_Down); // to the last row, 21 and 22 centred
        QCOMPARE(QApplication::focusWidget(), face(22));
        touche(Qt::Key_Space);
        QCOMPARE(w->carteChoisie(), 22);
        QCOMPARE(QAccessible::queryAccessibleInterface(face(22))->text(QAccessible::Description),
                 QStringLiteral("Carte choisie"));
        QCOMPARE(face(11)->accessibleDescription(), QString());
        touche(Qt::Key_Home);
        QCOMPARE(QApplication::focusWidget(), face(1));
        // Tab goes from the face the keyboard is on to the texts, whose heading shows where the
        // keyboard is, and Shift+Tab back to that face: not through the 21 others.
        touche(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), c<Memo>(QStringLiteral("memoGeneral")));
        QCOMPARE(interne<Panneau>::couleur(c<Panneau>(QStringLiteral("panelTitreGeneral"))),
                 QColor(Qt::yellow));
        touche(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), c<Memo>(QStringLiteral("memoProjets")));
        QVERIFY(interne<Panneau>::couleur(c<Panneau>(QStringLiteral("panelTitreGeneral"))) !=
                QColor(Qt::yellow));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), face(1));

        QAccessibleInterface* lecteur = QAccessible::queryAccessibleInterface(face(3));
        lecteur->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(w->carteChoisie(), 3);
        QCOMPARE(lecteur->text(QAccessible::Description), QStringLiteral("Carte choisie"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        // Opened again, it shows the card it showed last.
        f_->ouvrirArcanes();
        QCOMPARE(w->carteChoisie(), 3);
        QTRY_COMPARE(QApplication::focusWidget(), face(3));
    }

    // From the bottom bar, the spread chooser and the shortcut.
    void entrees() {
        QTest::mouseClick(c<QToolButton>(QStringLiteral("TSBArcanes")), Qt::LeftButton);
        auto* w = arcanes();
        QVERIFY(w->isVisible());
        QVERIFY(!c<QToolButton>(QStringLiteral("TSBArcanes"))->icon().isNull());
        w->hide();
        auto* bouton = c<QPushButton>(QStringLiteral("buttonArcanes"));
        QVERIFY(bouton->isVisible());
        QCOMPARE(bouton->text(), chainesDe(session_.langue).texte(Cle::titreArcanes));
        QTest::mouseClick(bouton, Qt::LeftButton);
        QVERIFY(w->isVisible());
        w->hide();
        f_->activateWindow();
        QTRY_VERIFY(f_->isActiveWindow());
        QTest::keyClick(f_, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(w->isVisible());
        // The chooser grew by its row and still lies within the window.
        QVERIFY(
            f_->rect().contains(c<Panneau>(QStringLiteral("panelSelectionTirage"))->geometry()));
    }
};

int main(int argc, char** argv) {
    // The options and the pictures kept on disk go to folders of the test's own.
    QTemporaryDir config, cache;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    Application app(argc, argv);
    TestArcanes t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_arcanes.moc"
