/*
 * Checks how the chance options are loaded from and saved to an INI store through MagasinReglages:
 * a marker byte, how many numbers to draw, and the low and high bounds. Magasin gives each test
 * its own file, and its charger runs chargerOptions with the default key, so a test can write raw
 * INI text, load it, and then inspect what was stored. Loading replaces a bad marker and any
 * out-of-range or unreadable value with the defaults, and writes them back; validerOptions decides
 * what counts as in range. A save that cannot be written is reported as ErreurReglages, and the
 * file is left as it was.
 */
#include "Erreurs.h"
#include "MagasinReglages.h"
#include "OptionsChance.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace lunespiral;

namespace {

// An INI store in a temporary directory, with its raw text at hand.
struct Magasin {
    QTemporaryDir dossier;
    QString chemin = dossier.filePath("LUNESPIRAL 2000.ini");

    void ecrireTexte(const QByteArray& texte) const {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texte);
    }
    QByteArray texte() const {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A fresh MagasinReglages on each call, so every load reads the file as it is now.
    OptionsChance charger() const {
        MagasinReglages m(chemin, cleRegistreParDefaut);
        OptionsChance o;
        chargerOptions(o, m);
        return o;
    }
    // Gives the error text of one load, or an empty string when the load raised no error.
    std::string erreurDuChargement() const {
        try {
            charger();
        } catch (const ErreurReglages& e) {
            return e.what();
        }
        return {};
    }
};

const QByteArray section = "[Software%5CLudicorium%5CLUNESPIRAL%202000%5C]\n";

// Fields in order: marker, count, minimum, maximum.
OptionsChance options(int verif, int n, int min, int max) {
    return {static_cast<std::uint8_t>(verif), n, min, max};
}

} // namespace

TEST(OptionsChance, FirstRunWritesTheDefaults) {
    Magasin m;
    // The defaults are marker 1 and six numbers from 1 to 49.
    EXPECT_EQ(m.charger(), options(1, 6, 1, 49));
    const QByteArray texte = m.texte();
    EXPECT_TRUE(texte.startsWith(section)) << texte.toStdString();
    EXPECT_TRUE(texte.contains("verif=@ByteArray(\\x1)"));
    EXPECT_TRUE(texte.contains("optionNbNumerosDeLaChance=@ByteArray(\\x6\\0\\0\\0)"));
    EXPECT_TRUE(texte.contains("optionMinRange=@ByteArray(\\x1\\0\\0\\0)"));
    // Each integer is stored as four bytes, low byte first; 49 is the code of the character 1, so
    // that byte shows as a plain 1.
    EXPECT_TRUE(texte.contains("optionMaxRange=@ByteArray(1\\0\\0\\0)")) << texte.toStdString();
    EXPECT_EQ(m.charger(), options(1, 6, 1, 49)) << "read back as written";
}

TEST(OptionsChance, SavedOptionsSurviveARestart) {
    Magasin m;
    {
        MagasinReglages magasin(m.chemin, cleRegistreParDefaut);
        sauverOptions(options(1, 10, 300, 500), magasin);
    }
    EXPECT_EQ(m.charger(), options(1, 10, 300, 500));
    // Stored bounds the wrong way round pass the check: the draw takes care of them.
    {
        MagasinReglages magasin(m.chemin, cleRegistreParDefaut);
        // A minimum of 40 above a maximum of 10 is stored and read back unchanged.
        sauverOptions(options(1, 6, 40, 10), magasin);
    }
    EXPECT_EQ(m.charger(), options(1, 6, 40, 10));
}

