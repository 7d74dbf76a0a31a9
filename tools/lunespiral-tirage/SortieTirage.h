#pragma once
// What lunespiral-tirage prints: one JSON object on one line, or a reading laid out for a
// terminal. Both in UTF-8.

#include "EntreeJournal.h"
#include "EtatTirage.h"
#include "NumerosChance.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lunespiral {

std::string chaineJson(std::string_view utf8);
// Control characters written out as JSON does, "\u0001": a damaged data file must not drive the
// terminal. Line breaks stay; a data text never holds one (the layout turns them into spaces).
std::string echapperControles(std::string_view utf8);

// The complete reading of the state's current spread, drawn from `graine` (none for a kept
// reading: the seed is no part of it).
std::string lectureJson(const EtatTirage& etat, std::optional<std::uint32_t> graine, int langue);
// Laid out for a terminal `largeur` characters wide.
std::string lectureTexte(const EtatTirage& etat, std::optional<std::uint32_t> graine, int langue,
                         int largeur);
// A kept reading as it was printed, rebuilt from its record alone (never from the data files),
// in its own language: the date it was kept stands where the seed stood, and its note follows
// (JSON: "quand" and "note" close the object). Throws ErreurFiche for a record that is not a
// whole reading.
std::string lectureGardee(const EntreeJournal& entree, bool json, int largeur);

// Lucky numbers and their description.
std::string chanceJson(const std::vector<int>& numeros, const std::string& description);
std::string chanceTexte(const std::vector<int>& numeros, const std::string& description);

// The kept readings as listed, newest first, numbered from 1: a JSON array, one object a line
// (number, date in UTC, language, spread, cards, note); or for a terminal, each reading's
// number, local date, spread and language, its cards by name, and the start of its note.
std::string journalJson(const std::vector<EntreeJournal>& entrees);
std::string journalTexte(const std::vector<EntreeJournal>& entrees, int langue, int largeur);

} // namespace lunespiral
