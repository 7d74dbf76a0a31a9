/*
 * The journal window lists the kept readings, filtered by search text, spread and month. It also
 * edits the chosen reading's note with a delayed save, charts how often each card came back, and
 * opens, deletes or exports readings. Entries come from the callable `journal_` through `lister`
 * into `ModeleJournal`, and the current row reaches the note editor through `choisirLigne`.
 * `enregistrerNote` runs before the steps that refill the list or change the chosen row, so a
 * pending edit is written for the reading it belongs to. The flag `remplissage_` mutes the signal
 * handlers while code fills the combos, list or note, and `appliquerLangue` runs before the first
 * listing, whenever `langue_` is still 0.
 */
#include "FenetreJournal.h"

#include "Application.h"
#include "Arcanes.h"
#include "BoiteMessage.h"
#include "Design.h"
#include "Echelle.h"
#include "EcrireEntier.h"
#include "Erreurs.h"
#include "Globales.h"
#include "GraphiqueFrequences.h"
#include "Journal.h"
#include "Langue.h"
#include "ModeleJournal.h"
#include "Panneau.h"
#include "Rattachement.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace lunespiral {

namespace {

// ---------------------------------------------------------------------------------------------
// The design of the window, for a 780 x 540 client area on an 800 x 600 screen at 96 dpi: the
// search and its filters on top, the kept readings, then the note of the one chosen beside the
// cards that come back, and the window's buttons.

// clang-format off
const Controle design[] = {
    {.nom = "editRechercheJournal", .genre = Genre::Saisie, .geometrie = {6, 6, 380, 28}, .legende = Cle::rechercherJournal, .nomAccessible = Cle::rechercherJournal},
    {.nom = "comboTirageJournal", .genre = Genre::Choix, .geometrie = {392, 6, 190, 28}, .nomAccessible = Cle::colonneTirage},
    {.nom = "comboMoisJournal", .genre = Genre::Choix, .geometrie = {588, 6, 186, 28}, .nomAccessible = Cle::moisJournal},
    {.nom = "listeJournal", .genre = Genre::Liste, .geometrie = {6, 40, 768, 262}, .nomAccessible = Cle::lecturesGardees},
    {.nom = "panelTitreNote", .genre = Genre::Panneau, .geometrie = {6, 308, 400, 22}, .fond = palette::bleuCiel, .police = {Famille::Sans, 13, true, palette::psyche.encre}, .legende = Cle::noteLecture, .exterieur = Panneau::Biseau::Enfonce},
    {.nom = "editNoteJournal", .genre = Genre::Edition, .geometrie = {6, 332, 400, 162}, .nomAccessible = Cle::noteLecture},
    {.nom = "panelTitreFrequences", .genre = Genre::Panneau, .geometrie = {412, 308, 362, 22}, .fond = palette::projets.fond, .police = {Famille::Sans, 13, true, palette::projets.encre}, .exterieur = Panneau::Biseau::Enfonce},
    {.nom = "panelFrequences", .genre = Genre::Panneau, .geometrie = {412, 332, 362, 108}, .fond = palette::nuit, .exterieur = Panneau::Biseau::Enfonce},
    {.nom = "labelPlusSouvent", .genre = Genre::Etiquette, .geometrie = {412, 442, 362, 52}, .fond = palette::psyche.fond, .taille = Taille::Paragraphe, .marge = 4},
    {.nom = "buttonOuvrirLecture", .genre = Genre::Bouton, .geometrie = {6, 502, 110, 32}, .legende = Cle::ouvrirLecture},
    {.nom = "buttonSupprimerLecture", .genre = Genre::Bouton, .geometrie = {122, 502, 110, 32}, .legende = Cle::supprimerLecture},
    {.nom = "buttonExporterJournal", .genre = Genre::Bouton, .geometrie = {238, 502, 120, 32}, .legende = Cle::exporterJournal},
    {.nom = "labelEtatJournal", .genre = Genre::Etiquette, .geometrie = {364, 502, 284, 32}, .police = {Famille::Sans, 12, false, palette::blanc}, .taille = Taille::Paragraphe},
    {.nom = "buttonFermerJournal", .genre = Genre::Bouton, .geometrie = {654, 502, 120, 32}, .legende = Cle::fermerJournal},
};
// clang-format on

// How long typing pauses before the list follows the search, and before a note is saved.
constexpr int attenteRechercheMs = 200;
// Each keystroke in the note restarts this single-shot wait, so a note is written 700 ms after the
// last keystroke, not once per character.
constexpr int attenteNoteMs = 700;

// The locale's standalone name is given a capital first letter and followed by the year: month 3
// of year 2000 gives that month's name, capitalised, then " 2000".
QString nomDuMois(int langue, int annee, int mois) {
    QString nom = ModeleJournal::localeDe(langue).standaloneMonthName(mois);
    if (!nom.isEmpty()) nom[0] = nom[0].toUpper();
    return nom + QLatin1Char(' ') + QString::number(annee);
}

} // namespace

