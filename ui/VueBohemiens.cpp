/*
 * Builds and drives the bohemian spread's view. `construire` makes the hidden horizon text and its
 * companion panel from the design table. `preparer` creates one label per horizon.
 * `calculerPositions` lays the cards in a row near the top, each horizon's label just below its
 * card. Showing a horizon, whether at the end of the spread or on a later choice, highlights that
 * horizon's label and the deck name label of the same slot, then fills the text and the companion
 * panel.
 */
#include "VueBohemiens.h"

#include "Design.h"
#include "Globales.h"
#include "Langue.h"
#include "Memo.h"

namespace lunespiral {

namespace {

// clang-format off
const Controle design[] = {
    {.nom = "panelCentralBohemien", .genre = Genre::Memo, .geometrie = {58, 246, 681, 259}, .fond = palette::horizon.fond, .police = {Famille::Serif, 32, true, palette::horizon.encre}, .visible = false},
    // The hidden card the horizon's text was read with, under it.
    {.nom = "panelCompagnonBohemien", .genre = Genre::Panneau, .geometrie = {58, 505, 681, 26}, .fond = palette::horizon.fond, .police = {Famille::Serif, 18, false, palette::horizon.encre}, .visible = false, .exterieur = Panneau::Biseau::Aucun},
};
// clang-format on

} // namespace

VueBohemiens::VueBohemiens(QWidget* fenetre, const EtatTirage& etat, const Plateau& plateau,
                           const Chaines& chaines)
    : VueResultat(fenetre, TypeTirage::Bohemiens, etat, plateau, chaines) {
    setObjectName(QStringLiteral("vueBohemiens"));
}

void VueBohemiens::construire() {
    construireControles(fenetre_, design);
    textes_.push_back(controle<QWidget>("panelCentralBohemien"));
}

void VueBohemiens::preparer() {
    for (int n = 1; n <= nbHorizons; ++n)
        etiquettes_[n] = nouvelleEtiquette(fenetre_, QStringLiteral("etiquettesHorizons%1").arg(n));
    focusVers("panelCentralBohemien", "panelInfo");
}

void VueBohemiens::calculerPositions() {
    const int L = plateau_.largeurCarte;
    // Four cards leave five equal gaps. With a width of 800 and cards 100 wide, s = 80, so the
    // cards sit at x = 80, 260, 440 and 620, and 80 pixels remain on the right.
    const int s = (fenetre_->width() - 4 * L) / 5;
    for (int i = 1; i <= nbHorizons; ++i) {
        positions_[i] = {i * s + (i - 1) * L, plateau_.margeCarte};
        // Each horizon's name under its card.
        dimensionner(etiquettes_[i], plateau_);
        // Directly below the card's bottom edge.
        etiquettes_[i]->move(positions_[i].x(), positions_[i].y() + plateau_.hauteurCarte);
    }
}

void VueBohemiens::cartePosee(int n, QPoint) {
    etiquettes_[n]->show();
}

void VueBohemiens::carteReprise(int n) {
    etiquettes_[n]->hide();
}

void VueBohemiens::terminer(const std::function<void()>& avantLesTextes) {
    afficherHorizon(etat_.tirageBohemiens().horizonCourant, avantLesTextes);
}

void VueBohemiens::choisir(int n) {
    // Un-highlights every horizon, both its own label and the deck name label, before highlighting
    // the one chosen.
    for (int k = 1; k <= nbHorizons; ++k) {
        colorer(etiquettes_[k], false);
        colorer(plateau_.etiquettesNoms[k], false);
    }
    afficherHorizon(n, {});
}

void VueBohemiens::afficherHorizon(int n, const std::function<void()>& avantLeTexte) {
    auto* texte = controle<Memo>("panelCentralBohemien");
    texte->setAccessibleName(nomDeLaPlace(n));
    colorer(etiquettes_[n], true);
    colorer(plateau_.etiquettesNoms[n], true);
    texte->show();
    // The callback runs once the text box is shown but before its text is written. The accessible
    // name is set even earlier.
    if (avantLeTexte) avantLeTexte();
    texte->setTexte(texteDeLaPlace(n));
    auto* compagnon = controle<Panneau>("panelCompagnonBohemien");
    compagnon->setText(compagnonDeLaPlace(n));
    compagnon->show();
}

void VueBohemiens::effacer() {
    rangerEtiquettes(etiquettes_);
    controle<Memo>("panelCentralBohemien")->hide();
    controle<Panneau>("panelCompagnonBohemien")->hide();
}

void VueBohemiens::appliquerLegendes() {
    for (int n = 1; n <= nbHorizons; ++n) etiquettes_[n]->setText(chaines_.mot(place(n).legende));
}

} // namespace lunespiral
