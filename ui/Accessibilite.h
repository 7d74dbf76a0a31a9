#pragma once
// How screen readers see the program's own controls: each picture, panel and text box gets
// the accessible interface of its class (AccesImage, AccesPanneau, AccesTexte), whose role
// follows what the control is declared to be, never when it was first asked for; the help's
// document and the message boxes' rows of buttons are mended the same way.

namespace lunespiral {

// Installs the factory of those interfaces; the controls call it when they are made, so it
// is in place before any screen reader can ask.
void installerAccessibilite();

} // namespace lunespiral
