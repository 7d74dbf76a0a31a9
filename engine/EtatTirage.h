#pragma once
// Where the reading on the table stands: the reading itself as one value (Lecture.h: the draw,
// its texts, the place on show, the synthesis carrier, the lucky numbers), and the progress of
// the picking: how many cards are laid, which deck card lies where, what the last click did.
// The reading flow changes it only through the transitions below; the windows, the copy, the
// print-out and lunespiral-tirage only read it, through the description of its spread.

#include "Arcanes.h"
#include "DescriptionTirage.h"
#include "Hasard.h"
#include "Lecture.h"
#include "OptionsChance.h"
#include "Tableau.h"
#include "Textes.h"
#include "Tirages.h"

#include <optional>
#include <string>
#include <vector>

namespace lunespiral {

class EtatTirage {
public:
    // What a click on deck card d did.
    enum class Effet {
        Rien,       // an already picked card, any card of a complete cross, a card not laid
        CartePosee, // the next card of the draw was laid (perhaps the last one)
        ChoixPlace, // houses or horizons complete: the place of that card is now shown
    };
    struct Clic {
        Effet effet = Effet::Rien;
        int emplacement = 0;  // the slot laid (1..10), or the house or horizon chosen
        int carte = 0;        // the card number shown there
        bool termine = false; // this click completed the spread
    };

    // Transitions.
    // A spread is chosen: everything of the previous reading is cleared, the draw of that kind
    // made anew (the generator seeded from the clock) and its texts composed. A range error
    // while composing leaves the draw made and the texts as far as they got. Given laid cards
    // (the user's own, from a real deck: distinct, 1..22, as many as the spread lays; anything
    // else is a range error) replace the random ones, and the reading says so.
    void choisirTirage(TypeTirage type, Hasard& hasard, const Textes& textes,
                       const std::vector<int>& cartesImposees = {});
    // The same without seeding: the draw continues the generator as it stands.
    void choisirTirageSansAmorcer(TypeTirage type, Hasard& hasard, const Textes& textes,
                                  const std::vector<int>& cartesImposees = {});
    // A spread laid with the user's own deck, face up: deck card d is card d, and a click on it
    // lays that card at the next place. Nothing is drawn while the cards go down; as the last
    // one does, the rest of the reading is drawn around them from the generator as it stood
    // when the spread was chosen, exactly as choisirTirageSansAmorcer draws around given cards,
    // composed with `textes` (which must outlive the laying), and the spread completes as any
    // other. The first seeds the generator from the clock, the second takes it as it stands.
    void choisirMesCartes(TypeTirage type, Hasard& hasard, const Textes& textes);
    void choisirMesCartesSansAmorcer(TypeTirage type, Hasard& hasard, const Textes& textes);
    // The last card laid with one's own deck goes back, before completion: the deck card it
    // was, or 0 when there is none to take back.
    int reprendreCarte();
    // Whether the reading on the table is laid with the user's own cards.
    bool avecMesCartes() const { return lecture_ && lecture_->cartesPersonnelles; }
    // A click on deck card d (1..22). The click that lays the last card completes the spread,
    // here and nowhere else, as its description says: the cross draws the deck card that
    // carries its synthesis card, then its lucky numbers (with `options`); the houses and the
    // bohemian spread draw the house or horizon shown first.
    Clic cliquerCarte(int d, Hasard& hasard, const OptionsChance& options);
    // The lucky numbers of a complete reading, drawn anew from its laid cards with `options`;
    // cacherNumerosChance() takes them off. Nothing happens before completion.
    void montrerNumerosChance(Hasard& hasard, const OptionsChance& options);
    void cacherNumerosChance();
    // A kept reading back on the table, complete, exactly as it was: its cards lie on the
    // first deck cards in slot order (the cross's carrier left to itself), its place, its
    // lucky numbers as kept. ErreurFiche for a reading that is not complete or not whole.
    void restaurer(const Lecture& lecture);

    // Reading.
    TypeTirage typeTirage() const { return lecture_ ? lecture_->type() : TypeTirage::Aucun; }
    // The reading of the current spread; a range error before the first spread is chosen.
    const Lecture& lecture() const;
    const DescriptionTirage& description() const { return descriptionDe(typeTirage()); }
    // The draw of the current spread; a range error when it is of another kind.
    const TirageCroix& tirageCroix() const { return tirage<TirageCroix>(); }
    const TirageMaisons& tirageMaisons() const { return tirage<TirageMaisons>(); }
    const TirageBohemiens& tirageBohemiens() const { return tirage<TirageBohemiens>(); }
    int nbCartesPosees() const { return nbCartesPosees_; }
    bool carteRetournee(int d) const { return carteRetournee_[d]; }
    // The slot at which deck card d was laid in the current spread; 0 when it was not.
    int emplacementDeCarte(int d) const { return emplacement_[d]; }
    bool tirageTermine() const { return tirageTermine_; }
    // Whether the last spread of that kind was completed (kept until that kind is chosen again).
    bool termine(TypeTirage type) const;
    bool croixTerminee() const { return termine(TypeTirage::EnCroix); }
    bool maisonsTerminees() const { return termine(TypeTirage::DixMaisons); }
    bool bohemiensTermines() const { return termine(TypeTirage::Bohemiens); }

    // What the last click on a deck card did.
    const Clic& dernierClic() const { return dernierClic_; }
    // The deck card (1..22) that carries the cross's synthesis card to the centre; 0 until the
    // cross is complete.
    int porteurSynthese() const { return lecture_ ? lecture_->porteurSynthese : 0; }

    // The lucky numbers on show, empty when none are.
    bool numerosAffiches() const { return !numerosChance().empty(); }
    const std::vector<int>& numerosChance() const;
    // "33 - 16 - 45 - 10 - 21 - 8", and "Vos 6 numéros de la chance de 1 à 49" in language 1
    // or 2 (Windows-1252 bytes); both empty when no numbers are on show.
    std::string texteNumerosChance() const;
    std::string descriptionNumerosChance(int langue) const;

    // The face-up cards of the current draw (the cross's synthesis card is not one of them).
    std::vector<int> cartesDuTirageCourant() const;
    // The card laid at slot n of the current draw.
    int carteDeLEmplacement(int n) const;

private:
    template <typename T> const T& tirage() const {
        if (const T* t = lecture_ ? std::get_if<T>(&lecture_->tirage) : nullptr) return *t;
        throw ErreurEtendue();
    }
    Clic poser(int d, Hasard& hasard, const OptionsChance& options);
    void commencer(TypeTirage type);
    void terminer(Hasard& hasard, const OptionsChance& options);
    int tirerPorteurSynthese(Hasard& hasard) const;
    void tirerAutourDeMesCartes(Hasard& hasard);

    std::optional<Lecture> lecture_;
    int nbCartesPosees_ = 0;
    Tab<bool, nbArcanes> carteRetournee_{};
    Tab<int, nbArcanes> emplacement_{};
    bool tirageTermine_ = false;
    Tab<bool, 3> termines_{}; // by spread kind
    Clic dernierClic_{};
    // A spread being laid with one's own deck: the deck cards laid so far, in order, and what the
    // rest of the reading is drawn and composed with once they are all down.
    std::vector<int> mesCartes_;
    std::uint32_t graineMesCartes_ = 0;
    const Textes* textesMesCartes_ = nullptr; // none once the reading is drawn
};

} // namespace lunespiral
