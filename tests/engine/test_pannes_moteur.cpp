// Faults found by fuzzing the engine, kept as cases: each one once made the program misbehave.

#include "Erreurs.h"
#include "MagasinReglages.h"
#include "OptionsChance.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include <optional>

using namespace lunespiral;

namespace {

const QByteArray section = "[Software%5CLudicorium%5CLUNESPIRAL%202000%5C]\n";

// A serialized variant list claiming about 1.7 billion elements: Qt reserved room for all of
// them (some 54 GB) before finding that the bytes run out.
const QByteArray listeGeante = "@Variant(\\0\\0\\0\\t\\x65\\xa2\\xe4\\x52\\0)";

QByteArray lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

struct Chargement {
    OptionsChance options;
    std::string erreur;
};

Chargement charger(const QString& chemin) {
    Chargement c;
    MagasinReglages magasin(chemin, cleRegistreParDefaut);
    try {
        chargerOptions(c.options, magasin);
    } catch (const ErreurReglages& e) {
        c.erreur = e.what();
    }
    return c;
}

} // namespace

TEST(PannesMoteur, ASerializedVariantIsNeverDecodedAndTheFileIsKeptAside) {
    // Plain, escaped ("\x40" is "@"), continued over two lines and split by empty quoted
    // stretches: Qt reads all four as "@Variant(", in our section or in any other, since saving
    // parses every section.
    const QByteArray formes[] = {
        section + "verif=@ByteArray(\\x1)\noptionMinRange=" + listeGeante + "\n",
        section + "verif=@ByteArray(\\x1)\noptionMaxRange=\\x40Variant("
                  "\\0\\0\\0\\t\\xff\\xff\\xff\\xff)\n",
        "[General]\nautre=\"@Var\\\niant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\"\n" + section +
            "verif=@ByteArray(\\x1)\n",
        section +
            "verif=@ByteArray(\\x1)\nautre=@V\"\" \"\"ariant(\\0\\0\\0\\t\\xff\\xff\\xff\\xff)\n",
    };
    for (const QByteArray& texte : formes) {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("LUNESPIRAL 2000.ini");
        ecrire(chemin, texte);
        const Chargement c = charger(chemin);
        EXPECT_NE(c.erreur.find("endommagé"), std::string::npos) << texte.toStdString();
        EXPECT_EQ(c.options, (OptionsChance{1, 6, 1, 49}));
        // Nothing is lost: the damaged file is kept as it was, and a fresh one holds the defaults.
        EXPECT_EQ(lire(chemin + ".endommage"), texte);
        const Chargement relu = charger(chemin);
        EXPECT_EQ(relu.erreur, "");
        EXPECT_EQ(relu.options, c.options);
    }
}

TEST(PannesMoteur, ADamagedFileThatCannotBeMovedAsideIsNeitherReadNorWritten) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("LUNESPIRAL 2000.ini");
    const QByteArray texte =
        section + "verif=@ByteArray(\\x1)\noptionNbNumerosDeLaChance=" + listeGeante + "\n";
    ecrire(chemin, texte);
    // A directory where the copy would go: the move fails, even for root.
    ASSERT_TRUE(QDir(dossier.path()).mkpath("LUNESPIRAL 2000.ini.endommage/plein"));
    const Chargement c = charger(chemin);
    EXPECT_NE(c.erreur.find("« verif » illisible"), std::string::npos) << c.erreur;
    EXPECT_EQ(c.options, (OptionsChance{1, 6, 1, 49})) << "the program goes on with the defaults";
    EXPECT_EQ(lire(chemin), texte);
}

TEST(PannesMoteur, OrdinaryFilesAreNotMistakenForDamagedOnes) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("LUNESPIRAL 2000.ini");
    // Backslashes, escapes and the word Variant without its at sign are all harmless.
    ecrire(
        chemin,
        section +
            "verif=@ByteArray(\\x1)\noptionNbNumerosDeLaChance=@ByteArray(\\a\\0\\0\\0)\n"
            "optionMinRange=@ByteArray(\\x2\\0\\0\\0)\noptionMaxRange=@ByteArray(\\x14\\0\\0\\0)\n"
            "note=Variant(\\x41) \\\\x40\n");
    const Chargement c = charger(chemin);
    EXPECT_EQ(c.erreur, "");
    EXPECT_EQ(c.options, (OptionsChance{1, 7, 2, 20}));
    EXPECT_FALSE(QFile::exists(chemin + ".endommage"));
}

TEST(PannesMoteur, ALockLeftEmptyByADeadProcessNeitherFreezesNorLosesTheSave) {
    // QLockFile creates the file, then writes its owner into it: a process killed in between
    // leaves it empty, and QSettings alone would wait 30 seconds for it.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("LUNESPIRAL 2000.ini");
    ecrire(chemin + ".lock", {});
    QElapsedTimer chrono;
    chrono.start();
    {
        MagasinReglages magasin(chemin, cleRegistreParDefaut);
        sauverOptions(OptionsChance{1, 8, 2, 30}, magasin);
    }
    EXPECT_LT(chrono.elapsed(), 5000);
    EXPECT_FALSE(QFile::exists(chemin + ".lock"));
    EXPECT_EQ(charger(chemin).options, (OptionsChance{1, 8, 2, 30}));
}

