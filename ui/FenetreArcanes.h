#pragma once
// The window of the 22 arcana: every face, and the page of the card chosen, its face large
// with its number and its name, and what it means in general and in each of the four domains.
// Transient for the main window, which opens it from its bottom bar, the spread chooser, a laid
// card's menu and a shortcut; made on its first opening, shown and hidden afterwards.

#include "Annonceur.h"
#include "Chaines.h"
#include "PagesArcanes.h"
#include "ServiceImages.h"
#include "Tableau.h"

#include <QDialog>

class QAbstractButton;

namespace lunespiral {

class FenetreArcanes : public QDialog {
    Q_OBJECT
public:
    // Made hidden and laid out for the screen, its parent the main window.
    FenetreArcanes(QWidget* principale, ServiceImages& images, const Chaines& chaines);

    // Shows the window in front of the main window, centred on it, on card `carte` (1..22), or
    // on the card shown last (the first card the first time), with the keyboard on its face.
    void ouvrir(int carte = 0);

    // Shows the page of `carte`, as a click on its face does.
    void choisir(int carte);
    int carteChoisie() const { return choisie_; }

    // "Arcane 14 – La Tempérance", "Card 14 – Temperance": the page's title and its face's name.
    QString titreCarte(int carte) const;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void construireDesign();
    void creerFaces();
    void appliquerLangue();
    // The arrow keys walk the grid of faces as it is laid out.
    void allerDepuis(int carte, int touche);
    void arreterTabulationSur(int carte);

    ServiceImages& images_;
    const Chaines& chaines_;
    int langue_ = 0;       // the language of the captions and pages in place
    Chaines chainesPages_; // its strings
    PagesArcanes pages_;
    int choisie_ = 0;
    bool grandesFacesPreparees_ = false;
    Tab<QAbstractButton*, nbArcanes> faces_{};
    Annonceur* annonceur_ = nullptr;
};

} // namespace lunespiral
