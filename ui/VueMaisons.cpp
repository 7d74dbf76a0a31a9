/*
 * Lays out and shows the ten-house spread: two rows of five cards around the window, a row of deck
 * cards between them, and a central panel with the chosen house's emblem, name, text and companion
 * line. calculerPositions places the cards first, and placeDuTalon and placeDuBouton take their
 * places from those positions, so it has to run before either. Each house has a name label at the
 * foot of its card, made in preparer, filled as its card is laid, and coloured with the board's
 * name labels to mark the house on show.
 */
#include "VueMaisons.h"

#include "Design.h"
#include "Globales.h"
#include "Memo.h"

namespace lunespiral {

namespace {

// clang-format off
const Controle design[] = {
    {.nom = "panelCentralMaison", .genre = Genre::Panneau, .geometrie = {110, 248, 567, 165}, .fond = palette::maisons, .visible = false, .focus = Qt::ClickFocus, .nature = Panneau::Nature::Groupe},
    {.nom = "imageMaisonCourante", .genre = Genre::Image, .parent = "panelCentralMaison", .geometrie = {10, 10, 109, 125}},
    {.nom = "panelNomMaison", .genre = Genre::Panneau, .parent = "panelCentralMaison", .geometrie = {124, 10, 433, 27}, .fond = palette::maison.fond, .police = {Famille::Sans, 16, true}, .exterieur = Panneau::Biseau::Enfonce, .interieur = Panneau::Biseau::Enfonce, .nature = Panneau::Nature::Titre},
    {.nom = "panelPhraseMaison", .genre = Genre::Memo, .parent = "panelCentralMaison", .geometrie = {124, 40, 433, 97}, .fond = palette::maison.fond, .police = {Famille::Serif, 19, true, palette::maison.encre}, .defilement = true},
    {.nom = "panelCompagnonMaison", .genre = Genre::Panneau, .parent = "panelCentralMaison", .geometrie = {124, 139, 433, 20}, .fond = palette::maison.fond, .police = {Famille::Serif, 14, false, palette::maison.encre}, .exterieur = Panneau::Biseau::Aucun},
};
// clang-format on

} // namespace

VueMaisons::VueMaisons(QWidget* fenetre, const EtatTirage& etat, const Plateau& plateau,
                       const Chaines& chaines)
    : VueResultat(fenetre, TypeTirage::DixMaisons, etat, plateau, chaines) {
    setObjectName(QStringLiteral("vueMaisons"));
}

void VueMaisons::construire() {
    // The house emblems differ widely in shape (the coins are three times wider than high): each
    // is drawn at its own, within the box.
    construireControles(fenetre_, design);
    // Only the house text goes into the reading order, so the keyboard reaches one text once the
    // spread is complete.
    textes_.push_back(controle<QWidget>("panelPhraseMaison"));
}

void VueMaisons::preparer() {
    for (int h = 1; h <= nbMaisons; ++h)
        etiquettes_[h] = nouvelleEtiquette(fenetre_, QStringLiteral("etiquettesMaisons%1").arg(h));
    // A press on the house text moves the focus to the central panel, so the text never keeps a
    // caret.
    focusVers("panelPhraseMaison", "panelCentralMaison");
}

void VueMaisons::preparerImages(ServiceImages& images, qreal ratio) const {
    const QSize maison = controle<ImageControle>("imageMaisonCourante")->size();
    // Each of the ten emblems is asked for at the size of the image control.
    for (int h = 1; h <= nbMaisons; ++h) images.preparer(imageMaison(h), maison, 0, ratio);
}

void VueMaisons::calculerPositions() {
    const int Wf = fenetre_->width(), Hf = fenetre_->height();
    const int L = plateau_.largeurCarte, H = plateau_.hauteurCarte;
    // The houses run clockwise round the window.
    const int t = (Wf - 5 * L) / 6;
    const int v = arrondi(plateau_.echelleY * 15);
    for (int j = 1; j <= 5; ++j) positions_[j] = {j * t + (j - 1) * L, v};
    // The lower row runs from right to left: house 6 lies under house 5 at x 650, and house 10
    // under house 1 at x 50.
    for (int k = 6; k <= 10; ++k)
        positions_[k] = {(10 - k) * L + (11 - k) * t, Hf - plateau_.hauteurBarre - v - H};
    // The house view sits in the band between the two rows.
    auto* centre = controle<Panneau>("panelCentralMaison");
    const int y1 = positions_[1].y(), y10 = positions_[10].y();
    // The panel is centred in the gap between the bottom of the upper row (y1 + H) and the top of
    // the lower row (y10).
    centre->move((Wf - centre->width()) / 2, y1 + H + ((y10 - y1 - centre->height() - H) / 2));
    for (int h = 1; h <= nbMaisons; ++h) {
        dimensionner(etiquettes_[h], plateau_);
        // Each label is pinned to the foot of its card, inside the card's height.
        etiquettes_[h]->move(positions_[h].x(), positions_[h].y() + H - etiquettes_[h]->height());
    }
}

QPoint VueMaisons::placeDuTalon(int d) const {
    // A straight row between the two rows of houses.
    const int H = plateau_.hauteurCarte;
    // The span from house 1 to house 5 is cut into 21 steps, which integer division rounds down:
    // (650 − 50) / 21 = 28.
    const int pas = (positions_[5].x() - positions_[1].x()) / 21;
    const int y1 = positions_[1].y() + H;
    // Each deck card is centred in the band between the rows.
    return {positions_[1].x() + pas * (d - 1), y1 + (positions_[10].y() - y1 - H) / 2};
}

void VueMaisons::cartePosee(int n, QPoint) {
    // The label shows the legend of the place where the card was laid. The position passed in is
    // not used.
    etiquettes_[n]->setText(chaines_.mot(place(n).legende));
    etiquettes_[n]->show();
}

void VueMaisons::carteReprise(int n) {
    etiquettes_[n]->hide();
}

QPoint VueMaisons::placeDuBouton(QSize taille) const {
    // Centred in the band between the deck's row and the lower row of houses.
    const int basTalon = placeDuTalon(1).y() + plateau_.hauteurCarte;
    return {(fenetre_->width() - taille.width()) / 2,
            basTalon + (positions_[10].y() - basTalon - taille.height()) / 2};
}

void VueMaisons::terminer(const std::function<void()>& avantLesTextes) {
    // The house shown first was drawn by the reading state as the last card was laid.
    afficherMaison(etat_.tirageMaisons().maisonCourante, avantLesTextes);
}

void VueMaisons::choisir(int h) {
    // An empty function, so afficherMaison skips the step that comes before the text.
    afficherMaison(h, {});
}

void VueMaisons::afficherMaison(int h, const std::function<void()>& avantLeTexte) {
    auto* centre = controle<Panneau>("panelCentralMaison");
    auto* image = controle<ImageControle>("imageMaisonCourante");
    image->setImage(imageMaison(h));
    image->setAccessibleName(chaines_.mot(place(h).legende));
    auto* titre = controle<Panneau>("panelNomMaison");
    titre->setText(chaines_.mot(place(h).nom));
    titre->setAccessibleName(nomDeLaPlace(h));
    auto* texte = controle<Memo>("panelPhraseMaison");
    texte->setAccessibleName(nomDeLaPlace(h));
    centre->show();
    // The panel is on screen before the callback runs and before the text changes, so the focus
    // can land on the text first.
    if (avantLeTexte) avantLeTexte();
    texte->setTexte(texteDeLaPlace(h));
    controle<Panneau>("panelCompagnonMaison")->setText(compagnonDeLaPlace(h));
    // Every house goes back to silver, then only house h turns yellow, on both the board's name
    // labels and this view's labels.
    for (int k = 1; k <= nbMaisons; ++k) colorer(plateau_.etiquettesNoms[k], false);
    colorer(plateau_.etiquettesNoms[h], true);
    for (int k = 1; k <= nbMaisons; ++k) colorer(etiquettes_[k], false);
    colorer(etiquettes_[h], true);
}

void VueMaisons::effacer() {
    // The board's name labels keep their colour here. Only this view's labels and the central
    // panel are cleared.
    rangerEtiquettes(etiquettes_);
    controle<Panneau>("panelCentralMaison")->hide();
}

} // namespace lunespiral
