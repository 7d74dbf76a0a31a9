// The main window driven as a user drives it, on screens of 800 x 600, 1024 x 768 and
// 1920 x 1080 (the test runs once on each).

#include "AccesFenetre.h"
#include "Annonceur.h"
#include "Application.h"
#include "Arcanes.h"
#include "BoiteMessage.h"
#include "Chaines.h"
#include "Cp1252.h"
#include "Demarrage.h"
#include "DonneesEssai.h"
#include "Globales.h"
#include "Horloge.h"
#include "Langue.h"
#include "MagasinReglages.h"
#include "MarqueFocus.h"
#include "NumerosChance.h"
#include "OptionsChance.h"
#include "ServiceImages.h"
#include "TexteLecture.h"
#include "spiral.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <numeric>
#include <random>

using namespace lunespiral;
using namespace lunespiral::acces;

namespace {

QString ecran() {
    return qEnvironmentVariable("LUNESPIRAL_ECRAN", QStringLiteral("800x600"));
}

// Contrast of two colours as the accessibility guidelines measure it, from 1 to 21.
double contraste(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto lineaire = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lineaire(c.redF()) + 0.7152 * lineaire(c.greenF()) +
               0.0722 * lineaire(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every accessible object of the tree under `racine`.
void parcourir(QAccessibleInterface* racine, const std::function<void(QAccessibleInterface*)>& f) {
    f(racine);
    for (int i = 0; i < racine->childCount(); ++i)
        if (QAccessibleInterface* enfant = racine->child(i)) parcourir(enfant, f);
}

} // namespace

class TestSpiral : public QObject {
    Q_OBJECT

    essai::Donnees* donnees_ = nullptr;
    EtatTirage etat_;
    Session session_;
    TfrmLunespiral* f_ = nullptr;
    int fermetures_ = 0;
    QStringList boites_;

    template <typename T> T* c(const char* nom) const {
        T* w = f_->findChild<T*>(QString::fromLatin1(nom));
        if (!w) qFatal("no control %s", nom);
        return w;
    }

    void choisirLangue(int l) {
        session_.langue = l;
        Textes::communs().chargerTextes(l, essai::chemin(donnees_->dossier));
        f_->AppliquerLangue(chainesDe(l));
    }

    // The deck cards on screen: visible ones face down at their deck place.
    std::vector<int> cartesFaceCachee() const {
        std::vector<int> d;
        for (int k = 1; k <= 22; ++k)
            if (carteTalon(f_, k)->isVisible() &&
                carteTalon(f_, k)->image() == QLatin1String("picFond"))
                d.push_back(k);
        return d;
    }

    // Back to the spread chooser, answering Yes to the question; nothing to do when it is up.
    void nouveauTirage() {
        if (c<Panneau>("panelSelectionTirage")->isVisible()) return;
        BoiteMessage::reponsesSuivantes({true});
        cliquerNouveauTirage(f_);
        QVERIFY(c<Panneau>("panelSelectionTirage")->isVisible());
    }

    // A whole spread chosen and laid, the deck cards picked from the left.
    void lireEnEntier(const char* image) {
        nouveauTirage();
        choisirTirage(f_, image);
        for (int d = 1; !etat_.tirageTermine(); ++d) cliquerCarte(f_, d);
    }

    // Picks the whole spread in a shuffled order and checks each pick as it is laid.
    void poserEnDesordre(TypeTirage type, unsigned graineMelange) {
        const int compte = nbCartesDuTirage(type);
        std::vector<int> ordre(22);
        std::iota(ordre.begin(), ordre.end(), 1);
        std::shuffle(ordre.begin(), ordre.end(), std::mt19937(graineMelange));
        const EtatTirage& etat = etat_;
        for (int k = 1; k <= compte; ++k) {
            const int d = ordre[static_cast<std::size_t>(k - 1)];
            // A click on an already laid card changes nothing.
            if (k > 1) cliquerCarte(f_, ordre[0]);
            QCOMPARE(etat.nbCartesPosees(), k - 1);
            QTest::mouseClick(carteTalon(f_, d), Qt::LeftButton);
            const int carte = etat.carteDeLEmplacement(k);
            QCOMPARE(carteTalon(f_, d)->image(), QStringLiteral("Image%1").arg(carte));
            const QPoint attendu = type == TypeTirage::EnCroix      ? posCroix(f_, k)
                                   : type == TypeTirage::DixMaisons ? posMaisons(f_, k)
                                                                    : posBohemiens(f_, k);
            QCOMPARE(carteTalon(f_, d)->pos(), attendu);
            const QString nom = versQString(nomArcane(carte, session_.langue));
            QCOMPARE(carteTalon(f_, d)->toolTip(), chainesDe(session_.langue).motArcane + " " +
                                                       QString::number(carte) + " - " + nom);
            QCOMPARE(etiquetteNom(f_, k)->text(), nom);
            QVERIFY(etiquetteNom(f_, k)->isVisible());
            QCOMPARE(etiquetteNom(f_, k)->pos(), attendu);
        }
    }

private slots:
    void initTestCase() {
        donnees_ = new essai::Donnees;
        session_.repertoire = essai::chemin(donnees_->dossier).c_str();
        BoiteMessage::observer([this](const QString& t) {
            boites_ << t;
            // A box with no answer queued would wait for a user that never comes: stop here.
            if (!BoiteMessage::reponsesEnAttente())
                qFatal("a message box with no answer queued: %s", qPrintable(t));
        });
        f_ = new TfrmLunespiral({etat_, Hasard::commun(), Textes::communs(), optionsChance(),
                                 ServiceImages::instance(), session_});
        f_->fermerProgramme = [this] { ++fermetures_; };
        QVERIFY(!f_->isVisible());
        QCOMPARE(optionsChance(), (OptionsChance{1, 6, 1, 49}));
    }

    // Each test starts from the spread chooser of the window up in French, with no box
    // waiting, whichever ran before it (or none): but the first three, which see the window
    // made, its French strings and its coming up.
    void init() {
        boites_.clear();
        const QByteArray fonction = QTest::currentTestFunction();
        if (fonction == "creationALaTailleDuDesign" || fonction == "chainesFrancaises") return;
        if (session_.langue != langueFrancais) choisirLangue(langueFrancais);
        if (fonction == "demarrage") return;
        if (!f_->isVisible()) {
            f_->timerDebut()->start();
            QTRY_VERIFY(f_->isVisible());
        }
        // The keys go to the window, as to the one a user works in.
        if (!f_->isActiveWindow()) {
            f_->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f_));
        }
        nouveauTirage();
    }
    void cleanup() {
        BoiteMessage::reponsesSuivantes({});
        if (f_->isVisible()) nouveauTirage();
        c<QCheckBox>("checkBoxMesCartes")->setChecked(false);
    }

    void cleanupTestCase() {
        f_->fermerProgramme = nullptr;
        delete f_;
        delete donnees_;
    }

    void creationALaTailleDuDesign() {
        // Made hidden at the size of the area it will be maximised in (here the whole screen),
        // and laid out for it; the cards keep the shape of their faces on a wide screen.
        const QSize taille = QGuiApplication::primaryScreen()->availableSize();
        QCOMPARE(f_->size(), taille);
        const double echelle = std::min(taille.width() / 800.0, taille.height() / 600.0);
        QCOMPARE(largeurCarte(f_), arrondi(echelle * 90));
        QCOMPARE(hauteurCarte(f_), arrondi(echelle * 165));
        if (ecran() == "800x600") {
            QCOMPARE(largeurCarte(f_), 90);
            QCOMPARE(hauteurCarte(f_), 165);
            QCOMPARE(ecartCarte(f_), 3);
            QCOMPARE(margeCarte(f_), 20);
            const QPoint croix[] = {{262, 171}, {355, 3}, {448, 171}, {355, 339}, {355, 171}};
            for (int i = 1; i <= 5; ++i) QCOMPARE(posCroix(f_, i), croix[i - 1]);
            QCOMPARE(c<Panneau>("panelSelectionTirage")->pos(), QPoint(91, 186));
            QCOMPARE(tuileMosaique(f_, 1, 1)->size(), QSize(90, 145));
            QCOMPARE(c<Panneau>("panelInfo")->geometry(), QRect(0, 572, 800, 28));
        } else if (ecran() == "1024x768") {
            QCOMPARE(largeurCarte(f_), 115);
            QCOMPARE(hauteurCarte(f_), 211);
            QCOMPARE(ecartCarte(f_), 4);
            QCOMPARE(margeCarte(f_), 26);
        } else if (ecran() == "1920x1080") {
            QCOMPARE(largeurCarte(f_), 162);
            QCOMPARE(hauteurCarte(f_), 297);
        }
        QVERIFY(!boutonNumeros(f_)->isVisible());
        // Every control of the design is there under its design name, hidden unless the idle
        // window shows it.
        for (const char* nom :
             {"TSBAide", "panelDate", "panelInformations", "SuperPanelPresent", "memoFuturRelPerso",
              "imageSanteFutur", "panelPhraseGlobale", "memoPhraseGlobale", "panelCentralMaison",
              "imageMaisonCourante", "panelNomMaison", "panelPhraseMaison", "panelCentralBohemien",
              "panelSelectionTirage", "panelChooseTirage", "Panel3", "panelTirageDesBohemiens"})
            QVERIFY2(f_->findChild<QWidget*>(nom), nom);
        for (const char* nom : {"SuperPanelFutur", "panelCentralBohemien"})
            QVERIFY2(!c<QWidget>(nom)->isVisibleTo(f_), nom);
        // The user's short date; without a user locale the ISO date, as the "C" locale's short
        // format spells the month out and does not fit the panel.
        const QLocale ici = QLocale::system();
        QCOMPARE(c<Panneau>("panelDate")->text(),
                 ici.language() == QLocale::C
                     ? QDate::currentDate().toString(Qt::ISODate)
                     : ici.toString(QDate::currentDate(), QLocale::ShortFormat));
    }

