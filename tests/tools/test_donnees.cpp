/*
 * Tests produireDonnees, which builds the program's data from text sources in French and English:
 * domain records, pair records, tonalities and arcana pages. It writes fixed-size binary files
 * (tbb, tbbus, tbc, tbcus), help files and page resources. SourcesEssai generates a complete,
 * valid set of sources in memory, and a test edits its lines. Then produire writes them under src
 * and runs the build into out and res, returning the refusal's message or an empty string. The
 * checks cover the byte layout, read-back through Textes and lirePages, the 254-character limit,
 * each kind of refusal with its file and line, and that a refusal writes nothing.
 */
#include "Cp1252.h"
#include "FichiersDonnees.h"
#include "Langue.h"
#include "Textes.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace lunespiral;
namespace fs = std::filesystem;

namespace {

using Lignes = std::vector<std::string>;

// Domain texts already carry the no-break space and the curly apostrophe, plus 'é' letters to
// exercise the Windows-1252 conversion. The four numbers make each record's text unique.
std::string domaineTexte(int d, int l, int c, int v, const char* cote) {
    return std::string("Santé ") + cote + " " + std::to_string(d) + "." + std::to_string(l) + "." +
           std::to_string(c) + "." + std::to_string(v) + "\u00A0: l’été";
}

// "[2 3 1 4]"
std::string enTete(std::initializer_list<int> nombres) {
    // A space goes before every number except the first: it is added only once the text holds more
    // than the opening bracket.
    std::string texte = "[";
    for (const int n : nombres) texte.append(texte.size() > 1 ? " " : "").append(std::to_string(n));
    return texte + "]";
}

// 4 domaines × 4 lignes × 3 colonnes × 5 variantes make 240 records, with variante varying
// fastest. Each record has four lines: header, present, future, blank.
Lignes sourceDomaines() {
    Lignes l = {"# domain texts"};
    for (int d = 1; d <= 4; ++d)
        for (int li = 1; li <= 4; ++li)
            for (int c = 1; c <= 3; ++c)
                for (int v = 1; v <= 5; ++v) {
                    l.push_back(enTete({d, li, c, v}));
                    l.push_back("present: " + domaineTexte(d, li, c, v, "p"));
                    l.push_back("futur: " + domaineTexte(d, li, c, v, "f"));
                    l.push_back("");
                }
    return l;
}

// Derives each card's four tons (1..4) and four sources (1..3) from n. For example, card 3 gives
// tons 4 1 4 1 and sources 1 2 3 1; card 7 gives tons 4 1 4 1 and sources 2 2 3 1.
Lignes sourceTonalites() {
    Lignes l;
    for (int n = 1; n <= 22; ++n) {
        l.push_back("[carte " + std::to_string(n) + "]");
        l.push_back("tons: " + std::to_string(n % 4 + 1) + " 1 4 " +
                    std::to_string((n + 1) % 4 + 1));
        l.push_back("sources: " + std::to_string(n % 3 + 1) + " 2 3 1");
    }
    return l;
}

// Pair (a, b) reads "p a-b : <a> et <b>, l'été", with the names from the program's own table and
// a plain space and a straight apostrophe for the build to set right.
std::string textePaire(int a, int b, const char* cote, int langue) {
    return std::string(cote) + " " + std::to_string(a) + "-" + std::to_string(b) + " : " +
           cp1252VersUtf8(nomDansLesTextes(a, langue)) + " et " +
           cp1252VersUtf8(nomDansLesTextes(b, langue)) + ", l'été";
}

// 22 × 22 = 484 records, a == b included, each a header and its two texts, with no blank line
// between records.
Lignes sourcePaires(int langue) {
    Lignes l;
    for (int a = 1; a <= 22; ++a)
        for (int b = 1; b <= 22; ++b)
            l.insert(l.end(), {enTete({a, b}), "present: " + textePaire(a, b, "p", langue),
                               "futur: " + textePaire(a, b, "f", langue)});
    return l;
}

// Card n's page: "<key> n : l'été", the general text naming the card as its label does, each
// text brought to the least length allowed with dots.
std::string textePage(int carte, const std::string& cle, int langue) {
    // The length is taken after conversion to Windows-1252, where each 'é' is one byte. The dots
    // then bring the text to exactly longueurMinGeneral or longueurMinDomaine, which is why
    // dropping one character gives 199 for a general text below.
    std::string texte = cle + " " + std::to_string(carte) + " : l'été";
    if (cle == "general") texte += ", " + cp1252VersUtf8(nomDansLesTextes(carte, langue));
    const std::size_t longueur = utf8VersCp1252(texte)->size();
    const std::size_t minimum = cle == "general" ? longueurMinGeneral : longueurMinDomaine;
    return texte + std::string(minimum - longueur, '.');
}

// Each card has a header, then its five keys in the order the build requires, then a blank line.
Lignes sourcePages(int langue) {
    Lignes l = {"# the arcana's pages"};
    for (int n = 1; n <= 22; ++n) {
        l.push_back("[carte " + std::to_string(n) + "]");
        for (const char* cle : {"general", "sante", "relations", "projets", "amour"})
            l.push_back(std::string(cle) + ": " + textePage(n, cle, langue));
        l.push_back("");
    }
    return l;
}

// The sources of both languages in a temporary directory; a test changes lines before writing.
struct SourcesEssai {
    // Sources are keyed by file name, so a test can reach any line through ligne and remplacer
    // before produire writes them out.
    QTemporaryDir dossier;
    std::map<std::string, Lignes> fichiers = {
        {"domaines-fr.txt", sourceDomaines()},
        {"domaines-en.txt", sourceDomaines()},
        {"paires-fr.txt", sourcePaires(langueFrancais)},
        {"paires-en.txt", sourcePaires(langueAnglais)},
        {"tonalites.txt", sourceTonalites()},
        {"arcanes-fr.txt", sourcePages(langueFrancais)},
        {"arcanes-en.txt", sourcePages(langueAnglais)},
    };

