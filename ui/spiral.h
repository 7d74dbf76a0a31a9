#pragma once
// The main window: where every reading takes place. Designed on an 800-pixel-wide canvas,
// shown borderless and maximised, and laid out for the area it is given (the screen less its
// panels), again whenever that changes. It holds the
// bottom bar, the spread chooser, the deck and the star field; the result of each spread is
// shown by a view of its own (VueCroix, VueMaisons, VueBohemiens). It shows the reading state
// it is handed and changes it only through the state's transitions.

#include "Chaines.h"
#include "ChampEtoiles.h"
#include "Collaborateurs.h"
#include "Echelle.h"
#include "EtatTirage.h"
#include "Mosaique.h"
#include "VueResultat.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QPushButton;

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace lunespiral {

class Annonceur;
class BarreInfo;
class ChoixTirage;
class FenetreArcanes;
class FenetreJournal;
class GarderLecture;
class Journal;
class Talon;
class VueCroix;
class VueMaisons;
class VueBohemiens;
class VisionneuseAide;

class TfrmLunespiral : public QWidget {
    Q_OBJECT
    // For the tests: how many stars the last field scattered.
    Q_PROPERTY(int nbEtoiles READ nbEtoiles)
public:
    // Complete: the window and all its controls are made at once. Differee: only the window,
    // its start timer and the lucky-number options; the controls wait for terminerCreation().
    enum class Creation { Complete, Differee };

    // Creates the window hidden and runs FormCreate (now or, when deferred, later).
    explicit TfrmLunespiral(const Collaborateurs& collaborateurs, QWidget* parent = nullptr,
                            Creation creation = Creation::Complete);
    ~TfrmLunespiral() override;

    // Makes the controls of a window created with Creation::Differee; does nothing the second
    // time. Everything that uses the controls from outside calls it first.
    void terminerCreation();
    bool creationTerminee() const { return creationTerminee_; }

    // The strings of the language chosen (chainesDe(langue)).
    void AppliquerLangue(const Chaines& chaines);
    // Started by the splash once the language is chosen: the window comes up.
    QTimer* timerDebut() const { return timerDebut_; }
    // After the options changed: a complete reading presses the button and shows new numbers.
    void montrerNumerosChance();
    // The window of the 22 arcana, on card `carte` (1..22) or on the card it showed last.
    void ouvrirArcanes(int carte = 0);
    // The journal of kept readings.
    void ouvrirJournal();
    // Keeps the complete reading on the table in the journal, with a note asked for.
    void garderDansJournal();
    // Lays kept reading `id` on the table, complete, exactly as it was kept.
    void ouvrirLectureGardee(qint64 id);

    // What the rest of the program plugs in: the about window, the options dialog, and the
    // end of the program (closing the primary window).
    std::function<void()> ouvrirAPropos;
    std::function<void()> ouvrirOptions;
    std::function<void()> fermerProgramme;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    // Creation.
    void FormCreate();
    void construireDesign();
    void creerControlesDynamiques();
    void relierEvenements();
    void preparerImages();
    void placerPanneauxDuBas();

    // Layout: everything that follows the window's size, for the size it has.
    void disposer();
    void CalculerPositions();
    void DessinerEtoiles();
    void AppliquerLegendes();
    int nbEtoiles() const { return etoiles_.nombre(); }

    // Start-up and the bottom bar.
    void timerDebutTimer();
    void TSBAideClick();
    void TSBAboutClick();
    void TSBIconifyClick();
    void TSBQuitClick();
    // The help, the about window or the options closed: the keyboard back to what opened them.
    void rendreLeClavier();

    // The reading flow.
    // `auClavier`: chosen from the keyboard, which then goes on to the deck.
    void CommencerTirage(TypeTirage type, bool auClavier = false);
    void AppelCliqueMain(int d);
    // The user's own deck: the last card laid goes back (Backspace, or the button).
    void reprendreCarte();
    void placerBoutonReprendre();
    // `auClavier`: the last card was laid from the keyboard.
    void terminerTirage(bool auClavier);
    void ordonnerTabulation();
    void panelNouveauTirageClick();
    void effacerResultats();
    void panelInformationsDblClick();
    VueResultat& vue(TypeTirage type) const;
    std::array<VueResultat*, 3> vues() const; // in stacking order: cross, houses, horizons

    // The lucky numbers.
    void SBNumerosDeLaChanceClick();
    void SBConfigurationNumerosDeLaChanceClick();
    void afficherNumerosChance(); // those of the reading state, or the bar's message

    // The user's journal, opened on first use; what it must say on opening is said once.
    Journal& journal();
    void direAvertissementJournal();

    // Copies the reading on screen to the clipboard as plain text.
    void copierLecture();
    // The card laid face up under `position` (global), 0 where there is none.
    int carteSous(QPoint position) const;
    int langueDesNoms() const;   // French until English is chosen
    QString fichierAide() const; // the help file of the language chosen

    template <typename T> T* controle(const char* nom) const {
        return findChild<T*>(QString::fromLatin1(nom));
    }

    EtatTirage& etat_;
    Hasard& hasard_;
    Textes& textes_;
    OptionsChance& options_;
    ServiceImages& images_;
    const Session& session_;
    Chaines chaines_;

    Echelle echelle_;
    QSize tailleDisposee_; // the size the window was last laid out for
    Plateau plateau_;
    int hauteurPhraseGlobale_ = 0;
    Annonceur* annonceur_ = nullptr;
    BarreInfo* barre_ = nullptr;
    ChoixTirage* choix_ = nullptr;
    Talon* talon_ = nullptr;
    VueCroix* vueCroix_ = nullptr;
    VueMaisons* vueMaisons_ = nullptr;
    VueBohemiens* vueBohemiens_ = nullptr;
    FenetreArcanes* arcanes_ = nullptr;
    FenetreJournal* fenetreJournal_ = nullptr;
    GarderLecture* garder_ = nullptr;
    // The help viewer, a window of its own made on first use, that lives as long as this one.
    std::unique_ptr<VisionneuseAide> aide_;
    std::unique_ptr<Journal> journal_;
    std::string avertissementDit_; // the journal's warning last shown
    // When the reading on the table was kept, while it is a kept reading opened again.
    std::optional<QDateTime> quandGardee_;
    bool dejaGardee_ = false; // the reading on the table is in the journal

    Mosaique mosaique_;
    ChampEtoiles etoiles_;
    bool etoilesAPeindre_ = false; // a field drawn by a completion, waiting for its paint

    QPointer<QWidget> ouvreur_; // the button whose window is open
    QTimer* timerDebut_ = nullptr;
    bool creationTerminee_ = false;
    Panneau* panelPhraseGlobale_ = nullptr;
    QPushButton* boutonReprendre_ = nullptr;
};

} // namespace lunespiral
