/*
 * Builds, once per run, a table describing the three spreads (cross, ten houses, bohemian), each
 * as a DescriptionTirage that holds its names, places, sections, numbered text slots and the
 * functions that draw, compose, check and expose its fields. descriptions() builds the table on
 * its first call, and descriptionDe finds an entry by type or by identifier. The member functions
 * then read cards, hidden companions and texts out of a Lecture through the place table.
 * Composition swaps the caller's flat vector of strings into the spread's own result type and
 * back, so the string order is the text-slot order. Strings made while building are kept in a
 * static deque, so the const char* that Mot holds stay valid.
 */
#include "DescriptionTirage.h"

#include "Arcanes.h"
#include "Cp1252.h"
#include "Erreurs.h"
#include "Textes.h"

#include <array>
#include <deque>
#include <string_view>

namespace lunespiral {

namespace {

// Words made once for the descriptions (house headings, announcements), kept for the run.
const char* garder(std::string texte) {
    // A deque never moves its elements when one is added at the end, so each returned c_str()
    // stays valid for the run; a vector would invalidate earlier pointers when it grows.
    static std::deque<std::string> mots;
    return mots.emplace_back(std::move(texte)).c_str();
}

template <int N> std::vector<int> liste(const Tab<int, N>& t) {
    return {t.begin(), t.end()};
}
template <int N> void remplir(Tab<int, N>& t, const std::vector<int>& v) {
    // Tab is indexed from 1 here: v[0] goes to t[1] and v[N-1] to t[N], so v must hold at least N
    // values.
    for (int i = 1; i <= N; ++i) t[i] = v[static_cast<std::size_t>(i - 1)];
}

std::string numero(int i) {
    return std::to_string(i);
}

// A spread's title is its name in capitals, accents kept ("TIRAGE DES BOHÉMIENS"): the letters
// of ASCII and of Latin-1 (UTF-8 0xC3 followed by à..þ, ÷ apart), all that the names use.
const char* enCapitales(std::string_view texte) {
    std::string s(texte);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 'a' && c <= 'z') {
            s[i] = static_cast<char>(c - 0x20);
        } else if (c == 0xC3 && i + 1 < s.size()) {
            const auto d = static_cast<unsigned char>(s[++i]);
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) s[i] = static_cast<char>(d - 0x20);
        }
    }
    // Kept by garder so that the pointer outlives this call.
    return garder(std::move(s));
}
Mot enCapitales(const Mot& m) {
    return {enCapitales(m.francais), enCapitales(m.anglais)};
}

// The rules every draw keeps, whatever the spread: laid cards that are arcana, each once.
template <int N>
std::optional<std::string> cartesDistinctes(const Tab<int, N>& cartes, int compte,
                                            const char* champ) {
    // Only the first compte slots are checked. The cross's Tab has five slots with four checked,
    // and its fifth, the synthesis card, is checked apart.
    CartesSorties vues;
    for (int i = 1; i <= compte; ++i) {
        if (!estCarte(cartes[i]))
            return "la carte " + numero(cartes[i]) + " de « " + champ +
                   " » n'est pas un arcane (1 à 22)";
        if (vues.estSortie(cartes[i]))
            return "la carte " + numero(cartes[i]) + " figure deux fois dans « " + champ + " »";
        vues.marquer(cartes[i]);
    }
    return std::nullopt;
}

template <int N>
std::optional<std::string> variantesValides(const Tab<int, N>& variantes, const char* champ) {
    // Checks every slot of the Tab and reports the first value outside 1..nbVariantes.
    for (int v : variantes)
        if (v < 1 || v > nbVariantes)
            return "la variante " + numero(v) + " de « " + champ + " » est hors de 1 à 5";
    return std::nullopt;
}

