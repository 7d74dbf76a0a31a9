#pragma once
// The journal of kept readings: one SQLite file of the user's, through Qt SQL. It stores each
// reading's record as the caller made it and reads nothing into it.

#include "EntreeJournal.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace lunespiral {

// Which kept readings a list shows. Every condition given must hold.
struct FiltreJournal {
    // Words found at the start of a word of the note, of a card's name or of the texts, in any
    // order, case and accents ignored; symbols (emoji) found in the note as they are.
    QString recherche;
    int tirage = 0; // 1..3, or 0 for every spread
    int annee = 0;  // a year of local time, or 0 for all
    int mois = 0;   // with `annee`, one month of it (1..12); 0 for the whole year
};

// A month of local time that holds kept readings, and how many.
struct MoisJournal {
    int annee = 0;
    int mois = 0;
    int nombre = 0;
    friend bool operator==(const MoisJournal&, const MoisJournal&) = default;
};

// From `debut` included to `fin` excluded.
struct PeriodeJournal {
    QDateTime debut;
    QDateTime fin;
};

class Journal {
public:
    enum class Mode {
        Lecture,  // never creates, changes or moves anything
        Ecriture, // keeps readings; sets a damaged file aside and starts a fresh one
    };
    enum class Etat {
        Absent,       // no journal yet: lists are empty, the first reading kept creates it
        Ouvert,       // the journal is open
        Indisponible, // nothing is read or written; avertissement() says why
    };

    // The user's journal, $XDG_DATA_HOME/Ludicorium/lunespiral-journal.sqlite (or under
    // ~/.local/share).
    explicit Journal(Mode mode);
    // A journal in a given file (tests, tools).
    Journal(const QString& fichier, Mode mode);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    static const QString nomFichier;
    // The longest note kept, in UTF-16 code units.
    static constexpr qsizetype longueurMaxNote = 1 << 20;

    const QString& fichier() const { return fichier_; }
    Etat etat() const { return etat_; }
    // What the user must hear once on opening, in French then in English: the file was set
    // aside (damaged, not a journal, from a newer version) and a fresh journal is started, or
    // the journal cannot be used, and why.
    const std::optional<std::string>& avertissement() const { return avertissement_; }

    // Keeps a reading in one transaction. A reading whose fingerprint is already there is not
    // kept again: its entry is given back, `existait` set, for the caller to offer to update
    // the note. Throws ErreurJournal when the journal cannot be written (the journal is then
    // as it was), std::invalid_argument for an entry out of range or a record that is not a
    // JSON object.
    struct Garde {
        qint64 id = 0;
        bool existait = false;
    };
    Garde garder(const EntreeJournal& entree);
    // False when there is no such entry (deleted meanwhile by another window). Throw as garder.
    bool changerNote(qint64 id, const QString& note);
    bool supprimer(qint64 id);

    // Newest first, without their records. Reads throw ErreurJournal when the file turns out
    // unreadable; an absent or unusable journal reads as empty.
    std::vector<EntreeJournal> lister(const FiltreJournal& filtre = {}) const;
    // One entry whole, record included.
    std::optional<EntreeJournal> lire(qint64 id) const;
    // How often each arcanum was laid (index 0 for card 1), over the whole journal or a period.
    std::array<int, 22> frequences(const std::optional<PeriodeJournal>& periode = {}) const;
    // The months that hold kept readings, newest first.
    std::vector<MoisJournal> moisTenus() const;
    // The whole journal as a JSON array, newest first, one object per entry with its record
    // embedded as JSON under "lecture".
    QByteArray exporterJson() const;

    // A month of local time as a period; month 0 for the whole year.
    static PeriodeJournal periodeDuMois(int annee, int mois);

private:
    enum class Raison { Endommage, Tronque, Etranger, TropGros, PlusRecent };
    void ouvrir(bool creation = false);
    bool ouvrirBase();
    // The schema version of the open file, or -1 when it was set aside or found unusable.
    int verifier();
    void ecarter(Raison raison, int version = 0);
    void rendreIndisponible(std::string message);
    void creer();
    void fermer();
    void migrer();

    QString fichier_;
    QString connexion_;
    Mode mode_;
    Etat etat_ = Etat::Absent;
    std::optional<std::string> avertissement_;
};

} // namespace lunespiral
