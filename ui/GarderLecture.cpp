#include "GarderLecture.h"

#include "Arcanes.h"
#include "BoiteMessage.h"
#include "Chaines.h"
#include "EcrireEntier.h"
#include "Globales.h"
#include "Langue.h"
#include "Session.h"

#include <QBuffer>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace lunespiral {

namespace {

// The reading's own language: the window's, as chosen at start-up.
QString tr2(const LectureImprimee& lecture, const char* francais, const char* anglais) {
    return QString::fromUtf8(lecture.langue == langueAnglais ? anglais : francais);
}

// The documents folder when there is one, the home folder otherwise.
QString dossierDocuments() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// The busy cursor while a page is drawn: it can take a moment.
class Occupe {
public:
    Occupe() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Occupe() { QGuiApplication::restoreOverrideCursor(); }
    Occupe(const Occupe&) = delete;
    Occupe& operator=(const Occupe&) = delete;
};

QString echec(const LectureImprimee& lecture, const QString& chemin, const QString& raison) {
    const QString natif = QDir::toNativeSeparators(chemin);
    return lecture.langue == langueAnglais
               ? QStringLiteral("The reading could not be saved as “%1”: %2.\nNothing was "
                                "written.")
                     .arg(natif, raison)
               : QStringLiteral("La lecture n'a pas pu être enregistrée sous « %1 » : "
                                "%2.\nRien n'a été écrit.")
                     .arg(natif, raison);
}

// The save dialog. Qt's own reads double quotes in a typed name as a list of names ("a" "b",
// so that `say "hi" now.pdf` went to `hi`), and keeps a name too long for the disk without a
// word: such a name is taken as typed, and the save says what stands in its way. The same for
// a device or a FIFO, which Qt would offer to replace.
class DialogueEnregistrement : public QFileDialog {
public:
    DialogueEnregistrement(QWidget* parent, const LectureImprimee& lecture, const QString& propose)
        : QFileDialog(parent,
                      tr2(lecture, "Enregistrer la lecture en PDF", "Save the reading as PDF"),
                      propose, tr2(lecture, "Documents PDF (*.pdf)", "PDF documents (*.pdf)")),
          lecture_(lecture) {
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
    }

    QString chemin() const { return tape_.isEmpty() ? selectedFiles().value(0) : tape_; }

    void accept() override {
        // Only Qt's own dialog has this field; the desktop's dialogs read names as typed.
        const auto* champ = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QString texte = champ ? champ->text() : QString();
        if (texte.startsWith(QLatin1String("~/"))) texte = QDir::homePath() + texte.mid(1);
        const bool guillemets = texte.contains(QLatin1Char('"'));
        const QString tape =
            guillemets ? directory().absoluteFilePath(texte) : selectedFiles().value(0);
        if (tape.isEmpty() || !(guillemets || nomTropLong(tape) || autreChoseQuUnFichier(tape)))
            return QFileDialog::accept();
        if (QFileInfo(tape).isFile() &&
            !BoiteMessage::question(this,
                                    tr2(lecture_, "« %1 » existe déjà. Voulez-vous le remplacer ?",
                                        "“%1” already exists. Do you want to replace it?")
                                        .arg(QFileInfo(tape).fileName()),
                                    lecture_.langue))
            return;
        tape_ = tape;
        QDialog::accept();
    }

private:
    const LectureImprimee& lecture_;
    QString tape_;
};

} // namespace

GarderLecture::GarderLecture(QWidget* fenetre, const Session& session, Source lecture,
                             std::function<void()> copier)
    : QObject(fenetre), fenetre_(fenetre), session_(session), lecture_(std::move(lecture)),
      copier_(std::move(copier)) {
    // A right click or the Menu key anywhere on the window reaches it here, from whichever
    // control was under the mouse or had the focus: none of them has a menu of its own.
    fenetre_->installEventFilter(this);
}

bool GarderLecture::eventFilter(QObject* objet, QEvent* e) {
    if (objet == fenetre_ && e->type() == QEvent::ContextMenu) {
        const auto* menu = static_cast<QContextMenuEvent*>(e);
        if (montrerMenu(menu->globalPos())) return true;
    }
    return QObject::eventFilter(objet, e);
}

bool GarderLecture::montrerMenu(QPoint position) {
    const auto lecture = lecture_(QDateTime::currentDateTime());
    if (!lecture) return false;
    QMenu menu(fenetre_);
    menu.setObjectName(QStringLiteral("menuLecture"));
    auto action = [&menu](const QString& texte, QKeySequence::StandardKey touche) {
        QAction* a = menu.addAction(texte);
        a->setShortcut(touche); // shown in the menu; the window's own shortcuts do the work
        a->setShortcutContext(Qt::WidgetShortcut);
        return a;
    };
    QAction* actionCopier =
        action(tr2(*lecture, "Copier la lecture", "Copy the reading"), QKeySequence::Copy);
    QAction* actionImprimer = action(tr2(*lecture, "Imprimer...", "Print..."), QKeySequence::Print);
    QAction* actionEnregistrer =
        action(tr2(*lecture, "Enregistrer en PDF...", "Save as PDF..."), QKeySequence::Save);
    QAction* actionGarder = nullptr;
    if (garderDansJournal) {
        actionGarder = menu.addAction(chainesDe(lecture->langue).texte(Cle::garderDansJournal));
        actionGarder->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
        actionGarder->setShortcutContext(Qt::WidgetShortcut);
    }
    const int carte = carteSous && ouvrirPage ? carteSous(position) : 0;
    QAction* actionPage = nullptr;
    if (carte > 0) {
        menu.addSeparator();
        actionPage = menu.addAction(
            tr2(*lecture, "Voir « %1 » dans les arcanes", "Look up “%1” in the arcana")
                .arg(versQString(nomArcane(carte, lecture->langue))));
    }
    // The action runs once the menu has closed, so that its dialog comes up on its own.
    QAction* choix = menu.exec(position);
    if (choix == actionCopier && copier_)
        copier_();
    else if (choix == actionImprimer)
        imprimer();
    else if (choix == actionEnregistrer)
        enregistrerPdf();
    else if (choix && choix == actionGarder)
        garderDansJournal();
    else if (choix && choix == actionPage)
        ouvrirPage(carte);
    return true;
}

