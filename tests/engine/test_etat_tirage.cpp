/*
 * Tests how EtatTirage reveals a spread drawn in full when it is chosen, and how a Lecture record
 * round-trips through JSON. Each test draws the spread from a Hasard left at a known seed, clicks
 * deck positions 1 to 22, and checks which slot each click lays and what completion draws. The
 * draws made by a step are proved by replaying them on a copy of the generator and comparing
 * graine afterwards. The Lecture tests build complete readings, write them, read them back and
 * restore a table from them, and check that each single-field corruption is refused with its own
 * message.
 */
#include "DonneesEssai.h"
#include "Erreurs.h"
#include "EtatTirage.h"
#include "Lecture.h"
#include "NumerosChance.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace lunespiral;

namespace {

// Built once and shared by every test; its textes go to each spread choice.
const essai::Donnees& donnees() {
    static const essai::Donnees d;
    return d;
}

// Lays the whole spread, picking the deck cards in the given order.
void poserTout(EtatTirage& e, Hasard& h, const std::vector<int>& ordre) {
    for (int d : ordre) e.cliquerCarte(d, h, optionsParDefaut);
}

// Counts the turned deck positions, each bool adding 0 or 1; the tests require this count to equal
// nbCartesPosees.
int nbRetournees(const EtatTirage& e) {
    int n = 0;
    for (int d = 1; d <= 22; ++d) n += e.carteRetournee(d);
    return n;
}

} // namespace

TEST(EtatTirage, StartsEmpty) {
    EtatTirage e;
    EXPECT_EQ(e.typeTirage(), TypeTirage::Aucun);
    EXPECT_FALSE(e.tirageTermine());
    EXPECT_EQ(e.nbCartesPosees(), 0);
    Hasard h;
    EXPECT_EQ(e.cliquerCarte(3, h, optionsParDefaut).effet, EtatTirage::Effet::Rien);
    // The tests read graine to tell whether a step drew anything: an unchanged value stands for no
    // draw.
    EXPECT_EQ(h.graine, 0u) << "an idle click draws nothing";
}

TEST(EtatTirage, PickingRevealsTheDrawInOrderWhicheverCardIsClicked) {
    Hasard h;
    EtatTirage e;
    // The whole spread is drawn here, before any click; the copy taken next holds what the clicks
    // must reveal.
    e.choisirTirageSansAmorcer(TypeTirage::DixMaisons, h, donnees().textes);
    const TirageMaisons tirage = e.tirageMaisons();
    // Slot n receives tirage.cartes[n] whichever deck position is clicked: clicking 22 first lays
    // slot 1, and clicking 3 next lays slot 2.
    const std::vector<int> ordre = {22, 3, 17, 1, 9, 12, 5, 20, 8, 14};
    for (std::size_t k = 0; k < ordre.size(); ++k) {
        const auto clic = e.cliquerCarte(ordre[k], h, optionsParDefaut);
        const int n = static_cast<int>(k) + 1;
        ASSERT_EQ(clic.effet, EtatTirage::Effet::CartePosee);
        EXPECT_EQ(clic.emplacement, n);
        EXPECT_EQ(clic.carte, tirage.cartes[n]);
        EXPECT_EQ(e.emplacementDeCarte(ordre[k]), n);
        EXPECT_EQ(e.nbCartesPosees(), nbRetournees(e));
        EXPECT_EQ(clic.termine, n == 10);
        EXPECT_EQ(e.tirageTermine(), n == 10);
    }
    EXPECT_TRUE(e.maisonsTerminees());
    // Completing the houses draws the current house, which falls within 1 to 10.
    EXPECT_GE(e.tirageMaisons().maisonCourante, 1);
    EXPECT_LE(e.tirageMaisons().maisonCourante, 10);
}

TEST(EtatTirage, RepeatedAndExtraClicksChangeNothing) {
    Hasard h;
    EtatTirage e;
    e.choisirTirageSansAmorcer(TypeTirage::EnCroix, h, donnees().textes);
    e.cliquerCarte(7, h, optionsParDefaut);
    // Taken after the first laid card, so the repeated click on 7 and the clicks on 0 and 23,
    // which are outside 1 to 22, must all leave it unchanged.
    auto graine = h.graine;
    EXPECT_EQ(e.cliquerCarte(7, h, optionsParDefaut).effet, EtatTirage::Effet::Rien);
    EXPECT_EQ(e.nbCartesPosees(), 1);
    EXPECT_EQ(e.cliquerCarte(0, h, optionsParDefaut).effet, EtatTirage::Effet::Rien);
    EXPECT_EQ(e.cliquerCarte(23, h, optionsParDefaut).effet, EtatTirage::Effet::Rien);
    EXPECT_EQ(h.graine, graine) << "a click that does nothing draws nothing";
    // Together with 7, these make the four cards of the cross, so the last click completes it.
    poserTout(e, h, {1, 2, 3});
    EXPECT_TRUE(e.croixTerminee());
    graine = h.graine;
    // A complete cross ignores every card, laid or not.
    for (int d = 1; d <= 22; ++d)
        EXPECT_EQ(e.cliquerCarte(d, h, optionsParDefaut).effet, EtatTirage::Effet::Rien);
    EXPECT_EQ(e.nbCartesPosees(), 4);
}

