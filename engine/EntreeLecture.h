#pragma once
// A complete reading as the journal keeps it: its record whole, and beside it what the journal
// lists and finds it by. The window and the command-line reader keep readings through this one
// function, so that both make the same entry of the same reading.

#include "EntreeJournal.h"
#include "Lecture.h"

namespace lunespiral {

// The entry of `lecture`, kept at `quand` (UTC; the journal's time when not valid) with `note`:
// its record (Lecture::versJson), language, spread, the cards of its places in slot order, the
// words a search finds it by (the cards' names and the texts) and its fingerprint, the same
// for the same reading whenever it is kept.
EntreeJournal entreeDepuisLecture(const Lecture& lecture, const QDateTime& quand = {},
                                  const QString& note = {});

} // namespace lunespiral