// `characterCount` is a cheap first check but counts one more than the text, for the last
// paragraph separator, so the plain text's own length is checked before cutting. The
// `QSignalBlocker` keeps `setPlainText` from emitting `textChanged` again and re-entering the note
// handler that called this.
void limiterNote(QPlainTextEdit* edition) {
    // A note past what the journal keeps (a megabyte pasted by mistake) is cut there, as a
    // field of limited length would refuse the rest.
    if (edition->document()->characterCount() <= Journal::longueurMaxNote) return;
    const QString texte = edition->toPlainText();
    if (texte.size() <= Journal::longueurMaxNote) return;
    const QSignalBlocker bloque(edition);
    edition->setPlainText(texte.left(Journal::longueurMaxNote));
    edition->moveCursor(QTextCursor::End);
    QApplication::beep();
}

// The journal is not held: it is reached through the callable `journal` at each use.
FenetreJournal::FenetreJournal(QWidget* principale, const Chaines& chaines,
                               std::function<Journal&()> journal)
    : QDialog(principale), chaines_(chaines), journal_(std::move(journal)) {
    setObjectName(QStringLiteral("frmJournal"));
    preparerFenetreVoisine(this);
    construireDesign();
}

void FenetreJournal::construireDesign() {
    resize(780, 540);
    peindreFond(this, palette::nuit);
    setFont(policeDesign(Famille::Sans, 12));
    construireControles(this, design);
    recherche_ = findChild<QLineEdit*>(QStringLiteral("editRechercheJournal"));
    tirage_ = findChild<QComboBox*>(QStringLiteral("comboTirageJournal"));
    mois_ = findChild<QComboBox*>(QStringLiteral("comboMoisJournal"));
    liste_ = findChild<QTreeView*>(QStringLiteral("listeJournal"));
    // The model's parent is the window, so it is deleted with it.
    modele_ = new ModeleJournal(this);
    liste_->setModel(modele_);
    note_ = findChild<QPlainTextEdit*>(QStringLiteral("editNoteJournal"));
    plusSouvent_ = findChild<QLabel*>(QStringLiteral("labelPlusSouvent"));
    etat_ = findChild<QLabel*>(QStringLiteral("labelEtatJournal"));
    auto* cadre = findChild<Panneau*>(QStringLiteral("panelFrequences"));
    // The chart sits inside the frame panel, inset 2 pixels on every side: 362 − 4 = 358 wide, 108
    // − 4 = 104 high.
    graphique_ = new GraphiqueFrequences(cadre);
    graphique_->setObjectName(QStringLiteral("graphiqueFrequences"));
    graphique_->setFont(policeDesign(Famille::Sans, 10));
    graphique_->setGeometry(2, 2, 358, 104);
    plusSouvent_->setMargin(4);
    // Lets `eventFilter` turn Enter and Delete on the list into opening and deleting a reading.
    liste_->installEventFilter(this);

    ajusterALEcran(this);
    // The columns share the list's width, its frame and scroll bar aside: the cards take the
    // most.
    const int largeur = liste_->width() - 2 * liste_->frameWidth() -
                        liste_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The first three columns take 19 %, 20 % and 36 % of the width and the last stretches over
    // the remaining 25 %: a width of 700 gives 133, 140 and 252 pixels.
    liste_->setColumnWidth(0, largeur * 19 / 100);
    liste_->setColumnWidth(1, largeur * 20 / 100);
    liste_->setColumnWidth(2, largeur * 36 / 100);
    liste_->header()->setStretchLastSection(true);

    // A single-shot timer that each change of the search text restarts, so the list is refreshed
    // once typing has paused for 200 ms.
    attenteRecherche_ = new QTimer(this);
    attenteRecherche_->setSingleShot(true);
    attenteRecherche_->setInterval(attenteRechercheMs);
    connect(attenteRecherche_, &QTimer::timeout, this, &FenetreJournal::lister);
    connect(recherche_, &QLineEdit::textChanged, this, [this] {
        // Text set by code while filling starts no listing.
        if (!remplissage_) attenteRecherche_->start();
    });
    // Enter in the search lists at once and goes on to the readings found.
    connect(recherche_, &QLineEdit::returnPressed, this, [this] {
        attenteRecherche_->stop();
        lister();
        if (modele_->rowCount() > 0) liste_->setFocus(Qt::TabFocusReason);
    });
    // The spread filter changes only the list, while a new month also redraws the chart, since
    // `montrerFrequences` reads the month and not the spread.
    connect(tirage_, &QComboBox::currentIndexChanged, this, [this] {
        if (!remplissage_) lister();
    });
    connect(mois_, &QComboBox::currentIndexChanged, this, [this] {
        if (remplissage_) return;
        lister();
        montrerFrequences();
    });

    attenteNote_ = new QTimer(this);
    attenteNote_->setSingleShot(true);
    attenteNote_->setInterval(attenteNoteMs);
    connect(attenteNote_, &QTimer::timeout, this, &FenetreJournal::enregistrerNote);
    // Ignored while the editor is being filled and when no reading is tied to it (`idNote_` is 0);
    // the length is capped before the edit is marked and the save timer restarted.
    connect(note_, &QPlainTextEdit::textChanged, this, [this] {
        if (remplissage_ || idNote_ == 0) return;
        limiterNote(note_);
        noteModifiee_ = true;
        attenteNote_->start();
    });
    // A new current row goes to `choisirLigne`, which first writes the previous row's pending note
    // and then loads the new one.
    connect(liste_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FenetreJournal::choisirLigne);
    connect(liste_, &QAbstractItemView::activated, this, [this] { ouvrirChoisie(); });
    connect(findChild<QPushButton*>(QStringLiteral("buttonOuvrirLecture")), &QPushButton::clicked,
            this, &FenetreJournal::ouvrirChoisie);
    connect(findChild<QPushButton*>(QStringLiteral("buttonSupprimerLecture")),
            &QPushButton::clicked, this, &FenetreJournal::supprimerChoisie);
    connect(findChild<QPushButton*>(QStringLiteral("buttonExporterJournal")), &QPushButton::clicked,
            this, &FenetreJournal::exporter);
    connect(findChild<QPushButton*>(QStringLiteral("buttonFermerJournal")), &QPushButton::clicked,
            this, &FenetreJournal::reject);

    // Tab walks the window top to bottom, left to right.
    QWidget* ordre[] = {recherche_,
                        tirage_,
                        mois_,
                        liste_,
                        note_,
                        graphique_,
                        findChild<QPushButton*>(QStringLiteral("buttonOuvrirLecture")),
                        findChild<QPushButton*>(QStringLiteral("buttonSupprimerLecture")),
                        findChild<QPushButton*>(QStringLiteral("buttonExporterJournal")),
                        findChild<QPushButton*>(QStringLiteral("buttonFermerJournal"))};
    // Chains the widgets pairwise: ten widgets give nine `setTabOrder` calls, search to spread,
    // spread to month, and so on down to the close button.
    for (std::size_t i = 1; i < std::size(ordre); ++i) setTabOrder(ordre[i - 1], ordre[i]);
}