    void chainesFrancaises() {
        choisirLangue(langueFrancais);
        QCOMPARE(nomPlace(TypeTirage::DixMaisons, 1, session_.langue),
                 QStringLiteral("Maison 1 <--> Santé"));
        QCOMPARE(nomPlace(TypeTirage::DixMaisons, 9, session_.langue),
                 QStringLiteral("Maison 9 <--> Caractère"));
        QCOMPARE(chainesDe(session_.langue).msgQuitter,
                 QStringLiteral("Voulez-vous vraiment arrêter ?"));
        QCOMPARE(chainesDe(session_.langue).msgAbandon,
                 QStringLiteral("Etes-vous sûr de vouloir abandonner le tirage en cours ???"));
        QCOMPARE(chainesDe(session_.langue).mot(mots::cliquezCarte),
                 QStringLiteral("Cliquez sur la carte de votre choix"));
        QCOMPARE(chainesDe(session_.langue).texte(Cle::nomFichierAide),
                 QStringLiteral("lunespfr.hlp"));
        QCOMPARE(c<Panneau>("panelTirageEnDixMaisons")->text(),
                 QStringLiteral("Tirage en dix maisons"));
        QCOMPARE(c<Panneau>("panelNouveauTirage")->text(), QStringLiteral("Nouveau tirage"));
        QCOMPARE(c<Panneau>("panelTitreFuturCroix")->text(), QStringLiteral("--- FUTUR ---"));
        QCOMPARE(etiquetteHorizon(f_, 4)->text(), QStringLiteral("Dans 1 an..."));
        QCOMPARE(c<QToolButton>("SBNumerosDeLaChance")->toolTip(),
                 QStringLiteral("Numéros de la chance"));
        QCOMPARE(c<ImageControle>("imageRelPersoFutur")->toolTip(),
                 QStringLiteral("Relations personnelles"));
    }

    void demarrage() {
        f_->timerDebut()->start();
        QTRY_VERIFY(f_->isVisible());
        QVERIFY(!f_->timerDebut()->isActive());
        QCOMPARE(f_->windowTitle(), QStringLiteral("LUNESPIRAL 2000"));
        QVERIFY(c<Panneau>("panelSelectionTirage")->isVisible());
        // The keyboard works at once: the cross's emblem has the focus, and shows it.
        QTRY_VERIFY(c<ImageControle>("imageTirageEnCroix")->hasFocus());
        QVERIFY(interne<ImageControle>::focusClavier(c<ImageControle>("imageTirageEnCroix")));
        // Without a window manager the window takes the screen's size by itself.
        QCOMPARE(f_->geometry(), f_->screen()->geometry());
        for (int i = 1; i <= 10; ++i)
            for (int j = 1; j <= 5; ++j) QVERIFY(tuileMosaique(f_, i, j)->isVisible());
        if (ecran() == "800x600") {
            // The first mosaic and the chooser are laid out on the window as it is shown, where
            // every new draw brings them back.
            for (int i = 1; i <= 10; ++i)
                QCOMPARE(tuileMosaique(f_, i, 1)->x(), -50 + 90 * (i - 1));
            const int hauts[] = {-93, 52, 197, 342, 487};
            for (int j = 1; j <= 5; ++j) QCOMPARE(tuileMosaique(f_, 3, j)->y(), hauts[j - 1]);
            QCOMPARE(c<Panneau>("panelSelectionTirage")->pos(), QPoint(91, 186));
            QCOMPARE(c<Panneau>("panelInfo")->geometry(), QRect(0, 572, 800, 28));
        }
        QVERIFY(c<Panneau>("panelInfo")->geometry().bottom() == f_->height() - 1);
    }

