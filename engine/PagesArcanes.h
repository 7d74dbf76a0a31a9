#pragma once
// The page of each arcanum, as the window of the 22 arcana shows it: what the card means in
// general and in each of the four domains. The data writer checks the UTF-8 sources and writes
// them in the form below; the program carries that form compiled in and reads it back here.

#include "Arcanes.h"
#include "Tableau.h"
#include "Textes.h"

#include <string>
#include <string_view>

namespace lunespiral {

// Windows-1252 texts, as every text of the program.
struct PageArcane {
    std::string general;
    Tab<std::string, nbDomaines> domaines; // by Domaine: 1 Santé, 2 Relations, 3 Projets, 4 Amour
    friend bool operator==(const PageArcane&, const PageArcane&) = default;
};
using PagesArcanes = Tab<PageArcane, nbArcanes>;

// The built form: card 1 to 22, each its general text then its four domain texts in the order
// of Domaine, every text followed by one NUL byte.
std::string ecrirePages(const PagesArcanes& pages);

// Throws ErreurLecture unless `octets` holds exactly the 110 texts of that form, none empty.
PagesArcanes lirePages(std::string_view octets);

} // namespace lunespiral