void FenetreJournal::appliquerLangue() {
    // The language actually used comes from `langueParlee`, and `chainesJournal_` holds the
    // strings of that language.
    langue_ = langueParlee(chaines_.langue);
    chainesJournal_ = chainesDe(langue_);
    setWindowTitle(chainesJournal_.texte(Cle::titreJournal));
    lunespiral::appliquerLegendes(this, design, chainesJournal_);
    const Chaines& c = chainesJournal_;
    // The spread names start with an empty string at index 0, so that index 1 to 3 line up with
    // the spread numbers used as combo data below.
    modele_->setLangue(langue_,
                       {c.texte(Cle::colonneDate), c.texte(Cle::colonneTirage),
                        c.texte(Cle::colonneCartes), c.texte(Cle::colonneNote)},
                       {QString(), c.texte(Cle::tirageEnCroix), c.texte(Cle::tirageEnDixMaisons),
                        c.texte(Cle::tirageDesBohemiens)});
    // The spread combo is refilled under `remplissage_`, so clearing it starts no listing. The
    // chosen index survives a change of language, and on the first fill `currentIndex` is −1,
    // which `std::max` turns into 0, all spreads.
    remplissage_ = true;
    const int tirage = tirage_->currentIndex();
    tirage_->clear();
    tirage_->addItem(chainesJournal_.texte(Cle::tousLesTirages), 0);
    tirage_->addItem(chainesJournal_.texte(Cle::tirageEnCroix), 1);
    tirage_->addItem(chainesJournal_.texte(Cle::tirageEnDixMaisons), 2);
    tirage_->addItem(chainesJournal_.texte(Cle::tirageDesBohemiens), 3);
    tirage_->setCurrentIndex(std::max(tirage, 0));
    remplissage_ = false;
}

