#include "Rattachement.h"

#include <QDialog>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace lunespiral {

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
    const QRect libre = ecran ? ecran->availableGeometry() : QRect();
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

} // namespace lunespiral
