#pragma once
// One kept reading, as the journal stores it: the store reads nothing into the record.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <vector>

namespace lunespiral {

struct EntreeJournal {
    qint64 id = 0;           // given by the journal, from 1
    QDateTime quand;         // UTC; when it is not valid, the journal takes the time of keeping
    int langue = 0;          // 1 French, 2 English
    int tirage = 0;          // 1 the cross, 2 the ten houses, 3 the bohemian spread
    std::vector<int> cartes; // the laid cards, 1..22, in slot order
    QString note;            // anything the user writes, even nothing
    QByteArray record;       // the reading as UTF-8 JSON (an object); empty in lists
    // What a search finds the reading by besides its note (card names, texts). Given when it
    // is kept, never read back.
    QString recherche;
    // Tells the same reading kept twice: the journal keeps one entry per fingerprint.
    QString empreinte;
};

} // namespace lunespiral