void FenetreJournal::ouvrir() {
    // Strings are re-applied only when the language has changed since they were last set.
    if (langueParlee(chaines_.langue) != langue_) appliquerLangue();
    actualiser();
    // Only a hidden window is placed and shown; one already visible is just raised and activated.
    if (!isVisible()) {
        rattacher(this, parentWidget());
        show();
    }
    raise();
    activateWindow();
    // With readings listed, the first one is chosen if none is, and the keyboard goes to the list;
    // otherwise it goes to the search field.
    if (modele_->rowCount() > 0) {
        if (!liste_->currentIndex().isValid()) liste_->setCurrentIndex(modele_->index(0, 0));
        liste_->setFocus(Qt::TabFocusReason);
    } else {
        recherche_->setFocus(Qt::TabFocusReason);
    }
}

void FenetreJournal::remplirMois() {
    // The months that hold readings, newest first, after the whole journal; the month chosen
    // stays chosen while it holds any.
    const int choisi = mois_->currentData().toInt();
    std::vector<MoisJournal> tenus;
    // If the journal fails, the error is signalled and the combo holds only the whole-journal
    // item.
    try {
        tenus = journal_().moisTenus();
    } catch (const ErreurProgramme& e) {
        Application::signalerErreur(e);
    }
    remplissage_ = true;
    mois_->clear();
    mois_->addItem(chainesJournal_.texte(Cle::tousLesMois), 0);
    for (const MoisJournal& m : tenus)
        mois_->addItem(
            nomDuMois(langue_, m.annee, m.mois) +
                QStringLiteral(" (%1)").arg(ModeleJournal::localeDe(langue_).toString(m.nombre)),
            m.annee * 100 + m.mois);
    // `findData` gives −1 when the chosen month holds no readings any more, and `std::max` then
    // falls back to index 0, the whole journal.
    mois_->setCurrentIndex(std::max(0, mois_->findData(choisi)));
    remplissage_ = false;
}

