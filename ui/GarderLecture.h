#pragma once
// Keeping a reading: the main window's context menu (copy, print, save as PDF) and the two
// actions behind it. Printing goes through the system's print dialog; a PDF is written whole
// where the user chose, or not at all.

#include "PageLecture.h"

#include <QDateTime>
#include <QObject>
#include <QPageSize>
#include <QPoint>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace lunespiral {

struct Session;

class GarderLecture : public QObject {
    Q_OBJECT
public:
    // The complete reading on the window, dated; nothing while no reading is complete.
    using Source = std::function<std::optional<LectureImprimee>(const QDateTime& quand)>;

    // Offers the menu on `fenetre` (right click, Menu key); `copier` copies the reading as text.
    // The paper is that of the user's locale in `session`.
    GarderLecture(QWidget* fenetre, const Session& session, Source lecture,
                  std::function<void()> copier);

    void imprimer();
    void enregistrerPdf();

    // The menu at `position` (global), when a reading is complete; whether it was shown.
    bool montrerMenu(QPoint position);

    // Over a laid card, the menu also opens that card's page among the arcana: the card under
    // a position (global), 0 for none, and what opens its page.
    std::function<int(QPoint position)> carteSous;
    std::function<void(int carte)> ouvrirPage;
    // The menu keeps the reading in the journal too, with this.
    std::function<void()> garderDansJournal;

    // Writes the reading as a PDF file at `chemin`, on paper of size `papier`, whole or not at
    // all: a file already there stays as it was, and only a regular file is ever replaced.
    // Empty when it is written, otherwise what stood in the way, for the user.
    static QString ecrirePdf(const LectureImprimee& lecture, const QString& chemin,
                             const QPageSize& papier);

    // "Lunespiral croix 2026-12-08 14h05.pdf", "Lunespiral cross 2026-12-08 14.05.pdf".
    static QString nomPropose(const LectureImprimee& lecture, const QDateTime& quand);

    // Tests answer the dialogs in advance. The file dialog: given the proposed path, the chosen
    // one (empty for Cancel). The print dialog: given the printer, whether to print.
    static inline std::function<QString(const QString& propose)> choisirFichier;
    static inline std::function<bool(QPrinter& imprimante)> confirmerImpression;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    QPageSize papier() const; // the size of the user's paper

    QWidget* fenetre_;
    const Session& session_;
    Source lecture_;
    std::function<void()> copier_;
};

} // namespace lunespiral