template <int N>
std::optional<std::string> compagnonsValides(const Tab<int, N>& cartes,
                                             const Tab<int, N>& associees) {
    // Each hidden companion must be an arcanum and must differ from the card laid at the same
    // index. Companions are not compared with each other, nor with the cards at other places.
    for (int i = 1; i <= N; ++i) {
        if (!estCarte(associees[i]))
            return "la carte " + numero(associees[i]) +
                   " de « cartesAssociees » n'est pas un arcane (1 à 22)";
        if (associees[i] == cartes[i])
            return "la carte cachée " + numero(i) + " est la carte posée à sa place";
    }
    return std::nullopt;
}

std::optional<std::string> placeValide(int place, int nombre, const char* champ) {
    // 0 is accepted beside 1..nombre, so the houses allow 0..10.
    if (place < 0 || place > nombre)
        return "« " + std::string(champ) + " » vaut " + numero(place) + ", hors de 0 à " +
               numero(nombre);
    return std::nullopt;
}

// The value's texts are handed to the composition results of the spread and taken back, even
// when a range error stops the composition half-way: the texts after it stay as they were.
template <typename Resultat, typename Cases, typename Composer>
void composerEnPlace(std::vector<std::string>& sortie, Cases cases, Composer composer) {
    // sortie must hold at least one string per slot of the result. Swapping moves text buffers
    // without copying them.
    Resultat resultat{};
    const std::vector<std::string*> c = cases(resultat);
    auto echanger = [&] {
        // A swap undoes itself, so the same lambda both hands the texts in and takes them back.
        for (std::size_t i = 0; i < c.size(); ++i) c[i]->swap(sortie.at(i));
    };
    echanger();
    try {
        composer(resultat);
    } catch (...) {
        echanger();
        throw;
    }
    echanger();
}

template <typename T> std::vector<std::string*> cases(T& textes) {
    // The pointers follow the result's iteration order, which becomes the order of the strings in
    // sortie.
    std::vector<std::string*> c;
    for (auto& t : textes) c.push_back(&t);
    return c;
}

// ---------------------------------------------------------------------------------------------
// The cross.

// Its texts as shown: the present's synthesis and four domains, the future's, then the centre.
std::vector<std::string*> casesCroix(TextesCroix& t) {
    // With four domains per side, the slots are 1 present synthesis, 2–5 present domains, 6 future
    // synthesis, 7–10 future domains and 11 global phrase. These numbers match the d.textes
    // entries pushed by cote and the groupesTextes below.
    std::vector<std::string*> c{&t.synthesePresent};
    for (auto& d : t.domainesPresent) c.push_back(&d);
    c.push_back(&t.syntheseFutur);
    for (auto& d : t.domainesFutur) c.push_back(&d);
    c.push_back(&t.phraseGlobale);
    return c;
}