    void lectureEnCroix() {
        Horloge::remplacer([] { return HeureUtc{12, 34, 56, 789}; });
        QTest::mouseClick(c<ImageControle>("imageTirageEnCroix"), Qt::LeftButton);
        QVERIFY(!c<Panneau>("panelSelectionTirage")->isVisible());
        QCOMPARE(c<Panneau>("panelInformations")->text(), QStringLiteral("Tirez 4 cartes..."));
        QCOMPARE(cartesFaceCachee().size(), 22u);
        for (int i = 1; i <= 10; ++i) QVERIFY(!tuileMosaique(f_, i, 2)->isVisible());
        if (ecran() == "800x600") {
            for (int d = 1; d <= 22; ++d) QCOMPARE(carteTalon(f_, d)->x(), 20 + 31 * (d - 1));
            QCOMPARE(carteTalon(f_, 1)->y(), 387);
            QCOMPARE(carteTalon(f_, 11)->y(), 357);
            QCOMPARE(carteTalon(f_, 12)->y(), 354);
            QCOMPARE(carteTalon(f_, 22)->y(), 384);
        }
        // The texts go into their boxes, still hidden, once the choice has been painted.
        const TextesCroix t = textesCroix(etat_);
        QTRY_COMPARE(c<Memo>("superMemoPresent")->texte(), versQString(t.synthesePresent));
        QCOMPARE(c<Memo>("memoFuturSante")->texte(), versQString(t.domainesFutur[3]));
        QVERIFY(!c<Panneau>("SuperPanelPresent")->isVisible());
        QCOMPARE(etat_.tirageCroix().cartes[1], 11); // seeded at 12:34:56.789

        poserEnDesordre(TypeTirage::EnCroix, 7);
        QVERIFY(etat_.croixTerminee());
        for (const char* nom :
             {"SuperPanelPresent", "SuperPanelFutur", "panelPhraseGlobale", "superMemoFutur"})
            QVERIFY2(c<QWidget>(nom)->isVisible(), nom);
        // The synthesis card rides on a deck card that was not picked, at the centre.
        int porteur = 0;
        for (int d = 1; d <= 22; ++d)
            if (carteTalon(f_, d)->isVisible() && !etat_.carteRetournee(d)) porteur = d;
        QVERIFY(porteur != 0);
        const int synthese = etat_.tirageCroix().cartes[5];
        QCOMPARE(carteTalon(f_, porteur)->pos(), posCroix(f_, 5));
        QCOMPARE(carteTalon(f_, porteur)->image(), QStringLiteral("Image%1").arg(synthese));
        QCOMPARE(carteTalon(f_, porteur)->toolTip(), "Psyché Globale - Arcane " +
                                                         QString::number(synthese) + " - " +
                                                         versQString(nomArcane(synthese, 1)));
        QCOMPARE(etiquetteNom(f_, 5)->pos(), posCroix(f_, 5));
        QVERIFY(cartesFaceCachee().empty());
        // The lucky numbers were drawn at once, button pressed.
        QVERIFY(boutonNumeros(f_)->isVisible());
        QVERIFY(boutonNumeros(f_)->isChecked());
        QVERIFY(c<Panneau>("panelInformations")->text().contains(" - "));
        QCOMPARE(c<Panneau>("panelInformations")->toolTip(),
                 QStringLiteral("Vos 6 numéros de la chance de 1 à 49"));
        // Only the information field describes them: the date and "Nouveau tirage", which have no
        // hint of their own, show none (Qt would show a parent's).
        for (const char* nom : {"panelDate", "panelNouveauTirage"}) {
            QToolTip::hideText();
            QWidget* w = c<QWidget>(nom);
            QHelpEvent survol(QEvent::ToolTip, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(w, &survol);
            QVERIFY2(!QToolTip::isVisible(), nom);
        }
        QVERIFY(nbEtoiles(f_) >= 201 && nbEtoiles(f_) <= 700);
        // A complete cross ignores every click.
        const auto graine = Hasard::commun().graine;
        for (int d = 1; d <= 22; ++d) cliquerCarte(f_, d);
        QCOMPARE(Hasard::commun().graine, graine);
        // A double click on the bar draws a new set twice over, button still pressed.
        Hasard copie = Hasard::commun();
        const auto cartes = etat_.cartesDuTirageCourant();
        tirerNumerosChance(copie, 6, 1, 49, cartes);
        const auto attendus = tirerNumerosChance(copie, 6, 1, 49, cartes);
        QTest::mouseDClick(c<Panneau>("panelInformations"), Qt::LeftButton);
        QCOMPARE(c<Panneau>("panelInformations")->text(),
                 QString::fromStdString(texteNumerosChance(attendus)));
        // Released, the bar empties for the cross and the description goes.
        QTest::mouseClick(boutonNumeros(f_), Qt::LeftButton);
        QVERIFY(!boutonNumeros(f_)->isChecked());
        QCOMPARE(c<Panneau>("panelInformations")->text(), QString());
        QCOMPARE(c<Panneau>("panelInformations")->toolTip(), QString());
        Horloge::remplacer({});
    }

    void uneCroixTermineeDansLeMemeTourALesSiensTextes() {
        // Picked faster than the event loop turns (as only a program can), the cross still
        // shows its own texts at completion, not those of the reading before.
        // (a text box gives its no-break spaces back as plain spaces)
        const auto texte = [](const std::string& s) {
            return versQString(s).replace(QChar(0xA0), u' ');
        };
        for (int fois = 0; fois < 2; ++fois) {
            nouveauTirage();
            choisirCroix(f_);
            for (int d = 1; !etat_.tirageTermine(); ++d) cliquerCarte(f_, d);
            const TextesCroix t = textesCroix(etat_);
            QCOMPARE(c<Memo>("superMemoFutur")->texte(), texte(t.syntheseFutur));
            QCOMPARE(c<Memo>("memoPhraseGlobale")->texte(), texte(t.phraseGlobale));
            QCOMPARE(c<Memo>("memoPresentAmour")->texte(), texte(t.domainesPresent[2]));
        }
        QCoreApplication::processEvents(); // nothing left waiting overwrites them
        QCOMPARE(c<Memo>("superMemoFutur")->texte(), texte(textesCroix(etat_).syntheseFutur));
    }

    void lesNumerosDeLaCroixSuiventLeGenerateur() {
        nouveauTirage();
        choisirCroix(f_);
        // The carrier draws, then the numbers, from one sequence.
        std::vector<int> libres;
        for (int d = 5; d <= 22; ++d) libres.push_back(d);
        for (int d = 1; d <= 3; ++d) cliquerCarte(f_, d);
        Hasard attendu = Hasard::commun();
        int porteur = 0;
        do porteur = attendu.entre1Et(22);
        while (porteur <= 4);
        const auto numeros = tirerNumerosChance(attendu, 6, 1, 49, etat_.cartesDuTirageCourant());
        cliquerCarte(f_, 4);
        QCOMPARE(carteTalon(f_, porteur)->pos(), posCroix(f_, 5));
        QCOMPARE(c<Panneau>("panelInformations")->text(),
                 QString::fromStdString(texteNumerosChance(numeros)));
    }

    void resultatsDansLEcran() {
        // Wide screens scale down by the height too: the panels end above the bottom band and
        // the bottom card of the cross as well.
        const int bande = c<Panneau>("panelPhraseGlobale")->y();
        QVERIFY(bande > 0);
        QCOMPARE(c<Panneau>("panelPhraseGlobale")->geometry().bottom() + 1,
                 c<Panneau>("panelInfo")->y());
        QVERIFY2(c<Panneau>("SuperPanelPresent")->geometry().bottom() < bande, qPrintable(ecran()));
        QVERIFY(c<Panneau>("SuperPanelFutur")->geometry().bottom() < bande);
        QVERIFY(posCroix(f_, 4).y() + hauteurCarte(f_) <= bande);
        QVERIFY(c<Panneau>("SuperPanelFutur")->geometry().right() < f_->width());
        if (ecran() == "1920x1080") QCOMPARE(bande, 931);
    }

    // On a desktop a panel takes part of the screen: the window gets less than the screen, and
    // may get it while a reading is on the table. Whatever area the window is given, each
    // complete spread and the chooser lie whole inside it, no control overlaps another (but the
    // labels laid on their cards), each card lies at its place, no caption is cut, and no
    // picture is drawn more than 2 % off its own shape.
    void toutTientDansLaFenetre_data() {
        QTest::addColumn<QRect>("zone");
        const QRect e = QGuiApplication::primaryScreen()->geometry();
        QTest::newRow("whole screen") << e;
        QTest::newRow("32-pixel panel at the top") << e.adjusted(0, 32, 0, 0);
        QTest::newRow("32-pixel panel at the bottom") << e.adjusted(0, 0, 0, -32);
        QTest::newRow("48-pixel dock on the left") << e.adjusted(48, 0, 0, 0);
    }

    void toutTientDansLaFenetre() {
        QFETCH(QRect, zone);
        QStringList fautes;
        auto nom = [](const QWidget* w) { return w->objectName(); };
        auto dans = [this](const QWidget* w) {
            return QRect(w->mapTo(f_, QPoint(0, 0)), w->size());
        };
        auto estEtiquetteSurCarte = [&](const QWidget* a, const QWidget* b) {
            return nom(a).startsWith("etiquettes") && nom(b).startsWith("cartesTalon") &&
                   dans(b).contains(dans(a));
        };
        auto verifier = [&](const QString& quoi) {
            // Inside the window, and inside its own panel, each named control; none over another
            // of the same parent.
            const auto controles = f_->findChildren<QWidget*>();
            for (const QWidget* w : controles) {
                if (nom(w).isEmpty() || nom(w).startsWith("qt_") || !w->isVisibleTo(f_)) continue;
                // The mosaic runs off the window's edges by design, behind the chooser.
                if (nom(w).startsWith("mosaique")) continue;
                if (!f_->rect().contains(dans(w)))
                    fautes << QStringLiteral("%1: %2 outside").arg(quoi, nom(w));
                for (const QWidget* v : controles) {
                    if (v <= w || v->parentWidget() != w->parentWidget() || nom(v).isEmpty() ||
                        nom(v).startsWith("qt_") || nom(v).startsWith("mosaique") ||
                        !v->isVisibleTo(f_))
                        continue;
                    if (w->geometry().intersects(v->geometry()) && !estEtiquetteSurCarte(w, v) &&
                        !estEtiquetteSurCarte(v, w))
                        fautes << QStringLiteral("%1: %2 over %3").arg(quoi, nom(w), nom(v));
                }
            }
            // Each caption whole in its box.
            for (const QLabel* e : f_->findChildren<QLabel*>())
                if (e->isVisibleTo(f_) && !e->wordWrap() &&
                    e->fontMetrics().horizontalAdvance(e->text()) > e->contentsRect().width())
                    fautes << QStringLiteral("%1: \"%2\" cut").arg(quoi, e->text());
            for (const ImageControle* i : f_->findChildren<ImageControle*>()) {
                const QSize design = ServiceImages::instance().tailleDesign(i->image());
                if (!i->isVisibleTo(f_) || design.isEmpty()) continue;
                const QRect d = interne<ImageControle>::dessin(i);
                const double forme =
                    (double(d.width()) / d.height()) / (double(design.width()) / design.height());
                if (std::abs(forme - 1) > 0.02)
                    fautes << QStringLiteral("%1: %2 drawn %3 x %4")
                                  .arg(quoi, nom(i))
                                  .arg(d.width())
                                  .arg(d.height());
            }
            // Each card on the table at a place of its spread.
            if (!etat_.tirageTermine() || c<Panneau>("panelSelectionTirage")->isVisible()) return;
            QList<QPoint> places;
            const TypeTirage type = etat_.typeTirage();
            for (int n = 1; n <= (type == TypeTirage::EnCroix ? 5 : nbCartesDuTirage(type)); ++n)
                places << (type == TypeTirage::EnCroix      ? posCroix(f_, n)
                           : type == TypeTirage::DixMaisons ? posMaisons(f_, n)
                                                            : posBohemiens(f_, n));
            for (int d = 1; d <= 22; ++d)
                if (carteTalon(f_, d)->isVisible() && !places.contains(carteTalon(f_, d)->pos()))
                    fautes << QStringLiteral("%1: card %2 off its place").arg(quoi).arg(d);
        };

        // Given its area by the window manager, with whatever is on the table.
        f_->setWindowState(Qt::WindowNoState);
        f_->setGeometry(zone);
        QTRY_COMPARE(f_->size(), zone.size());
        verifier(QStringLiteral("as it was"));
        nouveauTirage();
        verifier(QStringLiteral("chooser"));
        for (int l : {langueAnglais, langueFrancais})
            for (const char* embleme :
                 {"imageTirageEnCroix", "imageTirageDixMaisons", "imageTirageBohemiens"}) {
                choisirLangue(l);
                lireEnEntier(embleme);
                verifier(QString::fromLatin1(embleme) + QString::number(l));
            }
        // Maximised again for the tests that follow.
        f_->showMaximized();
        QTRY_COMPARE(f_->size(), f_->screen()->size());
        QVERIFY2(fautes.isEmpty(), qPrintable(ecran() + ": " + fautes.join(", ")));
    }

    // Every text of the shipped data files, in each box that can show it, is read whole: it
    // shrinks to fit, and scrolls only when even the smallest legible size would not hold it.
    void toutLeTexteSeLit() {
        const std::string repertoire = REPERTOIRE_DONNEES_CONSTRUITES;
        struct Boite {
            const char* nom;
            std::function<std::vector<std::string>(const Textes&)> textes;
        };
        auto paires = [](Textes::Cote cote) {
            return [cote](const Textes& t) {
                std::vector<std::string> v;
                for (int a = 1; a <= 22; ++a)
                    for (int b = 1; b <= 22; ++b)
                        if (a != b) {
                            const EnregPaire& p = t.paire(a, b);
                            v.push_back(cote == Textes::Cote::Present ? p.textePresent.texte()
                                                                      : p.texteFutur.texte());
                        }
                return v;
            };
        };
        auto domaines = [](Textes::Cote cote) {
            return [cote](const Textes& t) {
                std::vector<std::string> v;
                for (int d = 1; d <= 4; ++d)
                    for (int l = 1; l <= 4; ++l)
                        for (int c = 1; c <= 3; ++c)
                            for (int k = 1; k <= 5; ++k) {
                                const EnregDomaine& e = t.domaine(d, l, c, k);
                                v.push_back(cote == Textes::Cote::Present ? e.textePresent.texte()
                                                                          : e.texteFutur.texte());
                            }
                return v;
            };
        };
        auto significations = [](const Textes& t) {
            std::vector<std::string> v;
            for (int c = 1; c <= 22; ++c) v.push_back(t.carte(c).signification.texte());
            return v;
        };
        // The four domain boxes of one side share their size and font: one of each side stands
        // for them.
        const Boite boites[] = {
            {"superMemoPresent", paires(Textes::Cote::Present)},
            {"superMemoFutur", paires(Textes::Cote::Futur)},
            {"memoPresentProjets", domaines(Textes::Cote::Present)},
            {"memoFuturProjets", domaines(Textes::Cote::Futur)},
            {"memoPhraseGlobale", significations},
            {"panelPhraseMaison", domaines(Textes::Cote::Futur)},
            {"panelPhraseMaison", paires(Textes::Cote::Futur)},
            {"panelCentralBohemien", paires(Textes::Cote::Futur)},
        };
        int defilent = 0, textes = 0;
        qreal plusPetite = 1000;
        for (int l : {1, 2}) {
            Textes t;
            t.chargerTextes(l, repertoire);
            for (const Boite& b : boites) {
                Memo* m = c<Memo>(b.nom);
                const qreal dessin = m->policeDessin().pixelSize() > 0
                                         ? m->policeDessin().pixelSize()
                                         : m->policeDessin().pointSizeF() * m->logicalDpiY() / 72.0;
                for (const std::string& texte : b.textes(t)) {
                    QVERIFY(!texte.empty());
                    m->setTexte(versQString(texte));
                    ++textes;
                    QVERIFY(interne<Memo>::tailleAffichee(m) <= dessin);
                    plusPetite = std::min(plusPetite, interne<Memo>::tailleAffichee(m));
                    if (interne<Memo>::defile(m)) {
                        ++defilent;
                        qInfo("%s scrolls: %s", b.nom, texte.c_str());
                    } else {
                        // Whole: the laid-out text ends inside the box.
                        QVERIFY2(m->document()->size().height() <= m->contentsRect().height() ||
                                     m->document()->textWidth() <= 0,
                                 b.nom);
                    }
                }
                m->setTexte(QString());
            }
        }
        qInfo("%s: %d texts, %d scroll, smallest size %.1f px", qPrintable(ecran()), textes,
              defilent, plusPetite);
        if (ecran() != "800x600") QCOMPARE(defilent, 0);
    }

    // Every caption on the table fits its box, in both languages: every card name in the name
    // labels, and every label, title and button of each complete spread.
    void chaqueLegendeTientDansSaBoite() {
        QStringList debordent;
        auto tient = [&](const QLabel* l, const QString& texte) {
            if (l->fontMetrics().horizontalAdvance(texte) > l->contentsRect().width())
                debordent << QStringLiteral("%1 \"%2\"").arg(l->objectName(), texte);
        };
        for (int l : {langueFrancais, langueAnglais}) {
            choisirLangue(l);
            for (int k = 1; k <= 22; ++k) tient(etiquetteNom(f_, 1), versQString(nomArcane(k, l)));
            // The widest lucky numbers the options allow: ten of three digits.
            tient(c<Panneau>("panelInformations"),
                  QStringLiteral("500 - 499 - 498 - 497 - 496 - 495 - 494 - 493 - 492 - 491"));
            for (const char* embleme :
                 {"imageTirageEnCroix", "imageTirageDixMaisons", "imageTirageBohemiens"}) {
                lireEnEntier(embleme);
                QTest::mouseClick(boutonNumeros(f_), Qt::LeftButton);
                for (const QLabel* e : f_->findChildren<QLabel*>())
                    if (e->isVisible() && !e->wordWrap() && !e->text().isEmpty())
                        tient(e, e->text());
            }
        }
        choisirLangue(langueFrancais);
        QVERIFY2(debordent.isEmpty(), qPrintable(ecran() + ": " + debordent.join(", ")));
    }

    void abandonEtReprise() {
        lireEnEntier("imageTirageEnCroix");
        // No: the reading stays as it is.
        BoiteMessage::reponsesSuivantes({false});
        boites_.clear();
        cliquerNouveauTirage(f_);
        QCOMPARE(boites_, QStringList{chainesDe(session_.langue).msgAbandon});
        QVERIFY(c<Panneau>("SuperPanelPresent")->isVisible());
        // Yes: the views go, the chooser and a new mosaic come back; the state is kept.
        nouveauTirage();
        for (const char* nom :
             {"SuperPanelPresent", "SuperPanelFutur", "panelPhraseGlobale", "SBNumerosDeLaChance"})
            QVERIFY2(!c<QWidget>(nom)->isVisible(), nom);
        for (int d = 1; d <= 22; ++d) QVERIFY(!carteTalon(f_, d)->isVisible());
        QVERIFY(etat_.tirageTermine());
        QVERIFY(tuileMosaique(f_, 5, 5)->isVisible());
        // The keyboard takes up again where it started: on the cross's emblem.
        QTRY_VERIFY(c<ImageControle>("imageTirageEnCroix")->hasFocus());
        if (ecran() == "800x600") {
            const int hauts[] = {-93, 52, 197, 342, 487};
            for (int j = 1; j <= 5; ++j) QCOMPARE(tuileMosaique(f_, 1, j)->y(), hauts[j - 1]);
            QCOMPARE(c<Panneau>("panelSelectionTirage")->pos(), QPoint(91, 186));
        }
        // While choosing, a new draw asks nothing.
        boites_.clear();
        cliquerNouveauTirage(f_);
        QVERIFY(boites_.isEmpty());
    }

    // The second press of a double click is no second click. Through the window, at the place
    // the user points at: on the chooser it starts the spread and lays nothing; on the fan it
    // lays the card under the mouse, and that one only, although another lies there after it.
    void unDoubleClicNeVautQuUnClic() {
        QWindow* fenetre = f_->windowHandle();
        auto centre = [this](QWidget* w) { return w->mapTo(f_, w->rect().center()); };
        QTest::mouseDClick(fenetre, Qt::LeftButton, {},
                           centre(c<Panneau>("panelTirageDesBohemiens")));
        QTRY_VERIFY(!c<Panneau>("panelSelectionTirage")->isVisible());
        QCOMPARE(etat_.nbCartesPosees(), 0);
        const QPoint surLaCarte = centre(carteTalon(f_, 22));
        QCOMPARE(f_->childAt(surLaCarte), carteTalon(f_, 22));
        QTest::mouseDClick(fenetre, Qt::LeftButton, {}, surLaCarte);
        QCOMPARE(etat_.nbCartesPosees(), 1);
        QCOMPARE(etat_.emplacementDeCarte(22), 1);
        nouveauTirage();
    }

    void lectureEnDixMaisonsEnAnglais() {
        choisirLangue(langueAnglais);
        QCOMPARE(nomPlace(TypeTirage::DixMaisons, 3, session_.langue),
                 QStringLiteral("House 3 <--> Relatives"));
        QCOMPARE(c<Panneau>("panelNouveauTirage")->text(), QStringLiteral("Draw the Tarots"));
        choisirMaisons(f_);
        QCOMPARE(c<Panneau>("panelInformations")->text(), QStringLiteral("Draw 10 cards..."));
        if (ecran() == "800x600") {
            const QPoint maisons[] = {{58, 15},   {206, 15},  {354, 15},  {502, 15},  {650, 15},
                                      {650, 392}, {502, 392}, {354, 392}, {206, 392}, {58, 392}};
            for (int h = 1; h <= 10; ++h) QCOMPARE(posMaisons(f_, h), maisons[h - 1]);
            for (int d = 1; d <= 22; ++d)
                QCOMPARE(carteTalon(f_, d)->pos(), QPoint(58 + 28 * (d - 1), 203));
            QCOMPARE(c<Panneau>("panelCentralMaison")->pos(), QPoint(116, 203));
            QCOMPARE(etiquetteMaison(f_, 1)->geometry(), QRect(58, 164, 90, 16));
            QCOMPARE(etiquetteMaison(f_, 10)->y(), 541);
        }
        poserEnDesordre(TypeTirage::DixMaisons, 11);
        QCOMPARE(c<Panneau>("panelInformations")->text(),
                 QStringLiteral("Click among the house (card) of your choice..."));
        QVERIFY(boutonNumeros(f_)->isVisible());
        QVERIFY(!boutonNumeros(f_)->isChecked());
        const int premiere = etat_.tirageMaisons().maisonCourante;
        QCOMPARE(c<Panneau>("panelNomMaison")->text(),
                 nomPlace(TypeTirage::DixMaisons, premiere, session_.langue));
        // A click on the card laid on house 4 shows house 4, and only its two labels are yellow.
        int carteMaison4 = 0;
        for (int d = 1; d <= 22; ++d)
            if (etat_.carteRetournee(d) && etat_.emplacementDeCarte(d) == 4) carteMaison4 = d;
        QTest::mouseClick(carteTalon(f_, carteMaison4), Qt::LeftButton);
        QCOMPARE(c<Panneau>("panelNomMaison")->text(), QStringLiteral("House 4 <--> Finances"));
        QCOMPARE(c<ImageControle>("imageMaisonCourante")->image(), QStringLiteral("imageMaison4"));
        QCOMPARE(c<Memo>("panelPhraseMaison")->texte(), versQString(texteDeLaPlace(etat_, 4)));
        for (int h = 1; h <= 10; ++h) {
            const QColor attendu = h == 4 ? QColor(255, 255, 0) : QColor(192, 192, 192);
            QCOMPARE(interne<Panneau>::couleur(etiquetteNom(f_, h)), attendu);
            QCOMPARE(interne<Panneau>::couleur(etiquetteMaison(f_, h)), attendu);
            QCOMPARE(etiquetteMaison(f_, h)->text(),
                     legendePlace(TypeTirage::DixMaisons, h, session_.langue));
        }
        // The numbers button, pressed then released, puts the prompt back.
        QTest::mouseClick(boutonNumeros(f_), Qt::LeftButton);
        QCOMPARE(c<Panneau>("panelInformations")->toolTip(),
                 QStringLiteral("Your 6 lucky numbers from 1 to 49"));
        QTest::mouseClick(boutonNumeros(f_), Qt::LeftButton);
        QCOMPARE(c<Panneau>("panelInformations")->text(),
                 chainesDe(session_.langue).mot(mots::cliquezMaison));
        QTest::mouseDClick(c<Panneau>("panelInformations"), Qt::LeftButton);
        QCOMPARE(c<Panneau>("panelInformations")->text(),
                 chainesDe(session_.langue).mot(mots::cliquezMaison));
        nouveauTirage();
    }

    void lectureDesBohemiens() {
        choisirLangue(langueFrancais);
        choisirBohemiens(f_);
        if (ecran() == "800x600") {
            for (int i = 1; i <= 4; ++i)
                QCOMPARE(posBohemiens(f_, i), QPoint(88 + 178 * (i - 1), 20));
        }
        poserEnDesordre(TypeTirage::Bohemiens, 3);
        const EtatTirage& etat = etat_;
        QCOMPARE(c<Panneau>("panelInformations")->text(),
                 QStringLiteral("Cliquez sur la carte de votre choix"));
        const Memo* vue = c<Memo>("panelCentralBohemien");
        QVERIFY(vue->isVisible());
        QCOMPARE(vue->texte(),
                 versQString(texteDeLaPlace(etat, etat.tirageBohemiens().horizonCourant)));
        for (int n = 1; n <= 4; ++n) {
            QVERIFY(etiquetteHorizon(f_, n)->isVisible());
            QCOMPARE(etiquetteHorizon(f_, n)->pos(),
                     posBohemiens(f_, n) + QPoint(0, hauteurCarte(f_)));
        }
        // Each laid card chooses its horizon; only its labels turn yellow.
        for (int d = 1; d <= 22; ++d) {
            if (!etat.carteRetournee(d)) continue;
            QTest::mouseClick(carteTalon(f_, d), Qt::LeftButton);
            const int n = etat.emplacementDeCarte(d);
            QCOMPARE(etat.tirageBohemiens().horizonCourant, n);
            QCOMPARE(vue->texte(), versQString(texteDeLaPlace(etat, n)));
            for (int k = 1; k <= 4; ++k) {
                QCOMPARE(interne<Panneau>::couleur(etiquetteHorizon(f_, k)) == QColor(255, 255, 0),
                         k == n);
                QCOMPARE(interne<Panneau>::couleur(etiquetteNom(f_, k)) == QColor(255, 255, 0),
                         k == n);
            }
        }
    }

    // Laid with the user's own deck, from the mouse or the keyboard, with a card taken back by
    // each means and the generator drawn from meanwhile (as a repaint's stars do): the reading
    // is the one drawn around those cards from the seed of the choice, as lunespiral-tirage
    // --cartes gives it.
    void avecMesPropresCartes_data() {
        QTest::addColumn<QString>("embleme");
        QTest::addColumn<QList<int>>("cartes");
        QTest::addColumn<bool>("auClavier");
        QTest::newRow("croix") << "imageTirageEnCroix" << QList<int>{19, 20, 21, 22} << false;
        QTest::newRow("maisons") << "imageTirageDixMaisons"
                                 << QList<int>{22, 3, 17, 1, 9, 12, 5, 20, 8, 14} << true;
        QTest::newRow("bohemiens") << "imageTirageBohemiens" << QList<int>{6, 2, 13, 11} << false;
    }

    void avecMesPropresCartes() {
        QFETCH(QString, embleme);
        QFETCH(QList<int>, cartes);
        QFETCH(bool, auClavier);
        choisirLangue(langueFrancais);
        nouveauTirage();
        Horloge::remplacer([] { return HeureUtc{12, 34, 56, 789}; });
        auto* mesCartes = c<QCheckBox>("checkBoxMesCartes");
        QTest::mouseClick(mesCartes, Qt::LeftButton, {}, QPoint(8, mesCartes->height() / 2));
        QVERIFY(mesCartes->isChecked());
        choisirTirage(f_, qPrintable(embleme));
        const TypeTirage type = etat_.typeTirage();
        auto* reprendre = c<QPushButton>("buttonReprendreCarte");
        QVERIFY(!reprendre->isVisible());
        QCOMPARE(c<Panneau>("panelInformations")->text(),
                 QStringLiteral("Cliquez sur vos %1 cartes dans l'ordre du tirage...")
                     .arg(cartes.size()));
        for (int d = 1; d <= 22; ++d) {
            QCOMPARE(carteTalon(f_, d)->image(), QStringLiteral("Image%1").arg(d));
            QCOMPARE(interne<ImageControle>::marque(carteTalon(f_, d)), QString::number(d));
        }
        QCOMPARE(carteTalon(f_, 14)->accessibleName(), QStringLiteral("Arcane 14 – La Tempérance"));
        auto poser = [&](int carte) {
            if (!auClavier) return cliquerCarte(f_, carte);
            carteTalon(f_, carte)->prendreFocusClavier();
            QTest::keyClick(carteTalon(f_, carte), Qt::Key_Return);
        };
        const QPoint auTalon = carteTalon(f_, cartes[1])->pos();
        for (qsizetype k = 0; k < cartes.size(); ++k) {
            poser(cartes[k]);
            QCOMPARE(carteTalon(f_, cartes[k])->image(), QStringLiteral("Image%1").arg(cartes[k]));
            QCOMPARE(etiquetteNom(f_, static_cast<int>(k) + 1)->text(),
                     versQString(nomArcane(cartes[k], langueFrancais)));
            Hasard::commun().entre1Et(22);
            if (k == 0) {
                poser(cartes[0]); // laid: it cannot be chosen again
                QCOMPARE(etat_.nbCartesPosees(), 1);
            } else if (k == 1) {
                // Backspace takes it back, to its place in the deck; the button the one after.
                QTest::keyClick(f_, Qt::Key_Backspace);
                QCOMPARE(etat_.nbCartesPosees(), 1);
                QCOMPARE(carteTalon(f_, cartes[1])->pos(), auTalon);
                QVERIFY(!etiquetteNom(f_, 2)->isVisible());
                poser(cartes[1]);
                poser(cartes[0] == 1 ? 2 : 1);
                QTest::mouseClick(reprendre, Qt::LeftButton);
                QCOMPARE(etat_.nbCartesPosees(), 2);
            }
        }
        QVERIFY(etat_.tirageTermine());
        QVERIFY(!reprendre->isVisible());

        Hasard h;
        h.graine = 45296789; // 12:34:56.789
        EtatTirage attendu;
        attendu.choisirTirageSansAmorcer(type, h, Textes::communs(),
                                         {cartes.begin(), cartes.end()});
        for (int carte : cartes) attendu.cliquerCarte(carte, h, optionsChance());
        QVERIFY(etat_.lecture() == attendu.lecture());
        QVERIFY(etat_.lecture().cartesPersonnelles);
        QVERIFY(c<Panneau>("panelInformations")->text().endsWith("(avec vos propres cartes)") ||
                c<Panneau>("panelInformations")->text() == "Tirage fait avec vos propres cartes");
        QVERIFY(QString::fromStdString(texteDeLaLecture(etat_, langueFrancais, 72))
                    .contains("\nTirage fait avec vos propres cartes\n"));
        Horloge::remplacer({});
    }

    void lesTextesNeGardentNiCurseurNiSelection() {
        lireEnEntier("imageTirageBohemiens");
        Memo* m = c<Memo>("panelCentralBohemien");
        QTest::mouseClick(m->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(!m->hasFocus());
        QVERIFY(!m->textCursor().hasSelection());
        QCOMPARE(m->textInteractionFlags(), Qt::NoTextInteraction);
    }

    void endurance() {
        // Many readings with random picks, presses and new draws; after every action what is
        // on screen must match the reading state.
        std::mt19937 hasard(2026);
        auto tirer = [&hasard](int n) {
            return static_cast<int>(hasard() % static_cast<unsigned>(n)) + 1;
        };
        const EtatTirage& etat = etat_;
        int lectures = 0;
        auto verifier = [&] {
            const TypeTirage type = etat.typeTirage();
            const bool choix = c<Panneau>("panelSelectionTirage")->isVisible();
            int visibles = 0, faces = 0;
            for (int d = 1; d <= 22; ++d) {
                if (!carteTalon(f_, d)->isVisible()) continue;
                ++visibles;
                if (carteTalon(f_, d)->image() != QLatin1String("picFond")) ++faces;
            }
            if (choix) {
                QCOMPARE(visibles, 0);
                QVERIFY(!boutonNumeros(f_)->isVisible());
                return;
            }
            if (!etat.tirageTermine()) {
                QCOMPARE(visibles, 22);
                QCOMPARE(faces, etat.nbCartesPosees());
                QVERIFY(!boutonNumeros(f_)->isVisible());
                for (int n = 1; n <= 10; ++n)
                    QCOMPARE(etiquetteNom(f_, n)->isVisible(), n <= etat.nbCartesPosees());
            } else {
                const int laid = nbCartesDuTirage(type) + (type == TypeTirage::EnCroix ? 1 : 0);
                QCOMPARE(visibles, laid);
                QCOMPARE(faces, laid);
                QVERIFY(boutonNumeros(f_)->isVisible());
                QCOMPARE(c<Panneau>("SuperPanelPresent")->isVisible(), type == TypeTirage::EnCroix);
                QCOMPARE(c<Panneau>("panelCentralMaison")->isVisible(),
                         type == TypeTirage::DixMaisons);
                QCOMPARE(c<Memo>("panelCentralBohemien")->isVisible(),
                         type == TypeTirage::Bohemiens);
            }
        };
        if (!c<Panneau>("panelSelectionTirage")->isVisible()) nouveauTirage();
        while (lectures < 300) {
            switch (tirer(3)) {
            case 1:
                choisirCroix(f_);
                break;
            case 2:
                choisirMaisons(f_);
                break;
            default:
                choisirBohemiens(f_);
                break;
            }
            verifier();
            while (!etat.tirageTermine()) {
                cliquerCarte(f_, tirer(22));
                verifier();
                if (tirer(40) == 1) { // give up half-way now and then
                    nouveauTirage();
                    verifier();
                    break;
                }
            }
            if (c<Panneau>("panelSelectionTirage")->isVisible()) continue;
            ++lectures;
            for (int i = tirer(4); i > 0; --i) {
                if (tirer(2) == 1)
                    QTest::mouseClick(boutonNumeros(f_), Qt::LeftButton);
                else
                    cliquerCarte(f_, tirer(22));
                verifier();
                if (boutonNumeros(f_)->isChecked())
                    QVERIFY(c<Panneau>("panelInformations")
                                ->text()
                                .contains(QRegularExpression("^\\d+( - \\d+)*$")));
            }
            nouveauTirage();
            verifier();
        }
    }

    void clavierEtLecteurDEcran() {
        QApplication::setActiveWindow(f_);
        if (!c<Panneau>("panelSelectionTirage")->isVisible()) nouveauTirage();
        auto* croix = c<ImageControle>("imageTirageEnCroix");
        auto* maisons = c<ImageControle>("imageTirageDixMaisons");
        auto* bohemiens = c<ImageControle>("imageTirageBohemiens");
        auto* lecteur = QAccessible::queryAccessibleInterface(croix);
        QVERIFY(lecteur);
        QCOMPARE(lecteur->text(QAccessible::Name), QStringLiteral("Tirage en croix"));
        QCOMPARE(lecteur->role(), QAccessible::Button);
        // A click does not take the focus; Tab and the arrows do, Enter chooses.
        QCOMPARE(croix->focusPolicy(), Qt::TabFocus);
        croix->setFocus(Qt::TabFocusReason);
        QTest::keyClick(croix, Qt::Key_Right);
        QVERIFY(maisons->hasFocus());
        QTest::keyClick(maisons, Qt::Key_Right);
        QVERIFY(bohemiens->hasFocus());
        QTest::keyClick(bohemiens, Qt::Key_Return);
        QCOMPARE(etat_.typeTirage(), TypeTirage::Bohemiens);
        QCOMPARE(QAccessible::queryAccessibleInterface(carteTalon(f_, 7))->text(QAccessible::Name),
                 QStringLiteral("Carte face cachée 7 sur 22"));
        // The deck, where the keyboard goes on: the arrows walk it, Space or Enter lays the card
        // under the focus, and the focus moves on to the next card face down.
        auto touche = [](Qt::Key cle) { QTest::keyClick(QApplication::focusWidget(), cle); };
        QCOMPARE(QApplication::focusWidget(), carteTalon(f_, 1));
        QVERIFY(interne<ImageControle>::focusClavier(carteTalon(f_, 1)));
        touche(Qt::Key_Right);
        QVERIFY(carteTalon(f_, 2)->hasFocus());
        touche(Qt::Key_Space);
        QVERIFY(etat_.carteRetournee(2));
        for (int n = 0; n < 3; ++n) touche(Qt::Key_Enter);
        QVERIFY(etat_.bohemiensTermines());
        // Complete: the focus is on the text on show, not on the bottom bar; Tab goes on to the
        // laid cards, and Enter on another card shows that one's horizon.
        QCOMPARE(QApplication::focusWidget(), c<Memo>("panelCentralBohemien"));
        touche(Qt::Key_Tab);
        const int courant = etat_.tirageBohemiens().horizonCourant;
        auto* focus = qobject_cast<ImageControle*>(QApplication::focusWidget());
        QVERIFY(focus && etat_.carteRetournee(focus->tag()) &&
                interne<ImageControle>::focusClavier(focus));
        QCOMPARE(etat_.emplacementDeCarte(focus->tag()), 1);
        if (courant == 1) touche(Qt::Key_Right);
        touche(Qt::Key_Enter);
        QVERIFY(etat_.tirageBohemiens().horizonCourant != courant);

        // "Nouveau tirage" shows the focus when the keyboard brings it there, not after a click.
        auto* nouveau = c<Panneau>("panelNouveauTirage");
        carteTalon(f_, 5)->setFocus(Qt::TabFocusReason);
        const QImage sansFocus = nouveau->grab().toImage();
        nouveau->setFocus(Qt::TabFocusReason);
        QVERIFY(nouveau->grab().toImage() != sansFocus);
        carteTalon(f_, 5)->setFocus(Qt::TabFocusReason);
        QCOMPARE(nouveau->grab().toImage(), sansFocus);
        nouveau->setFocus(Qt::MouseFocusReason);
        QCOMPARE(nouveau->grab().toImage(), sansFocus);

        // The usual copy keys put the reading on the clipboard, in the reading's language.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(f_, Qt::Key_C, Qt::ControlModifier);
        const QString copie = QGuiApplication::clipboard()->text();
        QVERIFY2(copie.startsWith(QStringLiteral("TIRAGE DES BOHÉMIENS")), qPrintable(copie));
        for (int n = 1; n <= 4; ++n) {
            QVERIFY(copie.contains(etiquetteHorizon(f_, n)->text()));
            const QString premierMot = versQString(texteDeLaPlace(etat_, n)).section(' ', 0, 1);
            QVERIFY(copie.contains(premierMot));
        }
        QTest::mouseClick(boutonNumeros(f_), Qt::LeftButton);
        QTest::keyClick(f_, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QGuiApplication::clipboard()->text().contains(
            QStringLiteral("Numéros de la chance : ") + c<Panneau>("panelInformations")->text()));

        // Escape asks before giving the reading up.
        boites_.clear();
        BoiteMessage::reponsesSuivantes({false});
        QTest::keyClick(f_, Qt::Key_Escape);
        QCOMPARE(boites_, QStringList{chainesDe(session_.langue).msgAbandon});
        nouveauTirage();
        // Nothing to copy while the spread chooser is up.
        QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
        QTest::keyClick(f_, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("avant"));
    }

    // Among the laid houses the arrows go the way they point, whichever order the cards were
    // laid in: the bottom row runs right to left (house 6 under house 5), Right still goes right.
    void lesFlechesVontOuEllesMontrent() {
        QApplication::setActiveWindow(f_);
        lireEnEntier("imageTirageDixMaisons");
        auto carteDeLaMaison = [this](int h) {
            for (int d = 1; d <= 22; ++d)
                if (etat_.carteRetournee(d) && etat_.emplacementDeCarte(d) == h)
                    return carteTalon(f_, d);
            return static_cast<ImageControle*>(nullptr);
        };
        const struct {
            int depuis;
            Qt::Key fleche;
            int vers;
        } pas[] = {{8, Qt::Key_Right, 7}, {8, Qt::Key_Left, 9},  {7, Qt::Key_Right, 6},
                   {6, Qt::Key_Right, 6}, {6, Qt::Key_Up, 5},    {5, Qt::Key_Down, 6},
                   {1, Qt::Key_Right, 2}, {1, Qt::Key_Left, 1},  {3, Qt::Key_Down, 8},
                   {10, Qt::Key_Up, 1},   {10, Qt::Key_Down, 10}};
        for (const auto& p : pas) {
            carteDeLaMaison(p.depuis)->prendreFocusClavier();
            QTest::keyClick(carteDeLaMaison(p.depuis), p.fleche);
            QVERIFY2(carteDeLaMaison(p.vers)->hasFocus(),
                     qPrintable(QStringLiteral("house %1, key %2").arg(p.depuis).arg(p.fleche)));
        }
        nouveauTirage();
    }

    // What a screen reader finds in each complete spread, in both languages: the spread chosen
    // and each card turned announced with its place; the focus on the first text once complete
    // and Tab through the whole reading in order, each text a paragraph named by its heading
    // whose text interface gives it whole, in its language; laid cards that choose a place are
    // buttons with Press that read that place's text; one focused object at a time; every
    // control named, with a role that never depends on its focus.
    void lecteurDEcran_data() {
        QTest::addColumn<QString>("embleme");
        QTest::addColumn<int>("langueLue");
        for (int l : {langueFrancais, langueAnglais})
            for (const char* e :
                 {"imageTirageEnCroix", "imageTirageDixMaisons", "imageTirageBohemiens"})
                QTest::newRow(qPrintable(QStringLiteral("%1-%2").arg(e).arg(l))) << e << l;
    }

    void lecteurDEcran() {
        QFETCH(QString, embleme);
        QFETCH(int, langueLue);
        const bool fr = langueLue == langueFrancais;
        choisirLangue(langueLue);
        traduireQt(langueLue);
        nouveauTirage();
        QApplication::setActiveWindow(f_);
        QCoreApplication::processEvents(); // what earlier tests had the window say is said
        QSignalSpy annonces(f_->findChild<Annonceur*>(), &Annonceur::annonce);
        auto derniere = [&annonces] { return annonces.last().at(0).toString(); };
        auto nomDe = [](QWidget* w) {
            return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        };
        const QString press = QAccessibleActionInterface::pressAction();

        // Pressed as a screen reader presses it, whatever its focus: the keyboard goes to the deck.
        auto* image = c<ImageControle>(qPrintable(embleme));
        QAccessibleInterface* choix = QAccessible::queryAccessibleInterface(image);
        image->setFocusPolicy(Qt::NoFocus);
        QCOMPARE(choix->role(), QAccessible::Button);
        image->setFocusPolicy(Qt::TabFocus);
        QVERIFY(choix->actionInterface()->actionNames().contains(press));
        choix->actionInterface()->doAction(press);
        const TypeTirage type = etat_.typeTirage();
        const QString consigne = type == TypeTirage::DixMaisons
                                     ? chainesDe(langueLue).mot(mots::tirez10)
                                     : chainesDe(langueLue).mot(mots::tirez4);
        QCOMPARE(derniere(), choix->text(QAccessible::Name) + QStringLiteral(". ") + consigne);

        // Each place as it is said, and each card.
        const char* const croix[2][5] = {
            {"on the left", "at the top", "on the right", "at the bottom", "in the centre"},
            {"à gauche", "en haut", "à droite", "en bas", "au centre"}};
        const char* const horizons[2][4] = {
            {"In 1 month", "In 3 months", "In 6 months", "In 1 year"},
            {"D'ici 1 mois", "D'ici 3 mois", "Dans 6 mois", "Dans 1 an"}};
        auto place = [&](int n) {
            if (type == TypeTirage::EnCroix) return QString::fromUtf8(croix[fr][n - 1]);
            if (type == TypeTirage::Bohemiens) return QString::fromUtf8(horizons[fr][n - 1]);
            return (fr ? QStringLiteral("Maison %1 – ") : QStringLiteral("House %1 – ")).arg(n) +
                   legendePlace(TypeTirage::DixMaisons, n, langueLue);
        };
        auto carte = [&](int numero) {
            return (fr ? QStringLiteral("Arcane %1 – ") : QStringLiteral("Card %1 – "))
                       .arg(numero) +
                   versQString(nomArcane(numero, langueLue));
        };

        // Enter lays the card under the focus, which shows whole over its neighbours; each card
        // is announced as it turns.
        while (!etat_.tirageTermine()) {
            auto* focus = qobject_cast<ImageControle*>(QApplication::focusWidget());
            QVERIFY(focus && focus->image() == QLatin1String("picFond"));
            const QPoint bord = focus->geometry().topRight() + QPoint(-2, focus->height() / 2);
            QCOMPARE(f_->childAt(bord), focus);
            QTest::keyClick(focus, Qt::Key_Return);
            const int n = etat_.nbCartesPosees();
            QVERIFY2(derniere().startsWith(carte(etat_.carteDeLEmplacement(n)) +
                                           QStringLiteral(", ") + place(n) + QStringLiteral(".")),
                     qPrintable(derniere()));
        }
        const QString fin = choix->text(QAccessible::Name) +
                            (fr ? QStringLiteral(" terminé.") : QStringLiteral(" complete."));
        QVERIFY2(derniere().contains(fin), qPrintable(derniere()));

        // The texts in reading order, each named by its heading, with the text it shows.
        std::vector<std::tuple<QWidget*, QString, QString>> textes;
        const QString tiret = QStringLiteral(" – ");
        if (type == TypeTirage::EnCroix) {
            const TextesCroix t = textesCroix(etat_);
            const auto& cartes = etat_.tirageCroix().cartes;
            auto nom = [&](int n) { return versQString(nomArcane(cartes[n], langueLue)); };
            const QString et = fr ? QStringLiteral(" et ") : QStringLiteral(" and ");
            const char* const domaines[2][4] = {
                {"Projects", "Love", "Health", "Relationships"},
                {"Projets", "Amour", "Santé", "Relations personnelles"}};
            const char* const memos[2][4] = {
                {"memoPresentProjets", "memoPresentAmour", "memoPresentSante",
                 "memoPresentRelPerso"},
                {"memoFuturProjets", "memoFuturAmour", "memoFuturSante", "memoFuturRelPerso"}};
            for (int cote = 0; cote < 2; ++cote) {
                const QString titre =
                    cote == 0 ? (fr ? "Présent" : "Present") : (fr ? "Futur" : "Future");
                textes.emplace_back(c<Memo>(cote == 0 ? "superMemoPresent" : "superMemoFutur"),
                                    titre + tiret + nom(2 * cote + 1) + et + nom(2 * cote + 2),
                                    versQString(cote == 0 ? t.synthesePresent : t.syntheseFutur));
                for (int d = 1; d <= 4; ++d)
                    textes.emplace_back(
                        c<Memo>(memos[cote][d - 1]),
                        titre + tiret + QString::fromUtf8(domaines[fr][d - 1]),
                        versQString(cote == 0 ? t.domainesPresent[d] : t.domainesFutur[d]));
            }
            textes.emplace_back(
                c<Memo>("memoPhraseGlobale"),
                (fr ? QStringLiteral("Psyché Globale") : QStringLiteral("Psychical Energy")) +
                    tiret + nom(5),
                versQString(t.phraseGlobale));
        } else if (type == TypeTirage::DixMaisons) {
            const int h = etat_.tirageMaisons().maisonCourante;
            textes.emplace_back(c<Memo>("panelPhraseMaison"), place(h),
                                versQString(texteDeLaPlace(etat_, h)));
        } else {
            const int n = etat_.tirageBohemiens().horizonCourant;
            textes.emplace_back(c<Memo>("panelCentralBohemien"), place(n),
                                versQString(texteDeLaPlace(etat_, n)));
        }
        QCOMPARE(QApplication::focusWidget(), std::get<0>(textes.front()));
        const QString langueTexte =
            fr ? QStringLiteral("language:fr") : QStringLiteral("language:en");
        for (const auto& [memo, titre, texte] : textes) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(memo);
            QCOMPARE(a->role(), QAccessible::Paragraph);
            QCOMPARE(a->text(QAccessible::Name), titre);
            QAccessibleTextInterface* ti = a->textInterface();
            QVERIFY(ti);
            QCOMPARE(ti->characterCount(), static_cast<int>(texte.size()));
            QCOMPARE(ti->text(0, ti->characterCount()), texte);
            // A screen reader reads the line at the start as the box takes the focus: the whole.
            int debut = -1, finLigne = -1;
            QCOMPARE(ti->textAtOffset(0, QAccessible::LineBoundary, &debut, &finLigne), texte);
            QVERIFY(ti->attributes(0, &debut, &finLigne).startsWith(langueTexte));
            QCOMPARE(ti->text(-5, 1000), texte); // offsets out of range are kept within the text
        }

        // The laid cards: those that choose a place are buttons reading that place's text.
        std::vector<QWidget*> posees(static_cast<std::size_t>(nbCartesDuTirage(type)));
        for (int d = 1; d <= 22; ++d) {
            if (!etat_.carteRetournee(d)) continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(carteTalon(f_, d));
            if (type == TypeTirage::EnCroix) {
                QCOMPARE(a->role(), QAccessible::Graphic);
                QVERIFY(!a->actionInterface()->actionNames().contains(press));
                continue;
            }
            const int n = etat_.emplacementDeCarte(d);
            posees[static_cast<std::size_t>(n - 1)] = carteTalon(f_, d);
            QCOMPARE(a->role(), QAccessible::Button);
            QVERIFY(a->actionInterface()->actionNames().contains(press));
            QCOMPARE(a->text(QAccessible::Name),
                     carte(etat_.carteDeLEmplacement(n)) + QStringLiteral(", ") + place(n));
            QCOMPARE(a->text(QAccessible::Description), versQString(texteDeLaPlace(etat_, n)));
        }
        if (type == TypeTirage::EnCroix) {
            QVERIFY2(derniere().contains(QStringLiteral("– ") +
                                         carte(etat_.carteDeLEmplacement(5)) +
                                         QStringLiteral(", ") + place(5)),
                     qPrintable(derniere()));
            QVERIFY(nomDe(c<Panneau>("panelInformations"))
                        .startsWith(chainesDe(langueLue).titreNumerosChance));
            QVERIFY(derniere().contains(nomDe(c<Panneau>("panelInformations"))));
        } else {
            posees.erase(std::remove(posees.begin(), posees.end(), nullptr), posees.end());
        }

        // Tab walks the reading, then the bottom bar, and comes back to the first text; one
        // object has the focus at a time, and each has a name.
        std::vector<QWidget*> attendu;
        for (const auto& t : textes) attendu.push_back(std::get<0>(t));
        if (type != TypeTirage::EnCroix)
            attendu.insert(attendu.end(), posees.begin(), posees.end());
        if (!c<Panneau>("panelInformations")->text().isEmpty())
            attendu.push_back(c<Panneau>("panelInformations"));
        for (const char* nom :
             {"TSBAide", "TSBAbout", "TSBIconify", "TSBQuit", "TSBArcanes", "TSBJournal",
              "SBNumerosDeLaChance", "SBConfigurationNumerosDeLaChance", "TSBGarder",
              "panelNouveauTirage"})
            attendu.push_back(c<QWidget>(nom));
        QAccessibleInterface* fenetre = QAccessible::queryAccessibleInterface(f_);
        for (QWidget* w : attendu) {
            QCOMPARE(QApplication::focusWidget(), w);
            int focalises = 0;
            parcourir(fenetre,
                      [&focalises](QAccessibleInterface* a) { focalises += a->state().focused; });
            QCOMPARE(focalises, 1);
            QVERIFY2(!nomDe(w).isEmpty(), qPrintable(w->objectName()));
            QTest::keyClick(w, Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), std::get<0>(textes.front()));
        // "Nouveau tirage" is a button like the others.
        QCOMPARE(QAccessible::queryAccessibleInterface(c<Panneau>("panelNouveauTirage"))->role(),
                 QAccessible::Button);

        // Every control a screen reader can act on or reach with Tab says what it is.
        parcourir(fenetre, [&](QAccessibleInterface* a) {
            const auto* w = qobject_cast<const QWidget*>(a->object());
            if (a->state().invisible || !w) return;
            if (a->role() == QAccessible::Button || (w->focusPolicy() & Qt::TabFocus))
                QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
        });

        // Another house or horizon, chosen with Enter, is announced with its text.
        if (type != TypeTirage::EnCroix) {
            const int courant = type == TypeTirage::DixMaisons
                                    ? etat_.tirageMaisons().maisonCourante
                                    : etat_.tirageBohemiens().horizonCourant;
            const int autre = courant == 1 ? 2 : 1;
            posees[static_cast<std::size_t>(autre - 1)]->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
            QCoreApplication::processEvents();
            const QString texte = versQString(texteDeLaPlace(etat_, autre));
            QVERIFY2(derniere().startsWith(place(autre) + QStringLiteral(". ") + texte),
                     qPrintable(derniere()));
        }
        // Enter presses a button of the bar as Space does.
        BoiteMessage::reponsesSuivantes({false});
        boites_.clear();
        QTest::keyClick(c<QWidget>("TSBQuit"), Qt::Key_Return);
        QCOMPARE(boites_, QStringList{chainesDe(langueLue).msgQuitter});
        choisirLangue(langueFrancais);
        traduireQt(langueFrancais);
    }

    // Every text of a reading reads at 4.5:1 at least against its box, the bar's "N" and "C" at
    // 3:1 against the bar. The focus mark's two rings differ by 9:1, so that one of them stands
    // out by 3:1 from whatever lies beside it.
    void contrastesDuDessin() {
        struct Paire {
            QString nom;
            QColor avant, fond;
            double minimum;
        };
        std::vector<Paire> paires;
        QStringList vus;
        for (const char* nom :
             {"superMemoPresent", "memoPresentProjets", "memoPresentAmour", "memoPresentSante",
              "memoPresentRelPerso", "superMemoFutur", "memoFuturProjets", "memoFuturAmour",
              "memoFuturSante", "memoFuturRelPerso", "memoPhraseGlobale", "panelPhraseMaison",
              "panelCentralBohemien"}) {
            const Memo* m = c<Memo>(nom);
            paires.push_back(
                {nom, m->palette().color(QPalette::Text), m->palette().color(QPalette::Base), 4.5});
            vus << nom;
        }
        for (const char* nom : {"panelTitrePresentCroix", "panelTitreFuturCroix", "panelNomMaison",
                                "panelInformations", "panelChooseTirage"}) {
            const Panneau* p = c<Panneau>(nom);
            paires.push_back(
                {nom, p->palette().color(QPalette::WindowText), interne<Panneau>::couleur(p), 4.5});
        }
        for (const char* nom : {"SBNumerosDeLaChance", "SBConfigurationNumerosDeLaChance"})
            paires.push_back({nom, c<QWidget>(nom)->palette().color(QPalette::ButtonText),
                              interne<Panneau>::couleur(c<Panneau>("panelInfo")), 3});
        paires.push_back({"focus mark", marqueFocusClaire, marqueFocusSombre, 9});
        // No text of the reading is left out of the table; the texts of the windows over the
        // main window (the arcana's pages) read at 4.5:1 too.
        for (const Memo* m : f_->findChildren<Memo*>()) {
            if (m->window() != f_)
                paires.push_back({m->objectName(), m->palette().color(QPalette::Text),
                                  m->palette().color(QPalette::Base), 4.5});
            else
                QVERIFY2(vus.contains(m->objectName()), qPrintable(m->objectName()));
        }
        QStringList faibles;
        for (const Paire& p : paires)
            if (contraste(p.avant, p.fond) < p.minimum)
                faibles << QStringLiteral("%1 %2 on %3: %4")
                               .arg(p.nom, p.avant.name(), p.fond.name())
                               .arg(contraste(p.avant, p.fond), 0, 'f', 2);
        QVERIFY2(faibles.isEmpty(), qPrintable(faibles.join(QStringLiteral("; "))));
    }

    void quitter() {
        boites_.clear();
        BoiteMessage::reponsesSuivantes({false});
        QTest::mouseClick(c<QToolButton>("TSBQuit"), Qt::LeftButton);
        QCOMPARE(fermetures_, 0);
        QCOMPARE(boites_, QStringList{chainesDe(session_.langue).msgQuitter});
        BoiteMessage::reponsesSuivantes({true, true});
        QTest::mouseClick(c<QToolButton>("TSBQuit"), Qt::LeftButton);
        QCOMPARE(boites_, (QStringList{chainesDe(session_.langue).msgQuitter,
                                       chainesDe(session_.langue).msgQuitter,
                                       QStringLiteral("A bientôt !!!")}));
        QCOMPARE(fermetures_, 1);
    }

    void aideIntrouvable() {
        boites_.clear();
        BoiteMessage::reponsesSuivantes({true});
        QTest::mouseClick(c<QToolButton>("TSBAide"), Qt::LeftButton);
        QCOMPARE(boites_.size(), 1);
        QVERIFY(boites_.first().contains("lunespfr.hlp"));
    }
};

int main(int argc, char** argv) {
    // The options and the pictures kept on disk go to folders of the test's own.
    QTemporaryDir config, cache;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    Application app(argc, argv);
    TestSpiral t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_spiral.moc"
