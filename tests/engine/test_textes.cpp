/*
 * Checks how Textes turns a draw into reading texts and how it loads its two data files, the
 * domain file tbb and the pair file tbc, written by the essai helpers into a temporary directory
 * or held by essai::Donnees. Expected strings are rebuilt on the test side: domaineAttendu takes
 * the ligne and colonne that the test data give pair (a, b) in domain d, and signification reads
 * the language's meaning table. Loading tests cover short, long, read-only, missing and unreadable
 * files. Composition tests cover the order in which texts are written and where a bad index stops
 * them.
 */
#include "Cp1252.h"
#include "DonneesEssai.h"
#include "EtatTirage.h"
#include "Langue.h"
#include "SignificationsCartes.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace lunespiral;
using essai::texteDomaine;
using essai::textePaire;

namespace {

// Expected domain text for pair (a, b): its domaine, the ligne and colonne the test data store for
// that pair and domain, the variant v, and the side ('p' present, 'f' future).
std::string domaineAttendu(int a, int b, int d, int v, char cote) {
    return texteDomaine(d, essai::ligneEssai(a, b, d), essai::colonneEssai(a, b, d), v, cote);
}

// Cards are numbered 1..22 and the table starts at 0, hence carte - 1. The text goes through
// cp1252 so it compares with what Textes returns.
std::string signification(int carte, int langue) {
    const auto& s =
        langue == langueFrancais ? significationsFrancaises() : significationsAnglaises();
    return cp1252(s[static_cast<std::size_t>(carte - 1)]);
}

} // namespace

TEST(Textes, CrossWorkedExample) {
    essai::Donnees d;
    Hasard h;
    TextesCroix t;
    d.textes.composerCroix(tirerCroixDepuis(h), t); // cards 1 19 5 7 / 6, variants 4133 / 2211
    EXPECT_EQ(t.phraseGlobale, signification(6, langueFrancais));
    EXPECT_EQ(t.synthesePresent, textePaire(1, 19, 'p'));
    EXPECT_EQ(t.syntheseFutur, textePaire(5, 7, 'f'));
    // The cross lists Projets, Amour, Santé, Relations; the files number them 3, 4, 1, 2.
    EXPECT_EQ(t.domainesPresent[1], domaineAttendu(1, 19, Projets, 4, 'p'));
    EXPECT_EQ(t.domainesPresent[2], domaineAttendu(1, 19, Amour, 1, 'p'));
    EXPECT_EQ(t.domainesPresent[3], domaineAttendu(1, 19, Sante, 3, 'p'));
    EXPECT_EQ(t.domainesPresent[4], domaineAttendu(1, 19, RelationsPersonnelles, 3, 'p'));
    EXPECT_EQ(t.domainesFutur[1], domaineAttendu(5, 7, Projets, 2, 'f'));
    EXPECT_EQ(t.domainesFutur[3], domaineAttendu(5, 7, Sante, 1, 'f'));
    EXPECT_EQ(t.domainesFutur[4], domaineAttendu(5, 7, RelationsPersonnelles, 1, 'f'));
}

TEST(Textes, PairsAreReadInOrderAndSynthesisBelongsToNeither) {
    essai::Donnees d;
    TirageCroix croix;
    // Cards are indexed from 1: cards 1 and 2 are the present pair, cards 3 and 4 the future pair,
    // and card 5, the centre, gives the global phrase.
    croix.cartes = {{3, 7, 12, 20, 6}};
    croix.variantesPresent = {{1, 2, 3, 4}};
    croix.variantesFutur = {{2, 3, 4, 5}};
    TextesCroix t;
    d.textes.composerCroix(croix, t);
    EXPECT_EQ(t.synthesePresent, textePaire(3, 7, 'p'));
    EXPECT_EQ(t.syntheseFutur, textePaire(12, 20, 'f'));
    EXPECT_EQ(t.phraseGlobale, signification(6, langueFrancais));
    // Swapping cards [1] and [2] turns the present pair (3, 7) into (7, 3), and its texts change,
    // so a pair's order counts. The future side is left as it was.
    std::swap(croix.cartes[1], croix.cartes[2]);
    TextesCroix inverse;
    d.textes.composerCroix(croix, inverse);
    EXPECT_EQ(inverse.synthesePresent, textePaire(7, 3, 'p'));
    EXPECT_EQ(inverse.domainesPresent[2], domaineAttendu(7, 3, Amour, 2, 'p'));
    EXPECT_EQ(inverse.syntheseFutur, t.syntheseFutur);
}

