#pragma once
// The help viewer: a small window that shows a help file from its contents page. It shows
// that file only, with the pictures beside it; links to the web go to the desktop's browser.

#include "ChargeurAide.h"

#include <QWidget>

class QTextBrowser;
class QUrl;

namespace lunespiral {

class VisionneuseAide : public QWidget {
    Q_OBJECT
public:
    // A window of its own, hidden; the main window that opens it owns it.
    VisionneuseAide();

    // Opens the file on its first page (its contents) and brings the viewer to the front of
    // `parent`'s window (by default the active window), transient for it and, when it was not
    // already open, centred on it. A file that is not a regular one, or cannot be read, or is
    // too large or too deeply nested for Qt to lay out, is refused with a message over `parent`,
    // in language `langue`.
    void ouvrir(const QString& fichier, int langue, QWidget* parent = nullptr);
    QString fichier() const { return fichier_; }
    QTextBrowser* navigateur() const { return navigateur_; }
    // The time a help file may take to be laid out; tests shorten it.
    static inline std::chrono::milliseconds budget = budgetMiseEnPage;

    // Back to where the reader was before following a link within the help (Alt+Left,
    // Backspace, the mouse's back button), and forward again (Alt+Right, the forward button).
    void reculer();
    void avancer();

signals:
    // The viewer was closed (Escape, its close button): the window that opened it takes the
    // keyboard back.
    void fermee();

protected:
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void suivreLien(const QUrl& lien);
    QTextBrowser* navigateur_ = nullptr;
    QString fichier_;
    bool dimensionnee_ = false;
    QList<int> precedents_, suivants_; // places in the help, as scroll positions
};

} // namespace lunespiral