    fs::path source() const { return fs::path(dossier.path().toStdString()) / "src"; }
    fs::path sortie() const { return fs::path(dossier.path().toStdString()) / "out"; }
    fs::path ressources() const { return fs::path(dossier.path().toStdString()) / "res"; }

    // 1-based number of the first line equal to `texte`.
    int ligne(const std::string& fichier, const std::string& texte) const {
        // If no line matches, this returns 0 and records a failure naming the missing text.
        const Lignes& l = fichiers.at(fichier);
        for (std::size_t i = 0; i < l.size(); ++i)
            if (l[i] == texte) return static_cast<int>(i) + 1;
        ADD_FAILURE() << texte << " not in " << fichier;
        return 0;
    }
    // Only the first equal line is replaced.
    void remplacer(const std::string& fichier, const std::string& avant, const std::string& apres) {
        fichiers.at(fichier).at(static_cast<std::size_t>(ligne(fichier, avant) - 1)) = apres;
    }

    // Each line ends in a single newline byte; binary mode keeps it so on every platform.
    void ecrire() const {
        fs::create_directories(source());
        for (const auto& [nom, lignes] : fichiers) {
            std::ofstream f(source() / nom, std::ios::binary);
            for (const auto& l : lignes) f << l << "\n";
        }
    }
    // The message of the refusal, or "" when the sources were accepted.
    std::string produire() const {
        // The sources are rewritten on every call, so edits made after construction are what the
        // build reads.
        ecrire();
        try {
            produireDonnees(source(), sortie(), ressources());
        } catch (const ErreurSource& e) {
            return e.what();
        }
        return "";
    }
};

std::string lire(const fs::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

// Rebuilds a 32-bit signed integer from four bytes, lowest byte first: bytes 05 00 00 00 give 5.
std::int32_t entierLE(const std::string& o, std::size_t debut) {
    std::uint32_t u = 0;
    for (std::size_t i = 0; i < 4; ++i)
        u |= std::uint32_t(static_cast<unsigned char>(o[debut + i])) << (8 * i);
    return static_cast<std::int32_t>(u);
}

// A field: the text, then NUL up to its end.
std::string champ(const std::string& texte) {
    // Texts given here stay below 255 bytes, so every field ends with at least one NUL.
    return texte + std::string(255 - texte.size(), '\0');
}

} // namespace

TEST(EcritureDonnees, RoundTripLayoutAndEngineReadBack) {
    SourcesEssai s;
    // A trailing comment line in a pair source must be accepted, and the French help page is
    // copied under its installed name.
    s.fichiers["paires-fr.txt"].push_back("# trailing comment");
    fs::create_directories(s.source());
    std::ofstream(s.source() / "aide-fr.html") << "<html>aide</html>";
    ASSERT_EQ(s.produire(), "");

    const std::string tbb = lire(s.sortie() / "tbb"), tbc = lire(s.sortie() / "tbc");
    // 240 domain records of 510 bytes (two 255-byte fields) make 122400. 484 pair records of 544
    // bytes (two fields, two zero bytes, four ligne and four colonne int32) make 263296.
    EXPECT_EQ(tbb.size(), 122400u);
    EXPECT_EQ(lire(s.sortie() / "tbbus").size(), 122400u);
    EXPECT_EQ(tbc.size(), 263296u);
    EXPECT_EQ(lire(s.sortie() / "tbcus").size(), 263296u);
    EXPECT_EQ(lire(s.sortie() / "lunespfr.hlp"), "<html>aide</html>");
    // Only a French help source was given, so no English help file is produced.
    EXPECT_FALSE(fs::exists(s.sortie() / "lunespus.hlp"));

    // Domain record [2 3 1 4]: domaine outermost, variante innermost.
    const std::size_t r = ((1 * 4 + 2) * 3 + 0) * 5 + 3;
    EXPECT_EQ(tbb.substr(r * 510, 510), champ("Sant\xE9 p 2.3.1.4\xA0: l\x92\xE9t\xE9") +
                                            champ("Sant\xE9 f 2.3.1.4\xA0: l\x92\xE9t\xE9"));

    // Pair record (3, 7): texts, two zero bytes, then ligne and colonne as little-endian int32.
    // The French text gets its no-break space, both languages their apostrophe.
    const std::string p = tbc.substr(((3 - 1) * 22 + (7 - 1)) * 544, 544);
    EXPECT_EQ(p.substr(0, 255), champ("p 3-7\xA0: Imp\xE9ratrice et Chariot, l\x92\xE9t\xE9"));
    EXPECT_EQ(p.substr(255, 255), champ("f 3-7\xA0: Imp\xE9ratrice et Chariot, l\x92\xE9t\xE9"));
    // The English text keeps its plain space before the colon.
    EXPECT_EQ(lire(s.sortie() / "tbcus").substr(((3 - 1) * 22 + (7 - 1)) * 544, 255),
              champ("p 3-7 : Empress et Chariot, l\x92\xE9t\xE9"));
    EXPECT_EQ(p.substr(510, 2), std::string(2, '\0'));
    // tons: card 3 -> 4 1 4 1, card 7 -> 4 1 4 1; sources of card 7: 2 2 3 1.
    const std::array<int, 4> lignes = {4, 1, 4, 1}, colonnes = {2, 2, 3, 1};
    for (std::size_t d = 0; d < 4; ++d) {
        EXPECT_EQ(entierLE(p, 512 + 4 * d), lignes[d]) << d;
        EXPECT_EQ(entierLE(p, 528 + 4 * d), colonnes[d]) << d;
    }
    EXPECT_EQ(p[512 + 1], '\0'); // little-endian: the value sits in the first byte

    // The program's own reader agrees with the writer.
    Textes textes;
    textes.chargerTextes(langueFrancais, s.sortie().string() + "/");
    EXPECT_EQ(textes.paire(3, 7).texteFutur.texte(),
              "f 3-7\xA0: Imp\xE9ratrice et Chariot, l\x92\xE9t\xE9");
    // colonne is indexed by domain from 1: colonne[3] is Projets, card 7's third source, 3. With
    // ligne 4 and variant 2, texteDomaine picks record [3 4 3 2].
    EXPECT_EQ(textes.paire(3, 7).colonne[3], 3);
    EXPECT_EQ(textes.texteDomaine(3, 7, Projets, 2, Textes::Cote::Present),
              "Sant\xE9 p 3.4.3.2\xA0: l\x92\xE9t\xE9");
    // a == b: never reached by a draw but filled all the same.
    EXPECT_EQ(textes.paire(5, 5).textePresent.texte(), "p 5-5\xA0: Pape et Pape, l\x92\xE9t\xE9");

    // The arcana's pages, as the program reads them back, typography set right.
    const PagesArcanes pages = lirePages(lire(s.ressources() / "arcanes-fr"));
    // The build changes the French general text only at index 9, the space before the colon, to a
    // no-break space, and at index 13, the straight apostrophe, to the typographic one.
    EXPECT_EQ(pages[3].general, cp1252(textePage(3, "general", langueFrancais))
                                    .replace(9, 1, "\xA0")
                                    .replace(13, 1, "\x92"));
    // The compared prefix reaches the first two padding dots.
    EXPECT_EQ(pages[22].domaines[Amour].substr(0, 18), "amour 22\xA0: l\x92\xE9t\xE9..");
    // English pages get the typographic apostrophe but keep the plain space before the colon.
    EXPECT_EQ(lirePages(lire(s.ressources() / "arcanes-en"))[16].general.substr(0, 40),
              "general 16 : l\x92\xE9t\xE9, Destruction Tower...");
}

TEST(EcritureDonnees, TextOfExactly254CharactersFitsItsField) {
    SourcesEssai s;
    // 250 ASCII letters plus four 'é' make 254 characters. Each 'é' is two bytes in UTF-8 but one
    // in Windows-1252, so the limit is counted after conversion.
    const std::string long254 = std::string(250, 'x') + "éééé";
    s.remplacer("domaines-en.txt", "present: " + domaineTexte(4, 4, 3, 5, "p"),
                "present: " + long254);
    ASSERT_EQ(s.produire(), "");
    const std::string tbbus = lire(s.sortie() / "tbbus");
    // [4 4 3 5] is record 239, the last one; its field ends in a single NUL.
    EXPECT_EQ(tbbus.substr(239 * 510, 255), std::string(250, 'x') + "\xE9\xE9\xE9\xE9" + '\0');
}

// Each faulty source is refused with its file and line, and nothing is written.
TEST(EcritureDonnees, RefusesFaultySourcesNamingFileAndLine) {
    struct Cas {
        const char* nom;
        std::function<void(SourcesEssai&)> abimer;
        // attendu runs after abimer, so ligne finds the edited lines where they now stand.
        std::function<std::string(const SourcesEssai&)> attendu;
    };
    const std::string present1114 = "present: " + domaineTexte(1, 1, 1, 4, "p");
    const std::vector<Cas> cas = {
        {"outside Windows-1252",
         [&](SourcesEssai& s) {
             // U+202F is not in Windows-1252. The position is counted from 1 within the text after
             // "present: ".
             s.remplacer("domaines-fr.txt", present1114, "present: un\u202Fespace fin");
         },
         [&](const SourcesEssai& s) {
             return "domaines-fr.txt:" +
                    std::to_string(s.ligne("domaines-fr.txt", "present: un\u202Fespace fin")) +
                    ": the character U+202F (character 3 of the text) is not in Windows-1252";
         }},
        {"too long",
         [&](SourcesEssai& s) {
             // Each '€' is one byte in Windows-1252, so 250 + 5 = 255, one past the limit. The
             // line reported is the present line, just below the header.
             s.remplacer("domaines-en.txt", present1114,
                         "present: " + std::string(250, 'a') + "€€€€€");
         },
         [&](const SourcesEssai& s) {
             return "domaines-en.txt:" +
                    std::to_string(s.ligne("domaines-en.txt", "[1 1 1 4]") + 1) +
                    ": the text is 255 characters long in Windows-1252; at most 254 fit";
         }},
        {"missing record",
         [](SourcesEssai& s) {
             // Removes all four lines of [2 3 1 4], so the gap is reported at the next header, [2
             // 3 1 5].
             Lignes& l = s.fichiers["domaines-fr.txt"];
             const auto debut = l.begin() + (s.ligne("domaines-fr.txt", "[2 3 1 4]") - 1);
             l.erase(debut, debut + 4);
         },
         [](const SourcesEssai& s) {
             return "domaines-fr.txt:" + std::to_string(s.ligne("domaines-fr.txt", "[2 3 1 5]")) +
                    ": record [2 3 1 4] is missing (expected before this record)";
         }},
        {"missing record at the end",
         [](SourcesEssai& s) {
             // Drops the last record's four lines, so the error points at what is now the file's
             // last line.
             s.fichiers["domaines-fr.txt"].resize(s.fichiers["domaines-fr.txt"].size() - 4);
         },
         [](const SourcesEssai& s) {
             return "domaines-fr.txt:" + std::to_string(s.fichiers.at("domaines-fr.txt").size()) +
                    ": record [4 4 3 5] is missing (expected at the end of the file)";
         }},
        {"duplicated record",
         [](SourcesEssai& s) { s.remplacer("domaines-en.txt", "[1 1 2 1]", "[1 1 1 5]"); },
         [](const SourcesEssai& s) {
             // Header [1 1 2 1] was renamed [1 1 1 5]. That second copy sits four lines above [1 1
             // 2 2], and the first copy is the earlier original.
             return "domaines-en.txt:" +
                    std::to_string(s.ligne("domaines-en.txt", "[1 1 2 2]") - 4) +
                    ": record [1 1 1 5] is given twice (first at line " +
                    std::to_string(s.ligne("domaines-en.txt", "[1 1 1 5]")) + ")";
         }},
        {"malformed header",
         [](SourcesEssai& s) { s.remplacer("domaines-fr.txt", "[3 1 1 1]", "[3 1  1 1]"); },
         [](const SourcesEssai& s) {
             // The double space makes the header malformed even though its numbers are in range.
             return "domaines-fr.txt:" + std::to_string(s.ligne("domaines-fr.txt", "[3 1  1 1]")) +
                    ": malformed header \"[3 1  1 1]\"";
         }},
        {"header out of range",
         [](SourcesEssai& s) { s.remplacer("domaines-fr.txt", "[3 1 1 1]", "[3 1 4 1]"); },
         [](const SourcesEssai& s) {
             // colonne 4 is outside 1..3, so the header is reported as malformed, with the reason.
             return "domaines-fr.txt:" + std::to_string(s.ligne("domaines-fr.txt", "[3 1 4 1]")) +
                    ": malformed header \"[3 1 4 1]\": colonne 4 is outside 1..3";
         }},
        {"futur line missing",
         [](SourcesEssai& s) {
             // Blanking the future line makes the error name the record's header line.
             s.remplacer("domaines-fr.txt", "futur: " + domaineTexte(1, 2, 1, 1, "f"), "");
         },
         [](const SourcesEssai& s) {
             return "domaines-fr.txt:" + std::to_string(s.ligne("domaines-fr.txt", "[1 2 1 1]")) +
                    ": record [1 2 1 1] has no \"futur: \" line";
         }},
        {"pair without its present text",
         [](SourcesEssai& s) {
             // Turning the present line into a comment leaves the record with no present text.
             s.remplacer("paires-fr.txt", "present: " + textePaire(4, 9, "p", langueFrancais),
                         "# present: to be written");
         },
         [](const SourcesEssai& s) {
             return "paires-fr.txt:" + std::to_string(s.ligne("paires-fr.txt", "[4 9]")) +
                    ": record [4 9] has no \"present: \" line";
         }},
        {"card named only inside a longer word",
         [](SourcesEssai& s) {
             // "Papesse" contains "Pape" but is not that word, so card 5's name must appear as a
             // whole word.
             s.remplacer("paires-fr.txt", "futur: " + textePaire(2, 5, "f", langueFrancais),
                         "futur: f 2-5 : la Papesse, la Papesse encore");
         },
         [](const SourcesEssai& s) {
             return "paires-fr.txt:" +
                    std::to_string(
                        s.ligne("paires-fr.txt", "futur: f 2-5 : la Papesse, la Papesse encore")) +
                    ": the future text of pair [2 5] does not name \"Pape\"";
         }},
        {"card named without its capital",
         [](SourcesEssai& s) {
             // The check on card names is case-sensitive.
             s.remplacer("paires-en.txt", "present: " + textePaire(12, 16, "p", langueAnglais),
                         "present: the hanged man before the Destruction Tower");
         },
         [](const SourcesEssai& s) {
             return "paires-en.txt:" +
                    std::to_string(s.ligne(
                        "paires-en.txt", "present: the hanged man before the Destruction Tower")) +
                    ": the present text of pair [12 16] does not name \"Hanged Man\"";
         }},
        {"ligne out of range",
         [](SourcesEssai& s) { s.remplacer("tonalites.txt", "tons: 3 1 4 4", "tons: 3 1 5 4"); },
         [](const SourcesEssai& s) {
             // The first card whose tons read 3 1 4 4 is card 2, and a ton of 5 is outside 1..4.
             return "tonalites.txt:" + std::to_string(s.ligne("tonalites.txt", "tons: 3 1 5 4")) +
                    ": tons: 5 is outside 1..4";
         }},
        {"colonne out of range",
         [](SourcesEssai& s) {
             // The first card with sources 1 2 3 1 is card 3, and 0 is below 1..3.
             s.remplacer("tonalites.txt", "sources: 1 2 3 1", "sources: 1 2 3 0");
         },
         [](const SourcesEssai& s) {
             return "tonalites.txt:" +
                    std::to_string(s.ligne("tonalites.txt", "sources: 1 2 3 0")) +
                    ": sources: 0 is outside 1..3";
         }},
        {"arcanum out of order",
         [](SourcesEssai& s) { s.remplacer("arcanes-fr.txt", "[carte 5]", "[carte 6]"); },
         [](const SourcesEssai& s) {
             // Cards must come 1..22 in order, so card 6 in card 5's place is refused at that
             // header.
             return "arcanes-fr.txt:" + std::to_string(s.ligne("arcanes-fr.txt", "[carte 6]")) +
                    ": card 6 where card 5 was expected: the 22 cards come once each, in order";
         }},
        {"arcanum missing at the end",
         [](SourcesEssai& s) {
             Lignes& l = s.fichiers["arcanes-en.txt"];
             // Cutting from card 22's header to the end leaves 21 cards, and the error points at
             // the last line.
             l.erase(l.begin() + (s.ligne("arcanes-en.txt", "[carte 22]") - 1), l.end());
         },
         [](const SourcesEssai& s) {
             return "arcanes-en.txt:" + std::to_string(s.fichiers.at("arcanes-en.txt").size()) +
                    ": card 22 is missing (expected at the end of the file)";
         }},
        {"arcanum keys out of order",
         [](SourcesEssai& s) {
             // Card 3's second key is sante. Putting amour there breaks the fixed key order, which
             // is reported at header + 2.
             s.remplacer("arcanes-fr.txt", "sante: " + textePage(3, "sante", langueFrancais),
                         "amour: " + textePage(3, "amour", langueFrancais));
         },
         [](const SourcesEssai& s) {
             return "arcanes-fr.txt:" + std::to_string(s.ligne("arcanes-fr.txt", "[carte 3]") + 2) +
                    ": \"amour: \" where \"sante: \" was expected in card 3 (the keys are "
                    "general, sante, relations, projets, amour, in that order)";
         }},
        {"arcanum without a key",
         [](SourcesEssai& s) {
             // Blanks the last key of the last card.
             s.remplacer("arcanes-en.txt", "amour: " + textePage(22, "amour", langueAnglais), "");
         },
         [](const SourcesEssai& s) {
             return "arcanes-en.txt:" + std::to_string(s.ligne("arcanes-en.txt", "[carte 22]")) +
                    ": card 22 has no \"amour: \" line";
         }},
        {"arcanum text too short",
         [](SourcesEssai& s) {
             // Dropping the first character leaves the general text one short of its minimum, at
             // 199, reported at header + 1.
             s.remplacer("arcanes-fr.txt", "general: " + textePage(9, "general", langueFrancais),
                         "general: " + textePage(9, "general", langueFrancais).substr(1));
         },
         [](const SourcesEssai& s) {
             return "arcanes-fr.txt:" + std::to_string(s.ligne("arcanes-fr.txt", "[carte 9]") + 1) +
                    ": the general text of card 9 is 199 characters long; it should be 200 to 500";
         }},
        {"arcanum text too long",
         [](SourcesEssai& s) {
             // 321 characters is one over the projets maximum. projets is the fourth key, so the
             // line is header + 4.
             s.remplacer("arcanes-en.txt", "projets: " + textePage(4, "projets", langueAnglais),
                         "projets: " + std::string(321, 'p'));
         },
         [](const SourcesEssai& s) {
             return "arcanes-en.txt:" + std::to_string(s.ligne("arcanes-en.txt", "[carte 4]") + 4) +
                    ": the projets text of card 4 is 321 characters long; it should be 100 to 320";
         }},
        {"arcanum not named in its general text",
         [](SourcesEssai& s) {
             // The text is long enough but names only "Papesse", never the whole word "Pape".
             s.remplacer("arcanes-fr.txt", "general: " + textePage(5, "general", langueFrancais),
                         "general: la Papesse" + std::string(200, '.'));
         },
         [](const SourcesEssai& s) {
             return "arcanes-fr.txt:" + std::to_string(s.ligne("arcanes-fr.txt", "[carte 5]") + 1) +
                    ": the general text of card 5 does not name \"Pape\"";
         }},
        {"arcanum outside Windows-1252",
         [](SourcesEssai& s) {
             // U+1F319 is outside Windows-1252 and is the text's first character.
             s.remplacer("arcanes-en.txt", "sante: " + textePage(7, "sante", langueAnglais),
                         "sante: 🌙" + std::string(120, '.'));
         },
         [](const SourcesEssai& s) {
             return "arcanes-en.txt:" + std::to_string(s.ligne("arcanes-en.txt", "[carte 7]") + 2) +
                    ": the character U+1F319 (character 1 of the text) is not in Windows-1252";
         }},
        {"duplicated pair texts",
         [](SourcesEssai& s) {
             // Pair [2 1] gets the same present text as [1 2]. That text still names both cards,
             // so only the duplicate check refuses it, at [2 1]'s present line.
             s.remplacer("paires-en.txt", "present: " + textePaire(2, 1, "p", langueAnglais),
                         "present: " + textePaire(1, 2, "p", langueAnglais));
         },
         [](const SourcesEssai& s) {
             return "paires-en.txt:" + std::to_string(s.ligne("paires-en.txt", "[2 1]") + 1) +
                    ": pair [2 1] has the same present text as pair [1 2]";
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each case starts from fresh sources in its own temporary directory, so no output from
        // another case can be found.
        SourcesEssai s;
        c.abimer(s);
        const std::string message = s.produire();
        EXPECT_TRUE(message.starts_with(c.attendu(s)))
            << message << "\n  expected: " << c.attendu(s);
        // After a refusal, neither out nor res may exist.
        EXPECT_FALSE(fs::exists(s.sortie()) || fs::exists(s.ressources()))
            << "nothing may be written";
    }
}

TEST(EcritureDonnees, RefusalLeavesPreviousFilesUntouched) {
    SourcesEssai s;
    ASSERT_EQ(s.produire(), "");
    const std::string avant = lire(s.sortie() / "tbc");
    // A first build succeeds. Then the check mark, which is outside Windows-1252, makes the second
    // build refuse, and the tbc from the first must survive byte for byte.
    s.remplacer("paires-fr.txt", "present: " + textePaire(1, 2, "p", langueFrancais),
                "present: " + textePaire(1, 2, "p", langueFrancais) + " ✓");
    EXPECT_NE(s.produire(), "");
    EXPECT_EQ(lire(s.sortie() / "tbc"), avant);
}

TEST(ValeursPaires, LigneLeansOnTheSecondCardAndColonneIsItsSource) {
    Tonalites t{};
    // t[0] is card 1 and t[1] card 2, each given as tons, then sources.
    t[0] = {{1, 1, 4, 2}, {1, 1, 1, 1}};
    t[1] = {{4, 1, 1, 3}, {3, 2, 2, 3}};
    const ValeursPaire v12 = valeursPaire(t, 1, 2), v21 = valeursPaire(t, 2, 1);
    EXPECT_EQ(v12.ligne,
              (std::array<int, 4>{3, 1, 2, 3})); // (1+8)/3, (1+2)/3, (4+2)/3, (2+6)/3 rounded
    // Swapped, the values are (4+2)/3, (1+2)/3, (1+8)/3 and (3+4)/3 ≈ 2.33, rounded to 2. colonne
    // becomes card 1's sources.
    EXPECT_EQ(v21.ligne, (std::array<int, 4>{2, 1, 3, 2}));
    EXPECT_EQ(v12.colonne, (std::array<int, 4>{3, 2, 2, 3}));
    EXPECT_EQ(v21.colonne, (std::array<int, 4>{1, 1, 1, 1}));
}
