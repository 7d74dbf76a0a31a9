#pragma once
// The deck on the main window: 22 cards face down where the view of the spread wants them,
// turned and laid at their slot when picked, each laid card named by a label on it.

#include "Chaines.h"
#include "EtatTirage.h"
#include "VueResultat.h"

#include <QObject>

namespace lunespiral {

class Talon : public QObject {
    Q_OBJECT
public:
    // The deck's controls are made inside `fenetre` and listed in `plateau`.
    Talon(QWidget* fenetre, Plateau& plateau);

    // The labels first, then the cards: the window makes other controls between the two.
    void creerEtiquettes();
    void creerCartes();
    // The cards and their labels at the sizes of the plateau (the window was laid out).
    void dimensionner();
    // The cards on the table at their places in `vue`, after a new layout.
    void replacer(const VueResultat& vue);

    // The name labels take the largest size, up to the design's, at which every card name of
    // `langue` fits, so that a laid card's name is never cut.
    void appliquerLangue(int langue);
    // A new spread: every card face down at its place in `vue`; or, for a spread laid with the
    // user's own deck, face up, deck card d showing card d with its number in sight.
    void presenter(const VueResultat& vue, const Chaines& chaines, bool faceVisible = false);
    // The user's own deck: laid card d goes back to its place in the fan, face up, and the label
    // of its slot leaves the table.
    void reprendre(int d, const VueResultat& vue, const Chaines& chaines);
    // Deck card d turned over as card `carte` at slot n, the place screen readers call `place`;
    // a laid cross card takes no more clicks. `prefixeBulle` opens its hint ("Psyché Globale - "
    // for the cross's synthesis card). The card is announced as it turns, with its place.
    void poser(int d, int n, int carte, QPoint position, bool definitive, const Chaines& chaines,
               const QString& place, const QString& prefixeBulle = {});
    // The spread is complete: the cards not picked leave the table.
    void retirerNonPosees(const EtatTirage& etat);
    // Back to the spread chooser.
    void ranger();
    bool surLaTable() const;
    // The keyboard focus on the deck's first card face down, with its mark.
    void prendreFocusClavier();
    // Whether one of the deck's cards has the keyboard focus (the keyboard is laying the cards).
    bool aLeFocus() const;
    // A card of the deck lets the focus go, so that the cards leaving the table do not hand it
    // from one to the next: the window decides where it goes.
    void lacherFocus();
    // The laid cards that choose their place (the houses', the horizons'), in the order of
    // their places; none for the cross.
    std::vector<ImageControle*> cartesAChoisir(const EtatTirage& etat) const;
    // All the deck's cards, in the deck's order.
    std::vector<ImageControle*> cartes() const;

signals:
    void carteCliquee(int d);

private:
    void ajusterEtiquettes();
    // Deck card d face up in the fan, named as a screen reader says it: "Arcane 5 – Le Pape".
    void montrerFace(int d, const Chaines& chaines);

    QWidget* fenetre_;
    Plateau& plateau_;
    int langue_ = 0;               // the language of the card names
    Tab<int, nbArcanes> places_{}; // the slot each deck card was laid at, 0 while face down
};

} // namespace lunespiral
