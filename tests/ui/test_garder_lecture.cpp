// Keeping a reading: each spread, laid by clicks on the real window with the shipped texts,
// saved with Ctrl+S (or printed with Ctrl+P) and read back by a real PDF reader (pdftotext and
// pdfinfo from poppler-utils); a save that cannot be written leaves nothing behind; the menu
// and the print dialog come up. LUNESPIRAL_GARDER_PDF=<folder> keeps the PDFs for a look.

#include "AccesFenetre.h"
#include "Application.h"
#include "Arcanes.h"
#include "BoiteMessage.h"
#include "Chaines.h"
#include "FenetreArcanes.h"
#include "GarderLecture.h"
#include "Globales.h"
#include "Langue.h"
#include "MagasinReglages.h"
#include "OptionsChance.h"
#include "ServiceImages.h"
#include "Textes.h"
#include "spiral.h"

#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace lunespiral;
using namespace lunespiral::acces;

namespace {

// What a reader finds, whatever its line breaks: no white space, no hyphens.
QString sansBlancs(QString s) {
    s.remove(QRegularExpression(QStringLiteral("[\\s\\x{00A0}\\x{202F}\\x{00AD}-]")));
    return s;
}

QString executer(const QString& programme, const QStringList& arguments) {
    QProcess p;
    p.start(programme, arguments);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList contenu(const QString& dossier) {
    return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class TestGarderLecture : public QObject {
    Q_OBJECT

    EtatTirage etat_;
    Session session_;
    TfrmLunespiral* f_ = nullptr;
    QStringList boites_;
    QString propose_;
    QString pdftotext_, pdfinfo_;

    template <typename T = QWidget> T* c(const char* nom) const {
        T* w = f_->findChild<T*>(QString::fromLatin1(nom));
        if (!w) qFatal("no control %s", nom);
        return w;
    }

    void choisirLangue(int l) {
        session_.langue = l;
        Textes::communs().chargerTextes(l, REPERTOIRE_DONNEES_CONSTRUITES);
        f_->AppliquerLangue(chainesDe(l));
    }

    void nouveauTirage() {
        if (c("panelSelectionTirage")->isVisible()) return;
        BoiteMessage::reponsesSuivantes({true});
        cliquerNouveauTirage(f_);
    }

    // The spread chosen by its emblem and laid by clicks on the deck, its lucky numbers shown.
    void poser(TypeTirage type) {
        nouveauTirage();
        const char* emblemes[] = {"imageTirageEnCroix", "imageTirageDixMaisons",
                                  "imageTirageBohemiens"};
        QTest::mouseClick(c(emblemes[static_cast<int>(type) - 1]), Qt::LeftButton);
        for (int d = 1; !etat_.tirageTermine(); ++d)
            QTest::mouseClick(carteTalon(f_, d), Qt::LeftButton);
        if (!boutonNumeros(f_)->isChecked()) QTest::mouseClick(boutonNumeros(f_), Qt::LeftButton);
        QVERIFY(c<Panneau>("panelInformations")->text().contains(QStringLiteral(" - ")));
        QTRY_VERIFY(f_->isActiveWindow()); // where the shortcuts work
    }

    // Every text of the reading on screen, each card's name and place, the lucky numbers.
    QStringList attendus() const {
        const int l = session_.langue;
        const EtatTirage& e = etat_;
        QStringList t;
        const Lecture& lu = e.lecture();
        const DescriptionTirage& d = e.description();
        auto mot = [&](const Mot& m) { t << QString::fromUtf8(m.dans(l)); };
        mot(d.titre);
        for (const SectionTirage& s : d.sections) mot(s.titre);
        for (const TexteTirage& x : d.textes) mot(x.titre);
        for (const std::string& x : lu.textes) t << versQString(x);
        for (int n = 1; n <= static_cast<int>(d.places.size()); ++n) {
            const PlaceTirage& p = d.places[static_cast<std::size_t>(n - 1)];
            t << versQString(nomArcane(d.carte(lu, n), l));
            mot(p.legende);
            if (p.texte > 0) mot(p.nom);
            t << QString::fromStdString(d.ligneCompagnon(lu, n, l));
        }
        if (e.typeTirage() == TypeTirage::Bohemiens)
            for (int n = 1; n <= nbHorizons; ++n) t << etiquetteHorizon(f_, n)->text();
        t << c<Panneau>("panelInformations")->text() << c<Panneau>("panelInformations")->toolTip()
          << chainesDe(session_.langue).titreNumerosChance;
        t.removeAll(QString());
        return t;
    }

    void garderPourRegarder(const QString& chemin, const QString& nom) {
        const QString dossier = qEnvironmentVariable("LUNESPIRAL_GARDER_PDF");
        if (dossier.isEmpty()) return;
        QFile::remove(dossier + QStringLiteral("/") + nom + QStringLiteral(".pdf"));
        QFile::copy(chemin, dossier + QStringLiteral("/") + nom + QStringLiteral(".pdf"));
    }

private slots:
    void initTestCase() {
        pdftotext_ = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        pdfinfo_ = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        if (pdftotext_.isEmpty() || pdfinfo_.isEmpty())
            QFAIL("pdftotext and pdfinfo are needed (poppler-utils, installed by make test)");
        session_.repertoire = QStringLiteral(REPERTOIRE_DONNEES_CONSTRUITES);
        BoiteMessage::observer([this](const QString& t) { boites_ << t; });
        GarderLecture::choisirFichier = nullptr;
        f_ = new TfrmLunespiral({etat_, Hasard::commun(), Textes::communs(), optionsChance(),
                                 ServiceImages::instance(), session_});
        choisirLangue(langueFrancais);
        f_->timerDebut()->start();
        QTRY_VERIFY(c("panelSelectionTirage")->isVisible());
    }

    void cleanupTestCase() {
        GarderLecture::choisirFichier = nullptr;
        GarderLecture::confirmerImpression = nullptr;
        delete f_;
    }

    // Each spread in each language, saved where the file dialog says; one printed (to a PDF
    // file, through the printer) instead. The US locale takes Letter paper, others A4.
    void garderChaqueTirage_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("langueTirage");
        QTest::addColumn<bool>("imprimer");
        QTest::addColumn<QLocale>("ici");
        QTest::addColumn<QString>("papier");
        const QLocale fr(QLocale::French, QLocale::France),
            us(QLocale::English, QLocale::UnitedStates),
            gb(QLocale::English, QLocale::UnitedKingdom);
        const int croix = 1, maisons = 2, bohemiens = 3;
        QTest::newRow("croix-fr") << croix << langueFrancais << false << fr << "(A4)";
        QTest::newRow("croix-en") << croix << langueAnglais << false << us << "(letter)";
        QTest::newRow("maisons-fr") << maisons << langueFrancais << false << fr << "(A4)";
        QTest::newRow("maisons-en") << maisons << langueAnglais << false << gb << "(A4)";
        QTest::newRow("bohemiens-fr") << bohemiens << langueFrancais << false << fr << "(A4)";
        QTest::newRow("bohemiens-en") << bohemiens << langueAnglais << false << us << "(letter)";
        QTest::newRow("maisons-fr-imprimee") << maisons << langueFrancais << true << fr << "(A4)";
    }

    void garderChaqueTirage() {
        QFETCH(int, type);
        QFETCH(int, langueTirage);
        QFETCH(bool, imprimer);
        QFETCH(QLocale, ici);
        QFETCH(QString, papier);
        QLocale::setDefault(ici);
        if (session_.langue != langueTirage) {
            nouveauTirage();
            choisirLangue(langueTirage);
        }
        poser(static_cast<TypeTirage>(type));

        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("lecture.pdf"));
        boites_.clear();
        BoiteMessage::reponsesSuivantes({true}); // a failure is told, not waited on
        QElapsedTimer chrono;
        chrono.start();
        if (imprimer) {
            GarderLecture::confirmerImpression = [chemin](QPrinter& imprimante) {
                imprimante.setOutputFormat(QPrinter::PdfFormat);
                imprimante.setOutputFileName(chemin);
                return true;
            };
            QTest::keyClick(f_, Qt::Key_P, Qt::ControlModifier);
            GarderLecture::confirmerImpression = nullptr;
        } else {
            propose_.clear();
            GarderLecture::choisirFichier = [this, chemin](const QString& propose) {
                propose_ = propose;
                return chemin;
            };
            QTest::keyClick(f_, Qt::Key_S, Qt::ControlModifier);
            GarderLecture::choisirFichier = nullptr;
            // "Lunespiral croix 2026-12-08 14h05.pdf", in the documents or the home folder.
            const QString nom = QFileInfo(propose_).fileName();
            const QRegularExpression forme(
                langueTirage == langueAnglais
                    ? QStringLiteral("^Lunespiral (cross|ten houses|bohemian) \\d{4}-\\d\\d-\\d\\d "
                                     "\\d\\d\\.\\d\\d\\.pdf$")
                    : QStringLiteral(
                          "^Lunespiral (croix|dix maisons|bohémiens) \\d{4}-\\d\\d-\\d\\d "
                          "\\d\\dh\\d\\d\\.pdf$"));
            QVERIFY2(forme.match(nom).hasMatch(), qPrintable(propose_));
            const QString documents =
                QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            QVERIFY2(QFileInfo(propose_).absolutePath() ==
                         (QFileInfo(documents).isDir() ? documents : QDir::homePath()),
                     qPrintable(propose_));
        }
        const qint64 ms = chrono.elapsed();
        BoiteMessage::reponsesSuivantes({});
        QLocale::setDefault(QLocale::system());
        QCOMPARE(boites_, QStringList());
        QVERIFY(QFileInfo(chemin).isFile());
        QCOMPARE(contenu(dossier.path()), QStringList{QStringLiteral("lecture.pdf")});
        garderPourRegarder(chemin, QString::fromLatin1(QTest::currentDataTag()));

        const QString texte = executer(pdftotext_, {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                    chemin, QStringLiteral("-")});
        QVERIFY(!texte.isEmpty());
        const QString lu = sansBlancs(texte);
        for (const QString& attendu : attendus())
            QVERIFY2(lu.contains(sansBlancs(attendu)), qPrintable(attendu + "\n---\n" + texte));
        const QString info = executer(pdfinfo_, {chemin});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:.*") +
                                                  QRegularExpression::escape(papier))),
                 qPrintable(info));
        const QString pages =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1);
        qInfo("%s: %s page(s), %lld ms", QTest::currentDataTag(), qPrintable(pages), ms);
    }

    // Where a reading is saved or printed to a file: exactly where the user said, or nowhere
    // with the true cause. A failure leaves nothing behind: no half file, no temporary file, an
    // earlier file of that name as it was; only a regular file is ever replaced. Root writes
    // into read-only folders and files, so those rows are for other users; the others aim
    // where nobody can write: below a plain file, into /proc, onto a FIFO, onto a small full
    // disk (a tmpfs of 16 KB, which only root can mount). A name typed in Qt's own dialog is
    // taken as typed.
    void cheminsDifficiles_data() {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("cause"); // in the message; empty when the file is written
        QTest::newRow("dossier en lecture seule") << "lecture seule"
                                                  << "ce dossier est protégé";
        QTest::newRow("fichier en lecture seule") << "fichier en lecture seule"
                                                  << "ce fichier est protégé";
        QTest::newRow("sous un fichier") << "sous un fichier"
                                         << "ce dossier n'existe pas";
        QTest::newRow("dans /proc") << "proc"
                                    << "";
        QTest::newRow("une FIFO à sa place") << "fifo"
                                             << "ce n'est pas un fichier";
        QTest::newRow("un nom trop long") << "nom trop long"
                                          << "ce nom de fichier est trop long";
        // Qt's printer cut an earlier file to 4,096 bytes, and left an empty new one.
        QTest::newRow("disque plein") << "plein"
                                      << "le disque est plein";
        QTest::newRow("imprimé sur un disque plein") << "impression plein"
                                                     << "le disque est plein";
        QTest::newRow("au-delà de la taille permise") << "taille"
                                                      << "plus grand que le système";
        // Qt's dialog read the quotes as a list of names and saved the reading as `hi`.
        QTest::newRow("tapé avec des guillemets") << "guillemets"
                                                  << "";
        QTest::newRow("tapé trop long") << "tapé trop long"
                                        << "ce nom de fichier est trop long";
        QTest::newRow("tapé sur une FIFO") << "tapé fifo"
                                           << "ce n'est pas un fichier";
        QTest::newRow("copies abandonnées à côté") << "copies"
                                                   << "";
    }

    void cheminsDifficiles() {
        QFETCH(QString, cas);
        QFETCH(QString, cause);
        if (session_.langue != langueFrancais) {
            nouveauTirage();
            choisirLangue(langueFrancais);
        }
        if (cas.contains("lecture seule") && ::geteuid() == 0)
            QSKIP("root writes read-only folders and files");
        if (!etat_.tirageTermine() || c("panelSelectionTirage")->isVisible())
            poser(TypeTirage::EnCroix);
        QTemporaryDir racine;
        const QString dossier = racine.filePath(QStringLiteral("dossier"));
        QVERIFY(QDir().mkdir(dossier));
        struct Demontage {
            QString point;
            ~Demontage() {
                if (!point.isEmpty()) ::umount2(QFile::encodeName(point).constData(), MNT_DETACH);
            }
        } demontage;
        if (cas.contains("plein")) {
            if (::mount("tmpfs", QFile::encodeName(dossier).constData(), "tmpfs", 0, "size=16k") !=
                0)
                QSKIP("a small disk needs root to mount it");
            demontage.point = dossier;
        }
        QString nom = QStringLiteral("lecture.pdf");
        if (cas.contains("guillemets")) nom = QStringLiteral("dis \"bonjour\" .pdf");
        if (cas.contains("trop long")) nom = QString(250, QLatin1Char('n')) + ".pdf";
        QString chemin = dossier + QStringLiteral("/") + nom;
        const QByteArray ancien("un fichier d'avant");
        if (cas == "sous un fichier") {
            QFile fichier(dossier + QStringLiteral("/fichier"));
            QVERIFY(fichier.open(QIODevice::WriteOnly));
            chemin = fichier.fileName() + QStringLiteral("/lecture.pdf");
        } else if (cas == "proc") {
            chemin = QStringLiteral("/proc/lunespiral-lecture.pdf");
        } else if (cas.contains("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
        } else if (!cas.contains("trop long") && cas != "guillemets") {
            QFile fichier(chemin);
            QVERIFY(fichier.open(QIODevice::WriteOnly));
            fichier.write(ancien);
        }
        // Copies a killed save left: an old one of ours goes, one under way, and names that
        // are not ours, stay.
        const QStringList copies{"lecture.pdf.AbC12z", "lecture.pdf.EnCour", "lecture.pdf.abc",
                                 "autre.pdf.AbC12z"};
        if (cas == "copies")
            for (const QString& copie : copies) {
                QFile fichier(dossier + QStringLiteral("/") + copie);
                QVERIFY(fichier.open(QIODevice::WriteOnly));
                if (copie != "lecture.pdf.EnCour")
                    QVERIFY(fichier.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                                QFileDevice::FileModificationTime));
            }
        QStringList avant = contenu(dossier);
        if (cas == "lecture seule")
            QVERIFY(QFile::setPermissions(dossier, QFile::ReadOwner | QFile::ExeOwner));
        if (cas == "fichier en lecture seule")
            QVERIFY(QFile::setPermissions(chemin, QFile::ReadOwner));

        // A file-size limit: writes beyond a few kilobytes fail (the signal that would end the
        // process is ignored, as the write's error is what the program must handle).
        rlimit ancienne{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &ancienne), 0);
        const auto ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
        if (cas == "taille") {
            rlimit petite = ancienne;
            petite.rlim_cur = 4096;
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &petite), 0);
        }
        boites_.clear();
        BoiteMessage::reponsesSuivantes({true, true});
        // A window manager gives the window back its activation once a dialog has gone;
        // offscreen, the test does: the shortcuts work in the active window.
        f_->activateWindow();
        QTRY_VERIFY(f_->isActiveWindow());
        if (cas.startsWith("impression")) {
            GarderLecture::confirmerImpression = [chemin](QPrinter& imprimante) {
                imprimante.setOutputFormat(QPrinter::PdfFormat);
                imprimante.setOutputFileName(chemin);
                return true;
            };
            QTest::keyClick(f_, Qt::Key_P, Qt::ControlModifier);
            GarderLecture::confirmerImpression = nullptr;
        } else if (cas.startsWith("tapé") || cas.contains("guillemets")) {
            // Qt's own file dialog, the name typed in its field.
            QTimer minuterie;
            bool tape = false;
            connect(&minuterie, &QTimer::timeout, f_, [&] {
                auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!d || tape) return;
                tape = true;
                d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(chemin);
                QTimer::singleShot(100, d, [d] { QMetaObject::invokeMethod(d, "accept"); });
            });
            minuterie.start(10);
            QTest::keyClick(f_, Qt::Key_S, Qt::ControlModifier);
            QVERIFY(tape);
        } else {
            GarderLecture::choisirFichier = [chemin](const QString&) { return chemin; };
            QTest::keyClick(f_, Qt::Key_S, Qt::ControlModifier);
            GarderLecture::choisirFichier = nullptr;
        }
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &ancienne), 0);
        std::signal(SIGXFSZ, ancienSignal);
        BoiteMessage::reponsesSuivantes({});
        QFile::setPermissions(dossier, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        // Qt's dialog keeps nothing of its own in the user's configuration.
        QVERIFY(!QFileInfo::exists(qEnvironmentVariable("XDG_CONFIG_HOME") + "/QtProject.conf"));
        if (cause.isEmpty()) {
            QCOMPARE(boites_.size(), cas == "proc" ? 1 : 0);
            if (cas == "proc") return;
            QFile fichier(chemin);
            QVERIFY(fichier.open(QIODevice::ReadOnly));
            QVERIFY(fichier.readAll().startsWith("%PDF"));
            if (cas == "copies") avant.removeAll(QStringLiteral("lecture.pdf.AbC12z"));
            if (cas == "guillemets") avant << nom;
            QStringList apres = contenu(dossier);
            apres.sort();
            avant.sort();
            QCOMPARE(apres, avant);
            return;
        }
        QCOMPARE(boites_.size(), 1);
        QVERIFY2(boites_.first().contains(QDir::toNativeSeparators(chemin)),
                 qPrintable(boites_.first()));
        QVERIFY2(boites_.first().contains(cause), qPrintable(boites_.first()));
        QVERIFY2(boites_.first().contains(QStringLiteral("Rien n'a été écrit")),
                 qPrintable(boites_.first()));
        QCOMPARE(contenu(dossier), avant);
        if (cas == "proc") QVERIFY(!QFileInfo::exists(chemin));
        if (cas.contains("fifo")) QVERIFY(QFileInfo(chemin).isFile() == false);
        if (avant.contains(QStringLiteral("lecture.pdf")) && !cas.contains("fifo")) {
            QFile fichier(chemin);
            QVERIFY(fichier.open(QIODevice::ReadOnly));
            QCOMPARE(fichier.readAll(), ancien);
        }
    }

    // The menu: nothing while no reading is complete; once one is, a right click on any part
    // of the window, or the Menu key, offers the copy, printing and saving. Printing opens
    // the system's print dialog, cancelled here.
    void menuEtDialogueDImpression() {
        choisirLangue(langueFrancais);
        nouveauTirage();
        QWindow* fenetre = f_->windowHandle();
        auto centre = [this](QWidget* w) { return w->mapTo(f_, w->rect().center()); };
        // Menus and dialogs are watched for from a timer: each runs its own event loop.
        QStringList menus;
        int choix = -1, dialogues = 0;
        QTimer minuterie;
        connect(&minuterie, &QTimer::timeout, f_, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                QStringList textes;
                for (QAction* a : menu->actions())
                    textes << a->text() + QStringLiteral(" ") + a->shortcut().toString();
                menus << textes.join(QStringLiteral(" | "));
                if (QAction* a = menu->actions().value(choix)) {
                    menu->setActiveAction(a);
                    QTest::keyClick(menu, Qt::Key_Return);
                } else {
                    menu->close();
                }
                choix = -1;
            } else if (auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                ++dialogues;
                d->reject();
            }
        });
        minuterie.start(10);
        GarderLecture::choisirFichier = [this](const QString& propose) {
            propose_ = propose;
            return QString();
        };
        propose_.clear();

        // While choosing a spread, and while picking its cards: no menu, nothing to save.
        QTRY_VERIFY(f_->isActiveWindow()); // where the shortcuts work
        QTest::mouseClick(fenetre, Qt::RightButton, {}, centre(c("panelChooseTirage")));
        QTest::mouseClick(c("imageTirageEnCroix"), Qt::LeftButton);
        QTest::mouseClick(carteTalon(f_, 3), Qt::LeftButton);
        QTest::mouseClick(fenetre, Qt::RightButton, {}, centre(carteTalon(f_, 3)));
        QTest::keyClick(f_, Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(f_, Qt::Key_P, Qt::ControlModifier);
        QTest::qWait(50);
        QCOMPARE(menus, QStringList());
        QCOMPARE(dialogues, 0);
        QVERIFY(propose_.isEmpty());

        // Complete: on a text, on a card, with the Menu key.
        for (int d = 1; !etat_.tirageTermine(); ++d)
            QTest::mouseClick(carteTalon(f_, d), Qt::LeftButton);
        const QString attendu = QStringLiteral(
            "Copier la lecture Ctrl+C | Imprimer... Ctrl+P | Enregistrer en PDF... Ctrl+S | "
            "Garder dans le journal… Ctrl+K");
        QTest::mouseClick(fenetre, Qt::RightButton, {}, centre(c("memoPresentAmour")));
        QTRY_COMPARE(menus, QStringList{attendu});
        // Over a laid card, the menu also opens that card's page among the arcana. Deck card 3
        // was the first one picked.
        const int carte3 = etat_.carteDeLEmplacement(1);
        const QString page = QStringLiteral(" |   | Voir « %1 » dans les arcanes ")
                                 .arg(versQString(nomArcane(carte3, langueFrancais)));
        QTest::mouseClick(fenetre, Qt::RightButton, {}, centre(carteTalon(f_, 3)));
        QTRY_COMPARE(menus, (QStringList{attendu, attendu + page}));
        // The Menu key: the windowing system (not the offscreen one) turns it into this event
        // for the control that has the focus.
        QWidget* barre = c("panelInformations");
        QContextMenuEvent touche(QContextMenuEvent::Keyboard, barre->rect().center(),
                                 barre->mapToGlobal(barre->rect().center()));
        QApplication::sendEvent(barre, &touche);
        QTRY_COMPARE(menus, (QStringList{attendu, attendu + page, attendu}));
        choix = 5;
        QTest::mouseClick(fenetre, Qt::RightButton, {}, centre(carteTalon(f_, 3)));
        FenetreArcanes* arcanes = nullptr;
        QTRY_VERIFY((arcanes = f_->findChild<FenetreArcanes*>()) && arcanes->isVisible());
        QCOMPARE(arcanes->carteChoisie(), carte3);
        arcanes->hide();

        // "Imprimer..." from the menu, then Ctrl+P: the print dialog each time, cancelled.
        choix = 1;
        QTest::mouseClick(fenetre, Qt::RightButton, {}, centre(c("memoPhraseGlobale")));
        QTRY_COMPARE(dialogues, 1);
        // A window manager gives the window back its activation once the dialog has gone;
        // offscreen, the test does.
        f_->activateWindow();
        QTRY_VERIFY(f_->isActiveWindow());
        QTest::keyClick(f_, Qt::Key_P, Qt::ControlModifier);
        QTRY_COMPARE(dialogues, 2);
        // "Enregistrer en PDF...": the file dialog, cancelled; nothing said.
        choix = 2;
        boites_.clear();
        QTest::mouseClick(fenetre, Qt::RightButton, {}, centre(c("memoPhraseGlobale")));
        QTRY_VERIFY(!propose_.isEmpty());
        minuterie.stop();
        GarderLecture::choisirFichier = nullptr;
        QCOMPARE(boites_, QStringList());
    }
};

int main(int argc, char** argv) {
    // The options and the pictures kept on disk go to folders of the test's own.
    QTemporaryDir config, cache;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    Application app(argc, argv);
    TestGarderLecture t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_garder_lecture.moc"
