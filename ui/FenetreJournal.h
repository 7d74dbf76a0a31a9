#pragma once
// The journal of kept readings: the readings newest first, found by words of their notes, of
// their cards' names or of their texts, by spread and by month; the note of the one chosen,
// saved as it is written; the cards that come back most. Transient for the main window, which
// opens it from its bottom bar, the spread chooser and a shortcut, and lays on its table the
// reading opened here.

#include "Chaines.h"
#include "EntreeJournal.h"

#include <QDialog>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;
class QTreeView;

namespace lunespiral {

class GraphiqueFrequences;
class Journal;
class ModeleJournal;

// Cuts a note being written to the longest the journal keeps.
void limiterNote(QPlainTextEdit* edition);

class FenetreJournal : public QDialog {
    Q_OBJECT
public:
    // `journal` gives the user's journal, opened (and its warning shown) on first use.
    FenetreJournal(QWidget* principale, const Chaines& chaines, std::function<Journal&()> journal);

    // Shows the window in front of the main window, centred on it, listing the journal as it
    // now is, with the keyboard on the list.
    void ouvrir();
    // Shows the journal as it now is (a reading was kept meanwhile), keeping the reading
    // chosen when it is still listed.
    void actualiser();

    // Lays the reading `id` on the main window's table; the window has closed.
    std::function<void(qint64 id)> ouvrirLecture;

    // When a reading was kept, in the short form of language `langue`, local time.
    static QString dateGardee(const QDateTime& quand, int langue);

    // Saves the note being written now rather than after its pause.
    void enregistrerNote();

    // Tests answer the file dialog of the export in advance: given the proposed path, the
    // chosen one (empty for Cancel).
    static inline std::function<QString(const QString& propose)> choisirFichier;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void construireDesign();
    void appliquerLangue();
    void remplirMois();
    void remplirListe(std::vector<EntreeJournal> entrees);
    void lister(); // the readings that the search, the spread and the month find
    void montrerFrequences();
    void choisirLigne();
    void ouvrirChoisie();
    void supprimerChoisie();
    void exporter();
    qint64 idChoisi() const;
    QString dateDe(const EntreeJournal& entree) const;

    const Chaines& chaines_;
    std::function<Journal&()> journal_;
    int langue_ = 0;
    Chaines chainesJournal_; // in the language of the captions in place

    QLineEdit* recherche_ = nullptr;
    QComboBox* tirage_ = nullptr;
    QComboBox* mois_ = nullptr;
    QTreeView* liste_ = nullptr;
    ModeleJournal* modele_ = nullptr; // the readings as listed
    QPlainTextEdit* note_ = nullptr;
    GraphiqueFrequences* graphique_ = nullptr;
    QLabel* plusSouvent_ = nullptr;
    QLabel* etat_ = nullptr;
    QTimer* attenteRecherche_ = nullptr;
    QTimer* attenteNote_ = nullptr;

    qint64 idNote_ = 0; // the reading whose note the editor holds
    bool noteModifiee_ = false;
    bool remplissage_ = false; // the window itself is filling its controls
};

} // namespace lunespiral