void FenetreJournal::actualiser() {
    // The months come first, so that `lister` and `montrerFrequences` read a month that is still
    // offered.
    if (langue_ == 0) appliquerLangue();
    remplirMois();
    lister();
    montrerFrequences();
}

// The stored time is turned into local time and written in the short format of the language's
// locale.
QString FenetreJournal::dateGardee(const QDateTime& quand, int langue) {
    return ModeleJournal::localeDe(langueParlee(langue))
        .toString(quand.toLocalTime(), QLocale::ShortFormat);
}

QString FenetreJournal::dateDe(const EntreeJournal& entree) const {
    return dateGardee(entree.quand, langue_);
}

void FenetreJournal::lister() {
    // The pending note is written before the list is rebuilt, while `idNote_` still names the
    // reading being edited.
    enregistrerNote();
    if (langue_ == 0) appliquerLangue();
    FiltreJournal filtre;
    filtre.recherche = recherche_->text();
    filtre.tirage = tirage_->currentData().toInt();
    const int mois = mois_->currentData().toInt();
    // The month's data is split back apart: 200003 gives year 2000 and month 3, and 0 gives year 0
    // and month 0.
    filtre.annee = mois / 100;
    filtre.mois = mois % 100;
    // The chosen reading's id is kept so that the same reading can be found again in the new list.
    const qint64 choisi = idChoisi();
    std::vector<EntreeJournal> entrees;
    try {
        entrees = journal_().lister(filtre);
    } catch (const ErreurProgramme& e) {
        Application::signalerErreur(e);
    }
    remplirListe(std::move(entrees));
    // `rangDe` is negative when that reading is no longer listed; the first row is then chosen,
    // and an empty list leaves no current row.
    int rang = modele_->rangDe(choisi);
    if (rang < 0 && modele_->rowCount() > 0) rang = 0;
    // The row is set under `remplissage_` so the `currentChanged` handler does nothing, then
    // `choisirLigne` runs exactly once below.
    remplissage_ = true;
    liste_->setCurrentIndex(rang >= 0 ? modele_->index(rang, 0) : QModelIndex());
    remplissage_ = false;
    choisirLigne();
}

void FenetreJournal::remplirListe(std::vector<EntreeJournal> entrees) {
    const Chaines& c = chainesJournal_;
    remplissage_ = true;
    // Room above and below the text for the focus mark, drawn inside the chosen row.
    modele_->setHauteurLigne(liste_->fontMetrics().height() + 8);
    modele_->remplacer(std::move(entrees));
    remplissage_ = false;

    // Below the list, how many readings it holds, or why it holds none.
    QString etat;
    const int n = modele_->rowCount();
    if (n > 0) {
        // The singular string is used for exactly one reading.
        const bool singulier = n == 1;
        // Grouped as the language writes it: "10 018 lectures", "10,018 readings".
        etat = c.texte(singulier ? Cle::uneLecture : Cle::nombreLectures)
                   .arg(ModeleJournal::localeDe(langue_).toString(n));
    } else if (recherche_->text().trimmed().isEmpty() && tirage_->currentIndex() <= 0 &&
               mois_->currentIndex() <= 0) {
        etat = c.texte(Cle::journalVide);
    } else {
        etat = c.texte(Cle::aucuneLectureTrouvee);
    }
    etat_->setText(etat);
    liste_->setAccessibleDescription(etat);
    // Open and Delete are enabled only while the list shows readings.
    for (const char* nom : {"buttonOuvrirLecture", "buttonSupprimerLecture"})
        findChild<QPushButton*>(QString::fromLatin1(nom))->setEnabled(n > 0);
}

