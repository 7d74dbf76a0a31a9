/*
 * Checks the reading program's command line in two ways. Some tests call analyserArguments and
 * langueDeLEnvironnement directly and compare fields or error messages. The rest run the built
 * program through a shell with executer and compare its exit status and combined output. Across
 * these cases the status is 0 on success, 2 for rejected arguments and 1 for unreadable data,
 * journal or output faults. avecDonnees points a run at the shared data folder from donnees().
 * Environment variables set with setenv stay set for every child process started later in the same
 * run, including XDG_DATA_HOME, which places the journal.
 */
#include "ArgumentsTirage.h"
#include "DonneesEssai.h"
#include "Langue.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace lunespiral;

namespace {

// The result of one run: the exit status and everything the program wrote to stdout and stderr.
struct Execution {
    // Stays -1 when popen fails or when the child did not exit normally, for example when it was
    // killed by a signal.
    int statut = -1;
    std::string sortie;
};

// Runs the built reader with a shell command line; stderr joins stdout, then `redirection`
// applies to stdout. A reader that hangs is stopped after ten seconds (status 124).
Execution executer(const std::string& arguments, const std::string& redirection = "") {
    Execution e;
    // Only the program path is quoted, so callers must quote any argument that holds spaces or
    // shell characters themselves. 2>&1 comes before the redirection, so a later ">/dev/full" or
    // ">&-" moves or closes stdout alone, and error messages still reach the pipe.
    const std::string commande =
        std::string("timeout 10 '") + PROGRAMME_TIRAGE + "' " + arguments + " 2>&1 " + redirection;
    FILE* f = popen(commande.c_str(), "r");
    if (!f) return e;
    std::array<char, 4096> tampon{};
    std::size_t lus = 0;
    // fread returns 0 at end of file or on error, which ends the loop; partial chunks are appended
    // by their actual length.
    while ((lus = fread(tampon.data(), 1, tampon.size(), f)) > 0)
        e.sortie.append(tampon.data(), lus);
    const int brut = pclose(f);
    // WEXITSTATUS is read only when WIFEXITED holds; otherwise the status is -1.
    e.statut = WIFEXITED(brut) ? WEXITSTATUS(brut) : -1;
    return e;
}

// Turns a brace list of literals into the vector analyserArguments takes; an empty list gives an
// empty vector.
std::vector<std::string> args(std::initializer_list<const char*> l) {
    return {l.begin(), l.end()};
}

// Data files for the reader: every text names its record.
const essai::Donnees& donnees() {
    // A function-local static is built once, on the first call, and is shared by every test for
    // the rest of the run.
    static const essai::Donnees d;
    return d;
}

std::string avecDonnees(const std::string& arguments) {
    // The folder path is quoted so that a temporary path with spaces survives the shell; the
    // trailing space separates it from `arguments`.
    return "--repertoire '" + donnees().dossier.path().toStdString() + "' " + arguments;
}

} // namespace

TEST(ArgumentsTirage, ParsesEveryOptionInAnyOrder) {
    // Options come both before and after the spread name. 4294967295 is the largest unsigned
    // 32-bit value and must be accepted as a seed.
    auto a = analyserArguments(
        args({"--json", "maisons", "--graine", "4294967295", "--langue", "fr"}), langueAnglais);
    EXPECT_EQ(a.commande, Commande::Tirage);
    EXPECT_EQ(a.tirage, TypeTirage::DixMaisons);
    EXPECT_TRUE(a.json);
    EXPECT_EQ(a.graine, 4294967295u);
    EXPECT_EQ(a.langue, langueFrancais);

    // The "--option=value" form gives the same result as two words. Without --langue, the second
    // argument to analyserArguments is the language used.
    a = analyserArguments(args({"--graine=0", "--repertoire=/tmp/x", "croix"}), langueAnglais);
    EXPECT_EQ(a.graine, 0u);
    EXPECT_EQ(a.repertoire, "/tmp/x");
    EXPECT_EQ(a.langue, langueAnglais);
    EXPECT_FALSE(a.json);

    // --options takes count,minimum,maximum, so "10,1,10" asks for ten numbers from 1 to 10.
    a = analyserArguments(args({"chance", "--cartes", "3,17,8,21", "--options", "10,1,10"}), 1);
    EXPECT_EQ(a.cartes, (std::vector<int>{3, 17, 8, 21}));
    EXPECT_EQ(a.nombre, 10);
    EXPECT_EQ(a.maximum, 10);
    EXPECT_EQ(analyserArguments(args({"--help"}), 1).commande, Commande::Aide);

    // --note takes the next word as its value even when that word looks like an option, so the
    // note here is the text "--garder".
    a = analyserArguments(args({"--garder", "bohemiens", "--note", "--garder"}), 1);
    EXPECT_TRUE(a.garder);
    EXPECT_EQ(a.note, "--garder");
    a = analyserArguments(args({"journal", "--json", "--montrer=12"}), 1);
    EXPECT_EQ(a.commande, Commande::Journal);
    EXPECT_EQ(a.montrer, 12);
    EXPECT_EQ(analyserArguments(args({"journal", "--exporter", "j.json"}), 1).exporter, "j.json");
}

