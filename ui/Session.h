#pragma once
// What start-up decides for the run: where the program lives, its settings key, the language
// chosen on the splash and the user's own locale. Made by the start-up code (or a test) and
// handed to the windows with their collaborators; no window reaches for it otherwise.

#include "MagasinReglages.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace lunespiral {

// The program's name and version, the caption of its windows and message boxes.
inline QString titreDuProgramme() {
    return QStringLiteral("LUNESPIRAL 2000");
}

struct Session {
    QString repertoire;                         // ends with a separator; empty when not found
    QString cleReglages = cleRegistreParDefaut; // "Software\Ludicorium\LUNESPIRAL 2000\"
    int langue = 0;                             // 0 until chosen, then 1 French or 2 English
    // The user's own locale, kept when the language chosen becomes the application's: where the
    // user lives (the paper a reading is printed on) does not change with the language. Unset,
    // the application's.
    std::optional<QLocale> localeUtilisateur;
};

} // namespace lunespiral