void FenetreJournal::montrerFrequences() {
    const int mois = mois_->currentData().toInt();
    std::optional<PeriodeJournal> periode;
    QString nomPeriode = chainesJournal_.texte(Cle::toutLeJournal);
    // A month picks its period and name; without one the period stays empty and the chart covers
    // the whole journal.
    if (mois > 0) {
        periode = Journal::periodeDuMois(mois / 100, mois % 100);
        nomPeriode = nomDuMois(langue_, mois / 100, mois % 100);
    }
    // Starts at zeros, so a failing journal leaves an empty chart.
    std::array<int, 22> frequences{};
    try {
        frequences = journal_().frequences(periode);
    } catch (const ErreurProgramme& e) {
        Application::signalerErreur(e);
    }
    graphique_->setFrequences(frequences, langue_);
    const QString titre = chainesJournal_.texte(Cle::cartesQuiReviennent).arg(nomPeriode);
    findChild<Panneau*>(QStringLiteral("panelTitreFrequences"))->setText(titre);
    QStringList tete;
    // Cards are numbered 1 to 22, so card `carte` is counted at index `carte - 1`.
    for (const int carte : graphique_->plusFrequentes())
        tete << chainesJournal_.texte(Cle::carteEtNombre)
                    .arg(versQString(nomArcane(carte, langue_)))
                    .arg(ModeleJournal::localeDe(langue_).toString(
                        frequences[static_cast<std::size_t>(carte - 1)]));
    const QString resume =
        tete.isEmpty()
            ? chainesJournal_.texte(Cle::aucuneFrequence)
            : chainesJournal_.texte(Cle::lePlusSouvent).arg(tete.join(QStringLiteral(", ")));
    plusSouvent_->setText(resume);
    graphique_->setAccessibleName(titre);
    graphique_->setAccessibleDescription(resume);
}

qint64 FenetreJournal::idChoisi() const {
    const QModelIndex ligne = liste_->currentIndex();
    // The reading's id is stored in column 0 under `Qt::UserRole`. The result is 0 when no row is
    // current, which callers take to mean that nothing is chosen.
    return ligne.isValid() ? modele_->index(ligne.row(), 0).data(Qt::UserRole).toLongLong() : 0;
}

// Skipped during fills. Otherwise the previous note is written, then the chosen reading's note is
// loaded under `remplissage_`, so that loading it does not count as an edit. The editor is
// disabled when no listed reading is chosen.
void FenetreJournal::choisirLigne() {
    if (remplissage_) return;
    enregistrerNote();
    const qint64 id = idChoisi();
    const int rang = modele_->rangDe(id);
    remplissage_ = true;
    idNote_ = rang >= 0 ? id : 0;
    note_->setPlainText(idNote_ ? modele_->entrees()[static_cast<std::size_t>(rang)].note
                                : QString());
    note_->setEnabled(idNote_ != 0);
    noteModifiee_ = false;
    remplissage_ = false;
}

void FenetreJournal::enregistrerNote() {
    attenteNote_->stop();
    // `noteModifiee_` is cleared before the write, so a failed write is not retried on every later
    // call.
    if (!noteModifiee_ || idNote_ == 0) return;
    noteModifiee_ = false;
    const QString note = note_->toPlainText();
    try {
        // A false result means the journal no longer holds that reading: the note is dropped and
        // the editor unbound.
        if (!journal_().changerNote(idNote_, note)) {
            // Deleted meanwhile, by another window of the program.
            idNote_ = 0;
            return;
        }
    } catch (const ErreurProgramme& e) {
        Application::signalerErreur(e);
        return;
    }
    // The model's copy changes only after the journal has accepted the note.
    modele_->changerNote(idNote_, note);
}

