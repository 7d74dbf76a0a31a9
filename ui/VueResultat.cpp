/*
 * Holds what the result views share: the default deck arc and button place, empty hooks that views
 * override when they need them, reading a place's name, text and companion line from the spread
 * description, and helpers that make, size and colour the labels over and under cards.
 */
#include "VueResultat.h"

#include "Design.h"
#include "Globales.h"
#include "Langue.h"
#include "Memo.h"

namespace lunespiral {

VueResultat::VueResultat(QWidget* fenetre, TypeTirage type, const EtatTirage& etat,
                         const Plateau& plateau, const Chaines& chaines)
    : QObject(fenetre), fenetre_(fenetre), description_(descriptionDe(type)), etat_(etat),
      plateau_(plateau), chaines_(chaines) {}

QPoint VueResultat::placeDuTalon(int d) const {
    // A climbing and falling arc along the bottom of the window.
    const int pas = (fenetre_->width() - plateau_.largeurCarte - 2 * plateau_.margeCarte) / 21;
    const int gauche = plateau_.margeCarte + pas * (d - 1);
    const int v = arrondi(plateau_.echelleY * 3);
    const int base =
        fenetre_->height() - plateau_.hauteurBarre - plateau_.margeCarte - plateau_.hauteurCarte;
    // The row climbs by v at each card up to card 12 and then falls by v at each card after it.
    // With v = 3, card 1 sits at base, card 12 at base − 33, and card 20 at base − 9.
    return {gauche, d <= 11 ? base - v * (d - 1) : base - 11 * v + v * (d - 12)};
}

void VueResultat::preparerImages(ServiceImages&, qreal) const {}

void VueResultat::cartePosee(int, QPoint) {}

void VueResultat::carteReprise(int) {}

QPoint VueResultat::placeDuBouton(QSize taille) const {
    // Card 12 is the fan's highest.
    return {plateau_.margeCarte, placeDuTalon(12).y() - taille.height() - 2 * plateau_.ecartCarte};
}

void VueResultat::choisir(int) {}

void VueResultat::appliquerLegendes() {}

const PlaceTirage& VueResultat::place(int n) const {
    // n counts from 1. at() throws std::out_of_range when n is outside the description's places.
    return description_.places.at(static_cast<std::size_t>(n - 1));
}

QString VueResultat::nomDeLaPlace(int n) const {
    return QString::fromUtf8(place(n).annonce.dans(langueParlee(chaines_.langue)));
}

QString VueResultat::texteDeLaPlace(int n) const {
    return versQString(description_.texteDeLaPlace(etat_.lecture(), n));
}

QString VueResultat::compagnonDeLaPlace(int n) const {
    return QString::fromStdString(
        description_.ligneCompagnon(etat_.lecture(), n, langueParlee(chaines_.langue)));
}

Panneau* nouvelleEtiquette(QWidget* fenetre, const QString& nom) {
    // Parented to the window, which owns and deletes it. It starts with the window's button colour
    // until colorer is called.
    auto* p = new Panneau(fenetre);
    p->setObjectName(nom);
    p->setCouleur(fenetre->palette().color(QPalette::Button));
    p->hide();
    return p;
}

void dimensionner(Panneau* etiquette, const Plateau& plateau) {
    etiquette->resize(plateau.largeurCarte, plateau.hauteurEtiquette);
}

void colorer(Panneau* etiquette, bool choisie) {
    etiquette->setCouleur(couleurDesign(choisie ? palette::jaune : palette::gris));
}

void VueResultat::focusVers(const char* memo, const char* panneau) const {
    QWidget* cible = controle<QWidget>(panneau);
    // The connection's context is this view, so it ends when the view goes away. The lambda holds
    // only the target widget's pointer.
    connect(controle<Memo>(memo), &Memo::appuye, this,
            [cible] { cible->setFocus(Qt::MouseFocusReason); });
}

} // namespace lunespiral
