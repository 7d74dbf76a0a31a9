/*
 * Builds the spread chooser from the `designChoix` table of control descriptions inside the given
 * window, then reaches each control again by its object name. The `emblemes` table ties each
 * spread's picture and caption panel to its `TypeTirage`, and drives the wiring, the tab order,
 * the accessible names and the name lookup. `construire` must run first, since it sets `panneau_`
 * and `mesCartes_`, which every later method dereferences. Clicks on a picture or caption come out
 * as `choisi`, and the journal and arcana buttons are forwarded as `journal` and `arcanes`.
 */
#include "ChoixTirage.h"

#include "Design.h"
#include "Echelle.h"
#include "ImageControle.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QPushButton>

#include <algorithm>

namespace lunespiral {

namespace {

// clang-format off
const Controle designChoix[] = {
    {.nom = "panelSelectionTirage", .genre = Genre::Panneau, .geometrie = {0, 0, 617, 228}, .fond = palette::bleuProfond, .visible = false, .nature = Panneau::Nature::Groupe},
    {.nom = "panelChooseTirage", .genre = Genre::Panneau, .parent = "panelSelectionTirage", .geometrie = {6, 6, 605, 33}, .fond = palette::cyan, .police = {Famille::Serif, 16, true}, .legende = Cle::choixDuTirage, .exterieur = Panneau::Biseau::Enfonce, .interieur = Panneau::Biseau::Enfonce, .nature = Panneau::Nature::Titre},
    {.nom = "Panel1", .genre = Genre::Panneau, .parent = "panelSelectionTirage", .geometrie = {6, 44, 201, 149}, .fond = palette::croix, .nature = Panneau::Nature::Groupe},
    {.nom = "imageTirageEnCroix", .genre = Genre::Image, .parent = "Panel1", .geometrie = {3, 3, 194, 108}, .curseur = Qt::PointingHandCursor, .focus = Qt::TabFocus, .texte = "imageTirageEnCroix", .cliquable = true},
    {.nom = "panelTirageEnCroix", .genre = Genre::Panneau, .parent = "Panel1", .geometrie = {3, 114, 194, 31}, .fond = palette::bleuCiel, .police = {Famille::Serif, 16, true}, .curseur = Qt::PointingHandCursor, .legende = Cle::tirageEnCroix, .cliquable = true, .exterieur = Panneau::Biseau::Enfonce, .interieur = Panneau::Biseau::Enfonce},
    {.nom = "Panel2", .genre = Genre::Panneau, .parent = "panelSelectionTirage", .geometrie = {210, 44, 201, 149}, .fond = palette::maisons, .nature = Panneau::Nature::Groupe},
    {.nom = "imageTirageDixMaisons", .genre = Genre::Image, .parent = "Panel2", .geometrie = {3, 3, 194, 108}, .curseur = Qt::PointingHandCursor, .focus = Qt::TabFocus, .texte = "imageTirageDixMaisons", .cliquable = true},
    {.nom = "panelTirageEnDixMaisons", .genre = Genre::Panneau, .parent = "Panel2", .geometrie = {3, 114, 194, 31}, .fond = 0xFFB895, .police = {Famille::Serif, 16, true}, .curseur = Qt::PointingHandCursor, .legende = Cle::tirageEnDixMaisons, .cliquable = true, .exterieur = Panneau::Biseau::Enfonce, .interieur = Panneau::Biseau::Enfonce},
    {.nom = "Panel3", .genre = Genre::Panneau, .parent = "panelSelectionTirage", .geometrie = {414, 44, 197, 149}, .fond = palette::bohemiens, .nature = Panneau::Nature::Groupe},
    {.nom = "imageTirageBohemiens", .genre = Genre::Image, .parent = "Panel3", .geometrie = {3, 3, 191, 108}, .curseur = Qt::PointingHandCursor, .focus = Qt::TabFocus, .texte = "imageTirageBohemiens", .cliquable = true},
    {.nom = "panelTirageDesBohemiens", .genre = Genre::Panneau, .parent = "Panel3", .geometrie = {3, 114, 191, 31}, .fond = palette::horizon.fond, .police = {Famille::Serif, 16, true}, .curseur = Qt::PointingHandCursor, .legende = Cle::tirageDesBohemiens, .cliquable = true, .exterieur = Panneau::Biseau::Enfonce, .interieur = Panneau::Biseau::Enfonce},
    // A row for what goes with the choice: at its left end, how to lay the cards; at its right
    // end, windows to open, the journal then the arcana.
    {.nom = "panelOutilsTirage", .genre = Genre::Panneau, .parent = "panelSelectionTirage", .geometrie = {6, 197, 605, 25}, .fond = palette::bleuProfond, .exterieur = Panneau::Biseau::Aucun, .nature = Panneau::Nature::Groupe},
    {.nom = "checkBoxMesCartes", .genre = Genre::Case, .parent = "panelOutilsTirage", .geometrie = {2, 1, 300, 23}, .police = {Famille::Sans, 11, true, palette::blanc}, .curseur = Qt::PointingHandCursor, .focus = Qt::TabFocus, .legende = Cle::avecMesCartes, .bulle = Cle::bulleMesCartes},
    {.nom = "buttonJournal", .genre = Genre::Bouton, .parent = "panelOutilsTirage", .geometrie = {359, 1, 120, 23}, .police = {Famille::Sans, 11, true}, .curseur = Qt::PointingHandCursor, .focus = Qt::TabFocus, .legende = Cle::titreJournal},
    {.nom = "buttonArcanes", .genre = Genre::Bouton, .parent = "panelOutilsTirage", .geometrie = {485, 1, 120, 23}, .police = {Famille::Sans, 11, true}, .curseur = Qt::PointingHandCursor, .focus = Qt::TabFocus, .legende = Cle::titreArcanes},
};
// clang-format on

// Each spread's emblem and caption, in the chooser's order.
struct Embleme {
    // Object names that must match entries of `designChoix` exactly, since every lookup goes
    // through `findChild` by name.
    const char* image;
    const char* panneau;
    TypeTirage type;
};
// The order here is the tab order of the pictures, and the first entry is the one `montrer` gives
// the keyboard focus.
const Embleme emblemes[] = {
    {"imageTirageEnCroix", "panelTirageEnCroix", TypeTirage::EnCroix},
    {"imageTirageDixMaisons", "panelTirageEnDixMaisons", TypeTirage::DixMaisons},
    {"imageTirageBohemiens", "panelTirageDesBohemiens", TypeTirage::Bohemiens}};

} // namespace

// Parented to the window, so this object goes when the window goes; it builds nothing until
// `construire` is called.
ChoixTirage::ChoixTirage(QWidget* fenetre) : QObject(fenetre), fenetre_(fenetre) {}

void ChoixTirage::construire() {
    construireControles(fenetre_, designChoix);
    panneau_ = fenetre_->findChild<Panneau*>(QStringLiteral("panelSelectionTirage"));
    // Tab order is the three pictures, then the switch, then the journal and arcana buttons, as
    // the right end of the tool row lays them out.
    for (const Embleme& e : emblemes)
        ordreTabulation_.push_back(fenetre_->findChild<QWidget*>(QString::fromLatin1(e.image)));
    mesCartes_ = fenetre_->findChild<QCheckBox*>(QStringLiteral("checkBoxMesCartes"));
    ordreTabulation_.push_back(mesCartes_);
    ordreTabulation_.push_back(fenetre_->findChild<QWidget*>(QStringLiteral("buttonJournal")));
    ordreTabulation_.push_back(fenetre_->findChild<QWidget*>(QStringLiteral("buttonArcanes")));
}

void ChoixTirage::relier() {
    for (const Embleme& e : emblemes) {
        const TypeTirage type = e.type;
        // Only a picture click says whether the keyboard made it, so the chooser can tell Enter or
        // Space from a pointer.
        connect(fenetre_->findChild<ImageControle*>(QString::fromLatin1(e.image)),
                &ImageControle::clique, this,
                [this, type](ImageControle* c) { emit choisi(type, c->cliqueAuClavier()); });
        // A caption panel is only clicked with the pointer, so its choice always reports false.
        connect(fenetre_->findChild<Panneau*>(QString::fromLatin1(e.panneau)), &Panneau::clique,
                this, [this, type] { emit choisi(type, false); });
    }
    connect(fenetre_->findChild<QPushButton*>(QStringLiteral("buttonArcanes")),
            &QPushButton::clicked, this, &ChoixTirage::arcanes);
    connect(fenetre_->findChild<QPushButton*>(QStringLiteral("buttonJournal")),
            &QPushButton::clicked, this, &ChoixTirage::journal);
}

// Asks the image service for each picture at its widget's current size and the given pixel ratio,
// so this belongs after any resize.
void ChoixTirage::preparerImages(ServiceImages& images, qreal ratio) const {
    for (const Embleme& e : emblemes) {
        const auto* c = fenetre_->findChild<ImageControle*>(QString::fromLatin1(e.image));
        images.preparer(c->image(), c->size(), 0, ratio);
    }
}

void ChoixTirage::appliquerLegendes(const Chaines& chaines) {
    // Captions go in first: the accessible names below are read from the caption panels, so the
    // other order would give them the previous language.
    lunespiral::appliquerLegendes(fenetre_, designChoix, chaines);
    // Names for screen readers, where the picture says it all to the eye.
    for (const Embleme& e : emblemes) {
        auto* image = fenetre_->findChild<ImageControle*>(QString::fromLatin1(e.image));
        image->setAccessibleName(
            fenetre_->findChild<Panneau*>(QString::fromLatin1(e.panneau))->text());
        image->setAccessibleDescription(chaines.texte(Cle::commencerCeTirage));
    }
    // Its hint says what it does; its caption is its name.
    mesCartes_->setAccessibleName(QString());
    mesCartes_->setAccessibleDescription(mesCartes_->toolTip());
}

bool ChoixTirage::avecMesCartes() const {
    return mesCartes_->isChecked();
}

// The whole panel scales by the same factor on every axis, children included.
void ChoixTirage::dimensionner(double facteur) {
    mettreAEchelle(panneau_, {facteur, facteur, facteur});
    // The switch's box grows with its caption; the style would keep it at its own size.
    const int cote = std::max(13, QFontMetrics(mesCartes_->font()).height() * 3 / 4);
    const QString style = QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }");
    // The sheet is only set when the size changes, since setting one makes Qt restyle the switch
    // on every call.
    if (mesCartes_->styleSheet() != style.arg(cote)) mesCartes_->setStyleSheet(style.arg(cote));
}

