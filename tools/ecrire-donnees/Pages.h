#pragma once
// The pages of the 22 arcana: data/arcanes-fr.txt and data/arcanes-en.txt, one card after the
// other, in order:
//
//   [carte 9]
//   general: text
//   sante: text
//   relations: text
//   projets: text
//   amour: text

#include "PagesArcanes.h"
#include "Source.h"

#include <filesystem>

namespace lunespiral {

// Generous bounds, in Windows-1252 characters: a page is laid out for texts of this length.
constexpr std::size_t longueurMinGeneral = 200, longueurMaxGeneral = 500;
constexpr std::size_t longueurMinDomaine = 100, longueurMaxDomaine = 320;

// Every card once and in order, each with its five keys in order, every text within its bounds
// and in Windows-1252 once its typography is set right, the general text naming its card as
// its label does. Throws ErreurSource naming the file and line of the first fault.
PagesArcanes lireSourcePages(const std::filesystem::path& chemin, int langue);

} // namespace lunespiral
