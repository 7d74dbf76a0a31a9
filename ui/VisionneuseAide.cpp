#include "VisionneuseAide.h"

#include "BoiteMessage.h"
#include "Chaines.h"
#include "ChargeurAide.h"
#include "Fichiers.h"
#include "Globales.h"
#include "Langue.h"
#include "Rattachement.h"
#include "RepertoireProgramme.h"
#include "Session.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHideEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace lunespiral {

namespace {

// The browser never loads anything itself: the document it is given holds every picture it
// shows (ChargeurAide.h).
class NavigateurAide : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int, const QUrl&) override { return QByteArray(); }
};

} // namespace

VisionneuseAide::VisionneuseAide()
    // A dialog of the main window (kept in front of it), that can be resized and maximised.
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("visionneuseAide"));
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    navigateur_ = new NavigateurAide(this);
    navigateur_->setObjectName(QStringLiteral("navigateurAide"));
    // Links are followed here: within the help file, or out to the desktop's browser.
    navigateur_->setOpenLinks(false);
    // A document read with a caret: the arrow keys move it line by line, and a screen reader
    // reads each line it comes to.
    navigateur_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    connect(navigateur_, &QTextBrowser::anchorClicked, this, &VisionneuseAide::suivreLien);
    // The text keeps some air from the window's edges: about a line's height.
    navigateur_->document()->setDocumentMargin(navigateur_->fontMetrics().height());
    navigateur_->viewport()->installEventFilter(this);
    disposition->addWidget(navigateur_);

    auto raccourci = [this](const QKeySequence& touches, void (VisionneuseAide::*action)()) {
        auto* r = new QShortcut(touches, this);
        r->setContext(Qt::WindowShortcut);
        connect(r, &QShortcut::activated, this, action);
    };
    raccourci(QKeySequence(Qt::Key_Escape), &VisionneuseAide::hide);
    raccourci(QKeySequence(Qt::ALT | Qt::Key_Left), &VisionneuseAide::reculer);
    raccourci(QKeySequence(Qt::Key_Backspace), &VisionneuseAide::reculer);
    raccourci(QKeySequence(Qt::ALT | Qt::Key_Right), &VisionneuseAide::avancer);
}

void VisionneuseAide::ouvrir(const QString& fichier, int langue, QWidget* parent) {
    fichier_ = fichier;
    auto refuser = [&](Cle message) {
        BoiteMessage::information(parent ? parent : QApplication::activeWindow(),
                                  chainesDe(langueParlee(langue))
                                      .texte(message)
                                      .arg(QDir::toNativeSeparators(cheminLisible(fichier))));
    };
    // Only a regular file, looked at before it is opened; a relative name would be looked for
    // wherever the program was started. The read stops past the size allowed.
    const std::string chemin = QFile::encodeName(fichier).toStdString();
    if (!QFileInfo(fichier).isAbsolute() || !natureFichier(chemin).ordinaire)
        return refuser(Cle::msgAideIntrouvable);
    bool erreur = false;
    const auto contenu = lireFichierOrdinaire(chemin, tailleMaxAide + 1, &erreur);
    if (!contenu || erreur) return refuser(Cle::msgAideIllisible);
    // The help files are HTML whatever their extension.
    const QByteArray html(reinterpret_cast<const char*>(contenu->data()),
                          static_cast<qsizetype>(contenu->size()));
    // Measured at about the width it will be shown at: the viewer's, less its scroll bar.
    const int largeur = width() - navigateur_->verticalScrollBar()->sizeHint().width() -
                        2 * navigateur_->frameWidth();
    AidePreparee aide =
        preparerAide(html, QFileInfo(fichier).absolutePath() + QLatin1Char('/'), largeur, budget);
    switch (aide.defaut) {
    case DefautAide::TropGrand:
        return refuser(Cle::msgAideTropVolumineuse);
    case DefautAide::TropComplexe:
        return refuser(Cle::msgAideTropComplexe);
    case DefautAide::Aucun:
        break;
    }
    // The viewer owns the document from now on, and lets the previous one go.
    aide.document->setParent(navigateur_);
    navigateur_->setDocument(aide.document.release());
    navigateur_->moveCursor(QTextCursor::Start);
    navigateur_->verticalScrollBar()->setValue(0);
    // The help's own title ("Lunespiral – Aide"), as every window carries its own.
    const QString titre = navigateur_->documentTitle().trimmed();
    setWindowTitle(titre.isEmpty() ? titreDuProgramme() : titre);
    precedents_.clear();
    suivants_.clear();
    if (!isVisible()) {
        // Sized once from the screen, then as the reader leaves it: half its width (no less
        // than a comfortable page) and four fifths of its height.
        const QWidget* principale = parent ? parent->window() : QApplication::activeWindow();
        if (!dimensionnee_) {
            dimensionnee_ = true;
            const QScreen* ecran = principale ? principale->screen() : screen();
            const QRect libre = zoneLibre(ecran);
            resize(std::min(libre.width() * 9 / 10, std::max(libre.width() / 2, 640)),
                   std::min(libre.height() * 9 / 10, std::max(libre.height() * 4 / 5, 480)));
        }
        rattacher(this, principale);
    }
    navigateur_->setAccessibleName(windowTitle());
    show();
    raise();
    activateWindow();
}

void VisionneuseAide::reculer() {
    if (precedents_.isEmpty()) return;
    QScrollBar* barre = navigateur_->verticalScrollBar();
    suivants_.append(barre->value());
    barre->setValue(precedents_.takeLast());
}

void VisionneuseAide::avancer() {
    if (suivants_.isEmpty()) return;
    QScrollBar* barre = navigateur_->verticalScrollBar();
    precedents_.append(barre->value());
    barre->setValue(suivants_.takeLast());
}

void VisionneuseAide::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (!e->spontaneous()) emit fermee();
}

bool VisionneuseAide::eventFilter(QObject* objet, QEvent* e) {
    if (objet == navigateur_->viewport() && e->type() == QEvent::MouseButtonPress) {
        const auto bouton = static_cast<QMouseEvent*>(e)->button();
        if (bouton == Qt::BackButton || bouton == Qt::ForwardButton) {
            bouton == Qt::BackButton ? reculer() : avancer();
            return true;
        }
    }
    return QWidget::eventFilter(objet, e);
}

void VisionneuseAide::suivreLien(const QUrl& lien) {
    switch (genreDeLien(lien)) {
    case GenreLien::Ancre:
        // The place left is kept for the way back.
        precedents_.append(navigateur_->verticalScrollBar()->value());
        suivants_.clear();
        navigateur_->scrollToAnchor(lien.fragment());
        break;
    case GenreLien::Externe:
        QDesktopServices::openUrl(lien);
        break;
    case GenreLien::Refuse:
        break; // another file, local or not: the help shows only itself
    }
}

} // namespace lunespiral