// Centres the panel in the window: a 617×228 panel in an 800×600 window lands at (91, 186). A
// window smaller than the panel gives negative offsets, and the panel is clipped on both sides.
void ChoixTirage::placer() {
    panneau_->move((fenetre_->width() - panneau_->width()) / 2,
                   (fenetre_->height() - panneau_->height()) / 2);
}

// Returns the caption as currently shown, so it follows the language last applied; a type missing
// from `emblemes` gives an empty string.
QString ChoixTirage::nomDuTirage(TypeTirage type) const {
    for (const Embleme& e : emblemes)
        if (e.type == type)
            return fenetre_->findChild<Panneau*>(QString::fromLatin1(e.panneau))->text();
    return {};
}

// Shown before the focus is taken, since Qt does not give keyboard focus to a hidden widget.
void ChoixTirage::montrer() {
    panneau_->show();
    // Enter or Space chooses the cross straight away; the arrows and Tab go on from there.
    fenetre_->findChild<ImageControle*>(QString::fromLatin1(emblemes[0].image))
        ->prendreFocusClavier();
}

void ChoixTirage::cacher() {
    panneau_->hide();
}

// Qt reports a widget as visible only when its ancestors are shown too, so this is false while the
// window itself is hidden.
bool ChoixTirage::visible() const {
    return panneau_->isVisible();
}

} // namespace lunespiral
