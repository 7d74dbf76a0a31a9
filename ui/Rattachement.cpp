#include "Rattachement.h"

#include "Echelle.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace lunespiral {

bool sousWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QRect zoneLibre(const QScreen* ecran) {
    if (!ecran) return QRect(0, 0, 800, 600);
    QRect zone = ecran->availableGeometry();
    if (zone == ecran->geometry() && sousWayland())
        zone.setTop(zone.top() + std::min(48, zone.height() / 8));
    return zone;
}

void ajusterALEcran(QWidget* fenetre, QSize design) {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    mettreAEchelle(fenetre, echelleUnique(zoneLibre(ecran).size(),
                                          ecran ? ecran->logicalDotsPerInch() : 96.0, design));
    fenetre->setFixedSize(fenetre->size());
}

void rattacher(QWidget* fenetre, const QWidget* principale) {
    const QWidget* proprietaire = principale ? principale->window() : nullptr;
    if (proprietaire == fenetre || (proprietaire && !proprietaire->isVisible()))
        proprietaire = nullptr;
    // The native window exists from here on, so that the link is there when it is mapped: X11
    // reads it then (for a window of the dialog kind), Wayland when the surface is made.
    fenetre->winId();
    if (QWindow* natif = fenetre->windowHandle())
        natif->setTransientParent(proprietaire ? proprietaire->windowHandle() : nullptr);

    const QScreen* ecran = proprietaire ? proprietaire->screen() : fenetre->screen();
    const QRect libre = ecran ? zoneLibre(ecran) : QRect();
    const QPoint centre = proprietaire ? proprietaire->frameGeometry().center() : libre.center();
    // The frame the window manager adds is known once the window has been shown; until then
    // the window's own size stands for it.
    const QSize cadre = fenetre->frameGeometry().size().expandedTo(fenetre->size());
    QPoint coin = centre - QPoint(cadre.width() / 2, cadre.height() / 2);
    if (!libre.isEmpty()) {
        coin.setX(std::clamp(coin.x(), libre.left(),
                             std::max(libre.left(), libre.right() + 1 - cadre.width())));
        coin.setY(std::clamp(coin.y(), libre.top(),
                             std::max(libre.top(), libre.bottom() + 1 - cadre.height())));
    }
    fenetre->move(coin);
}

void preparerFenetreVoisine(QDialog* fenetre) {
    fenetre->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint);
    fenetre->setAttribute(Qt::WA_QuitOnClose, false);
    fenetre->setModal(false);
    QObject::connect(new QShortcut(QKeySequence::Close, fenetre), &QShortcut::activated, fenetre,
                     &QDialog::reject);
}

namespace {

constexpr Qt::WindowStates plein = Qt::WindowMaximized | Qt::WindowFullScreen;

// Watches one native window: its state changes asked for (the signal, at once) and those the
// compositor has granted (a spontaneous event, later).
class GardeTailleFixe : public QObject {
public:
    GardeTailleFixe(QWidget* fenetre, QWindow* natif) : QObject(natif), fenetre_(fenetre) {
        natif->installEventFilter(this);
        connect(natif, &QWindow::windowStateChanged, this, [this](Qt::WindowState etat) {
            // Asked for and not granted yet: the compositor's answer must find no limit.
            if (!(etat & plein) || !fenetre_ || tailleFixe_.isValid()) return;
            if (fenetre_->minimumSize() != fenetre_->maximumSize()) return;
            tailleFixe_ = fenetre_->minimumSize();
            fenetre_->setMinimumSize(0, 0);
            fenetre_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        });
    }

    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() != QEvent::WindowStateChange || !evenement->spontaneous() ||
            !tailleFixe_.isValid())
            return false;
        auto* natif = static_cast<QWindow*>(objet);
        if (natif->windowStates() & plein) {
            // Granted: the window now has the screen's size and may be asked back.
            QTimer::singleShot(0, natif, [natif] { natif->setWindowStates(Qt::WindowNoState); });
        } else if (fenetre_) {
            // Back at its own size: the limits again.
            fenetre_->setFixedSize(tailleFixe_);
            tailleFixe_ = QSize();
        }
        return false;
    }

private:
    QPointer<QWidget> fenetre_;
    QSize tailleFixe_; // valid while the limits are lifted
};

} // namespace

void garderTailleFixe(QWidget* fenetre) {
    if (!sousWayland()) return;
    QWindow* natif = fenetre->windowHandle();
    if (!natif || natif->findChild<GardeTailleFixe*>(QString(), Qt::FindDirectChildrenOnly)) return;
    new GardeTailleFixe(fenetre, natif);
}

} // namespace lunespiral