// Each case must throw ErreurArguments, and the message must contain the given text. Only a
// substring is checked, so messages may carry more.
TEST(ArgumentsTirage, BadArgumentsNameTheArgument) {
    // Worked bounds: 4294967296 is one past the largest 32-bit seed. In "7,20,15" the bounds are
    // reversed, and the range 15..20 holds only 20 - 15 + 1 = 6 numbers, fewer than the 7 asked.
    // In "10,5,5" the range holds a single number.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cas = {
        {{}, "no spread"},
        {{"tarot"}, "\"tarot\""},
        {{"croix", "maisons"}, "only one"},
        {{"--graine", "4294967296", "croix"}, "--graine"},
        {{"--graine", "-1", "croix"}, "--graine"},
        {{"--graine", "12a", "croix"}, "--graine"},
        {{"--graine", "", "croix"}, "--graine"},
        {{"croix", "--graine"}, "--graine: a value is missing"},
        {{"--langue", "de", "croix"}, "--langue"},
        {{"--vite", "croix"}, "--vite"},
        {{"chance"}, "--cartes"},
        {{"chance", "--cartes", "1,2,3"}, "--cartes"},
        {{"chance", "--cartes", "1,2,3,23"}, "\"23\""},
        {{"chance", "--cartes", "1,2,3,3"}, "twice"},
        {{"chance", "--cartes", "1,2,,3"}, "--cartes"},
        {{"chance", "--cartes", "1,2,3,4", "--options", "11,1,49"}, "count"},
        {{"chance", "--cartes", "1,2,3,4", "--options", "6,0,49"}, "minimum"},
        {{"chance", "--cartes", "1,2,3,4", "--options", "6,1,501"}, "maximum"},
        {{"chance", "--cartes", "1,2,3,4", "--options", "6,1"}, "--options"},
        // Ten numbers from 5 to 5 printed one under "Your 10 lucky numbers".
        {{"chance", "--cartes", "1,2,3,4", "--options", "10,5,5"}, "--options: 10 numbers"},
        {{"chance", "--cartes", "1,2,3,4", "--options", "7,20,15"}, "only 6 lie from 20 to 15"},
        {{"croix", "--options", "6,1,49"}, "--options"},
        {{"maisons", "--cartes", "1,2,3,4"}, "lays 10 cards"},
        {{"croix", "--cartes", "1,2,3,4,5,6,7,8,9,10"}, "lays 4 cards"},
        // A note that would be dropped without a word is a note lost.
        {{"croix", "--note", "x"}, "--note: only with --garder"},
        {{"chance", "--cartes", "1,2,3,4", "--garder"}, "--garder: only with a spread"},
        {{"journal", "--garder"}, "--garder: only with a spread"},
        {{"journal", "--graine", "3"}, "--graine: only"},
        {{"croix", "--montrer", "1"}, "--montrer: only with journal"},
        {{"journal", "--montrer", "0"}, "--montrer"},
        {{"journal", "--montrer", "2147483648"}, "--montrer"},
        {{"journal", "--montrer", "1", "--exporter", "j.json"}, "one or the other"},
        {{"journal", "--json", "--exporter", "j.json"}, "--json"},
        {{"journal", "--exporter="}, "--exporter"},
    };
    for (const auto& [arguments, attendu] : cas) {
        try {
            analyserArguments(arguments, langueFrancais);
            // ADD_FAILURE does not stop the test, so one accepted case does not hide the ones
            // after it.
            ADD_FAILURE() << "accepted: " << ::testing::PrintToString(arguments);
        } catch (const ErreurArguments& e) {
            EXPECT_NE(std::string(e.what()).find(attendu), std::string::npos)
                << e.what() << " (expected to mention " << attendu << ")";
        }
    }
}