DescriptionTirage croix() {
    DescriptionTirage d;
    d.type = TypeTirage::EnCroix;
    d.vide = TirageCroix{};
    d.identifiant = "croix";
    d.nom = mots::tirageEnCroix;
    d.titre = enCapitales(d.nom);
    d.nomFichier = {"croix", "cross"};
    d.consigne = mots::tirez4;
    d.nbCartes = 4;
    d.porteurAuCentre = true;
    d.numerosAuTerme = true;
    d.lisDomaines = true;
    d.colonneCopie = 11;
    const Mot noms[] = {{"À gauche", "Left"},
                        {"En haut", "Top"},
                        {"À droite", "Right"},
                        {"En bas", "Bottom"},
                        {"Au centre", "Centre"}};
    const Mot annonces[] = {{"à gauche", "on the left"},
                            {"en haut", "at the top"},
                            {"à droite", "on the right"},
                            {"en bas", "at the bottom"},
                            {"au centre", "in the centre"}};
    // Five places. Place n reads card slot n, and place 5, the centre, reads slot 5, the synthesis
    // card; only the centre gets a caption and a role.
    for (int n = 1; n <= 5; ++n) {
        PlaceTirage p;
        p.nom = noms[n - 1];
        p.annonce = annonces[n - 1];
        p.carte = n;
        if (n == 5) p.legende = p.role = mots::psyche;
        d.places.push_back(p);
    }
    const Mot domaines[] = {mots::projets, mots::amour, mots::sante, mots::relationsPersonnelles};
    // Adds one side: a text with an empty title (its synthesis), then one text per domain, each
    // recording its 1-based number in d.textes. section is computed before the push, so the
    // present is section 1 and the future section 2.
    auto cote = [&](const Mot& titre, const Mot& annonce, std::vector<int> places) {
        SectionTirage s{titre, annonce, std::move(places), {}};
        const int section = static_cast<int>(d.sections.size()) + 1;
        d.textes.push_back({{}, 0, section});
        s.textes.push_back(static_cast<int>(d.textes.size()));
        for (const Mot& domaine : domaines) {
            d.textes.push_back({domaine, 0, section});
            s.textes.push_back(static_cast<int>(d.textes.size()));
        }
        d.sections.push_back(std::move(s));
    };
    cote(mots::titrePresent, mots::present, {1, 2});
    cote(mots::titreFutur, mots::futur, {3, 4});
    // The global phrase is text 11, in section 3, the centre, which is read from place 5.
    d.textes.push_back({{}, 0, 3});
    d.sections.push_back({mots::psyche, mots::psyche, {5}, {static_cast<int>(d.textes.size())}});

    d.tirer = [](Hasard& h, const std::vector<int>& imposees) -> Tirage {
        return tirerCroixDepuis(h, imposees);
    };
    d.composer = [](const Textes& textes, const Tirage& t, std::vector<std::string>& sortie) {
        composerEnPlace<TextesCroix>(sortie, casesCroix, [&](TextesCroix& r) {
            // std::get throws std::bad_variant_access when the draw is not a TirageCroix.
            textes.composerCroix(std::get<TirageCroix>(t), r);
        });
    };
    d.verifier = [](const Tirage& tirage) -> std::optional<std::string> {
        const auto& t = std::get<TirageCroix>(tirage);
        // The checks stop at the first failure: four distinct arcana, slot 5 equal to their
        // synthesis, variants in range, and then a future variant that differs from the present
        // one in each domain.
        if (auto e = cartesDistinctes(t.cartes, 4, "cartes")) return e;
        if (t.cartes[5] != carteDeSynthese(t.cartes))
            return "la carte de synthèse " + numero(t.cartes[5]) + " devrait être " +
                   numero(carteDeSynthese(t.cartes));
        if (auto e = variantesValides(t.variantesPresent, "variantesPresent")) return e;
        if (auto e = variantesValides(t.variantesFutur, "variantesFutur")) return e;
        for (int i = 1; i <= nbDomainesCroix; ++i)
            if (t.variantesFutur[i] == t.variantesPresent[i])
                return "les variantes " + numero(i) + " du présent et du futur sont égales";
        return std::nullopt;
    };
    // cartes exposes all five slots, the synthesis card included; each variant list has one value
    // per domain.
    d.champs = {
        {"cartes", true, "noms",
         [](const Tirage& t) { return liste(std::get<TirageCroix>(t).cartes); },
         [](Tirage& t, const std::vector<int>& v) { remplir(std::get<TirageCroix>(t).cartes, v); },
         5},
        {"variantesPresent", true, nullptr,
         [](const Tirage& t) { return liste(std::get<TirageCroix>(t).variantesPresent); },
         [](Tirage& t, const std::vector<int>& v) {
             remplir(std::get<TirageCroix>(t).variantesPresent, v);
         },
         nbDomainesCroix},
        {"variantesFutur", true, nullptr,
         [](const Tirage& t) { return liste(std::get<TirageCroix>(t).variantesFutur); },
         [](Tirage& t, const std::vector<int>& v) {
             remplir(std::get<TirageCroix>(t).variantesFutur, v);
         },
         nbDomainesCroix},
    };
    d.groupesTextes = {{"phraseGlobale", false, {11}},
                       {"synthesePresent", false, {1}},
                       {"syntheseFutur", false, {6}},
                       {"domainesPresent", true, {2, 3, 4, 5}},
                       {"domainesFutur", true, {7, 8, 9, 10}}};
    // The cross has no place shown first: it always reports 0 and ignores any request to change
    // that.
    d.placeAffichee = [](const Tirage&) { return 0; };
    d.montrerPlace = [](Tirage&, int) {};
    return d;
}

