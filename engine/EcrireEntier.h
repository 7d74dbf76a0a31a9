#pragma once
// Files the user asks for (a reading as PDF, the journal as JSON) are written whole where the
// user chose, or not at all: a file already there stays as it was, and only a regular file is
// ever replaced.

#include <QByteArray>
#include <QString>

namespace lunespiral {

// Writes `octets` to `chemin` whole or not at all. Empty when it is written, otherwise what
// stood in the way, in language `langue` (1 French, 2 English), for the user: "the disk is
// full". A private file (the journal's notes) is readable by its owner only, as the journal.
enum class Visibilite { Ordinaire, Privee };
QString ecrireEntier(const QString& chemin, const QByteArray& octets, int langue,
                     Visibilite visibilite = Visibilite::Ordinaire);

// A name the disk cannot hold, with room for the seven characters that the temporary copy
// written beside it adds.
bool nomTropLong(const QString& chemin);
// Something under that name that is not a file: a device, a FIFO, a socket, a link leading
// nowhere.
bool autreChoseQuUnFichier(const QString& chemin);

} // namespace lunespiral
