#include "EtatTirage.h"

#include "NumerosChance.h"

namespace lunespiral {

void EtatTirage::commencer(TypeTirage type) {
    typeTirage_ = type;
    tirageTermine_ = false;
    nbCartesPosees_ = 0;
    dernierClic_ = {};
    porteurSynthese_ = 0;
    numeros_.clear();
    carteRetournee_.remplir(false);
    avecMesCartes_ = false;
    mesCartes_.clear();
    textesMesCartes_ = nullptr;
    switch (type) {
    case TypeTirage::EnCroix:
        croixTerminee_ = false;
        break;
    case TypeTirage::DixMaisons:
        maisonsTerminees_ = false;
        break;
    case TypeTirage::Bohemiens:
        bohemiensTermines_ = false;
        break;
    case TypeTirage::Aucun:
        throw ErreurEtendue();
    }
}

void EtatTirage::choisirTirage(TypeTirage type, Hasard& hasard, const Textes& textes) {
    if (type == TypeTirage::Aucun) throw ErreurEtendue();
    hasard.initialiser();
    choisirTirageSansAmorcer(type, hasard, textes);
}

void EtatTirage::choisirTirageSansAmorcer(TypeTirage type, Hasard& hasard, const Textes& textes,
                                          const std::vector<int>& cartesImposees) {
    if (!cartesImposees.empty() && !cartesImposeesValides(cartesImposees, nbCartesDuTirage(type)))
        throw ErreurEtendue();
    commencer(type);
    switch (type) {
    case TypeTirage::EnCroix:
        tirageCroix_ = tirerCroixDepuis(hasard, cartesImposees);
        break;
    case TypeTirage::DixMaisons:
        tirageMaisons_ = tirerMaisonsDepuis(hasard, cartesImposees);
        break;
    case TypeTirage::Bohemiens:
        tirageBohemiens_ = tirerBohemiensDepuis(hasard, cartesImposees);
        break;
    case TypeTirage::Aucun:
        break;
    }
    composer(textes);
}

void EtatTirage::choisirMesCartes(TypeTirage type, Hasard& hasard, const Textes& textes) {
    if (type == TypeTirage::Aucun) throw ErreurEtendue();
    hasard.initialiser();
    choisirMesCartesSansAmorcer(type, hasard, textes);
}

void EtatTirage::choisirMesCartesSansAmorcer(TypeTirage type, Hasard& hasard,
                                             const Textes& textes) {
    commencer(type);
    // Nothing of the previous reading of this kind shows through the cards being laid.
    switch (type) {
    case TypeTirage::EnCroix:
        tirageCroix_ = {};
        textesCroix_ = {};
        break;
    case TypeTirage::DixMaisons:
        tirageMaisons_ = {};
        textesMaisons_ = {};
        break;
    case TypeTirage::Bohemiens:
        tirageBohemiens_ = {};
        textesHorizons_ = {};
        break;
    case TypeTirage::Aucun:
        break;
    }
    avecMesCartes_ = true;
    graineMesCartes_ = hasard.graine;
    textesMesCartes_ = &textes;
}

void EtatTirage::ecrireCarte(int n, int carte) {
    switch (typeTirage_) {
    case TypeTirage::EnCroix:
        tirageCroix_.cartes[n] = carte;
        break;
    case TypeTirage::DixMaisons:
        tirageMaisons_.cartes[n] = carte;
        break;
    case TypeTirage::Bohemiens:
        tirageBohemiens_.cartes[n] = carte;
        break;
    case TypeTirage::Aucun:
        break;
    }
}

void EtatTirage::tirerAutourDeMesCartes(Hasard& hasard) {
    // From the generator as the spread was chosen: whatever drew from it meanwhile (the stars
    // of a repaint) leaves the reading as lunespiral-tirage gives it for that seed. Drawn and
    // composed aside, so that a damaged data file leaves the cards as they were laid.
    hasard.graine = graineMesCartes_;
    const Textes& textes = *textesMesCartes_;
    switch (typeTirage_) {
    case TypeTirage::EnCroix: {
        const TirageCroix t = tirerCroixDepuis(hasard, mesCartes_);
        TextesCroix x;
        textes.composerCroix(t, x);
        tirageCroix_ = t;
        textesCroix_ = std::move(x);
        break;
    }
    case TypeTirage::DixMaisons: {
        const TirageMaisons t = tirerMaisonsDepuis(hasard, mesCartes_);
        TextesMaisons x;
        textes.composerMaisons(t, x);
        tirageMaisons_ = t;
        textesMaisons_ = std::move(x);
        break;
    }
    case TypeTirage::Bohemiens: {
        const TirageBohemiens t = tirerBohemiensDepuis(hasard, mesCartes_);
        TextesHorizons x;
        textes.composerBohemiens(t, x);
        tirageBohemiens_ = t;
        textesHorizons_ = std::move(x);
        break;
    }
    case TypeTirage::Aucun:
        break;
    }
}

int EtatTirage::reprendreCarte() {
    if (!avecMesCartes_ || tirageTermine_ || mesCartes_.empty()) return 0;
    const int d = mesCartes_.back();
    mesCartes_.pop_back();
    ecrireCarte(nbCartesPosees_, 0);
    carteRetournee_[d] = false;
    emplacementMaisons_[d] = 0;
    emplacementBohemiens_[d] = 0;
    --nbCartesPosees_;
    dernierClic_ = {};
    return d;
}

void EtatTirage::composer(const Textes& textes) {
    switch (typeTirage_) {
    case TypeTirage::EnCroix:
        textes.composerCroix(tirageCroix_, textesCroix_);
        break;
    case TypeTirage::DixMaisons:
        textes.composerMaisons(tirageMaisons_, textesMaisons_);
        break;
    case TypeTirage::Bohemiens:
        textes.composerBohemiens(tirageBohemiens_, textesHorizons_);
        break;
    case TypeTirage::Aucun:
        break;
    }
}

bool EtatTirage::termine(TypeTirage type) const {
    switch (type) {
    case TypeTirage::EnCroix:
        return croixTerminee_;
    case TypeTirage::DixMaisons:
        return maisonsTerminees_;
    case TypeTirage::Bohemiens:
        return bohemiensTermines_;
    case TypeTirage::Aucun:
        break;
    }
    return false;
}

int EtatTirage::emplacementDeCarte(TypeTirage type, int d) const {
    if (type == TypeTirage::DixMaisons) return emplacementMaisons_[d];
    if (type == TypeTirage::Bohemiens) return emplacementBohemiens_[d];
    throw ErreurEtendue();
}

int EtatTirage::carteDeLEmplacement(int n) const {
    switch (typeTirage_) {
    case TypeTirage::EnCroix:
        return tirageCroix_.cartes[n];
    case TypeTirage::DixMaisons:
        return tirageMaisons_.cartes[n];
    case TypeTirage::Bohemiens:
        return tirageBohemiens_.cartes[n];
    case TypeTirage::Aucun:
        break;
    }
    throw ErreurEtendue();
}

EtatTirage::Clic EtatTirage::cliquerCarte(int d, Hasard& hasard, const OptionsChance& options) {
    dernierClic_ = poser(d, hasard, options);
    return dernierClic_;
}

EtatTirage::Clic EtatTirage::poser(int d, Hasard& hasard, const OptionsChance& options) {
    Clic clic;
    if (typeTirage_ == TypeTirage::Aucun || !Tab<bool, nbArcanes>::contient(d)) return clic;

    if (termine(typeTirage_)) {
        // Once complete, only the houses and the bohemian spread answer, and only on a laid card.
        if (typeTirage_ == TypeTirage::EnCroix || !carteRetournee_[d]) return clic;
        if (typeTirage_ == TypeTirage::DixMaisons) {
            tirageMaisons_.maisonCourante = emplacementMaisons_[d];
            return {Effet::ChoixMaison, tirageMaisons_.maisonCourante,
                    tirageMaisons_.cartes[tirageMaisons_.maisonCourante], false};
        }
        tirageBohemiens_.horizonCourant = emplacementBohemiens_[d];
        return {Effet::ChoixHorizon, tirageBohemiens_.horizonCourant,
                tirageBohemiens_.cartes[tirageBohemiens_.horizonCourant], false};
    }

    if (carteRetournee_[d] || nbCartesPosees_ >= nbCartesDuTirage(typeTirage_)) return clic;
    if (avecMesCartes_) {
        // The user's own deck: this card goes down at the next place; the last one brings the
        // rest of the reading.
        mesCartes_.push_back(d);
        if (static_cast<int>(mesCartes_.size()) < nbCartesDuTirage(typeTirage_)) {
            ecrireCarte(nbCartesPosees_ + 1, d);
        } else {
            try {
                tirerAutourDeMesCartes(hasard);
            } catch (...) {
                mesCartes_.pop_back();
                throw;
            }
        }
    }
    carteRetournee_[d] = true;
    const int n = ++nbCartesPosees_;
    if (typeTirage_ == TypeTirage::DixMaisons) emplacementMaisons_[d] = n;
    if (typeTirage_ == TypeTirage::Bohemiens) emplacementBohemiens_[d] = n;
    clic = {Effet::CartePosee, n, carteDeLEmplacement(n), false};
    if (n == nbCartesDuTirage(typeTirage_)) {
        terminer(hasard, options);
        clic.termine = true;
    }
    return clic;
}

void EtatTirage::terminer(Hasard& hasard, const OptionsChance& options) {
    tirageTermine_ = true;
    switch (typeTirage_) {
    case TypeTirage::EnCroix:
        croixTerminee_ = true;
        // The carrier first, then the numbers: the order the program has always drawn them in.
        porteurSynthese_ = tirerPorteurSynthese(hasard);
        montrerNumerosChance(hasard, options);
        break;
    case TypeTirage::DixMaisons:
        maisonsTerminees_ = true;
        tirageMaisons_.maisonCourante = tirerMaisonCourante(hasard);
        break;
    case TypeTirage::Bohemiens:
        bohemiensTermines_ = true;
        tirageBohemiens_.horizonCourant = tirerHorizonCourant(hasard);
        break;
    case TypeTirage::Aucun:
        break;
    }
}

int EtatTirage::tirerPorteurSynthese(Hasard& hasard) const {
    if (nbCartesPosees_ >= nbArcanes) throw ErreurEtendue(); // no free card: it would loop forever
    int d = 0;
    do {
        d = hasard.entre1Et(nbArcanes);
    } while (carteRetournee_[d]);
    return d;
}

void EtatTirage::montrerNumerosChance(Hasard& hasard, const OptionsChance& options) {
    if (!tirageTermine_) return;
    numeros_ = tirerNumerosChance(hasard, options.optionNbNumerosDeLaChance, options.optionMinRange,
                                  options.optionMaxRange, cartesDuTirageCourant());
    optionsNumeros_ = options;
}

void EtatTirage::cacherNumerosChance() {
    numeros_.clear();
}

std::string EtatTirage::texteNumerosChance() const {
    return lunespiral::texteNumerosChance(numeros_);
}

std::string EtatTirage::descriptionNumerosChance(int langue) const {
    if (numeros_.empty()) return {};
    return lunespiral::descriptionNumerosChance(langue, optionsNumeros_.optionNbNumerosDeLaChance,
                                                optionsNumeros_.optionMinRange,
                                                optionsNumeros_.optionMaxRange);
}

std::vector<int> EtatTirage::cartesDuTirageCourant() const {
    const int m = nbCartesDuTirage(typeTirage_);
    std::vector<int> cartes;
    cartes.reserve(static_cast<std::size_t>(m));
    for (int i = 1; i <= m; ++i) cartes.push_back(carteDeLEmplacement(i));
    return cartes;
}

} // namespace lunespiral