// ---------------------------------------------------------------------------------------------
// The ten houses and the bohemian spread: a card at each place, read with its hidden companion.

template <typename T> const T& de(const Tirage& t) {
    return std::get<T>(t);
}
template <typename T> T& de(Tirage& t) {
    return std::get<T>(t);
}

// The places, each with its text, in one section.
void placesAvecTextes(DescriptionTirage& d, int nombre, const Mot* noms, Mot (*titre)(int),
                      Mot (*annonce)(int), Mot (*reference)(int)) {
    // Place n owns card slot n, companion slot n and text n. A text is numbered n only because
    // d.textes is empty on entry, as it is for both callers. All the places share one section with
    // no title.
    SectionTirage s;
    for (int n = 1; n <= nombre; ++n) {
        PlaceTirage p;
        p.nom = titre(n);
        p.legende = noms[n - 1];
        p.annonce = annonce(n);
        p.reference = reference(n);
        p.carte = n;
        p.compagnon = n;
        p.texte = n;
        d.places.push_back(p);
        d.textes.push_back({p.nom, n, 1});
        s.textes.push_back(n);
    }
    d.sections.push_back(std::move(s));
}

template <typename T> std::vector<ChampTirage> champsAvecAssociees(const char* champPlace) {
    // N is the last index of the cards Tab, so cartes and cartesAssociees each expose N values.
    constexpr int N = decltype(T::cartes)::dernier;
    return {
        {"cartes", true, "noms", [](const Tirage& t) { return liste(de<T>(t).cartes); },
         [](Tirage& t, const std::vector<int>& v) { remplir(de<T>(t).cartes, v); }, N},
        {"cartesAssociees", true, "nomsAssocies",
         [](const Tirage& t) { return liste(de<T>(t).cartesAssociees); },
         [](Tirage& t, const std::vector<int>& v) { remplir(de<T>(t).cartesAssociees, v); }, N},
        {champPlace, false, nullptr, nullptr, nullptr, 1}, // completed by the caller
    };
}