TEST(EtatTirage, CompletionDrawsTheHouseOrHorizonFromTheSameSequence) {
    Hasard h;
    EtatTirage e;
    e.choisirTirageSansAmorcer(TypeTirage::Bohemiens, h, donnees().textes);
    // Three of the four horizons are laid; the copy taken before the fourth click replays what
    // completion draws.
    poserTout(e, h, {4, 3, 2});
    Hasard copie = h;
    e.cliquerCarte(1, h, optionsParDefaut);
    // One draw in 1 to 4 on the copy yields the same horizon and the same graine, so completion
    // made that draw and nothing else.
    EXPECT_EQ(e.tirageBohemiens().horizonCourant, copie.entre1Et(4));
    EXPECT_EQ(h.graine, copie.graine);
}

TEST(EtatTirage, TheCrossCompletesWithItsCarrierThenItsLuckyNumbers) {
    Hasard h;
    EtatTirage e;
    e.choisirTirageSansAmorcer(TypeTirage::EnCroix, h, donnees().textes);
    poserTout(e, h, {1, 2, 3});
    EXPECT_EQ(e.porteurSynthese(), 0);
    EXPECT_FALSE(e.numerosAffiches());
    Hasard copie = h;
    // Three numbers between 10 and 20, as the description below confirms.
    const OptionsChance options{1, 3, 10, 20};
    e.cliquerCarte(4, h, options);
    int porteur = 0;
    // Replays the carrier draw: values in 1 to 22 are drawn until one exceeds 4, skipping the four
    // positions clicked here; a draw of 3 followed by 9 gives carrier 9. The lucky numbers are
    // drawn next from the same sequence.
    do porteur = copie.entre1Et(22);
    while (porteur <= 4);
    EXPECT_EQ(e.porteurSynthese(), porteur);
    EXPECT_EQ(e.numerosChance(), tirerNumerosChance(copie, 3, 10, 20, e.cartesDuTirageCourant()));
    EXPECT_EQ(h.graine, copie.graine);
    EXPECT_EQ(e.descriptionNumerosChance(2), "Your 3 lucky numbers from 10 to 20");
    EXPECT_EQ(e.dernierClic().effet, EtatTirage::Effet::CartePosee);
    EXPECT_TRUE(e.dernierClic().termine);
    e.cacherNumerosChance();
    EXPECT_FALSE(e.numerosAffiches());
    EXPECT_EQ(e.descriptionNumerosChance(2), "");
    // A new reading starts with none of it.
    e.montrerNumerosChance(h, options);
    e.choisirTirageSansAmorcer(TypeTirage::Bohemiens, h, donnees().textes);
    EXPECT_EQ(e.porteurSynthese(), 0);
    EXPECT_FALSE(e.numerosAffiches());
    // The new spread has no cards laid yet, so asking for numbers shows none.
    e.montrerNumerosChance(h, options);
    EXPECT_FALSE(e.numerosAffiches()) << "no numbers before completion";
}

