#pragma once
// Two helpers every window uses. What start-up decides for the run is in Session.h, handed to
// the windows with what they work with (Collaborateurs.h).

#include <QString>

#include <string>

namespace lunespiral {

// Nearest integer, an exact half going to the even neighbour.
int arrondi(double v);

// The one door from the engine's Windows-1252 bytes to the screen.
QString versQString(const std::string& cp1252);

} // namespace lunespiral
