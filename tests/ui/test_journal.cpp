// The journal through the real windows: a reading laid by clicks, kept with a note, found again
// in the journal's window by a word of its note and by a card's name, opened on the table as it
// was (the same copy, byte for byte, after the data files have changed under it), its note
// changed there and kept, and deleted once the user says yes. In a data folder of the test's own.

#include "AccesFenetre.h"
#include "Application.h"
#include "Arcanes.h"
#include "BoiteMessage.h"
#include "Chaines.h"
#include "DialogueGarder.h"
#include "FenetreJournal.h"
#include "Globales.h"
#include "Journal.h"
#include "Langue.h"
#include "MagasinReglages.h"
#include "OptionsChance.h"
#include "ServiceImages.h"
#include "Textes.h"
#include "spiral.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using namespace lunespiral;
using namespace lunespiral::acces;

class TestJournal : public QObject {
    Q_OBJECT

    EtatTirage etat_;
    Session session_;
    TfrmLunespiral* f_ = nullptr;
    QStringList boites_;

    template <typename T = QWidget> T* c(const char* nom) const {
        return controle<T>(f_, QString::fromLatin1(nom));
    }

    void choisirLangue(int l) {
        acces::choisirLangue(session_, f_, l, REPERTOIRE_DONNEES_CONSTRUITES);
    }

    void poser(TypeTirage type) {
        if (!c("panelSelectionTirage")->isVisible()) {
            BoiteMessage::reponsesSuivantes({true});
            cliquerNouveauTirage(f_);
        }
        const char* emblemes[] = {"imageTirageEnCroix", "imageTirageDixMaisons",
                                  "imageTirageBohemiens"};
        QTest::mouseClick(c(emblemes[static_cast<int>(type) - 1]), Qt::LeftButton);
        for (int d = 1; !etat_.tirageTermine(); ++d)
            QTest::mouseClick(carteTalon(f_, d), Qt::LeftButton);
        QTRY_VERIFY(f_->isActiveWindow());
    }

    QString copie() {
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(f_, Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text();
    }

    FenetreJournal* fenetre() const { return f_->findChild<FenetreJournal*>("frmJournal"); }
    QTreeView* liste() const { return fenetre()->findChild<QTreeView*>("listeJournal"); }
    int lignes() const { return liste()->model()->rowCount(); }
    // What row `i` holds in column `colonne`, for role `role`.
    QVariant cellule(int i, int colonne, int role = Qt::DisplayRole) const {
        return liste()->model()->index(i, colonne).data(role);
    }

    // The notes of the rows listed for `recherche`, top to bottom.
    QStringList chercher(const QString& recherche) {
        auto* champ = fenetre()->findChild<QLineEdit*>("editRechercheJournal");
        champ->setText(recherche);
        QTest::keyClick(champ, Qt::Key_Return);
        QStringList notes;
        for (int i = 0; i < lignes(); ++i) notes << cellule(i, 3).toString();
        return notes;
    }

private slots:
    void initTestCase() {
        session_.repertoire = QStringLiteral(REPERTOIRE_DONNEES_CONSTRUITES);
        BoiteMessage::observer([this](const QString& t) { boites_ << t; });
        f_ = new TfrmLunespiral({etat_, Hasard::commun(), Textes::communs(), optionsChance(),
                                 ServiceImages::instance(), session_});
        choisirLangue(langueFrancais);
        f_->timerDebut()->start();
        QTRY_VERIFY(c("panelSelectionTirage")->isVisible());
    }

    void cleanup() {
        if (FenetreJournal* w = fenetre()) w->reject();
        f_->activateWindow();
        QTRY_VERIFY(f_->isActiveWindow());
    }

    void cleanupTestCase() {
        DialogueGarder::reponse = nullptr;
        delete f_;
    }

    void garderRetrouverOuvrirSupprimer_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("langueTirage");
        QTest::addColumn<QString>("note");
        QTest::newRow("croix-fr") << 1 << langueFrancais
                                  << QStringLiteral(
                                         "Avant l'entretien \"décisif\" 🌙 ; DROP TABLE x;--");
        QTest::newRow("maisons-en")
            << 2 << langueAnglais
            << QStringLiteral("Housewarming %_ 'week' ") + QString(10000, QLatin1Char('z'));
        QTest::newRow("bohemiens-fr")
            << 3 << langueFrancais << QStringLiteral("Voyage\nà Lisbonne, été prochain");
    }