DescriptionTirage maisons() {
    DescriptionTirage d;
    d.type = TypeTirage::DixMaisons;
    d.vide = TirageMaisons{};
    d.identifiant = "maisons";
    d.nom = mots::tirageEnDixMaisons;
    d.titre = enCapitales(d.nom);
    d.nomFichier = {"dix maisons", "ten houses"};
    d.consigne = mots::tirez10;
    d.consigneTermine = mots::cliquezMaison;
    d.premierePlace = {"Maison montrée d'abord : ", "House shown first: "};
    d.nbCartes = nbMaisons;
    d.placeAuChoix = true;
    d.lisDomaines = true;
    d.colonneCopie = 28;
    // For house h = 3 the title is "Maison 3 <--> " followed by the third house name; the
    // reference is the bare number. Each string goes through garder because a Mot holds only
    // pointers.
    placesAvecTextes(
        d, nbMaisons, mots::maisons,
        [](int h) {
            const Mot& nom = mots::maisons[h - 1];
            return Mot{garder("Maison " + numero(h) + " <--> " + nom.francais),
                       garder("House " + numero(h) + " <--> " + nom.anglais)};
        },
        // "Maison 3 – Parents": the arrow between number and name is for the eye only.
        [](int h) {
            const Mot& nom = mots::maisons[h - 1];
            return Mot{garder("Maison " + numero(h) + " – " + nom.francais),
                       garder("House " + numero(h) + " – " + nom.anglais)};
        },
        [](int h) {
            // One kept string serves both languages.
            const char* n = garder(numero(h));
            return Mot{n, n};
        });

    d.tirer = [](Hasard& h, const std::vector<int>& imposees) -> Tirage {
        return tirerMaisonsDepuis(h, imposees);
    };
    d.composer = [](const Textes& textes, const Tirage& t, std::vector<std::string>& sortie) {
        composerEnPlace<TextesMaisons>(sortie, cases<TextesMaisons>, [&](TextesMaisons& r) {
            textes.composerMaisons(de<TirageMaisons>(t), r);
        });
    };
    d.verifier = [](const Tirage& tirage) -> std::optional<std::string> {
        const auto& t = de<TirageMaisons>(tirage);
        if (auto e = cartesDistinctes(t.cartes, nbMaisons, "cartes")) return e;
        if (auto e = compagnonsValides(t.cartes, t.cartesAssociees)) return e;
        if (auto e = variantesValides(t.variantes, "variantes")) return e;
        // The houses that read one life domain show different variants (see TirerMaisons).
        const auto& v = t.variantes;
        // Indices are house numbers: houses 2, 3 and 7 must have three different variants, and
        // houses 4 and 6 must differ.
        if (v[3] == v[2] || v[7] == v[2] || v[7] == v[3] || v[6] == v[4])
            return std::string("deux maisons du même domaine ont la même variante");
        return placeValide(t.maisonCourante, nbMaisons, "maisonCourante");
    };
    d.champs = champsAvecAssociees<TirageMaisons>("maisonCourante");
    // Inserted before the last field, which gives the order cartes, cartesAssociees, variantes,
    // maisonCourante.
    d.champs.insert(
        d.champs.end() - 1,
        {"variantes", true, nullptr,
         [](const Tirage& t) { return liste(de<TirageMaisons>(t).variantes); },
         [](Tirage& t, const std::vector<int>& v) { remplir(de<TirageMaisons>(t).variantes, v); },
         nbMaisons});
    d.champs.back().lire = [](const Tirage& t) {
        return std::vector<int>{de<TirageMaisons>(t).maisonCourante};
    };
    d.champs.back().ecrire = [](Tirage& t, const std::vector<int>& v) {
        // Reads only v[0], so v must not be empty.
        de<TirageMaisons>(t).maisonCourante = v[0];
    };
    d.groupesTextes = {{nullptr, true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}};
    // The house shown is stored in the draw itself, and montrerPlace writes it back there, so the
    // choice travels with the Tirage.
    d.placeAffichee = [](const Tirage& t) { return de<TirageMaisons>(t).maisonCourante; };
    d.montrerPlace = [](Tirage& t, int h) { de<TirageMaisons>(t).maisonCourante = h; };
    return d;
}