TEST(EtatTirage, ChoosingByLaidCardAfterCompletion) {
    Hasard h;
    EtatTirage e;
    e.choisirTirageSansAmorcer(TypeTirage::Bohemiens, h, donnees().textes);
    poserTout(e, h, {10, 20, 5, 15});
    // Once the spread is complete, clicking a laid card chooses its slot. Deck position 5 was the
    // third one laid, so horizon 3 is chosen, and the card reported is the drawn card of slot 3,
    // not 5.
    auto clic = e.cliquerCarte(5, h, optionsParDefaut);
    EXPECT_EQ(clic.effet, EtatTirage::Effet::ChoixPlace);
    EXPECT_EQ(clic.emplacement, 3);
    EXPECT_EQ(e.tirageBohemiens().horizonCourant, 3);
    EXPECT_EQ(clic.carte, e.tirageBohemiens().cartes[3]);
    // A card that was never laid is hidden on screen; a stray click on it must not choose.
    EXPECT_EQ(e.cliquerCarte(1, h, optionsParDefaut).effet, EtatTirage::Effet::Rien);
    EXPECT_EQ(e.tirageBohemiens().horizonCourant, 3);

    e.choisirTirageSansAmorcer(TypeTirage::DixMaisons, h, donnees().textes);
    std::vector<int> ordre(10);
    // Lays deck positions 13 to 22 in order, so 16 is the fourth one laid and chooses house 4.
    std::iota(ordre.begin(), ordre.end(), 13);
    poserTout(e, h, ordre);
    clic = e.cliquerCarte(16, h, optionsParDefaut);
    EXPECT_EQ(clic.effet, EtatTirage::Effet::ChoixPlace);
    EXPECT_EQ(clic.emplacement, 4);
    EXPECT_EQ(e.tirageMaisons().maisonCourante, 4);
}