TEST(PannesMoteur, ALockThatCannotBeRemovedIsAFailedSaveNotAFreeze) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("LUNESPIRAL 2000.ini");
    {
        MagasinReglages magasin(chemin, cleRegistreParDefaut);
        sauverOptions(OptionsChance{1, 8, 2, 30}, magasin);
    }
    const QByteArray avant = lire(chemin);
    // A directory in the lock's place: QSettings would try to remove it for ever.
    ASSERT_TRUE(QDir(dossier.path()).mkpath("LUNESPIRAL 2000.ini.lock/plein"));
    QElapsedTimer chrono;
    chrono.start();
    MagasinReglages magasin(chemin, cleRegistreParDefaut);
    EXPECT_THROW(sauverOptions(OptionsChance{1, 3, 1, 10}, magasin), ErreurReglages);
    EXPECT_LT(chrono.elapsed(), 10000);
    EXPECT_EQ(lire(chemin), avant);
}

TEST(PannesMoteur, ALinkIsFollowedOnlyIntoASettingsFileOfOurs) {
    // A save replaces the file a link points to: only a settings file of this program is.
    struct Cas {
        const char* nom;
        std::optional<QByteArray> cible; // the content of what the link points to; none: nothing
        const char* message;             // part of the message, empty for silence
    };
    const QByteArray notes = "mes notes précieuses\n";
    const Cas cas[] = {
        {"the user's notes", notes, "n'est pas un fichier de réglages"},
        {"our own file, kept elsewhere",
         section + "verif=@ByteArray(\\x1)\n"
                   "optionNbNumerosDeLaChance=@ByteArray(\\b\\0\\0\\0)\n"
                   "optionMinRange=@ByteArray(\\x2\\0\\0\\0)\n"
                   "optionMaxRange=@ByteArray(\\x1e\\0\\0\\0)\n",
         ""},
        {"an empty file", QByteArray(), ""},
        {"nothing", std::nullopt, "qui n'existe pas"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("LUNESPIRAL 2000.ini");
        const QString cible = dossier.filePath("ailleurs/reglages.txt");
        ASSERT_TRUE(QDir(dossier.path()).mkpath("ailleurs"));
        if (c.cible) ecrire(cible, *c.cible);
        ASSERT_TRUE(QFile::link(cible, chemin));
        const Chargement premier = charger(chemin);
        EXPECT_NE(premier.erreur.find(c.message), std::string::npos) << premier.erreur;
        if (*c.message) {
            EXPECT_FALSE(premier.erreur.empty());
            // The link is set aside whole; what it points to is left as it was.
            EXPECT_EQ(QFileInfo(chemin + ".endommage").symLinkTarget(), cible);
            EXPECT_EQ(QFileInfo::exists(cible), c.cible.has_value());
            if (c.cible) {
                EXPECT_EQ(lire(cible), *c.cible);
            }
            EXPECT_FALSE(QFileInfo(chemin).isSymLink());
            EXPECT_EQ(premier.options, (OptionsChance{1, 6, 1, 49}));
        } else {
            EXPECT_EQ(premier.erreur, "");
            {
                MagasinReglages magasin(chemin, cleRegistreParDefaut);
                sauverOptions(OptionsChance{1, 4, 3, 40}, magasin);
            }
            // Written through the link, which stays.
            EXPECT_TRUE(QFileInfo(chemin).isSymLink());
            EXPECT_EQ(charger(cible).options, (OptionsChance{1, 4, 3, 40}));
        }
    }
}

TEST(PannesMoteur, WhatAKilledSaveLeftIsRemovedAtTheNextStart) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("LUNESPIRAL 2000.ini");
    {
        MagasinReglages magasin(chemin, cleRegistreParDefaut);
        sauverOptions(OptionsChance{1, 8, 2, 30}, magasin);
    }
    // A copy that a killed save left, and the lock Qt takes to remove a stale lock, held by a
    // process that has ended; a copy of a save under way, and a file that is not ours, stay.
    auto ancien = [](const QString& nom, const QByteArray& contenu) {
        ecrire(nom, contenu);
        QFile f(nom);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                  QFileDevice::FileModificationTime));
    };
    ancien(chemin + ".KQlqce", lire(chemin));
    ancien(chemin + ".lock.rmlock",
           "999999999\nlunespiral\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    ecrire(chemin + ".EnCour", lire(chemin));
    ancien(chemin + ".notes", "à garder");
    EXPECT_EQ(charger(chemin).options, (OptionsChance{1, 8, 2, 30}));
    QStringList restes = QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden);
    restes.sort();
    EXPECT_EQ(restes, (QStringList{"LUNESPIRAL 2000.ini", "LUNESPIRAL 2000.ini.EnCour",
                                   "LUNESPIRAL 2000.ini.notes"}));
}