TEST(ArgumentsTirage, LanguageFromTheEnvironment) {
    // An empty LC_ALL is set, not removed; it must be treated as absent, so LC_MESSAGES decides
    // here and outranks LANG.
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "fr_CA.UTF-8", 1);
    setenv("LANG", "en_GB.UTF-8", 1);
    EXPECT_EQ(langueDeLEnvironnement(), langueFrancais);
    // A non-empty LC_ALL outranks LC_MESSAGES, and "C" gives English.
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(langueDeLEnvironnement(), langueAnglais);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(langueDeLEnvironnement(), langueFrancais);
    // With none of the three variables set, the language falls back to English.
    unsetenv("LANG");
    EXPECT_EQ(langueDeLEnvironnement(), langueAnglais);
}

// With a fixed seed, the cards drawn and the texts read are fixed, so exact JSON fragments can be
// compared.
TEST(ProgrammeTirage, GoldenReadingsAsJson) {
    // Seed 0 lays cards 1, 19, 5, 7 for the cross, then 6 as the fifth card.
    auto e = executer(avecDonnees("--graine 0 --langue fr --json croix"));
    EXPECT_EQ(e.statut, 0) << e.sortie;
    EXPECT_NE(e.sortie.find("{\"tirage\":\"croix\",\"graine\":0,\"cartes\":[1,19,5,7,6],"
                            "\"noms\":[\"Le Bateleur\",\"Le Soleil\",\"Le Pape\",\"Le Chariot\","
                            "\"L'Amoureux\"],\"variantesPresent\":[4,1,3,3],"
                            "\"variantesFutur\":[2,2,1,1]"),
              std::string::npos)
        << e.sortie;
    EXPECT_NE(e.sortie.find("\"textes\":{\"phraseGlobale\":\"L’heure d’un choix du cœur."),
              std::string::npos)
        << "the synthesis card is 6, L'Amoureux: " << e.sortie;
    // The test data's texts name their record: the present synthesis comes from the record for
    // cards 1 and 19, and the future synthesis from the record for cards 5 and 7.
    EXPECT_NE(e.sortie.find("\"synthesePresent\":\"Pp 1-19\",\"syntheseFutur\":\"Pf 5-7\""),
              std::string::npos);

    // Under seed 0 the houses start with the same four cards as the cross, 1, 19, 5, 7; the option
    // order does not change the draw.
    e = executer(avecDonnees("--json --langue en --graine 0 maisons"));
    EXPECT_EQ(e.statut, 0) << e.sortie;
    EXPECT_NE(e.sortie.find("\"cartes\":[1,19,5,7,15,8,4,9,10,2],\"noms\":[\"The Magician\","),
              std::string::npos)
        << e.sortie;
    // Each house's hidden companion, by number and by name.
    EXPECT_NE(e.sortie.find("\"cartesAssociees\":[11,2,19,2,7,21,9,18,8,16],"
                            "\"nomsAssocies\":[\"Force\",\"The High Priestess\",\"The Sun\","),
              std::string::npos)
        << e.sortie;
    EXPECT_NE(e.sortie.find("\"Destruction Tower\"],"
                            "\"variantes\":[5,4,1,1,2,2,5,5,2,3],\"maisonCourante\":"),
              std::string::npos)
        << e.sortie;

    // No --langue is given here, so the language comes from the environment, which the previous
    // test left without LANG.
    e = executer(avecDonnees("--graine 0 --json bohemiens"));
    EXPECT_EQ(e.statut, 0) << e.sortie;
    EXPECT_NE(e.sortie.find("\"cartes\":[1,19,5,7]"), std::string::npos) << e.sortie;
    EXPECT_NE(e.sortie.find("\"cartesAssociees\":[15,8,4,9],\"nomsAssocies\":["),
              std::string::npos);
    // Each bohemian text pairs a laid card with its companion: 1 with 15, 19 with 8, 5 with 4 and
    // 7 with 9.
    EXPECT_NE(e.sortie.find("\"textes\":[\"Pf 1-15\",\"Pf 19-8\",\"Pf 5-4\",\"Pf 7-9\"]}"),
              std::string::npos)
        << e.sortie;
}