TEST(OptionsChance, OutOfRangeValuesAreReplacedByTheDefaults) {
    // Each triple fails validerOptions: a count of 0, -1 or 11, a bound outside 1 to 500, or more
    // numbers than the range holds (ten from 5 to 5, or seven from the six numbers 15 to 20).
    for (const auto& [nombre, minimum, maximum] : {std::tuple{11, 1, 49},
                                                   {0, 1, 49},
                                                   {6, 0, 49},
                                                   {6, 1, 501},
                                                   {6, 501, 9},
                                                   {-1, 1, 49},
                                                   {10, 5, 5},
                                                   {7, 20, 15}}) {
        Magasin m;
        {
            MagasinReglages magasin(m.chemin, cleRegistreParDefaut);
            sauverOptions(options(1, nombre, minimum, maximum), magasin);
        }
        EXPECT_EQ(m.charger(), options(1, 6, 1, 49));
        EXPECT_EQ(m.charger(), options(1, 6, 1, 49)) << "and written back";
    }
}

TEST(OptionsChance, ABadMarkerIsRepairedSoLaterOptionsSurvive) {
    Magasin m;
    m.ecrireTexte(
        section +
        "verif=@ByteArray(\\x2)\noptionNbNumerosDeLaChance=@ByteArray(\\a\\0\\0\\0)\n"
        "optionMinRange=@ByteArray(\\x1\\0\\0\\0)\noptionMaxRange=@ByteArray(\\x14\\0\\0\\0)\n");
    // A marker other than 1 discards every stored value and gives the defaults.
    EXPECT_EQ(m.charger(), options(1, 6, 1, 49));
    {
        MagasinReglages magasin(m.chemin, cleRegistreParDefaut);
        sauverOptions(options(1, 8, 5, 90), magasin);
    }
    // The marker was rewritten, so values saved afterwards survive the next load.
    EXPECT_EQ(m.charger(), options(1, 8, 5, 90));
}

TEST(OptionsChance, ShortValuesFillTheLowBytes) {
    Magasin m;
    m.ecrireTexte(section +
                  "verif=@ByteArray(\\x1)\noptionNbNumerosDeLaChance=@ByteArray(\\x3)\n"
                  "optionMinRange=@ByteArray(\\x2\\0)\noptionMaxRange=@ByteArray(\\x2c\\x1)\n");
    // One to three bytes fill from the low end: the bytes 0x2c then 0x1 give 44 + 256 = 300.
    EXPECT_EQ(m.charger(), options(1, 3, 2, 300));
}

TEST(OptionsChance, MissingValuesReadAsZero) {
    Magasin m;
    // Marker present but a value deleted: 0 is out of range, so the defaults come back.
    m.ecrireTexte(section + "verif=@ByteArray(\\x1)\noptionMinRange=@ByteArray(\\x5\\0\\0\\0)\n"
                            "optionMaxRange=@ByteArray(\\x14\\0\\0\\0)\n");
    EXPECT_EQ(m.charger(), options(1, 6, 1, 49));
}

TEST(OptionsChance, UnreadableValuesAreNamedAndReplaced) {
    Magasin m;
    m.ecrireTexte(section +
                  "verif=@ByteArray(\\x1)\noptionNbNumerosDeLaChance=@ByteArray(\\a\\0\\0\\0)\n"
                  "optionMinRange=5\noptionMaxRange=@ByteArray(\\x14\\0\\0\\0\\0)\n");
    // A minimum stored as plain text and a maximum stored with five bytes cannot be read, so both
    // are named; the four-byte count can be read and is not.
    const std::string erreur = m.erreurDuChargement();
    EXPECT_NE(erreur.find("optionMinRange"), std::string::npos) << erreur;
    EXPECT_NE(erreur.find("optionMaxRange"), std::string::npos) << erreur;
    EXPECT_EQ(erreur.find("optionNbNumerosDeLaChance"), std::string::npos) << erreur;
    // The readable value is kept; the others took their defaults and were written back.
    EXPECT_EQ(m.charger(), options(1, 7, 1, 49));
    EXPECT_TRUE(m.texte().contains("optionMinRange=@ByteArray(\\x1\\0\\0\\0)"));
}

