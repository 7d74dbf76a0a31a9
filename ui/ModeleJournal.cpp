/*
 * The table model behind the journal window: one row per kept reading, four columns of date,
 * spread, cards and note. setLangue stores the locale, captions and spread and card names that
 * data() reads, so it should precede any view's request for text. remplacer swaps the whole list
 * under a model reset, while changerNote updates one note in place. Each cell's text is built from
 * its entry only when asked.
 */
#include "ModeleJournal.h"

#include "Arcanes.h"
#include "Globales.h"
#include "Langue.h"

#include <QSize>

#include <algorithm>

namespace lunespiral {

ModeleJournal::ModeleJournal(QObject* parent) : QAbstractTableModel(parent) {}

void ModeleJournal::setLangue(int langue, const QStringList& entetes,
                              const std::array<QString, 4>& tirages) {
    locale_ = localeDe(langue);
    entetes_ = entetes;
    tirages_ = tirages;
    // Card k's name goes at index k-1, fetched once per language rather than per cell.
    for (int carte = 1; carte <= 22; ++carte)
        cartes_[static_cast<std::size_t>(carte - 1)] = versQString(nomArcane(carte, langue));
    emit headerDataChanged(Qt::Horizontal, 0, NombreColonnes - 1);
    // Every shown text depends on the language, so all cells are marked changed. An empty list
    // skips this, as index(-1, …) would be invalid.
    if (!entrees_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, NombreColonnes - 1));
}

void ModeleJournal::remplacer(std::vector<EntreeJournal> entrees) {
    beginResetModel();
    entrees_ = std::move(entrees);
    endResetModel();
}

int ModeleJournal::rangDe(qint64 id) const {
    const auto e = std::find_if(entrees_.begin(), entrees_.end(),
                                [id](const EntreeJournal& x) { return x.id == id; });
    // A linear search in which the first entry with that id wins.
    return e == entrees_.end() ? -1 : static_cast<int>(e - entrees_.begin());
}

void ModeleJournal::changerNote(qint64 id, const QString& note) {
    const int rang = rangDe(id);
    if (rang < 0) return;
    entrees_[static_cast<std::size_t>(rang)].note = note;
    // Only the Note cell is signalled, since no other column depends on the note.
    emit dataChanged(index(rang, Note), index(rang, Note));
}

QLocale ModeleJournal::localeDe(int langue) {
    return langue == langueAnglais ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                   : QLocale(QLocale::French, QLocale::France);
}

QString ModeleJournal::debutDe(const QString& note) {
    QString ligne = note.simplified();
    constexpr int longueur = 60;
    // For a 100-character note, cut to 60. If the last space is at 45 (past 30), cut there, then
    // add the ellipsis. A space at 20 would lose too much, so the cut stays at 60.
    if (ligne.size() > longueur) {
        ligne.truncate(longueur);
        const int espace = ligne.lastIndexOf(QLatin1Char(' '));
        if (espace > longueur / 2) ligne.truncate(espace);
        ligne += QStringLiteral("…");
    }
    return ligne;
}

int ModeleJournal::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entrees_.size());
}

int ModeleJournal::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : NombreColonnes;
}

QString ModeleJournal::cartesDe(const EntreeJournal& e) const {
    QString texte;
    for (const int carte : e.cartes) {
        // Values estCarte rejects are skipped without leaving a stray comma.
        if (!estCarte(carte)) continue;
        if (!texte.isEmpty()) texte += QStringLiteral(", ");
        texte += cartes_[static_cast<std::size_t>(carte - 1)];
    }
    return texte;
}

QVariant ModeleJournal::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const EntreeJournal& e = entrees_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Date:
            return locale_.toString(e.quand.toLocalTime(), QLocale::ShortFormat);
        case Tirage:
            // Only spreads 1 to 3 index tirages_; any other value shows empty.
            return e.tirage >= 1 && e.tirage <= 3 ? tirages_[static_cast<std::size_t>(e.tirage)]
                                                  : QString();
        case Cartes:
            return cartesDe(e);
        case Note:
            return debutDe(e.note);
        default:
            return {};
        }
    case Qt::ToolTipRole:
        return index.column() == Cartes ? QVariant(cartesDe(e)) : QVariant();
    case Qt::UserRole:
        // The reading's id, the key rangDe finds rows by.
        return index.column() == Date ? QVariant(e.id) : QVariant();
    case Qt::SizeHintRole:
        return index.column() == Date ? QVariant(QSize(0, hauteurLigne_)) : QVariant();
    default:
        return {};
    }
}

QVariant ModeleJournal::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // value() gives an empty string for a section with no caption.
    return entetes_.value(section);
}

} // namespace lunespiral