TEST(Textes, HousesAndHorizonsWorkedExamples) {
    essai::Donnees d;
    Hasard h;
    TextesMaisons maisons;
    d.textes.composerMaisons(tirerMaisonsDepuis(h), maisons);
    // cards 1 19 5 7 15 8 4 9 10 2, partners 11 2 19 2 7 21 9 18 8 16, variants 5411225523
    EXPECT_EQ(maisons[1], domaineAttendu(1, 11, Sante, 5, 'f'));
    // Houses 5, 8 and 9 take the plain pair text of card and partner. The others take a domain
    // text chosen by their variant, as for house 1 just above: card 1, partner 11, Santé, variant
    // 5.
    EXPECT_EQ(maisons[2], domaineAttendu(19, 2, RelationsPersonnelles, 4, 'f'));
    EXPECT_EQ(maisons[3], domaineAttendu(5, 19, RelationsPersonnelles, 1, 'f'));
    EXPECT_EQ(maisons[4], domaineAttendu(7, 2, Projets, 1, 'f'));
    EXPECT_EQ(maisons[5], textePaire(15, 7, 'f'));
    EXPECT_EQ(maisons[6], domaineAttendu(8, 21, Projets, 2, 'f'));
    EXPECT_EQ(maisons[7], domaineAttendu(4, 9, RelationsPersonnelles, 5, 'f'));
    EXPECT_EQ(maisons[8], textePaire(9, 18, 'f'));
    EXPECT_EQ(maisons[9], textePaire(10, 8, 'f'));
    EXPECT_EQ(maisons[10], domaineAttendu(2, 16, Amour, 3, 'f'));

    // Resetting the seed makes the next draw start over, so the horizons use the same cards 1 19 5
    // 7, each with its own partner.
    h.graine = 0;
    TextesHorizons horizons;
    d.textes.composerBohemiens(tirerBohemiensDepuis(h), horizons);
    EXPECT_EQ(horizons[1], textePaire(1, 15, 'f'));
    EXPECT_EQ(horizons[2], textePaire(19, 8, 'f'));
    EXPECT_EQ(horizons[3], textePaire(5, 4, 'f'));
    EXPECT_EQ(horizons[4], textePaire(7, 9, 'f'));
}

TEST(Textes, FieldsFollowTheNulRule) {
    QTemporaryDir dossier;
    essai::ecrire(dossier, "tbb", essai::contenuDomaines());
    // A field is 255 bytes, read up to its first NUL. For pair (1, 2) the present field is filled
    // with 255 non-NUL bytes and must read back as all 255, without running into the future field
    // that starts at byte 255. For pair (1, 3) a NUL at byte 255 makes the future text empty.
    essai::ecrire(dossier, "tbc", essai::contenuPaires([](int a, int b, std::string& r) {
                      if (a == 1 && b == 2)
                          std::fill(r.begin(), r.begin() + 255, '\xE9'); // no NUL at all
                      if (a == 1 && b == 3) r[255] = '\0';               // empty future
                  }));
    Textes textes;
    textes.chargerTextes(langueFrancais, essai::chemin(dossier));
    EXPECT_EQ(textes.paire(1, 2).textePresent.texte(), std::string(255, '\xE9'));
    EXPECT_EQ(textes.paire(1, 2).texteFutur.texte(), textePaire(1, 2, 'f'));
    EXPECT_EQ(textes.paire(1, 3).texteFutur.texte(), "");
}

TEST(Textes, MissingFilesAreSkippedSilently) {
    QTemporaryDir dossier;
    Textes textes;
    textes.chargerTextes(langueAnglais, essai::chemin(dossier));
    // With no data files, card names and meanings still come from the program's own tables.
    EXPECT_EQ(cp1252VersUtf8(textes.carte(22).nom.texte()), "The Fool");
    EXPECT_EQ(textes.carte(22).signification.texte(), signification(22, langueAnglais));

    Hasard h;
    TextesHorizons horizons;
    horizons[2] = "old";
    // Composition overwrites every horizon, even with the empty text of an unloaded pair.
    textes.composerBohemiens(tirerBohemiensDepuis(h), horizons);
    EXPECT_EQ(horizons[2], "") << "without the pair file the horizons read empty";

    // Without the pair file every ligne is 0: the cross stops at its first domain text, the
    // texts before it new, those after it as they were.
    h.graine = 0;
    TextesCroix t;
    t.domainesPresent[1] = "avant";
    t.syntheseFutur = "avant";
    EXPECT_THROW(textes.composerCroix(tirerCroixDepuis(h), t), ErreurEtendue);
    // The texts are written in this order: global phrase, present synthesis, present domains,
    // future synthesis. The throw on the first present domain therefore leaves the future
    // synthesis untouched.
    EXPECT_EQ(t.phraseGlobale, signification(6, langueAnglais));
    EXPECT_EQ(t.synthesePresent, "");
    EXPECT_EQ(t.domainesPresent[1], "avant");
    EXPECT_EQ(t.syntheseFutur, "avant");
}