// The lucky numbers need no data files, so these runs omit avecDonnees.
TEST(ProgrammeTirage, LuckyNumbers) {
    auto e = executer("--graine 0 --json --langue fr chance --cartes 3,17,8,21");
    EXPECT_EQ(e.statut, 0) << e.sortie;
    // The whole output is compared. Without --options the defaults are six numbers from 1 to 49,
    // as the description says.
    EXPECT_EQ(e.sortie, "{\"numeros\":[33,16,45,10,21,8],\"texte\":\"33 - 16 - 45 - 10 - 21 - 8\","
                        "\"description\":\"Vos 6 numéros de la chance de 1 à 49\"}\n");
    e = executer("--graine 99 --langue en chance --cartes 4,12,20,6 --options 10,1,10");
    // Ten numbers drawn from 1 to 10 use every value exactly once.
    EXPECT_EQ(e.sortie,
              "Your 10 lucky numbers from 1 to 10\n9 - 4 - 6 - 1 - 10 - 5 - 2 - 3 - 8 - 7\n");
    // Bounds given the wrong way round: the range drawn is described.
    e = executer("--graine 99 --langue en chance --cartes 4,12,20,6 --options 6,40,10");
    // Only the first line is compared; the bounds 40 and 10 are described in ascending order.
    EXPECT_EQ(e.sortie.substr(0, e.sortie.find('\n')), "Your 6 lucky numbers from 10 to 40");
    // chance accepts ten cards as well as four.
    e = executer("--graine 0 --json chance --cartes 5,1,22,9,14,3,7,19,11,2");
    EXPECT_NE(e.sortie.find("[22,9,7,3,43,2]"), std::string::npos) << e.sortie;
    // Five cards fit neither accepted count, so the run ends with status 2 before any data is
    // read.
    EXPECT_EQ(executer("chance --cartes 1,2,3,4,5").statut, 2);
    // 600 is above the largest maximum the options accept.
    EXPECT_EQ(executer("chance --cartes 1,2,3,4 --options 6,1,600").statut, 2);
    EXPECT_EQ(executer("chance --cartes 1,2,3,4 --options 10,5,5").statut, 2);
}

TEST(ProgrammeTirage, AReadingFromARealDeck) {
    // The given cards are laid; the synthesis follows the usual rule; the rest is drawn.
    auto e = executer(avecDonnees("--graine 5 --json --cartes 3,7,12,20 croix"));
    EXPECT_EQ(e.statut, 0) << e.sortie;
    // The four given cards are laid in order, the fifth (6) is computed, and the JSON marks the
    // cards as the user's own.
    EXPECT_NE(e.sortie.find("\"graine\":5,\"cartesPersonnelles\":true,\"cartes\":[3,7,12,20,6]"),
              std::string::npos)
        << e.sortie;
    // The present synthesis text is read from the first two given cards, 3 and 7.
    EXPECT_NE(e.sortie.find("\"synthesePresent\":\"Pp 3-7\""), std::string::npos) << e.sortie;
    e = executer(avecDonnees("--graine 5 --json --cartes 22,21,20,19,18,17,16,15,14,13 maisons"));
    EXPECT_NE(e.sortie.find("\"cartes\":[22,21,20,19,18,17,16,15,14,13]"), std::string::npos)
        << e.sortie;
    e = executer(avecDonnees("--json --cartes 1,2,3,4 bohemiens"));
    EXPECT_NE(e.sortie.find("\"cartes\":[1,2,3,4]"), std::string::npos) << e.sortie;
    // The houses need ten cards, so four are rejected with status 2.
    EXPECT_EQ(executer("--cartes 1,2,3,4 maisons").statut, 2);
    // A repeated card is rejected with status 2.
    EXPECT_EQ(executer("--cartes 1,1,3,4 croix").statut, 2);
}

TEST(ProgrammeTirage, AReadingThatCannotBeComposedNamesItsFile) {
    // Every spread fails with status 1 and names the file at fault, where the bohemian spread
    // printed four empty texts with status 0 and the cross only "Erreur de vérification
    // d'étendue". The bohemian spread reads the pair file alone.
    QTemporaryDir dossier;
    // Builds the --repertoire option for one subfolder, with a trailing space before the next
    // option.
    auto repertoire = [&](const char* sous) {
        return "--repertoire '" + dossier.filePath(sous).toStdString() + "' ";
    };
    for (const char* sous : {"vide", "court", "endommage", "paires"})
        ASSERT_TRUE(QDir(dossier.path()).mkdir(sous));
    // A short alias, so the essai::ecrire calls below read more easily.
    QTemporaryDir& d = dossier;
    // The five bytes "short" make a truncated tbb, which reading must report as incomplete.
    essai::ecrire(d, "court/tbb", "short");
    essai::ecrire(d, "court/tbc", essai::contenuPaires());
    essai::ecrire(d, "endommage/tbb", essai::contenuDomaines());
    // A pair file whose records are changed by the callback to hold a value the reader rejects as
    // out of range.
    essai::ecrire(d, "endommage/tbc", essai::contenuPaires([](int, int, std::string& r) {
                      essai::entier(r, 512, 99); // a line out of range
                  }));
    // "paires" holds only tbc, enough for the bohemians but not for the cross.
    essai::ecrire(d, "paires/tbc", essai::contenuPaires());
    struct Cas {
        std::string commande;
        int statut;
        std::string attendu;
    };
    // The cross in French looks for tbb first, the houses in English look for tbbus, and the
    // bohemians look only for tbc.
    const std::vector<Cas> cas = {
        {repertoire("vide") + "--langue fr --graine 0 croix", 1, "/vide/tbb » est introuvable"},
        {repertoire("vide") + "--langue en --graine 0 maisons", 1, "/vide/tbbus\" is missing"},
        {repertoire("vide") + "--langue fr --graine 0 bohemiens", 1, "/vide/tbc » est introuvable"},
        {repertoire("court") + "--langue fr --graine 0 maisons", 1,
         "/court/tbb » est incomplet (Lecture au delà de la fin de fichier)"},
        {repertoire("endommage") + "--langue fr --graine 0 croix", 1,
         "/endommage/tbc » est endommagé (Erreur de vérification d'étendue)"},
        {repertoire("paires") + "--langue fr --graine 0 --json bohemiens", 0, "\"Pf 1-15\""},
        {repertoire("paires") + "--langue fr --graine 0 croix", 1, "/paires/tbb » est introuvable"},
    };
    // Each case checks both the exit status and that the message names the expected file.
    for (const Cas& c : cas) {
        const Execution e = executer(c.commande);
        EXPECT_EQ(e.statut, c.statut) << c.commande << ": " << e.sortie;
        EXPECT_NE(e.sortie.find(c.attendu), std::string::npos) << c.commande << ": " << e.sortie;
    }
}