void GarderLecture::imprimer() {
    const QDateTime quand = QDateTime::currentDateTime();
    const auto lecture = lecture_(quand);
    if (!lecture) return;
    QPrinter imprimante(QPrinter::HighResolution);
    // The page is laid out from the paper's corner, with margins wider than any printer's.
    imprimante.setFullPage(true);
    imprimante.setPageOrientation(QPageLayout::Portrait);
    if (QPrinterInfo::defaultPrinter().isNull()) imprimante.setPageSize(papier());
    // The job's name in the print queue, and the file's that printing to a file proposes.
    imprimante.setDocName(QFileInfo(nomPropose(*lecture, quand)).completeBaseName());
    imprimante.setCreator(QStringLiteral("Lunespiral"));
    bool imprimer = false;
    if (confirmerImpression) {
        imprimer = confirmerImpression(imprimante);
    } else {
        QPrintDialog dialogue(&imprimante, fenetre_);
        dialogue.setObjectName(QStringLiteral("dialogueImpression"));
        // The whole reading or nothing: no page range.
        dialogue.setOptions(QAbstractPrintDialog::PrintToFile |
                            QAbstractPrintDialog::PrintShowPageSize |
                            QAbstractPrintDialog::PrintCollateCopies);
        imprimer = dialogue.exec() == QDialog::Accepted;
    }
    if (!imprimer) return;
    // Printing to a file is a save like the other: written whole or not at all, an earlier file
    // kept when the new one cannot be. Qt's printer would cut it short on a full disk.
    if (imprimante.outputFormat() == QPrinter::PdfFormat &&
        !imprimante.outputFileName().isEmpty()) {
        QString erreur;
        {
            const Occupe occupe;
            erreur = ecrirePdf(*lecture, imprimante.outputFileName(),
                               imprimante.pageLayout().pageSize());
        }
        if (!erreur.isEmpty()) BoiteMessage::information(fenetre_, erreur);
        return;
    }
    const Occupe occupe;
    QPainter peintre;
    if (!peintre.begin(&imprimante)) {
        BoiteMessage::information(fenetre_, tr2(*lecture, "L'impression n'a pas pu commencer.",
                                                "Printing could not start."));
        return;
    }
    dessinerLecture(peintre, imprimante, *lecture);
    peintre.end();
}

void GarderLecture::enregistrerPdf() {
    const QDateTime quand = QDateTime::currentDateTime();
    const auto lecture = lecture_(quand);
    if (!lecture) return;
    const QString propose = QDir(dossierDocuments()).filePath(nomPropose(*lecture, quand));
    // The name is taken as chosen: the dialog has asked about replacing that file, no other.
    QString chemin;
    if (choisirFichier) {
        chemin = choisirFichier(propose);
    } else {
        DialogueEnregistrement dialogue(fenetre_, *lecture, propose);
        if (dialogue.exec() == QDialog::Accepted) chemin = dialogue.chemin();
    }
    if (chemin.isEmpty()) return;
    QString erreur;
    {
        const Occupe occupe;
        erreur = ecrirePdf(*lecture, chemin, papier());
    }
    if (!erreur.isEmpty()) BoiteMessage::information(fenetre_, erreur);
}

QPageSize GarderLecture::papier() const {
    return taillePapier(session_.localeUtilisateur.value_or(QLocale()));
}

QString GarderLecture::ecrirePdf(const LectureImprimee& lecture, const QString& chemin,
                                 const QPageSize& papier) {
    // The document is made in memory first, then written whole or not at all.
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&document);
        pdf.setPageLayout(QPageLayout(papier, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        pdf.setTitle(lecture.titre + QStringLiteral(" – ") + lecture.date);
        pdf.setCreator(QStringLiteral("Lunespiral"));
        QPainter peintre;
        if (!peintre.begin(&pdf))
            return echec(lecture, chemin,
                         tr2(lecture, "le document n'a pas pu être commencé",
                             "the document could not be started"));
        dessinerLecture(peintre, pdf, lecture);
        peintre.end();
    }
    const QString raison = ecrireEntier(chemin, document.data(), lecture.langue);
    if (!raison.isEmpty()) return echec(lecture, chemin, raison);
    return {};
}

QString GarderLecture::nomPropose(const LectureImprimee& lecture, const QDateTime& quand) {
    const bool anglais = lecture.langue == langueAnglais;
    const QString& tirage = lecture.nomTirage;
    // No colon: the name must be valid on every file system the PDF may travel to.
    return QStringLiteral("Lunespiral %1 %2.pdf")
        .arg(tirage, quand.toString(anglais ? QStringLiteral("yyyy-MM-dd HH.mm")
                                            : QStringLiteral("yyyy-MM-dd HH'h'mm")));
}

} // namespace lunespiral