TEST(OptionsChance, GarbageFileGivesTheDefaults) {
    Magasin m;
    static const char dechets[] = "\x00\xff\x13[[[=\n\xfe\xfe garbage ]]\n";
    m.ecrireTexte(QByteArray(dechets, sizeof dechets - 1));
    // The first load may report the garbage; the second reads whatever that load left and must
    // give the defaults.
    const OptionsChance o = [&] {
        try {
            return m.charger();
        } catch (const ErreurReglages&) {
            return m.charger();
        }
    }();
    EXPECT_EQ(o, options(1, 6, 1, 49));
}

TEST(OptionsChance, AStoreThatCannotBeWrittenIsReportedAndLeftIntact) {
    // A store whose directory is a plain file cannot be written, even by root.
    QTemporaryDir dossier;
    // A plain file where the store's folder should be.
    QFile bloqueur(dossier.filePath("fichier"));
    ASSERT_TRUE(bloqueur.open(QIODevice::WriteOnly));
    bloqueur.close();
    MagasinReglages impossible(dossier.filePath("fichier/LUNESPIRAL 2000.ini"),
                               cleRegistreParDefaut);
    try {
        sauverOptions(options(1, 6, 1, 49), impossible);
        FAIL() << "the failed write must be reported";
    } catch (const ErreurReglages& e) {
        // The cause, not a value the user never saw.
        EXPECT_NE(std::string(e.what()).find("son dossier ne peut pas être créé"),
                  std::string::npos)
            << e.what();
        EXPECT_EQ(std::string(e.what()).find("verif"), std::string::npos) << e.what();
    }
    // A first run on such a store: the defaults are used and the failure is reported.
    MagasinReglages premier(dossier.filePath("fichier/autre.ini"), cleRegistreParDefaut);
    OptionsChance o;
    // The load throws, yet o already holds the defaults.
    EXPECT_THROW(chargerOptions(o, premier), ErreurReglages);
    EXPECT_EQ(o, options(1, 6, 1, 49)) << "the program goes on with the defaults";

    // Root ignores the 0444 mode, so the read-only half runs only for other users.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
    Magasin m;
    {
        MagasinReglages magasin(m.chemin, cleRegistreParDefaut);
        sauverOptions(options(1, 8, 2, 30), magasin);
    }
    const QByteArray avant = m.texte();
    ASSERT_EQ(::chmod(m.chemin.toLocal8Bit().constData(), 0444), 0);
    MagasinReglages lectureSeule(m.chemin, cleRegistreParDefaut);
    try {
        sauverOptions(options(1, 3, 3, 33), lectureSeule);
        ADD_FAILURE() << "the failed write must be reported";
    } catch (const ErreurReglages& e) {
        EXPECT_NE(std::string(e.what()).find("il est protégé en écriture"), std::string::npos)
            << e.what();
    }
    // The failed save left the file unchanged.
    EXPECT_EQ(m.texte(), avant);
}

TEST(OptionsChance, Validity) {
    // Marker 0 passes as well as 1; marker 2 does not.
    EXPECT_TRUE(validerOptions(options(0, 1, 1, 1)));
    EXPECT_TRUE(validerOptions(options(1, 10, 491, 500)));
    EXPECT_TRUE(validerOptions(options(1, 1, 500, 500)));
    EXPECT_TRUE(validerOptions(options(1, 6, 40, 10))) << "the draw takes the bounds either way";
    // More numbers than the range holds: ten from 5 to 5 gave one under "Vos 10 numéros".
    EXPECT_FALSE(validerOptions(options(1, 10, 5, 5)));
    // 491 to 500 holds exactly ten numbers, but 491 to 499 holds nine, too few for ten.
    EXPECT_FALSE(validerOptions(options(1, 10, 491, 499)));
    EXPECT_FALSE(validerOptions(options(2, 6, 1, 49)));
    EXPECT_FALSE(validerOptions(options(1, 11, 1, 49)));
    EXPECT_FALSE(validerOptions(options(1, 6, 0, 49)));
    EXPECT_FALSE(validerOptions(options(1, 6, 1, 501)));
}
