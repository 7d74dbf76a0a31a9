#include "EtatTirage.h"

#include "NumerosChance.h"

namespace lunespiral {

namespace {

int indice(TypeTirage type) {
    return static_cast<int>(type);
}

} // namespace

void EtatTirage::commencer(TypeTirage type) {
    tirageTermine_ = false;
    nbCartesPosees_ = 0;
    dernierClic_ = {};
    carteRetournee_.remplir(false);
    emplacement_.remplir(0);
    termines_[indice(type)] = false;
    mesCartes_.clear();
    textesMesCartes_ = nullptr;
}

void EtatTirage::choisirTirage(TypeTirage type, Hasard& hasard, const Textes& textes,
                               const std::vector<int>& cartesImposees) {
    descriptionDe(type); // a range error before the generator is touched
    hasard.initialiser();
    choisirTirageSansAmorcer(type, hasard, textes, cartesImposees);
}

void EtatTirage::choisirTirageSansAmorcer(TypeTirage type, Hasard& hasard, const Textes& textes,
                                          const std::vector<int>& cartesImposees) {
    const DescriptionTirage& d = descriptionDe(type);
    if (!cartesImposees.empty() && !cartesImposeesValides(cartesImposees, d.nbCartes))
        throw ErreurEtendue();
    commencer(type);
    Lecture nouvelle;
    nouvelle.tirage = d.tirer(hasard, cartesImposees);
    nouvelle.langue = textes.langue();
    nouvelle.cartesPersonnelles = !cartesImposees.empty();
    // The texts of the previous reading of the same spread stay where a range error stops the
    // composition; their strings are reused, so that composing allocates nothing once warm.
    if (lecture_ && lecture_->type() == type) nouvelle.textes = std::move(lecture_->textes);
    nouvelle.textes.resize(d.textes.size());
    lecture_ = std::move(nouvelle);
    d.composer(textes, lecture_->tirage, lecture_->textes);
}

void EtatTirage::choisirMesCartes(TypeTirage type, Hasard& hasard, const Textes& textes) {
    descriptionDe(type); // a range error before the generator is touched
    hasard.initialiser();
    choisirMesCartesSansAmorcer(type, hasard, textes);
}

void EtatTirage::choisirMesCartesSansAmorcer(TypeTirage type, Hasard& hasard,
                                             const Textes& textes) {
    const DescriptionTirage& d = descriptionDe(type);
    commencer(type);
    Lecture nouvelle;
    nouvelle.tirage = d.vide; // the cards go in as they are laid
    nouvelle.langue = textes.langue();
    nouvelle.cartesPersonnelles = true;
    nouvelle.textes.resize(d.textes.size());
    lecture_ = std::move(nouvelle);
    graineMesCartes_ = hasard.graine;
    textesMesCartes_ = &textes;
}

namespace {

// Card `carte` at slot n of any spread's draw (0 to take it off).
void poserDansLeTirage(Tirage& tirage, int n, int carte) {
    std::visit([n, carte](auto& t) { t.cartes[n] = carte; }, tirage);
}

} // namespace

void EtatTirage::tirerAutourDeMesCartes(Hasard& hasard) {
    // From the generator as the spread was chosen: whatever drew from it meanwhile (the stars
    // of a repaint) leaves the reading as lunespiral-tirage gives it for that seed. Drawn and
    // composed aside, so that a damaged data file leaves the cards as they were laid.
    const DescriptionTirage& d = description();
    hasard.graine = graineMesCartes_;
    Tirage tirage = d.tirer(hasard, mesCartes_);
    std::vector<std::string> textes(d.textes.size());
    d.composer(*textesMesCartes_, tirage, textes);
    lecture_->tirage = std::move(tirage);
    lecture_->textes = std::move(textes);
    textesMesCartes_ = nullptr;
}

int EtatTirage::reprendreCarte() {
    if (!textesMesCartes_ || mesCartes_.empty()) return 0;
    const int d = mesCartes_.back();
    mesCartes_.pop_back();
    poserDansLeTirage(lecture_->tirage, nbCartesPosees_, 0);
    carteRetournee_[d] = false;
    emplacement_[d] = 0;
    --nbCartesPosees_;
    dernierClic_ = {};
    return d;
}

void EtatTirage::restaurer(const Lecture& lecture) {
    const DescriptionTirage& d = descriptionDe(lecture);
    if (lecture.textes.size() != d.textes.size()) throw ErreurFiche("il manque des textes");
    if (const auto faute = d.verifier(lecture.tirage)) throw ErreurFiche(*faute);
    const bool complete =
        d.placeAuChoix ? lecture.placeAffichee() >= 1 : lecture.porteurSynthese >= 1;
    if (!complete) throw ErreurFiche("la lecture n'est pas terminée");
    commencer(d.type);
    lecture_ = lecture;
    int carte = 1;
    for (int n = 1; n <= d.nbCartes; ++n, ++carte) {
        if (carte == lecture.porteurSynthese) ++carte;
        carteRetournee_[carte] = true;
        emplacement_[carte] = n;
    }
    nbCartesPosees_ = d.nbCartes;
    tirageTermine_ = true;
    termines_[indice(d.type)] = true;
}

const Lecture& EtatTirage::lecture() const {
    if (!lecture_) throw ErreurEtendue();
    return *lecture_;
}

bool EtatTirage::termine(TypeTirage type) const {
    return type != TypeTirage::Aucun && termines_[indice(type)];
}

int EtatTirage::carteDeLEmplacement(int n) const {
    return description().carte(lecture(), n);
}

EtatTirage::Clic EtatTirage::cliquerCarte(int d, Hasard& hasard, const OptionsChance& options) {
    dernierClic_ = poser(d, hasard, options);
    return dernierClic_;
}

EtatTirage::Clic EtatTirage::poser(int d, Hasard& hasard, const OptionsChance& options) {
    Clic clic;
    if (!lecture_ || !Tab<bool, nbArcanes>::contient(d)) return clic;
    const DescriptionTirage& desc = description();

    if (termine(desc.type)) {
        // Once complete, only a spread whose places are chosen answers, and only on a laid card.
        if (!desc.placeAuChoix || !carteRetournee_[d]) return clic;
        const int place = emplacement_[d];
        desc.montrerPlace(lecture_->tirage, place);
        return {Effet::ChoixPlace, place, carteDeLEmplacement(place), false};
    }

    if (carteRetournee_[d] || nbCartesPosees_ >= desc.nbCartes) return clic;
    if (textesMesCartes_) {
        // The user's own deck: this card goes down at the next place; the last one brings the
        // rest of the reading.
        mesCartes_.push_back(d);
        if (static_cast<int>(mesCartes_.size()) < desc.nbCartes) {
            poserDansLeTirage(lecture_->tirage, nbCartesPosees_ + 1, d);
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
    emplacement_[d] = n;
    clic = {Effet::CartePosee, n, carteDeLEmplacement(n), false};
    if (n == desc.nbCartes) {
        terminer(hasard, options);
        clic.termine = true;
    }
    return clic;
}

void EtatTirage::terminer(Hasard& hasard, const OptionsChance& options) {
    const DescriptionTirage& d = description();
    tirageTermine_ = true;
    termines_[indice(d.type)] = true;
    // The carrier first, then the numbers: the order the program has always drawn them in.
    if (d.porteurAuCentre) lecture_->porteurSynthese = tirerPorteurSynthese(hasard);
    if (d.numerosAuTerme) montrerNumerosChance(hasard, options);
    if (d.placeAuChoix)
        d.montrerPlace(lecture_->tirage, hasard.entre1Et(static_cast<int>(d.places.size())));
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
    lecture_->numeros =
        tirerNumerosChance(hasard, options.optionNbNumerosDeLaChance, options.optionMinRange,
                           options.optionMaxRange, cartesDuTirageCourant());
    // The store's marker says nothing of the numbers.
    lecture_->optionsNumeros = {0, options.optionNbNumerosDeLaChance, options.optionMinRange,
                                options.optionMaxRange};
}

void EtatTirage::cacherNumerosChance() {
    if (!lecture_) return;
    lecture_->numeros.clear();
    lecture_->optionsNumeros = {};
}

const std::vector<int>& EtatTirage::numerosChance() const {
    static const std::vector<int> aucun;
    return lecture_ ? lecture_->numeros : aucun;
}

std::string EtatTirage::texteNumerosChance() const {
    return lunespiral::texteNumerosChance(numerosChance());
}

std::string EtatTirage::descriptionNumerosChance(int langue) const {
    if (!numerosAffiches()) return {};
    const OptionsChance& o = lecture_->optionsNumeros;
    return lunespiral::descriptionNumerosChance(langue, o.optionNbNumerosDeLaChance,
                                                o.optionMinRange, o.optionMaxRange);
}

std::vector<int> EtatTirage::cartesDuTirageCourant() const {
    if (!lecture_) return {};
    return description().cartesPosees(*lecture_);
}

} // namespace lunespiral
