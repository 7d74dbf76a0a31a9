#pragma once
// How screen readers see the program's own controls: each picture, panel and text box gets
// the accessible interface of its class (AccesImage, AccesPanneau, AccesTexte), whose role
// follows what the control is declared to be, never when it was first asked for; the help's
// document and the message boxes' rows of buttons are mended the same way.

class QAccessibleEvent;
class QWidget;

namespace lunespiral {

// Installs the factory of those interfaces; the controls call it when they are made, so it
// is in place before any screen reader can ask.
void installerAccessibilite();

// Told of each window as it is shown: until then, what changes inside it is not reported to
// screen readers (nothing they know of it can go stale).
void noterFenetreMontree(QWidget* fenetre);

// Whether a change Qt reports goes out to screen readers (what the installed handler does with
// each one; a name or description that goes out is remembered as said).
bool aRapporterAuxLecteurs(QAccessibleEvent* evenement);

} // namespace lunespiral