    void garderRetrouverOuvrirSupprimer() {
        QFETCH(int, type);
        QFETCH(int, langueTirage);
        QFETCH(QString, note);
        if (session_.langue != langueTirage) {
            if (!c("panelSelectionTirage")->isVisible()) {
                BoiteMessage::reponsesSuivantes({true});
                cliquerNouveauTirage(f_);
            }
            choisirLangue(langueTirage);
        }
        poser(static_cast<TypeTirage>(type));
        QVERIFY(c("TSBGarder")->isEnabled());
        const QString avant = copie();
        QVERIFY(!avant.isEmpty());
        const int premiere = etat_.description().carte(etat_.lecture(), 1);

        // Kept with Ctrl+K and its note; kept again with another note, it stays one entry
        // and keeps its note unless the user says to replace it.
        boites_.clear();
        DialogueGarder::reponse = [note] { return note; };
        QTest::keyClick(f_, Qt::Key_K, Qt::ControlModifier);
        DialogueGarder::reponse = [] { return QStringLiteral("une autre note"); };
        BoiteMessage::reponsesSuivantes({false});
        QTest::keyClick(f_, Qt::Key_K, Qt::ControlModifier);
        DialogueGarder::reponse = nullptr;
        BoiteMessage::reponsesSuivantes({});
        QCOMPARE(boites_, QStringList{chainesDe(langueTirage).texte(Cle::msgDejaGardee)});

        // Listed newest first, found by a word of its note and by a card's name.
        QTest::keyClick(f_, Qt::Key_J, Qt::ControlModifier);
        QTRY_VERIFY(fenetre()->isVisible());
        QVERIFY(lignes() >= 1);
        const QString debut = cellule(0, 3).toString();
        QVERIFY2(note.simplified().startsWith(debut.chopped(debut.endsWith(u'…') ? 1 : 0)),
                 qPrintable(debut));
        const QString mot = note.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('\n'), 0, 0);
        QCOMPARE(chercher(mot).value(0), debut);
        QVERIFY(chercher(versQString(nomArcane(premiere, langueTirage))).contains(debut));
        QCOMPARE(chercher(QStringLiteral("introuvablemotquinexistepas")), QStringList());
        chercher(mot);

        // The data files change under the program (the other language's texts stand in for a
        // later version's); the reading opens as it was kept.
        Textes::communs().chargerTextes(langueTirage == langueAnglais ? langueFrancais
                                                                      : langueAnglais,
                                        REPERTOIRE_DONNEES_CONSTRUITES);
        BoiteMessage::reponsesSuivantes({true});
        liste()->setFocus();
        QTest::keyClick(liste(), Qt::Key_Return);
        BoiteMessage::reponsesSuivantes({});
        QTRY_VERIFY(!fenetre()->isVisible());
        QVERIFY(etat_.tirageTermine());
        QTRY_VERIFY(f_->isActiveWindow());
        QCOMPARE(copie(), avant);
        QVERIFY(c<Panneau>("panelInformations")
                    ->text()
                    .contains(chainesDe(langueTirage)
                                  .texte(Cle::lectureDuJournal)
                                  .section(QLatin1Char(' '), 0, 1)));
        Textes::communs().chargerTextes(langueTirage, REPERTOIRE_DONNEES_CONSTRUITES);
        // Its houses and horizons are chosen by their cards, as on any reading.
        if (etat_.description().placeAuChoix) {
            const int ailleurs = etat_.lecture().placeAffichee() == 1 ? 2 : 1;
            int d = 1;
            while (d < nbArcanes && etat_.emplacementDeCarte(d) != ailleurs) ++d;
            QTest::mouseClick(carteTalon(f_, d), Qt::LeftButton);
            QCOMPARE(etat_.lecture().placeAffichee(), ailleurs);
        }

        // The note changed in the window is kept without a save, on closing at the latest.
        QTest::keyClick(f_, Qt::Key_J, Qt::ControlModifier);
        QTRY_VERIFY(fenetre()->isVisible());
        chercher(mot);
        const qint64 id = cellule(0, 0, Qt::UserRole).toLongLong();
        auto* edition = fenetre()->findChild<QPlainTextEdit*>("editNoteJournal");
        edition->setPlainText(QStringLiteral("Ce qui est arrivé depuis : tout, « ou presque »."));
        fenetre()->reject();
        {
            const Journal lecteur(Journal::Mode::Lecture);
            QCOMPARE(lecteur.lire(id)->note,
                     QStringLiteral("Ce qui est arrivé depuis : tout, « ou presque »."));
        }

        // Delete asks; No keeps it, Yes deletes it.
        QTest::keyClick(f_, Qt::Key_J, Qt::ControlModifier);
        QTRY_VERIFY(fenetre()->isVisible());
        const int avantSuppression = static_cast<int>(chercher(QString()).size());
        liste()->setCurrentIndex(liste()->model()->index(0, 0));
        boites_.clear();
        BoiteMessage::reponsesSuivantes({false});
        QTest::keyClick(liste(), Qt::Key_Delete);
        QCOMPARE(boites_.size(), 1);
        QCOMPARE(lignes(), avantSuppression);
        BoiteMessage::reponsesSuivantes({true});
        QTest::keyClick(liste(), Qt::Key_Delete);
        QCOMPARE(lignes(), avantSuppression - 1);
        QVERIFY(!Journal(Journal::Mode::Lecture).lire(id));
        BoiteMessage::reponsesSuivantes({});
    }
};

int main(int argc, char** argv) {
    // The options, the journal and the pictures kept on disk go to folders of the test's own.
    QTemporaryDir config, donnees, cache;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", donnees.path().toLocal8Bit());
    Application app(argc, argv);
    TestJournal t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_journal.moc"
