#pragma once
// The secondary windows (the about window, the options dialog, the help viewer, the message
// boxes) belong to the main window: the window manager or the compositor keeps them in front of
// it and shows them over it, on X11 as on Wayland.

#include <QSize>

class QDialog;
class QRect;
class QScreen;
class QWidget;

namespace lunespiral {

// The part of `ecran` a window is sized for: its available area. A Wayland client is told
// nothing of the compositor's panels (the available area is the whole screen there), so room is
// left for one as tall as GNOME's top bar or a Plasma panel: a window sized for the whole
// screen had its bottom row of buttons under the screen's edge.
QRect zoneLibre(const QScreen* ecran);

// Whether the program runs on a Wayland compositor (Qt then draws the title bars itself).
bool sousWayland();

// Scales `fenetre`, laid out at its design size, to the primary screen's free area as a window
// of `design` would fit (the secondary windows' 780 × 540 with a window manager's frame), and
// fixes it at that size.
void ajusterALEcran(QWidget* fenetre, QSize design = {800, 575});

// Makes `fenetre` transient for the window of `principale` and centres it on that window, kept
// on its screen's free area. Called before each showing; does nothing without a main window on
// screen but centre `fenetre` on its screen.
void rattacher(QWidget* fenetre, const QWidget* principale);

// A window of its own beside the main window (the arcana, the journal): kept in front of it,
// fixed in size so without a maximise button, never modal, not ending the program when closed,
// and closed by its title bar, Escape or the usual close keys.
void preparerFenetreVoisine(QDialog* fenetre);

// Under Wayland, keeps a fixed-size window whole when it is asked to fill the screen. Qt draws
// its own title bar there, with a maximise button whatever the window's size limits; the
// compositor then asks for the whole screen, Qt keeps the window at its fixed size, and the
// compositor ends the program for answering with the wrong size. The limits are lifted for the
// time of the request, and the window is put back as it was as soon as the compositor has
// granted it. Does nothing elsewhere, or when already done for `fenetre`.
void garderTailleFixe(QWidget* fenetre);

} // namespace lunespiral