DescriptionTirage bohemiens() {
    DescriptionTirage d;
    d.type = TypeTirage::Bohemiens;
    d.vide = TirageBohemiens{};
    d.identifiant = "bohemiens";
    d.nom = mots::tirageDesBohemiens;
    d.titre = enCapitales(d.nom);
    d.nomFichier = {"bohémiens", "bohemian"};
    d.consigne = mots::tirez4;
    d.consigneTermine = mots::cliquezCarte;
    d.premierePlace = {"Horizon montré d'abord : ", "Horizon shown first: "};
    d.nbCartes = nbHorizons;
    d.placeAuChoix = true;
    d.colonneCopie = 15;
    placesAvecTextes(
        d, nbHorizons, mots::horizons, [](int n) { return mots::horizons[n - 1]; },
        // "Dans 1 an": the caption's trailing dots are for the eye only.
        [](int n) {
            auto sans = [](std::string s) {
                while (!s.empty() && s.back() == '.') s.pop_back();
                return garder(std::move(s));
            };
            return Mot{sans(mots::horizons[n - 1].francais), sans(mots::horizons[n - 1].anglais)};
        },
        [](int n) { return mots::horizons[n - 1]; });

    d.tirer = [](Hasard& h, const std::vector<int>& imposees) -> Tirage {
        return tirerBohemiensDepuis(h, imposees);
    };
    d.composer = [](const Textes& textes, const Tirage& t, std::vector<std::string>& sortie) {
        composerEnPlace<TextesHorizons>(sortie, cases<TextesHorizons>, [&](TextesHorizons& r) {
            textes.composerBohemiens(de<TirageBohemiens>(t), r);
        });
    };
    d.verifier = [](const Tirage& tirage) -> std::optional<std::string> {
        const auto& t = de<TirageBohemiens>(tirage);
        // Unlike the houses, no rule links the variants here; only the cards, the companions and
        // the horizon shown are checked.
        if (auto e = cartesDistinctes(t.cartes, nbHorizons, "cartes")) return e;
        if (auto e = compagnonsValides(t.cartes, t.cartesAssociees)) return e;
        return placeValide(t.horizonCourant, nbHorizons, "horizonCourant");
    };
    d.champs = champsAvecAssociees<TirageBohemiens>("horizonCourant");
    d.champs.back().lire = [](const Tirage& t) {
        return std::vector<int>{de<TirageBohemiens>(t).horizonCourant};
    };
    d.champs.back().ecrire = [](Tirage& t, const std::vector<int>& v) {
        // Reads only v[0], so v must not be empty.
        de<TirageBohemiens>(t).horizonCourant = v[0];
    };
    d.groupesTextes = {{nullptr, true, {1, 2, 3, 4}}};
    d.placeAffichee = [](const Tirage& t) { return de<TirageBohemiens>(t).horizonCourant; };
    d.montrerPlace = [](Tirage& t, int n) { de<TirageBohemiens>(t).horizonCourant = n; };
    return d;
}

} // namespace

std::span<const DescriptionTirage> descriptions() {
    // Built in the order croix, maisons, bohemiens; descriptionDe(TypeTirage) relies on that order
    // when it indexes with the type's value minus 1.
    static const std::array<DescriptionTirage, 3> toutes{croix(), maisons(), bohemiens()};
    return toutes;
}

const DescriptionTirage& descriptionDe(TypeTirage type) {
    const int i = static_cast<int>(type);
    // Aucun, or any value outside 1..3, throws ErreurEtendue; nbCartesDuTirage tests for Aucun
    // first and gets 0 instead.
    if (i < 1 || i > static_cast<int>(descriptions().size())) throw ErreurEtendue();
    return descriptions()[static_cast<std::size_t>(i - 1)];
}

const DescriptionTirage* descriptionDe(std::string_view identifiant) {
    // Linear search over the three identifiers; nullptr when none matches.
    for (const DescriptionTirage& d : descriptions())
        if (identifiant == d.identifiant) return &d;
    return nullptr;
}

int nbCartesDuTirage(TypeTirage type) {
    return type == TypeTirage::Aucun ? 0 : descriptionDe(type).nbCartes;
}

int DescriptionTirage::carte(const Lecture& lecture, int n) const {
    // n is 1-based, and at() throws std::out_of_range for n outside 1..places.size(). The place
    // names the card slot, which is then read from whichever draw the variant holds.
    const int slot = places.at(static_cast<std::size_t>(n - 1)).carte;
    return std::visit([slot](const auto& t) { return t.cartes[slot]; }, lecture.tirage);
}

int DescriptionTirage::compagnon(const Lecture& lecture, int n) const {
    const int slot = places.at(static_cast<std::size_t>(n - 1)).compagnon;
    // A slot of 0 means the place has no companion. A draw type without cartesAssociees also gives
    // 0, decided at compile time by the requires check.
    if (slot == 0) return 0;
    return std::visit(
        [slot](const auto& t) {
            if constexpr (requires { t.cartesAssociees; })
                return t.cartesAssociees[slot];
            else
                return 0;
        },
        lecture.tirage);
}

