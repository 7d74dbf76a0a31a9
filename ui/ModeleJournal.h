#pragma once
// The kept readings as the journal window lists them: date, spread, cards and the note's first
// words. A row's texts are made when a view asks for them, so that a journal of thousands of
// readings costs what the screen shows.

#include "EntreeJournal.h"

#include <QAbstractTableModel>
#include <QLocale>
#include <QStringList>

#include <array>
#include <vector>

namespace lunespiral {

class ModeleJournal : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Colonne { Date, Tirage, Cartes, Note, NombreColonnes };

    explicit ModeleJournal(QObject* parent = nullptr);

    // The captions of the columns, the names of the spreads (index 1..3) and of the cards in
    // language `langue`.
    void setLangue(int langue, const QStringList& entetes, const std::array<QString, 4>& tirages);
    // The height of every row: room above and below the text for the focus mark.
    void setHauteurLigne(int hauteur) { hauteurLigne_ = hauteur; }

    // Lists `entrees`, in their order.
    void remplacer(std::vector<EntreeJournal> entrees);
    const std::vector<EntreeJournal>& entrees() const { return entrees_; }
    // The row of the reading `id`, or -1.
    int rangDe(qint64 id) const;
    // The note of the reading `id` changed.
    void changerNote(qint64 id, const QString& note);

    // The note's first words, on one line.
    static QString debutDe(const QString& note);
    // The locale the journal writes dates and months in, for language `langue`.
    static QLocale localeDe(int langue);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QString cartesDe(const EntreeJournal& e) const;

    std::vector<EntreeJournal> entrees_;
    QLocale locale_;
    QStringList entetes_;
    std::array<QString, 4> tirages_;
    std::array<QString, 22> cartes_; // index 0 for card 1
    int hauteurLigne_ = 0;
};

} // namespace lunespiral