void FenetreJournal::ouvrirChoisie() {
    const qint64 id = idChoisi();
    if (id == 0) return;
    enregistrerNote();
    // The window hides before the reading is opened, and `ouvrirLecture` may be unset, in which
    // case nothing opens.
    hide();
    if (ouvrirLecture) ouvrirLecture(id);
}

void FenetreJournal::supprimerChoisie() {
    const qint64 id = idChoisi();
    if (id == 0) return;
    enregistrerNote();
    const int rang = modele_->rangDe(id);
    // A reading that is no longer in the model is not deleted.
    if (rang < 0) return;
    // Deletion happens only when the user confirms the question, which names the reading's date.
    if (!BoiteMessage::question(
            this,
            chainesJournal_.texte(Cle::msgSupprimerLecture)
                .arg(dateDe(modele_->entrees()[static_cast<std::size_t>(rang)])),
            chainesJournal_.langue))
        return;
    try {
        journal_().supprimer(id);
    } catch (const ErreurProgramme& e) {
        Application::signalerErreur(e);
        return;
    }
    // The deleted reading no longer owns the note editor.
    idNote_ = 0;
    actualiser();
    // The keyboard stays where the deleted reading was.
    if (modele_->rowCount() > 0) {
        // The row at the deleted one's rank is chosen, or the new last row: deleting rank 4 of 5
        // rows leaves 4 rows, so rank 3 is chosen.
        liste_->setCurrentIndex(modele_->index(std::min(rang, modele_->rowCount() - 1), 0));
        liste_->setFocus(Qt::OtherFocusReason);
    }
    // The deletion notice is put before the count that `actualiser` has just written.
    etat_->setText(chainesJournal_.texte(Cle::lectureSupprimee) + QLatin1Char(' ') + etat_->text());
}

void FenetreJournal::exporter() {
    enregistrerNote();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Uses the Documents folder when it exists as a directory, otherwise the home folder.
    const QString dossier =
        !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
    const QString propose = QDir(dossier).filePath(
        chainesJournal_.texte(Cle::nomExport)
            .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    QString chemin;
    // When `choisirFichier` is set, it replaces the save dialog.
    if (choisirFichier)
        chemin = choisirFichier(propose);
    else
        chemin = QFileDialog::getSaveFileName(this, chainesJournal_.texte(Cle::titreExporter),
                                              propose, chainesJournal_.texte(Cle::filtreJson));
    // An empty path, such as a cancelled dialog, exports nothing.
    if (chemin.isEmpty()) return;
    QByteArray json;
    try {
        json = journal_().exporterJson();
    } catch (const ErreurProgramme& e) {
        Application::signalerErreur(e);
        return;
    }
    // `ecrireEntier` returns an empty string on success; otherwise the reason is shown with the
    // path in native separators.
    const QString raison = ecrireEntier(chemin, json, langue_, Visibilite::Privee);
    if (!raison.isEmpty()) {
        BoiteMessage::information(this, chainesJournal_.texte(Cle::msgExportEchoue)
                                            .arg(QDir::toNativeSeparators(chemin), raison));
        return;
    }
    etat_->setText(chainesJournal_.texte(Cle::journalExporte).arg(QFileInfo(chemin).fileName()));
}

void FenetreJournal::reject() {
    // What was written is kept: closing saves the note at once.
    enregistrerNote();
    QDialog::reject();
}

bool FenetreJournal::eventFilter(QObject* objet, QEvent* e) {
    if (objet == liste_ && e->type() == QEvent::KeyPress) {
        const auto* touche = static_cast<QKeyEvent*>(e);
        // Keys carrying any modifier other than the keypad's pass on untouched; Enter on the
        // keypad carries only `KeypadModifier` and still opens the reading.
        if (touche->modifiers() & ~Qt::KeypadModifier) return QDialog::eventFilter(objet, e);
        switch (touche->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            ouvrirChoisie();
            return true;
        case Qt::Key_Delete:
            supprimerChoisie();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(objet, e);
}

} // namespace lunespiral