TEST(EtatTirage, OnlyTheChosenKindIsTouched) {
    Hasard h;
    EtatTirage e;
    e.choisirTirageSansAmorcer(TypeTirage::DixMaisons, h, donnees().textes);
    poserTout(e, h, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const TirageMaisons maisons = e.tirageMaisons();
    // Abandoning changes nothing in the record: the cards stay available to the lucky numbers.
    const std::vector<int> attendu(maisons.cartes.begin(), maisons.cartes.end());
    EXPECT_TRUE(e.tirageTermine());
    EXPECT_EQ(e.cartesDuTirageCourant(), attendu);

    // Choosing the cross starts a blank table, while the houses record keeps its completed state.
    e.choisirTirageSansAmorcer(TypeTirage::EnCroix, h, donnees().textes);
    EXPECT_FALSE(e.tirageTermine());
    EXPECT_FALSE(e.croixTerminee());
    EXPECT_TRUE(e.maisonsTerminees());
    EXPECT_EQ(e.nbCartesPosees(), 0);
    EXPECT_EQ(nbRetournees(e), 0);
    poserTout(e, h, {22, 21, 20, 19});
    const auto& croix = e.tirageCroix();
    // Only the four laid cards of the cross are listed; the synthesis in slot 5 is not.
    EXPECT_EQ(e.cartesDuTirageCourant(), (std::vector<int>{croix.cartes[1], croix.cartes[2],
                                                           croix.cartes[3], croix.cartes[4]}));
}

TEST(EtatTirage, SynthesisCarrierIsAnUnpickedDeckCard) {
    Hasard h;
    for (std::uint32_t g = 0; g < 500; ++g) {
        // Seeds spread apart by a fixed multiplier, so the drawn spreads vary from one round to
        // the next.
        h.graine = g * 7919u;
        EtatTirage e;
        e.choisirTirageSansAmorcer(TypeTirage::EnCroix, h, donnees().textes);
        // The first click ranges over the whole deck. When it repeats one of 2, 11, 22 or 3, the
        // repeated click is ignored and the fifth click still lays the fourth card. Otherwise the
        // fifth click comes after completion and is ignored.
        poserTout(e, h, {static_cast<int>(g % 22) + 1, 2, 11, 22, 3});
        const int porteur = e.porteurSynthese();
        ASSERT_TRUE(porteur >= 1 && porteur <= 22);
        ASSERT_FALSE(e.carteRetournee(porteur));
    }
}

TEST(EtatTirage, RandomSoakKeepsTheInvariants) {
    Hasard h;
    // A separate generator picks the actions, so the spreads' draws in h depend only on what
    // EtatTirage itself draws; its fixed seed makes every run the same.
    Hasard clics;
    clics.graine = 12345;
    EtatTirage e;
    const TypeTirage types[] = {TypeTirage::EnCroix, TypeTirage::DixMaisons, TypeTirage::Bohemiens};
    for (int action = 0; action < 20000; ++action) {
        // About one action in fifteen chooses a new spread. The others click 0 to 23, which
        // includes the two positions outside the deck.
        if (clics.entre1Et(15) == 1) {
            e.choisirTirageSansAmorcer(types[clics.entre1Et(3) - 1], h, donnees().textes);
        } else {
            e.cliquerCarte(clics.entre1Et(24) - 1, h, optionsParDefaut);
        }
        if (e.typeTirage() == TypeTirage::Aucun) continue;
        const int compte = nbCartesDuTirage(e.typeTirage());
        ASSERT_EQ(e.nbCartesPosees(), nbRetournees(e));
        ASSERT_LE(e.nbCartesPosees(), compte);
        ASSERT_EQ(e.tirageTermine(), e.nbCartesPosees() == compte);
        ASSERT_EQ(e.termine(e.typeTirage()), e.tirageTermine());
    }
}

namespace {

// A complete reading of that spread, with lucky numbers on show when `numeros`.
Lecture lectureComplete(TypeTirage type, std::uint32_t graine, bool numeros) {
    Hasard h;
    h.graine = graine;
    EtatTirage e;
    e.choisirTirageSansAmorcer(type, h, donnees().textes);
    // Each click on a position not yet laid lays the next slot, so the loop stops after as many
    // clicks as the spread has cards.
    for (int d = 1; !e.tirageTermine(); ++d) e.cliquerCarte(d, h, optionsParDefaut);
    if (numeros)
        e.montrerNumerosChance(h, {1, 7, 40, 3});
    else
        e.cacherNumerosChance();
    return e.lecture();
}

QJsonObject objet(const QByteArray& json) {
    return QJsonDocument::fromJson(json).object();
}

} // namespace

TEST(Lecture, TheRecordGivesBackTheSameReadingAndTheTableAsItWas) {
    for (const TypeTirage type :
         {TypeTirage::EnCroix, TypeTirage::DixMaisons, TypeTirage::Bohemiens}) {
        for (std::uint32_t g = 1; g <= 60; ++g) {
            // Even seeds show the numbers and odd seeds hide them, so both shapes of record are
            // tried.
            const Lecture lecture = lectureComplete(type, g * 104729u, g % 2 == 0);
            const QByteArray fiche = lecture.versJson();
            const Lecture relue = Lecture::depuisJson(fiche);
            ASSERT_EQ(relue, lecture) << fiche.toStdString();
            // Writing the reread record gives back the same bytes.
            ASSERT_EQ(relue.versJson(), fiche);
            EtatTirage e;
            // Restoring rebuilds the table from the record alone: completion, turned cards and
            // carrier.
            e.restaurer(relue);
            ASSERT_EQ(e.lecture(), lecture);
            ASSERT_TRUE(e.tirageTermine());
            ASSERT_EQ(e.cartesDuTirageCourant(), descriptionDe(type).cartesPosees(lecture));
            ASSERT_EQ(e.nbCartesPosees(), nbRetournees(e));
            if (type == TypeTirage::EnCroix) {
                // The carrier remains an unturned deck card after restoring.
                ASSERT_FALSE(e.carteRetournee(e.porteurSynthese()));
            }
        }
    }
}

// Each case changes one field of a valid record and expects an ErreurFiche whose message contains
// the given reason.
TEST(Lecture, AnyOtherRecordIsRefusedSayingWhatIsWrong) {
    using Changement = void (*)(QJsonObject&);
    const struct {
        TypeTirage type;
        Changement changer;
        const char* raison;
    } cas[] = {
        {TypeTirage::EnCroix,
         [](QJsonObject& o) { o[QStringLiteral("format")] = QStringLiteral("autre"); },
         "pas une fiche de lecture"},
        {TypeTirage::EnCroix, [](QJsonObject& o) { o[QStringLiteral("version")] = 2; },
         "version 2 inconnue"},
        {TypeTirage::EnCroix, [](QJsonObject& o) { o[QStringLiteral("version")] = 1.5; },
         "« version » n'est pas un nombre entier"},
        {TypeTirage::Bohemiens,
         [](QJsonObject& o) { o[QStringLiteral("tirage")] = QStringLiteral("etoile"); },
         "tirage « etoile » inconnu"},
        {TypeTirage::Bohemiens,
         [](QJsonObject& o) { o[QStringLiteral("langue")] = QStringLiteral("de"); }, "ni fr ni en"},
        {TypeTirage::DixMaisons, [](QJsonObject& o) { o.remove(QStringLiteral("cartes")); },
         "le champ « cartes » manque"},
        {TypeTirage::DixMaisons, [](QJsonObject& o) { o[QStringLiteral("encore")] = 1; },
         "champ inconnu « encore »"},
        {TypeTirage::Bohemiens,
         [](QJsonObject& o) {
             // Three cards where the bohemian spread lays four.
             o[QStringLiteral("cartes")] = QJsonArray{1, 2, 3};
         },
         "« cartes » compte 3 valeurs au lieu de 4"},
        {TypeTirage::Bohemiens,
         [](QJsonObject& o) {
             o[QStringLiteral("cartes")] = QJsonArray{1, 2, 3, 23};
         },
         "la carte 23 de « cartes » n'est pas un arcane"},
        {TypeTirage::Bohemiens,
         [](QJsonObject& o) {
             o[QStringLiteral("cartes")] = QJsonArray{1, 2, 3, 2};
         },
         "la carte 2 figure deux fois"},
        {TypeTirage::Bohemiens,
         [](QJsonObject& o) {
             o[QStringLiteral("cartes")] = QJsonArray{1, 2, 3, 4};
             // The hidden card of slot 3 equals the card laid there, which a draw never produces,
             // since each partner is drawn excluding its own laid card.
             o[QStringLiteral("cartesAssociees")] = QJsonArray{5, 6, 3, 7};
         },
         "la carte cachée 3 est la carte posée à sa place"},
        {TypeTirage::EnCroix,
         [](QJsonObject& o) {
             QJsonArray c = o[QStringLiteral("cartes")].toArray();
             // Index 4 is the synthesis card; moving it to the next card, with 22 wrapping to 1,
             // makes it disagree with the four laid cards.
             c[4] = c[4].toInt() % 22 + 1;
             o[QStringLiteral("cartes")] = c;
         },
         "la carte de synthèse"},
        {TypeTirage::DixMaisons, [](QJsonObject& o) { o[QStringLiteral("maisonCourante")] = 11; },
         "« maisonCourante » vaut 11, hors de 0 à 10"},
        {TypeTirage::Bohemiens, [](QJsonObject& o) { o[QStringLiteral("porteurSynthese")] = 4; },
         "pour un tirage sans porteur"},
        {TypeTirage::Bohemiens,
         [](QJsonObject& o) {
             QJsonArray t = o[QStringLiteral("textes")].toArray();
             // Index 1 is reported as textes 2, because the messages count from 1.
             t[1] = QStringLiteral("漢字");
             o[QStringLiteral("textes")] = t;
         },
         "« textes 2 » contient un caractère hors de Windows-1252"},
        {TypeTirage::DixMaisons,
         [](QJsonObject& o) {
             QJsonArray t = o[QStringLiteral("textes")].toArray();
             // 256 one-byte characters, one over the limit of 255.
             t[9] = QString(256, QLatin1Char('a'));
             o[QStringLiteral("textes")] = t;
         },
         "« textes 10 » dépasse 255 octets"},
        {TypeTirage::EnCroix,
         [](QJsonObject& o) {
             // For the cross, textes is an object with named fields rather than an array.
             QJsonObject t = o[QStringLiteral("textes")].toObject();
             t.remove(QStringLiteral("syntheseFutur"));
             o[QStringLiteral("textes")] = t;
         },
         "le champ « syntheseFutur » manque"},
        {TypeTirage::EnCroix, [](QJsonObject& o) { o.remove(QStringLiteral("optionsNumeros")); },
         "le champ « optionsNumeros » manque"},
        {TypeTirage::EnCroix,
         [](QJsonObject& o) {
             QJsonArray n = o[QStringLiteral("numeros")].toArray();
             // 41 is above the upper bound of 40.
             n[0] = 41;
             o[QStringLiteral("numeros")] = n;
         },
         "le numéro 41 est hors de 3 à 40"},
        {TypeTirage::EnCroix,
         [](QJsonObject& o) {
             QJsonArray n = o[QStringLiteral("numeros")].toArray();
             n[0] = n[1];
             o[QStringLiteral("numeros")] = n;
         },
         "figure deux fois"},
    };
    for (const auto& c : cas) {
        // Every case starts from the same complete reading with its numbers shown, so only the
        // change made can explain the refusal.
        QJsonObject o = objet(lectureComplete(c.type, 77, true).versJson());
        c.changer(o);
        try {
            Lecture::depuisJson(QJsonDocument(o).toJson());
            ADD_FAILURE() << "accepted, expected: " << c.raison;
        } catch (const ErreurFiche& e) {
            EXPECT_NE(std::string(e.what()).find(c.raison), std::string::npos)
                << e.what() << "\nexpected: " << c.raison;
        }
    }
    // A record cut anywhere is refused, never half read.
    const QByteArray fiche = lectureComplete(TypeTirage::EnCroix, 5, true).versJson();
    // Every strict prefix of the record, the empty one included, must be refused.
    for (qsizetype n = 0; n < fiche.size(); ++n)
        EXPECT_THROW(Lecture::depuisJson(fiche.left(n)), ErreurFiche) << n;
    // Valid JSON, but an array rather than an object.
    EXPECT_THROW(Lecture::depuisJson("[]"), ErreurFiche);
}
