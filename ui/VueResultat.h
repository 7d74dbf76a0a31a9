#pragma once
// What the three result views of the main window (the cross, the ten houses, the bohemian
// spread) have in common. A view makes its own controls inside the window, lays out the places
// of its spread, and shows the reading state's spread of its kind; the window leads the
// reading and hands each click to the view of the spread on the table.

#include "Chaines.h"
#include "DescriptionTirage.h"
#include "EtatTirage.h"
#include "ImageControle.h"
#include "Panneau.h"
#include "ServiceImages.h"
#include "Tableau.h"

#include <QObject>
#include <QPoint>

#include <algorithm>
#include <functional>
#include <vector>

namespace lunespiral {

class Annonceur;

// The deck and the sizes every view lays its cards by; the window fills it in.
struct Plateau {
    Tab<ImageControle*, nbArcanes> cartesTalon{};
    Tab<Panneau*, nbMaisons> etiquettesNoms{}; // the card's name, on the laid card
    int largeurCarte = 0;
    int hauteurCarte = 0;
    int ecartCarte = 0;
    int margeCarte = 0;
    int hauteurEtiquette = 0; // of the labels over and under the cards
    int hauteurBarre = 0;     // the bottom bar's
    int tailleLisible = 9;    // the smallest type in pixels on this screen
    // The window's size over the design's 800 x 600, set as the main window lays out: the cards
    // and the type on them follow the smaller of the two, the views' margins the height.
    double echelleX = 1;
    double echelleY = 1;
    double echelleCartes() const { return std::min(echelleX, echelleY); }
    Annonceur* annonceur = nullptr; // what the window says to screen readers
};

// A label over or under a card, hidden until it is placed; sized by dimensionner().
Panneau* nouvelleEtiquette(QWidget* fenetre, const QString& nom);
// As wide as a card, of the design's height.
void dimensionner(Panneau* etiquette, const Plateau& plateau);
// Yellow for the house or horizon on show, silver for the others.
void colorer(Panneau* etiquette, bool choisie);
// Labels off the table, silver again.
template <typename Etiquettes> void rangerEtiquettes(const Etiquettes& etiquettes) {
    for (Panneau* e : etiquettes) {
        e->hide();
        colorer(e, false);
    }
}

class VueResultat : public QObject {
    Q_OBJECT
public:
    // The view of the spread `type`, which its description says.
    VueResultat(QWidget* fenetre, TypeTirage type, const EtatTirage& etat, const Plateau& plateau,
                const Chaines& chaines);

    const DescriptionTirage& description() const { return description_; }

    // The controls of the design (called in the window's stacking order), then, once the window
    // is scaled, those made at run time.
    virtual void construire() = 0;
    virtual void preparer() = 0;
    // Asks the picture service for the view's pictures before they are needed.
    virtual void preparerImages(ServiceImages& images, qreal ratio) const;
    // Places and sizes that follow the window's size, its run-time controls' included; called
    // each time the window is laid out and at the start of each spread.
    virtual void calculerPositions() = 0;
    // Where the card of slot n lies, and where deck card d waits to be picked.
    virtual QPoint position(int n) const = 0;
    virtual QPoint placeDuTalon(int d) const;
    // The card of slot n was laid at `position`, or taken back (the user's own deck).
    virtual void cartePosee(int n, QPoint position);
    virtual void carteReprise(int n);
    // Where a control of `taille` goes while the cards are laid, clear of the deck and the
    // places: above the fan's left end.
    virtual QPoint placeDuBouton(QSize taille) const;
    // The spread of this kind was just chosen, its deck laid out.
    virtual void choisie() {}
    // The spread of this kind is complete: its result is shown. `avantLesTextes` runs once the
    // result is on screen and before its texts change: the keyboard gets there first, so that a
    // screen reader reads the texts it comes to rather than hearing of a change.
    virtual void terminer(const std::function<void()>& avantLesTextes) = 0;
    // A house or horizon chosen once complete.
    virtual void choisir(int n);
    // The house or horizon on show, 0 where the view shows them all.
    virtual int emplacementAffiche() const { return 0; }
    // Back to the spread chooser.
    virtual void effacer() = 0;
    // The captions that follow the language.
    virtual void appliquerLegendes();

    // What a screen reader says of slot n ("à gauche", "Maison 3 – Parents", "D'ici 3 mois"),
    // and the text read there once complete (none where the spread has no text per place).
    QString nomDeLaPlace(int n) const;
    QString texteDeLaPlace(int n) const;
    // The line under that text naming the hidden card it was read with; empty for none.
    QString compagnonDeLaPlace(int n) const;
    // The view's texts in reading order: where the keyboard goes once the spread is complete.
    const std::vector<QWidget*>& textes() const { return textes_; }

protected:
    template <typename T> T* controle(const char* nom) const {
        return fenetre_->findChild<T*>(QString::fromLatin1(nom));
    }
    // A press on a text box sends the focus to a panel: no text keeps a caret.
    void focusVers(const char* memo, const char* panneau) const;
    const PlaceTirage& place(int n) const;

    QWidget* fenetre_;
    const DescriptionTirage& description_;
    std::vector<QWidget*> textes_; // filled as the view makes its controls
    const EtatTirage& etat_;
    const Plateau& plateau_;
    const Chaines& chaines_;
};

} // namespace lunespiral
