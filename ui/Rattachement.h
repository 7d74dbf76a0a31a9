#pragma once
// The secondary windows (the about window, the options dialog, the help viewer, the message
// boxes) belong to the main window: the window manager or the compositor keeps them in front of
// it and shows them over it, on X11 as on Wayland.

class QDialog;
class QWidget;

namespace lunespiral {

// Makes `fenetre` transient for the window of `principale` and centres it on that window, kept
// on its screen's free area. Called before each showing; does nothing without a main window on
// screen but centre `fenetre` on its screen.
void rattacher(QWidget* fenetre, const QWidget* principale);

// A window of its own beside the main window (the arcana, the journal): kept in front of it,
// fixed in size so without a maximise button, never modal, not ending the program when closed,
// and closed by its title bar, Escape or the usual close keys.
void preparerFenetreVoisine(QDialog* fenetre);

} // namespace lunespiral