TEST(Textes, OnlyTheFilesOfTheLanguageAreRead) {
    QTemporaryDir dossier;
    essai::ecrire(dossier, "tbb", essai::contenuDomaines());
    essai::ecrire(dossier, "tbc", essai::contenuPaires());
    Textes anglais;
    anglais.chargerTextes(langueAnglais, essai::chemin(dossier));
    // English reads other files (tbbus and tbcus, as the build writes them), so the French tbb and
    // tbc give it nothing.
    EXPECT_EQ(anglais.paire(5, 6).texteFutur.texte(), "");
    EXPECT_EQ(anglais.domaine(1, 1, 1, 1).textePresent.texte(), "");
    Textes francais;
    francais.chargerTextes(langueFrancais, essai::chemin(dossier));
    EXPECT_EQ(francais.paire(5, 6).texteFutur.texte(), textePaire(5, 6, 'f'));
}

TEST(Textes, ShortFileKeepsTheCompleteRecordsAndStops) {
    QTemporaryDir dossier;
    // 100 domain records and half of the next one.
    essai::ecrire(dossier, "tbb", essai::contenuDomaines().substr(0, 100 * 510 + 255));
    essai::ecrire(dossier, "tbc", essai::contenuPaires());
    Textes textes;
    try {
        textes.chargerTextes(langueFrancais, essai::chemin(dossier));
        FAIL() << "a short file must be reported";
    } catch (const ErreurLecture& e) {
        EXPECT_STREQ(e.what(), "Lecture au delà de la fin de fichier");
    }
    // Record 100 is domaine 2, ligne 3, colonne 2, variante 5 (counting from 1).
    EXPECT_EQ(textes.domaine(2, 3, 2, 5).textePresent.texte(), texteDomaine(2, 3, 2, 5, 'p'));
    // Record 101, cut in half, stays empty: only whole records are kept.
    EXPECT_EQ(textes.domaine(2, 3, 3, 1).textePresent.texte(), "");
    EXPECT_EQ(textes.paire(1, 2).textePresent.texte(), "") << "loading stopped before the pairs";

    // Short by one byte, in the pair file this time.
    QTemporaryDir autre;
    essai::ecrire(autre, "tbb", essai::contenuDomaines());
    const auto paires = essai::contenuPaires();
    essai::ecrire(autre, "tbc", paires.substr(0, paires.size() - 1));
    Textes t2;
    EXPECT_THROW(t2.chargerTextes(langueFrancais, essai::chemin(autre)), ErreurLecture);
    // Only the last pair record, (22, 22), is cut short. Every record before it loads, and that
    // one stays empty.
    EXPECT_EQ(t2.paire(22, 21).texteFutur.texte(), textePaire(22, 21, 'f'));
    EXPECT_EQ(t2.paire(22, 22).texteFutur.texte(), "");
}

TEST(Textes, LongerFilesAndReadOnlyFilesLoad) {
    QTemporaryDir dossier;
    // Bytes past the last record are ignored.
    essai::ecrire(dossier, "tbb", essai::contenuDomaines() + std::string(1000, 'x'));
    essai::ecrire(dossier, "tbc", essai::contenuPaires() + "tail");
    // Installed files are read-only for everyone: that must not empty the readings.
    for (const char* nom : {"tbb", "tbc"})
        ASSERT_EQ(::chmod(dossier.filePath(nom).toLocal8Bit().constData(), 0444), 0);
    Textes textes;
    textes.chargerTextes(langueFrancais, essai::chemin(dossier));
    // [4 4 3 5] is the last domain record, so reading it shows the whole file was read despite
    // mode 0444.
    EXPECT_EQ(textes.domaine(4, 4, 3, 5).texteFutur.texte(), texteDomaine(4, 4, 3, 5, 'f'));
    EXPECT_EQ(textes.paire(22, 22).texteFutur.texte(), textePaire(22, 22, 'f'));
}

