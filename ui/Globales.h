#pragma once
// The process-wide values of the program: the scale of the screen, where the program lives,
// its title, its settings key and the language. The windows are handed what they work with
// (see Collaborateurs.h); these values are only read where no window is at hand.

#include <QLocale>
#include <QString>

#include <optional>
#include <string>

namespace lunespiral {

inline double echelleX = 0;         // the main window's width / 800 (the screen's until laid out)
inline double echelleY = 0;         // the main window's height / 600
inline QString repertoireProgramme; // ends with a separator
inline QString titreProgramme;      // "LUNESPIRAL 2000"
inline QString cleRegistre;         // "Software\Ludicorium\LUNESPIRAL 2000\"
inline int langue = 0;              // 0 until chosen, then 1 French or 2 English
// The user's own locale, kept when the language chosen becomes the application's: where the
// user lives (the paper a reading is printed on) does not change with the language.
inline std::optional<QLocale> localeUtilisateur;

// Nearest integer, an exact half going to the even neighbour.
int arrondi(double v);

// The one door from the engine's Windows-1252 bytes to the screen.
QString versQString(const std::string& cp1252);

} // namespace lunespiral
