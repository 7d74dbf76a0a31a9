/*
 * Manages the deck cards and the slot name labels, whose pointers live in `plateau_`, across one
 * spread at a time. The labels are created first and the cards second, then both are sized;
 * `presenter` fans the cards out, and each pick goes through `poser`, or back through `reprendre`
 * for the user's own deck. At the end, `retirerNonPosees` clears the unpicked cards and `ranger`
 * resets everything for the chooser. `places_` links deck card d to the slot it lies on (0 while
 * in the fan), and `replacer` and `reprendre` rely on it. Clicks come out as `carteCliquee` with
 * the deck index, taken from the card's tag.
 */
#include "Talon.h"

#include "Annonceur.h"
#include "Arcanes.h"
#include "Globales.h"
#include "Langue.h"

#include <QFontMetricsF>

#include <algorithm>

namespace lunespiral {

namespace {

// The name labels' design size, in points: with the cards, by the smaller factor.
int pointsEtiquettes(const Plateau& plateau) {
    // Eight points scaled with the cards and rounded: a scale of 1.5 gives 12. The floor of 1
    // keeps a tiny scale from giving a zero or negative font size.
    return std::max(1, arrondi(plateau.echelleCartes() * 8));
}

// Qt reports a name or a description set again to the same text as a change: the 22 cards'
// empty descriptions, set again at each spread chosen, kept Orca busy past the first pick,
// whose announcement it then dropped. Checked here, where the value before is known: the
// screen readers' handler (Accessibilite) only knows the values it has passed on, and the
// cards' first empty description has never been.
void nommer(QWidget* carte, const QString& nom) {
    if (carte->accessibleName() != nom) carte->setAccessibleName(nom);
}
void decrire(QWidget* carte, const QString& description) {
    if (carte->accessibleDescription() != description) carte->setAccessibleDescription(description);
}

} // namespace

// The window is the QObject parent, so the deck object is deleted along with the window.
Talon::Talon(QWidget* fenetre, Plateau& plateau)
    : QObject(fenetre), fenetre_(fenetre), plateau_(plateau) {
    setObjectName(QStringLiteral("talon"));
}

void Talon::creerEtiquettes() {
    // Slots are numbered from 1, matching `places_`, where 0 means "not laid".
    for (int n = 1; n <= nbMaisons; ++n)
        plateau_.etiquettesNoms[n] =
            nouvelleEtiquette(fenetre_, QStringLiteral("etiquettesNoms%1").arg(n));
}

void Talon::dimensionner() {
    // Must come after `creerCartes` and `creerEtiquettes`, since it dereferences every card and
    // label pointer.
    for (int k = 1; k <= nbArcanes; ++k)
        plateau_.cartesTalon[k]->resize(plateau_.largeurCarte, plateau_.hauteurCarte);
    ajusterEtiquettes();
}

void Talon::replacer(const VueResultat& vue) {
    for (int d = 1; d <= nbArcanes; ++d) {
        const int n = places_[d];
        // A laid card (n > 0) follows its slot's new position and takes the slot's label with it.
        // A card still in the fan goes to its fan place. Labels of slots that hold no card are not
        // moved.
        plateau_.cartesTalon[d]->move(n > 0 ? vue.position(n) : vue.placeDuTalon(d));
        if (n > 0) plateau_.etiquettesNoms[n]->move(vue.position(n));
    }
}

void Talon::appliquerLangue(int langue) {
    if (langue == langue_) return; // the language is the run's, the labels' size too
    langue_ = langue;
    ajusterEtiquettes();
}

// Sets the design size on every label first. The fitting step is skipped until a language has been
// applied (`langue_` 0).
void Talon::ajusterEtiquettes() {
    QFont f = fenetre_->font();
    f.setPointSize(pointsEtiquettes(plateau_));
    for (int n = 1; n <= nbMaisons; ++n) {
        lunespiral::dimensionner(plateau_.etiquettesNoms[n], plateau_);
        plateau_.etiquettesNoms[n]->setFont(f);
    }
    if (langue_ == 0) return;
    // The first label serves as the model because every label is sized by the same `dimensionner`
    // call.
    Panneau* modele = plateau_.etiquettesNoms[1];
    const int largeur = modele->contentsRect().width() - 2; // a pixel of air each side
    const qreal pixelsParPoint = modele->logicalDpiY() / 72.0;
    // Sets `f` to the candidate size as a side effect, then checks every card name of `langue_`
    // against the usable width.
    auto tiennent = [&](qreal points) {
        f.setPointSizeF(points);
        const QFontMetricsF m(f, modele);
        for (int k = 1; k <= nbArcanes; ++k)
            if (m.horizontalAdvance(versQString(nomArcane(k, langue_))) > largeur) return false;
        return true;
    };
    qreal points = pointsEtiquettes(plateau_);
    // Shrinks by quarter points only while the next step would stay at or above `tailleLisible`.
    // For example, at 96 dpi (1.333 px per point) with a 10-pixel floor, 8 → 7.75 → 7.5 (10 px) is
    // allowed, but 7.25 (9.67 px) is not. So the size stops at 7.5 even if a name still overflows.
    while (!tiennent(points) && (points - 0.25) * pixelsParPoint >= plateau_.tailleLisible)
        points -= 0.25;
    f.setPointSizeF(points);
    for (int n = 1; n <= nbMaisons; ++n) plateau_.etiquettesNoms[n]->setFont(f);
}

void Talon::creerCartes() {
    for (int k = 1; k <= nbArcanes; ++k) {
        // Each card starts hidden. Its tag is its deck index, and the click relay below forwards
        // that index. Using `this` as the connection context ends the relay along with the deck
        // object.
        auto* carte = new ImageControle(fenetre_);
        carte->setObjectName(QStringLiteral("cartesTalon%1").arg(k));
        carte->setCursor(Qt::PointingHandCursor);
        carte->setTag(k);
        carte->hide();
        connect(carte, &ImageControle::clique, this,
                [this](ImageControle* c) { emit carteCliquee(c->tag()); });
        plateau_.cartesTalon[k] = carte;
    }
}

void Talon::presenter(const VueResultat& vue, const Chaines& chaines, bool faceVisible) {
    // Every card is moved to its fan place before any is set up or shown.
    for (int d = 1; d <= nbArcanes; ++d) plateau_.cartesTalon[d]->move(vue.placeDuTalon(d));
    for (int d = 1; d <= nbArcanes; ++d) {
        ImageControle* c = plateau_.cartesTalon[d];
        c->setFocusPolicy(Qt::TabFocus);
        c->setCliquable(true);
        c->setMonterAuFocus(true); // the fan's cards overlap
        decrire(c, QString());
        if (faceVisible) {
            // A face-up fan shows deck card d as arcanum d.
            montrerFace(d, chaines);
        } else {
            c->setImage(QStringLiteral("picFond"));
            nommer(c, chaines.texte(Cle::carteFaceCachee).arg(d));
        }
        c->show();
    }
}

void Talon::montrerFace(int d, const Chaines& chaines) {
    ImageControle* c = plateau_.cartesTalon[d];
    c->setImage(imageFace(d));
    c->setMarque(QString::number(d));
    c->setToolTip(chaines.motArcane + QStringLiteral(" ") + QString::number(d) +
                  QStringLiteral(" - ") + versQString(nomArcane(d, langueParlee(chaines.langue))));
    c->setAccessibleName(
        QString(c->toolTip()).replace(QStringLiteral(" - "), QStringLiteral(" – ")));
}

void Talon::reprendre(int d, const VueResultat& vue, const Chaines& chaines) {
    ImageControle* c = plateau_.cartesTalon[d];
    const int n = places_[d];
    // A card already in the fan (slot 0) needs nothing, which makes a repeated call harmless.
    if (n == 0) return;
    places_[d] = 0;
    // The slot's label is hidden and `places_` is cleared, so `replacer` no longer moves the card
    // to that slot.
    plateau_.etiquettesNoms[n]->hide();
    c->move(vue.placeDuTalon(d));
    c->setCursor(Qt::PointingHandCursor);
    c->setFocusPolicy(Qt::TabFocus);
    c->setCliquable(true);
    c->setMonterAuFocus(true);
    montrerFace(d, chaines);
    // Back among the fan's cards, in its place in their stacking order.
    if (d < nbArcanes) c->stackUnder(plateau_.cartesTalon[d + 1]);
    c->show();
}

void Talon::poser(int d, int n, int carte, QPoint position, bool definitive, const Chaines& chaines,
                  const QString& place, const QString& prefixeBulle) {
    ImageControle* c = plateau_.cartesTalon[d];
    // Recorded first so that `replacer` keeps this card at slot n from now on. Note that deck card
    // d takes on the picture and name of arcanum `carte`, not arcanum d.
    places_[d] = n;
    const QString nom = versQString(nomArcane(carte, langueParlee(chaines.langue)));
    c->setToolTip(prefixeBulle + chaines.motArcane + QStringLiteral(" ") + QString::number(carte) +
                  QStringLiteral(" - ") + nom);
    // "Arcane 5 – Le Pape, en haut", said as the card turns, before the focus moves on.
    c->setAccessibleName(
        QString(c->toolTip()).replace(QStringLiteral(" - "), QStringLiteral(" – ")) +
        QStringLiteral(", ") + place);
    if (plateau_.annonceur) {
        plateau_.annonceur->annoncer(c->accessibleName());
        // Said before the focus moves on to the next card.
        if (c->hasFocus()) plateau_.annonceur->dire();
    }
    c->setMonterAuFocus(false); // laid, it lies under its name
    c->setMarque(QString());
    c->hide();
    c->move(position);
    c->setImage(imageFace(carte));
    c->show();
    // A definitive card loses its hand cursor, its tab stop and its clicks. A non-definitive one
    // stays clickable, so `reprendre` can bring it back.
    if (definitive) {
        c->setCursor(Qt::ArrowCursor);
        c->setFocusPolicy(Qt::NoFocus);
        c->setCliquable(false);
    }
    Panneau* etiquette = plateau_.etiquettesNoms[n];
    // The label shows the bare arcanum name, without the "Arcane n" prefix used in the hint.
    etiquette->setText(nom);
    etiquette->move(position);
    etiquette->show();
}

void Talon::retirerNonPosees(const EtatTirage& etat) {
    for (int d = 1; d <= nbArcanes; ++d)
        if (!etat.carteRetournee(d)) plateau_.cartesTalon[d]->hide();
}

// Brings every card back to its state before `presenter`: hidden, unnamed, unfocusable and
// unclickable. `nommer` and `decrire` avoid firing change notifications for names that are already
// empty.
void Talon::ranger() {
    for (int d = 1; d <= nbArcanes; ++d) {
        places_[d] = 0;
        ImageControle* c = plateau_.cartesTalon[d];
        c->hide();
        c->setCursor(Qt::PointingHandCursor);
        c->setToolTip(QString());
        c->setMarque(QString());
        nommer(c, QString());
        decrire(c, QString());
        c->setFocusPolicy(Qt::NoFocus);
        c->setCliquable(false);
    }
    rangerEtiquettes(plateau_.etiquettesNoms);
}

bool Talon::surLaTable() const {
    for (int d = 1; d <= nbArcanes; ++d)
        if (plateau_.cartesTalon[d]->isVisible()) return true;
    return false;
}

void Talon::prendreFocusClavier() {
    for (int d = 1; d <= nbArcanes; ++d) {
        ImageControle* c = plateau_.cartesTalon[d];
        // Takes the first card in deck order that is shown within the window and still accepts
        // focus. Definitive laid cards have NoFocus, so they are skipped. If no card qualifies,
        // the focus is left where it is.
        if (c->isVisibleTo(fenetre_) && c->focusPolicy() != Qt::NoFocus) {
            c->prendreFocusClavier();
            return;
        }
    }
}

bool Talon::aLeFocus() const {
    for (int d = 1; d <= nbArcanes; ++d)
        if (plateau_.cartesTalon[d]->hasFocus()) return true;
    return false;
}

void Talon::lacherFocus() {
    for (int d = 1; d <= nbArcanes; ++d)
        if (plateau_.cartesTalon[d]->hasFocus()) plateau_.cartesTalon[d]->clearFocus();
}

std::vector<ImageControle*> Talon::cartesAChoisir(const EtatTirage& etat) const {
    // Empty when no spread is active or the spread does not let cards choose their place.
    if (etat.typeTirage() == TypeTirage::Aucun || !etat.description().placeAuChoix) return {};
    std::vector<std::pair<int, ImageControle*>> posees;
    for (int d = 1; d <= nbArcanes; ++d)
        if (etat.carteRetournee(d))
            posees.emplace_back(etat.emplacementDeCarte(d), plateau_.cartesTalon[d]);
    // Sorted by slot: deck card 7 on slot 3 and deck card 2 on slot 1 give [card 2, card 7].
    std::sort(posees.begin(), posees.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ImageControle*> cartes;
    for (const auto& [place, carte] : posees) cartes.push_back(carte);
    return cartes;
}

std::vector<ImageControle*> Talon::cartes() const {
    return {plateau_.cartesTalon.begin(), plateau_.cartesTalon.end()};
}

} // namespace lunespiral