const std::string& DescriptionTirage::texteDeLaPlace(const Lecture& lecture, int n) const {
    // The result is returned by reference, so a place without a text refers to a static empty
    // string that outlives the call.
    static const std::string aucun;
    const int t = places.at(static_cast<std::size_t>(n - 1)).texte;
    return t == 0 ? aucun : lecture.textes.at(static_cast<std::size_t>(t - 1));
}

std::string DescriptionTirage::ligneCompagnon(const Lecture& lecture, int n, int langue) const {
    const int c = compagnon(lecture, n);
    // No line when the place has no companion or its text is empty.
    if (c == 0 || texteDeLaPlace(lecture, n).empty()) return {};
    std::string ligne = mots::compagnonCache.dans(langue);
    // Replaces the first %1 of the phrase with the card as it reads inside a sentence. The phrase
    // must contain %1, since replace throws when find returns npos.
    return ligne.replace(ligne.find("%1"), 2, carteDansUnePhrase(c, langue));
}

std::vector<int> DescriptionTirage::cartesPosees(const Lecture& lecture) const {
    std::vector<int> cartes;
    cartes.reserve(static_cast<std::size_t>(nbCartes));
    // One card per place, from place 1 to nbCartes; for the cross these are the four laid cards,
    // not the synthesis card at place 5.
    for (int n = 1; n <= nbCartes; ++n) cartes.push_back(carte(lecture, n));
    return cartes;
}

std::string carteDansUnePhrase(int carte, int langue) {
    std::string nom = cp1252VersUtf8(nomArcane(carte, langueParlee(langue)));
    // The article a name starts with is lower case inside a sentence; the few names written
    // without one take it there, as the texts write them.
    for (const char* article : {"Le ", "La ", "L'", "The "})
        if (nom.starts_with(article)) {
            // The article starts with an ASCII capital, so shifting it by the ASCII offset
            // lower-cases it: "Le Mat" becomes "le Mat".
            nom[0] = static_cast<char>(nom[0] - 'A' + 'a');
            return nom;
        }
    const bool anglais = langueParlee(langue) == langueAnglais;
    if (carte == 10) return (anglais ? "the " : "la ") + nom; // Roue de Fortune
    if (anglais && (carte == 12 || carte == 16))
        return "the " + nom; // Hanged Man, Destruction Tower
    return nom;
}

std::string carteNommee(int carte, int langue) {
    // The word for arcanum, the number, a dash and the name converted from CP-1252 to UTF-8.
    return std::string(mots::arcane.dans(langue)) + " " + std::to_string(carte) + " - " +
           cp1252VersUtf8(nomArcane(carte, langueParlee(langue)));
}

std::string nomDuTexte(const Lecture& lecture, int t, int langue) {
    const DescriptionTirage& d = descriptionDe(lecture);
    // t is a 1-based text number; at() throws when it is out of range.
    const TexteTirage& texte = d.textes.at(static_cast<std::size_t>(t - 1));
    // A text tied to a place is announced by that place alone. Any other text gets its section's
    // announcement, a dash, and then its own title.
    if (texte.place > 0)
        return d.places[static_cast<std::size_t>(texte.place - 1)].annonce.dans(langue);
    const SectionTirage& section = d.sections.at(static_cast<std::size_t>(texte.section - 1));
    std::string nom = std::string(section.annonce.dans(langue)) + " – ";
    if (*texte.titre.dans(langue)) return nom + texte.titre.dans(langue);
    // An empty title falls back to the names of the section's cards joined by the word for "and".
    // For the cross's present this gives the present's announcement, a dash, and the names of the
    // cards at places 1 and 2.
    for (std::size_t i = 0; i < section.places.size(); ++i)
        nom += (i > 0 ? std::string(" ") + mots::et.dans(langue) + " " : std::string()) +
               cp1252VersUtf8(nomArcane(d.carte(lecture, section.places[i]), langueParlee(langue)));
    return nom;
}

} // namespace lunespiral