TEST(Textes, UnreadableFilesAndDirectoriesCountAsMissing) {
    QTemporaryDir dossier;
    ASSERT_TRUE(QDir(dossier.path()).mkdir("tbb")); // a directory where the file should be
    essai::ecrire(dossier, "tbc", essai::contenuPaires());
    Textes textes;
    // A directory where tbb should be counts as absent: no error is raised, and the pairs still
    // load.
    EXPECT_NO_THROW(textes.chargerTextes(langueFrancais, essai::chemin(dossier)));
    EXPECT_EQ(textes.paire(2, 3).textePresent.texte(), textePaire(2, 3, 'p'));

    if (::geteuid() == 0) GTEST_SKIP() << "root reads files whatever their mode";
    // Mode 0 makes tbc unreadable for this user, so it is skipped like a missing file.
    ASSERT_EQ(::chmod(dossier.filePath("tbc").toLocal8Bit().constData(), 0), 0);
    Textes fermee;
    EXPECT_NO_THROW(fermee.chargerTextes(langueFrancais, essai::chemin(dossier)));
    EXPECT_EQ(fermee.paire(2, 3).textePresent.texte(), "");
}

TEST(Textes, OutOfRangeIndexesStopTheCompositionWhereTheyAre) {
    QTemporaryDir dossier;
    essai::ecrire(dossier, "tbb", essai::contenuDomaines());
    // In a pair record, the ligne values start at byte 512 and the colonne values at byte 528, one
    // 4-byte integer per domain. So 528 + 4 is the colonne of domain 2.
    essai::ecrire(dossier, "tbc", essai::contenuPaires([](int a, int b, std::string& r) {
                      // Pair (5, 7) points outside the domain table for Santé (domain 1): ligne 5.
                      if (a == 5 && b == 7) essai::entier(r, 512, 5);
                      // Pair (1, 19): colonne 0 for Relations (domain 2).
                      if (a == 1 && b == 19) essai::entier(r, 528 + 4, 0);
                  }));
    Textes textes;
    textes.chargerTextes(langueFrancais, essai::chemin(dossier));

    Hasard h;
    const TirageCroix croix = tirerCroixDepuis(h); // present pair (1, 19), future pair (5, 7)
    TextesCroix t;
    t.domainesPresent[4] = "ancien";
    t.syntheseFutur = "ancien";
    EXPECT_THROW(textes.composerCroix(croix, t), ErreurEtendue);
    // Present domains are written in the order Projets, Amour, Santé, Relations. Santé (index 3)
    // is done; Relations (index 4) meets colonne 0 and throws, so it and everything after it keep
    // their old text.
    EXPECT_EQ(t.domainesPresent[3], domaineAttendu(1, 19, Sante, 3, 'p'));
    EXPECT_EQ(t.domainesPresent[4], "ancien");
    EXPECT_EQ(t.syntheseFutur, "ancien");

    // A variant out of range is a range error too.
    TirageCroix mauvais = croix;
    // Neither the present pair (2, 3) nor the future pair (4, 6) was changed above. Future variant
    // 2 is 6, outside 1..5, so future domain 1 is written before the throw.
    mauvais.cartes = {{2, 3, 4, 6, 15}};
    mauvais.variantesFutur[2] = 6;
    EXPECT_THROW(textes.composerCroix(mauvais, t), ErreurEtendue);
    EXPECT_EQ(t.domainesFutur[1], domaineAttendu(4, 6, Projets, mauvais.variantesFutur[1], 'f'));
}

TEST(Textes, ReadingStateComposesWithItsDraw) {
    essai::Donnees d(langueAnglais);
    Hasard h;
    EtatTirage e;
    // Choosing a draw also composes its reading. For the Bohemiens draw, each of the four places
    // shows the future text of its card paired with its associated card.
    e.choisirTirageSansAmorcer(TypeTirage::Bohemiens, h, d.textes);
    const auto& t = e.tirageBohemiens();
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(e.description().texteDeLaPlace(e.lecture(), n),
                  textePaire(t.cartes[n], t.cartesAssociees[n], 'f'));
    EXPECT_EQ(e.lecture().langue, langueAnglais);
    e.choisirTirageSansAmorcer(TypeTirage::EnCroix, h, d.textes);
    // The cross's reading ends with the meaning of card 5, the centre.
    EXPECT_EQ(e.lecture().textes.back(), signification(e.tirageCroix().cartes[5], langueAnglais))
        << "the centre's text comes last";
}
