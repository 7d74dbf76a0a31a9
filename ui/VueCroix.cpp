/*
 * Builds and drives the cross spread's view. Four cards sit around a centre card. A Present group
 * and a Future group each hold a synthesis box and four domain boxes with pictures, and a global
 * phrase sits at the bottom. `construire` fixes the order of `textes_`, which must match the order
 * of the reading's texts. The texts are written once, either by a timer started in `choisie` or at
 * the latest in `terminer`. `effacer` cancels any write still pending and hides the three groups.
 */
#include "VueCroix.h"

#include "Arcanes.h"
#include "Design.h"
#include "Globales.h"
#include "Langue.h"
#include "Memo.h"

#include <QTimer>

namespace lunespiral {

namespace {

// clang-format off
const Controle design[] = {
    {.nom = "SuperPanelPresent", .genre = Genre::Panneau, .geometrie = {2, 2, 255, 493}, .fond = 0x004000, .visible = false, .nature = Panneau::Nature::Groupe},
    {.nom = "panelTitrePresentCroix", .genre = Genre::Panneau, .parent = "SuperPanelPresent", .geometrie = {4, 4, 247, 23}, .fond = 0x00A800, .police = {Famille::Sans, 16, true}, .focus = Qt::ClickFocus, .legende = Cle::titrePresent, .nomAccessible = Cle::present, .exterieur = Panneau::Biseau::Enfonce, .interieur = Panneau::Biseau::Enfonce, .nature = Panneau::Nature::Titre},
    {.nom = "superMemoPresent", .genre = Genre::Memo, .parent = "SuperPanelPresent", .geometrie = {4, 30, 247, 100}, .fond = palette::present.fond, .police = {Famille::Serif, 16, true, palette::present.encre}, .visible = false, .defilement = true},
    {.nom = "memoPresentProjets", .genre = Genre::Memo, .parent = "SuperPanelPresent", .geometrie = {58, 142, 193, 75}, .fond = palette::projets.fond, .police = {Famille::Serif, 12, true, palette::projets.encre}, .defilement = true},
    {.nom = "memoPresentAmour", .genre = Genre::Memo, .parent = "SuperPanelPresent", .geometrie = {58, 230, 193, 75}, .fond = palette::amour.fond, .police = {Famille::Serif, 12, true, palette::amour.encre}, .defilement = true},
    {.nom = "memoPresentSante", .genre = Genre::Memo, .parent = "SuperPanelPresent", .geometrie = {58, 320, 193, 75}, .fond = palette::sante.fond, .police = {Famille::Serif, 12, true, palette::sante.encre}, .defilement = true},
    {.nom = "memoPresentRelPerso", .genre = Genre::Memo, .parent = "SuperPanelPresent", .geometrie = {58, 408, 193, 75}, .fond = palette::relations.fond, .police = {Famille::Serif, 12, true, palette::relations.encre}, .defilement = true},
    {.nom = "imageProjetsPresent", .genre = Genre::Image, .parent = "SuperPanelPresent", .geometrie = {6, 165, 46, 32}, .bulle = Cle::projets},
    {.nom = "imageAmourPresent", .genre = Genre::Image, .parent = "SuperPanelPresent", .geometrie = {6, 251, 45, 32}, .bulle = Cle::amour},
    {.nom = "imageSantePresent", .genre = Genre::Image, .parent = "SuperPanelPresent", .geometrie = {6, 343, 44, 32}, .bulle = Cle::sante},
    {.nom = "imageRelPersoPresent", .genre = Genre::Image, .parent = "SuperPanelPresent", .geometrie = {6, 430, 45, 29}, .bulle = Cle::relationsPersonnelles},
    {.nom = "SuperPanelFutur", .genre = Genre::Panneau, .geometrie = {542, 4, 257, 493}, .fond = 0x800000, .visible = false, .nature = Panneau::Nature::Groupe},
    {.nom = "panelTitreFuturCroix", .genre = Genre::Panneau, .parent = "SuperPanelFutur", .geometrie = {4, 4, 247, 23}, .fond = 0xCA9595, .police = {Famille::Sans, 16, true}, .focus = Qt::ClickFocus, .legende = Cle::titreFutur, .nomAccessible = Cle::futur, .exterieur = Panneau::Biseau::Enfonce, .interieur = Panneau::Biseau::Enfonce, .nature = Panneau::Nature::Titre},
    {.nom = "superMemoFutur", .genre = Genre::Memo, .parent = "SuperPanelFutur", .geometrie = {4, 30, 247, 100}, .fond = palette::futur.fond, .police = {Famille::Serif, 16, true, palette::futur.encre}, .visible = false, .defilement = true},
    {.nom = "memoFuturProjets", .genre = Genre::Memo, .parent = "SuperPanelFutur", .geometrie = {6, 142, 193, 75}, .fond = palette::projets.fond, .police = {Famille::Serif, 12, true, palette::projets.encre}, .defilement = true},
    {.nom = "memoFuturAmour", .genre = Genre::Memo, .parent = "SuperPanelFutur", .geometrie = {6, 230, 193, 75}, .fond = palette::amour.fond, .police = {Famille::Serif, 12, true, palette::amour.encre}, .defilement = true},
    {.nom = "memoFuturSante", .genre = Genre::Memo, .parent = "SuperPanelFutur", .geometrie = {6, 320, 193, 75}, .fond = palette::sante.fond, .police = {Famille::Serif, 12, true, palette::sante.encre}, .defilement = true},
    {.nom = "memoFuturRelPerso", .genre = Genre::Memo, .parent = "SuperPanelFutur", .geometrie = {6, 408, 193, 75}, .fond = palette::relations.fond, .police = {Famille::Serif, 12, true, palette::relations.encre}, .defilement = true},
    {.nom = "imageProjetsFutur", .genre = Genre::Image, .parent = "SuperPanelFutur", .geometrie = {206, 165, 46, 32}, .bulle = Cle::projets},
    {.nom = "imageAmourFutur", .genre = Genre::Image, .parent = "SuperPanelFutur", .geometrie = {206, 251, 45, 32}, .bulle = Cle::amour},
    {.nom = "imageSanteFutur", .genre = Genre::Image, .parent = "SuperPanelFutur", .geometrie = {206, 341, 44, 32}, .bulle = Cle::sante},
    {.nom = "imageRelPersoFutur", .genre = Genre::Image, .parent = "SuperPanelFutur", .geometrie = {206, 430, 45, 29}, .bulle = Cle::relationsPersonnelles},
    {.nom = "panelPhraseGlobale", .genre = Genre::Panneau, .geometrie = {0, 470, 800, 55}, .fond = 0x0000FF, .visible = false, .nature = Panneau::Nature::Groupe},
    {.nom = "memoPhraseGlobale", .genre = Genre::Memo, .parent = "panelPhraseGlobale", .geometrie = {4, 4, 791, 47}, .fond = palette::psyche.fond, .police = {Famille::Serif, 16, true, palette::psyche.encre}, .defilement = true},
};
// clang-format on

const char* const memosPresent[] = {"memoPresentProjets", "memoPresentAmour", "memoPresentSante",
                                    "memoPresentRelPerso"};
const char* const memosFutur[] = {"memoFuturProjets", "memoFuturAmour", "memoFuturSante",
                                  "memoFuturRelPerso"};

} // namespace

VueCroix::VueCroix(QWidget* fenetre, const EtatTirage& etat, const Plateau& plateau,
                   const Chaines& chaines)
    : VueResultat(fenetre, TypeTirage::EnCroix, etat, plateau, chaines) {
    setObjectName(QStringLiteral("vueCroix"));
}

// This order sets the text index used by `poserTextes`: 0 is the present synthesis, 1–4 the
// present domains, 5 the future synthesis, 6–9 the future domains, and 10 the global phrase.
void VueCroix::construire() {
    construireControles(fenetre_, design);
    textes_.push_back(controle<QWidget>("superMemoPresent"));
    for (const char* memo : memosPresent) textes_.push_back(controle<QWidget>(memo));
    textes_.push_back(controle<QWidget>("superMemoFutur"));
    for (const char* memo : memosFutur) textes_.push_back(controle<QWidget>(memo));
    textes_.push_back(controle<QWidget>("memoPhraseGlobale"));
}

void VueCroix::preparer() {
    // Each domain's picture beside its text, on both sides.
    const char* const images[][2] = {{"imageProjetsPresent", "imageProjetsFutur"},
                                     {"imageAmourPresent", "imageAmourFutur"},
                                     {"imageSantePresent", "imageSanteFutur"},
                                     {"imageRelPersoPresent", "imageRelPersoFutur"}};
    // Row d takes `palette::domaines[d]`'s picture on both sides, so the rows must follow the
    // order of that table and of the memo lists.
    for (std::size_t d = 0; d < std::size(images); ++d)
        for (const char* cible : images[d])
            controle<ImageControle>(cible)->setImage(
                QString::fromLatin1(palette::domaines[d].icone));

    // Pairs each domain box with its side's title panel, and the two syntheses and the global
    // phrase with `panelInfo`.
    for (const char* memo : memosPresent) focusVers(memo, "panelTitrePresentCroix");
    for (const char* memo : memosFutur) focusVers(memo, "panelTitreFuturCroix");
    for (const char* memo : {"superMemoPresent", "superMemoFutur", "memoPhraseGlobale"})
        focusVers(memo, "panelInfo");
}

void VueCroix::preparerImages(ServiceImages& images, qreal ratio) const {
    for (const char* nom :
         {"imageProjetsPresent", "imageAmourPresent", "imageSantePresent", "imageRelPersoPresent",
          "imageProjetsFutur", "imageAmourFutur", "imageSanteFutur", "imageRelPersoFutur"}) {
        // Each of the eight domain pictures is prepared at its control's current size and the
        // given ratio.
        const ImageControle* c = controle<ImageControle>(nom);
        images.preparer(c->image(), c->size(), 0, ratio);
    }
}

void VueCroix::calculerPositions() {
    // Centred on the window's width.
    const int L = plateau_.largeurCarte, H = plateau_.hauteurCarte, g = plateau_.ecartCarte;
    // Example: width 800, L 100, H 150, g 10 gives xc = 350 and yc = 170. Slot 5 is at (350,170),
    // slot 1 on the left at (240,170), slot 2 on top at (350,10), slot 3 on the right at
    // (460,170), and slot 4 at the bottom at (350,330). Since yc = 2g + H, the top card always
    // sits g below the window's top.
    const int xc = (fenetre_->width() - L) / 2, yc = 2 * g + H;
    positions_[5] = {xc, yc};
    positions_[1] = {xc - (g + L), yc};
    positions_[2] = {xc, yc - (g + H)};
    positions_[3] = {xc + g + L, yc};
    positions_[4] = {xc, yc + g + H};

    // 11 points scaled with the cards, with a floor of 1. `memoPhraseGlobale` is not in the list
    // below, so its font is left as it is.
    const int points = std::max(1, arrondi(plateau_.echelleCartes() * 11));
    for (const char* nom :
         {"superMemoPresent", "memoPresentProjets", "memoPresentAmour", "memoPresentSante",
          "memoPresentRelPerso", "superMemoFutur", "memoFuturProjets", "memoFuturAmour",
          "memoFuturSante", "memoFuturRelPerso"}) {
        Memo* m = controle<Memo>(nom);
        QFont f = m->policeDessin();
        f.setPointSize(points);
        m->setPoliceDessin(f);
    }
}

void VueCroix::choisie() {
    // The flag lets `terminer` write the texts first, making the timer's call a no-op. It also
    // lets `effacer` drop the texts of an abandoned cross.
    textesEnAttente_ = true;
    // A timer, not a queued call: Qt posts a paint at low priority, so a call queued now would
    // run before the choice is painted.
    QTimer::singleShot(1, this, [this] { poserTextes(); });
}

void VueCroix::poserTextes() {
    // Runs at most once per choice, whichever caller comes first.
    if (!textesEnAttente_) return;
    textesEnAttente_ = false;
    // The boxes in the order of the spread's texts: each side's synthesis and domains, then the
    // centre. Each is named by its heading as a reader says it: "Présent – L'Amoureux et La
    // Papesse", "Présent – Projets", "Psyché Globale – La Force".
    const Lecture& lecture = etat_.lecture();
    for (std::size_t t = 0; t < textes_.size(); ++t) {
        // The cast holds because `construire` pushes only controls that the design table declares
        // as Memo. `lecture.textes` must have at least `textes_.size()` entries.
        auto* memo = static_cast<Memo*>(textes_[t]);
        memo->setTexte(versQString(lecture.textes[t]));
        // `nomDuTexte` counts texts from 1, hence t + 1.
        memo->setAccessibleName(QString::fromStdString(
            nomDuTexte(lecture, static_cast<int>(t) + 1, langueParlee(chaines_.langue))));
    }
}

void VueCroix::terminer(const std::function<void()>& avantLesTextes) {
    // Texts still to write (one's own cards: composed as the last card went down) are written
    // while their boxes are hidden, as those of a drawn reading are. Written once shown and
    // focused, they reached screen readers as changes to the text just focused, and the
    // announcement of the completed spread was cut short.
    poserTextes();
    controle<Panneau>("panelPhraseGlobale")->show();
    // The design table hides the two synthesis boxes, so they are shown here along with their
    // groups, before the caller's callback runs.
    controle<Memo>("superMemoPresent")->show();
    controle<Panneau>("SuperPanelPresent")->show();
    controle<Memo>("superMemoFutur")->show();
    controle<Panneau>("SuperPanelFutur")->show();
    if (avantLesTextes) avantLesTextes();
}

void VueCroix::effacer() {
    textesEnAttente_ = false; // the texts of an abandoned cross are not wanted any more
    // Hiding the three groups also hides every box and picture inside them.
    controle<Panneau>("SuperPanelPresent")->hide();
    controle<Panneau>("SuperPanelFutur")->hide();
    controle<Panneau>("panelPhraseGlobale")->hide();
}

void VueCroix::appliquerLegendes() {
    // Applies the captions that the design table keys, such as the Present and Future titles, in
    // the current language.
    lunespiral::appliquerLegendes(fenetre_, design, chaines_);
}

} // namespace lunespiral