TEST(ProgrammeTirage, HostileFilesAndOutputs) {
    // Texts with control characters, as a damaged data file holds them; a FIFO and a link to a
    // device in place of the data files; an output that cannot be written.
    QTemporaryDir dossier;
    const std::string repertoire = "--repertoire '" + dossier.path().toStdString() + "' ";
    // Every pair record gets a text holding escape, bell, DEL, tab and a C1 control byte.
    const std::string paires = essai::contenuPaires(
        [](int, int, std::string& r) { essai::champ(r, 255, "\x1b[2J\a\x81\x7f\tfin"); });
    // Both the plain and the "us" file names are written, so French and English runs find their
    // data.
    for (const char* nom : {"tbb", "tbbus"}) essai::ecrire(dossier, nom, essai::contenuDomaines());
    for (const char* nom : {"tbc", "tbcus"}) essai::ecrire(dossier, nom, paires);
    struct Cas {
        const char* nom;
        std::string commande;
        std::string redirection;
        int statut;
        std::vector<std::string> attendus;
    };
    // Cases with a redirection check how a failed write to stdout is reported; stderr still
    // reaches the pipe.
    const std::vector<Cas> cas = {
        {"control characters",
         repertoire + "--langue fr bohemiens",
         "",
         0,
         {"    \\u001b[2J\\u0007\\u0081\\u007f\\u0009fin\n"}},
        {"control characters in JSON",
         repertoire + "--json bohemiens",
         "",
         0,
         {"\"\\u001b[2J\\u0007\\u0081\\u007f\\tfin\""}},
        {"a full disk",
         repertoire + "--langue fr croix",
         ">/dev/full",
         1,
         {"lunespiral-tirage : écriture impossible sur la sortie standard (No space left on "
          "device)"}},
        {"no standard output",
         repertoire + "--langue en croix",
         ">&-",
         1,
         {"lunespiral-tirage: cannot write to standard output (Bad file descriptor)"}},
        {"the help, on a full disk", "--help", ">/dev/full", 1, {"cannot write"}},
        // Neither is a file: the first the cross needs is named.
        {"a FIFO and a device",
         "--langue en --repertoire '" + dossier.filePath("speciaux").toStdString() + "' croix",
         "",
         1,
         {"speciaux/tbbus\" is missing, or not a file"}},
        // The journal a FIFO: the reading asked to be kept is printed, and said not kept.
        {"a journal that is a FIFO",
         repertoire + "--langue fr --graine 0 --garder croix",
         "",
         1,
         {"--- FUTUR ---", "lunespiral-journal.sqlite » n'est pas un fichier ordinaire"}},
        {"a journal that is a FIFO, listed", "journal --json", "", 1, {"not a regular file"}},
    };
    // The journal path under XDG_DATA_HOME is made a FIFO, so the program must refuse it rather
    // than block opening it. A blocked run would be cut off by timeout with status 124 and fail
    // the check.
    ASSERT_TRUE(QDir(dossier.path()).mkpath("Ludicorium"));
    ASSERT_EQ(
        ::mkfifo(dossier.filePath("Ludicorium/lunespiral-journal.sqlite").toLocal8Bit(), 0600), 0);
    // Set before any run, so every child process in the loop inherits it, and so do later tests.
    setenv("XDG_DATA_HOME", dossier.path().toLocal8Bit().constData(), 1);
    ASSERT_TRUE(QDir(dossier.path()).mkdir("speciaux"));
    // In "speciaux", tbcus is a FIFO and tbbus is a link to /dev/zero; neither is a regular file.
    ASSERT_EQ(::mkfifo(dossier.filePath("speciaux/tbcus").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", dossier.filePath("speciaux/tbbus")));
    for (const Cas& c : cas) {
        const Execution e = executer(c.commande, c.redirection);
        EXPECT_EQ(e.statut, c.statut) << c.nom << ": " << e.sortie;
        for (const auto& attendu : c.attendus)
            EXPECT_NE(e.sortie.find(attendu), std::string::npos) << c.nom << ": " << e.sortie;
        // For every case, the raw control bytes must never reach the output, whether escaped or
        // refused.
        for (const char octet : {'\x1b', '\a', '\x7f', '\t'})
            EXPECT_EQ(e.sortie.find(octet), std::string::npos) << c.nom;
        // "\xc2\x81" is the UTF-8 form of U+0081; only its escaped form may appear.
        EXPECT_EQ(e.sortie.find("\xc2\x81"), std::string::npos) << c.nom;
    }
}

TEST(ProgrammeTirage, ClockSeededReadingReportsItsSeed) {
    const auto e = executer(avecDonnees("--json croix"));
    ASSERT_EQ(e.statut, 0) << e.sortie;
    const auto debut = e.sortie.find("\"graine\":");
    ASSERT_NE(debut, std::string::npos);
    // 9 skips the nine characters of "graine": and stoul stops at the comma that follows the
    // number.
    const auto graine = std::stoul(e.sortie.substr(debut + 9));
    // 86,400,000 is 24 × 60 × 60 × 1000, the number of milliseconds in a day.
    EXPECT_LT(graine, 86'400'000ul);
    // The same seed given back reproduces the reading.
    const auto rejoue =
        executer(avecDonnees("--json --graine " + std::to_string(graine) + " croix"));
    // Everything from "cartes" to the end must match, so cards, names and texts follow from the
    // seed alone.
    EXPECT_EQ(rejoue.sortie.substr(rejoue.sortie.find("\"cartes\"")),
              e.sortie.substr(e.sortie.find("\"cartes\"")));
}

TEST(ProgrammeTirage, ReadableOutputAndErrors) {
    auto e = executer(avecDonnees("--graine 0 --langue fr croix"));
    EXPECT_EQ(e.statut, 0);
    EXPECT_NE(e.sortie.find("Arcane 19 - Le Soleil"), std::string::npos) << e.sortie;
    // The synthesis card 6 is shown with its arcane number and name.
    EXPECT_NE(e.sortie.find("Psyché Globale - Arcane 6 - L'Amoureux"), std::string::npos);
    EXPECT_NE(e.sortie.find("--- FUTUR ---   Le Pape + Le Chariot\n\n    Pf 5-7\n"),
              std::string::npos)
        << e.sortie;

    e = executer(avecDonnees("--graine 0 --langue en bohemiens"));
    EXPECT_NE(e.sortie.find("In 1 month"), std::string::npos) << e.sortie;

    // 99999999999 does not fit in 32 bits; the error names the option and is followed by the usage
    // text.
    e = executer("--graine 99999999999 croix");
    EXPECT_EQ(e.statut, 2);
    EXPECT_NE(e.sortie.find("--graine"), std::string::npos);
    EXPECT_NE(e.sortie.find("usage:"), std::string::npos);
    // No arguments at all means no spread, which is status 2.
    EXPECT_EQ(executer("").statut, 2);
    EXPECT_EQ(executer("--langue xx croix").statut, 2);
    EXPECT_EQ(executer("--help").statut, 0);
}

// The journal lists entries as kept, shows one again and exports them all. Several faults are
// checked: a bad entry number, an export to a non-file or a missing folder, and a damaged journal.
TEST(ProgrammeTirage, TheJournalGivesBackWhatWasPrinted) {
    // A journal of the test's own, and data files whose texts change after the keeps: what the
    // journal shows again comes from the journal alone.
    QTemporaryDir maison;
    QTemporaryDir fichiers;
    // A fresh XDG_DATA_HOME gives this test an empty journal of its own.
    setenv("XDG_DATA_HOME", maison.path().toLocal8Bit().constData(), 1);
    for (const char* nom : {"tbb", "tbbus"}) essai::ecrire(fichiers, nom, essai::contenuDomaines());
    for (const char* nom : {"tbc", "tbcus"}) essai::ecrire(fichiers, nom, essai::contenuPaires());
    const std::string repertoire = "--repertoire '" + fichiers.path().toStdString() + "' ";
    // The note mixes a semicolon, an SQL-like phrase, double quotes and a non-ASCII character; it
    // must come back byte for byte.
    const std::string note = "Avant l'entretien ; DROP TABLE entrees; -- \"🌙\"";

    // The shell sees \" inside double quotes and passes a plain quote, so the program receives
    // exactly `note`.
    const Execution croix =
        executer(repertoire + "--graine 0 --langue fr croix --garder --note \"" +
                 std::string("Avant l'entretien ; DROP TABLE entrees; -- \\\"🌙\\\"") + "\"");
    ASSERT_EQ(croix.statut, 0) << croix.sortie;
    const Execution maisons =
        executer(repertoire + "--graine 7 --langue en --json maisons --garder");
    ASSERT_EQ(maisons.statut, 0) << maisons.sortie;
    // The same reading again: kept once, its note left alone.
    const Execution encore =
        executer(repertoire + "--graine 0 --langue fr croix --garder --note autre");
    // At this point two readings are kept and the newest is numbered 1, so the earlier cross is
    // no. 2. It is reported as already kept and is not added again.
    EXPECT_EQ(encore.statut, 0);
    EXPECT_NE(encore.sortie.find("déjà dans le journal (n° 2)"), std::string::npos)
        << encore.sortie;
    // The shell's $(printf ...) places a raw escape byte in the note; the listing must show it
    // escaped.
    const Execution echappee = executer(
        repertoire + "--graine 3 --langue en bohemiens --garder --note \"$(printf 'a\\033[2Jb')\"");
    ASSERT_EQ(echappee.statut, 0) << echappee.sortie;

    // The data files now differ from those used when the readings were kept; any text read from
    // them would show up in the checks below.
    for (const char* nom : {"tbb", "tbbus"})
        essai::ecrire(fichiers, nom, essai::contenuDomaines().replace(0, 2, "XX"));
    for (const char* nom : {"tbc", "tbcus"})
        essai::ecrire(fichiers, nom, essai::contenuPaires([](int, int, std::string& r) {
                          essai::champ(r, 0, "changed");
                          essai::champ(r, 255, "changed");
                      }));

    // The listing names each reading's spread and, in parentheses, the language it was kept in.
    auto e = executer("--langue fr journal");
    EXPECT_EQ(e.statut, 0);
    EXPECT_NE(e.sortie.find(" Tirage des bohémiens (en)\n   L'Impératrice, Le Pendu"),
              std::string::npos)
        << e.sortie;
    EXPECT_NE(e.sortie.find("   « a\\u001b[2Jb »\n"), std::string::npos) << e.sortie;
    // After the bohemian reading was kept, the cross is entry 3, and each entry starts after a
    // blank line.
    EXPECT_NE(e.sortie.find("\n\n3  "), std::string::npos) << e.sortie;
    EXPECT_NE(e.sortie.find(" Tirage en croix (fr)\n   Le Bateleur, Le Soleil, Le Pape, Le "
                            "Chariot, L'Amoureux\n   « " +
                            note + " »\n"),
              std::string::npos)
        << e.sortie;
    EXPECT_EQ(e.sortie.find('\x1b'), std::string::npos);

    e = executer("journal --json");
    // rfind with position 0 tests that the output starts with this prefix: the JSON list opens
    // with entry 1.
    EXPECT_EQ(e.sortie.rfind("[\n{\"numero\":1,\"quand\":\"", 0), 0u) << e.sortie;
    EXPECT_NE(e.sortie.find("\",\"langue\":\"en\",\"tirage\":\"maisons\",\"cartes\":["),
              std::string::npos);
    // The cross is the last element, so the array closes right after its note.
    EXPECT_NE(
        e.sortie.find("\",\"langue\":\"fr\",\"tirage\":\"croix\",\"cartes\":[1,19,5,7,6],\"note\":"
                      "\"Avant l'entretien ; DROP TABLE entrees; -- \\\"🌙\\\"\"}\n]\n"),
        std::string::npos)
        << e.sortie;

    // The reading as it was printed, byte for byte, up to the seed: the date kept and the note
    // follow in its place.
    e = executer("journal --montrer 3");
    EXPECT_EQ(e.statut, 0);
    // The cross's original output up to its seed line; the journal must reproduce exactly these
    // bytes.
    const std::string imprime = croix.sortie.substr(0, croix.sortie.find("Graine : 0\n"));
    EXPECT_EQ(e.sortie.substr(0, imprime.size()), imprime);
    // "Gardée le " must start exactly where the copied part ends, in place of the seed line.
    EXPECT_EQ(e.sortie.find("Gardée le ", imprime.size()), imprime.size()) << e.sortie;
    EXPECT_NE(e.sortie.find("\nNote :\n    " + note + "\n"), std::string::npos) << e.sortie;

    // Entry 2 is the houses reading, kept as JSON with no note.
    e = executer("journal --json --montrer=2");
    EXPECT_EQ(e.statut, 0);
    std::string sansGraine = maisons.sortie;
    // 11 is the length of `,"graine":7`; the journal's JSON has no seed field.
    sansGraine.erase(sansGraine.find(",\"graine\":7"), 11);
    sansGraine.pop_back(); // the line's end, then the object's
    sansGraine.pop_back();
    EXPECT_EQ(e.sortie.substr(0, sansGraine.size()), sansGraine) << e.sortie;
    // A reading kept without a note shows an empty note field.
    EXPECT_NE(e.sortie.find(",\"note\":\"\"}\n", sansGraine.size()), std::string::npos);

    const QString fichierExport = maison.filePath("journal.json");
    e = executer("journal --exporter '" + fichierExport.toStdString() + "'");
    EXPECT_EQ(e.statut, 0) << e.sortie;
    // The notes are private: the export is readable by its owner only, as the journal.
    EXPECT_EQ(QFileInfo(fichierExport).permissions() & 0x0777, QFile::ReadUser | QFile::WriteUser);
    QFile exporte(fichierExport);
    ASSERT_TRUE(exporte.open(QIODevice::ReadOnly));
    const QJsonArray tout = QJsonDocument::fromJson(exporte.readAll()).array();
    // The export holds all three kept readings, in the same order as the listing.
    ASSERT_EQ(tout.size(), 3);
    // Index 2 is entry 3, the cross, with its reading nested under "lecture".
    EXPECT_EQ(tout[2].toObject()["note"].toString(), QString::fromStdString(note));
    EXPECT_EQ(tout[2].toObject()["lecture"].toObject()["tirage"].toString(), "croix");

    struct Cas {
        std::string commande;
        int statut;
        std::string attendu;
    };
    // An entry number past the end is an argument error, status 2. An export target that is a
    // folder, a device, a link or in a missing folder fails with status 1.
    const std::vector<Cas> cas = {
        {"--langue en journal --montrer 4", 2, "the journal holds no reading no. 4 (it holds 3)"},
        {"journal --exporter '" + maison.path().toStdString() + "'", 1, "that is not a file"},
        {"journal --exporter /dev/null", 1, "that is not a file"},
        {"journal --exporter '" + maison.filePath("lien").toStdString() + "'", 1,
         "that is not a file"},
        {"--langue en journal --exporter '" + maison.filePath("non/j.json").toStdString() + "'", 1,
         "that folder does not exist"},
    };
    // "lien" points at a file that does not exist yet, so following the link would create it.
    ASSERT_TRUE(QFile::link(maison.filePath("ailleurs.json"), maison.filePath("lien")));
    for (const Cas& c : cas) {
        e = executer(c.commande);
        EXPECT_EQ(e.statut, c.statut) << c.commande << ": " << e.sortie;
        EXPECT_NE(e.sortie.find(c.attendu), std::string::npos) << c.commande << ": " << e.sortie;
    }

    // The export refused the link, so its target was never created.
    EXPECT_FALSE(QFileInfo::exists(maison.filePath("ailleurs.json")));

    // A damaged journal is set aside, never written over, and the command fails.
    const QString fichier = maison.filePath("Ludicorium/lunespiral-journal.sqlite");
    QFile::remove(fichier);
    // 4096 bytes of 'x' is not a usable journal file.
    essai::ecrire(maison, "Ludicorium/lunespiral-journal.sqlite", std::string(4096, 'x'));
    e = executer("--langue en journal");
    EXPECT_EQ(e.statut, 1);
    EXPECT_NE(e.sortie.find("kept aside as \"lunespiral-journal.sqlite.endommage\""),
              std::string::npos)
        << e.sortie;
    // The damaged file is renamed with its contents intact, not rewritten.
    EXPECT_EQ(QFileInfo(fichier + ".endommage").size(), 4096);
    // With the damaged file set aside, the next listing finds no journal and succeeds with status
    // 0.
    e = executer("--langue en journal");
    EXPECT_EQ(e.statut, 0);
    EXPECT_EQ(e.sortie, "lunespiral-tirage: the journal holds no reading.\n");
    EXPECT_FALSE(QFileInfo::exists(fichier)) << "listing never creates a journal";
}
