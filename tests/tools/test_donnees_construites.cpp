// The data files as the build writes them: every reading a draw can reach composes, in both
// languages, into real, distinct texts, and the texts keep the rules they were written to.

#include "Cp1252.h"
#include "DescriptionTirage.h"
#include "EtatTirage.h"
#include "Langue.h"
#include "Paires.h"
#include "Textes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <string_view>
#include <vector>

using namespace lunespiral;

namespace {

const std::string repertoire = REPERTOIRE_DONNEES;

// One pair text a draw can reach, as the built file holds it (Windows-1252).
struct TexteTire {
    int langue;
    bool futur;
    int a, b;
    std::string texte;
};

const std::vector<TexteTire>& textesTires() {
    static const std::vector<TexteTire> tous = [] {
        std::vector<TexteTire> v;
        for (const int langue : {langueFrancais, langueAnglais}) {
            Textes textes;
            textes.chargerTextes(langue, repertoire);
            for (int a = 1; a <= 22; ++a)
                for (int b = 1; b <= 22; ++b)
                    if (a != b)
                        for (const bool futur : {false, true}) {
                            const EnregPaire& p = textes.paire(a, b);
                            v.push_back({langue, futur, a, b,
                                         (futur ? p.texteFutur : p.textePresent).texte()});
                        }
        }
        return v;
    }();
    return tous;
}

std::string ou(const TexteTire& t) {
    return std::string(t.langue == langueFrancais ? "fr" : "en") +
           (t.futur ? " futur " : " present ") + "[" + std::to_string(t.a) + " " +
           std::to_string(t.b) + "] " + cp1252VersUtf8(t.texte);
}

// A letter or digit of Windows-1252.
bool lettre(unsigned char c) {
    if (c < 0x80) return std::isalnum(c) != 0;
    return c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E ||
           c == 0x9F || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

char minuscule(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<char>(c + 0x20);
    if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<char>(c + 0x10);
    if (c == 0x9F) return static_cast<char>(0xFF);
    return static_cast<char>(c);
}

// A text cut into words to compare texts with one another: lower case, apostrophes and hyphens
// between words, and each card name, with its capitals and whole, one "#" word; `cartes`
// receives the cards named. With `ponctuation`, each mark that ends a clause or a sentence
// (, ; : . ! ? …) is a word of its own.
std::vector<std::string> motsDe(const std::string& texte, int langue,
                                std::set<int>* cartes = nullptr, bool ponctuation = false) {
    // Longest names first, so that no name is taken for a shorter one inside it.
    std::vector<std::pair<std::string, int>> noms;
    for (int c = 1; c <= 22; ++c) noms.emplace_back(nomDansLesTextes(c, langue), c);
    std::sort(noms.begin(), noms.end(),
              [](const auto& x, const auto& y) { return x.first.size() > y.first.size(); });
    auto bord = [&](std::size_t i) {
        return i >= texte.size() ||
               (!lettre(static_cast<unsigned char>(texte[i])) && texte[i] != '-');
    };

    std::vector<std::string> resultat;
    std::string mot;
    for (std::size_t i = 0; i < texte.size();) {
        if (mot.empty() && (i == 0 || bord(i - 1))) {
            const auto nom = std::find_if(noms.begin(), noms.end(), [&](const auto& n) {
                return texte.compare(i, n.first.size(), n.first) == 0 && bord(i + n.first.size());
            });
            if (nom != noms.end()) {
                resultat.push_back("#");
                if (cartes) cartes->insert(nom->second);
                i += nom->first.size();
                continue;
            }
        }
        const auto c = static_cast<unsigned char>(texte[i++]);
        if (lettre(c)) {
            mot += minuscule(c);
            continue;
        }
        if (!mot.empty()) {
            resultat.push_back(mot);
            mot.clear();
        }
        if (ponctuation &&
            std::string_view(",;:.!?\x85").find(static_cast<char>(c)) != std::string_view::npos)
            resultat.emplace_back(1, static_cast<char>(c));
    }
    if (!mot.empty()) resultat.push_back(mot);
    return resultat;
}

// The faults found, reported at once: one rule broken in many texts would otherwise flood the log.
std::string enBref(const std::vector<std::string>& fautes) {
    std::string texte = std::to_string(fautes.size()) + " fault(s):";
    for (std::size_t i = 0; i < std::min<std::size_t>(fautes.size(), 10); ++i)
        texte += "\n  " + fautes[i];
    return texte;
}

// Every text a reader meets in a reading, pair or domain, with where it is written.
struct TexteLu {
    int langue;
    bool futur;
    bool paire;
    std::string ou;    // language, side, record and the text, for the messages
    std::string texte; // Windows-1252
};

const std::vector<TexteLu>& tousLesTextes() {
    static const std::vector<TexteLu> tous = [] {
        std::vector<TexteLu> v;
        for (const TexteTire& t : textesTires())
            v.push_back({t.langue, t.futur, true, ou(t), t.texte});
        for (const int langue : {langueFrancais, langueAnglais}) {
            Textes textes;
            textes.chargerTextes(langue, repertoire);
            for (int d = 1; d <= nbDomaines; ++d)
                for (int l = 1; l <= nbLignes; ++l)
                    for (int c = 1; c <= nbColonnes; ++c)
                        for (int var = 1; var <= nbVariantes; ++var)
                            for (const bool futur : {false, true}) {
                                const EnregDomaine& e = textes.domaine(d, l, c, var);
                                const std::string texte =
                                    (futur ? e.texteFutur : e.textePresent).texte();
                                v.push_back({langue, futur, false,
                                             std::string(langue == langueFrancais ? "fr" : "en") +
                                                 (futur ? " futur [" : " present [") +
                                                 std::to_string(d) + " " + std::to_string(l) + " " +
                                                 std::to_string(c) + " " + std::to_string(var) +
                                                 "] " + cp1252VersUtf8(texte),
                                             texte});
                            }
        }
        return v;
    }();
    return tous;
}

using Mots = std::vector<std::string>;

// A set of words given in UTF-8, held in Windows-1252 as the texts are.
std::set<std::string> ensemble(std::initializer_list<const char*> mots) {
    std::set<std::string> e;
    for (const char* m : mots) e.insert(cp1252(m));
    return e;
}

bool finDePhrase(const std::string& mot) {
    return mot == "." || mot == "!" || mot == "?" || mot == "\x85" || mot == ";" || mot == ":";
}

bool ponctuation(const std::string& mot) {
    return mot == "," || finDePhrase(mot);
}

// French that speaks to every reader. Each entry gives a masculine singular; its feminine and
// plurals follow ("prêt": prête, prêts, prêtes; "heureux": heureuse; "léger": légère;
// "attentif": attentive; "inquiet": inquiète).
std::set<std::string> accords(std::initializer_list<const char*> masculins) {
    std::set<std::string> e;
    for (const char* m8 : masculins) {
        const std::string m = m8;
        const auto sans = [&](std::size_t n) { return m.substr(0, m.size() - n); };
        std::vector<std::string> f;
        if (m.ends_with("eux"))
            f = {m, sans(1) + "se", sans(1) + "ses"};
        else if (m.ends_with("er"))
            f = {m, m + "s", sans(2) + "ère", sans(2) + "ères"};
        else if (m.ends_with("if"))
            f = {m, m + "s", sans(1) + "ve", sans(1) + "ves"};
        else if (m.ends_with("et"))
            f = {m, m + "s", sans(2) + "ète", sans(2) + "ètes"};
        else if (m.ends_with("s"))
            f = {m, m + "e", m + "es"};
        else
            f = {m, m + "e", m + "s", m + "es"};
        for (const auto& forme : f) e.insert(cp1252(forme));
    }
    return e;
}

// The places where a French text agrees an adjective or a participle with the reader, so
// assuming a gender: "vous êtes prêt", "vous voilà délié", "soyez prêt", "partez léger", "ceux
// qui vous ont soutenu", "vous rendra plus serein", "Apaisé par la Tempérance, vous…", "vous le
// quitterez sans regret, délivré.", "sûr de vous", "à tout porter seul". Each found place is
// returned as its words.
std::vector<std::string> accordsAvecLeLecteur(const std::string& texte) {
    // Said of a person only: wherever they follow a verb of the reader, they are the reader's.
    static const auto personnels = accords(
        {"prêt",      "seul",     "heureux",   "fier",     "sûr",      "content",  "certain",
         "déçu",      "comblé",   "surpris",   "apaisé",   "rassuré",  "soulagé",  "entouré",
         "tenté",     "étonné",   "convaincu", "attentif", "léger",    "serein",   "épuisé",
         "fatigué",   "décidé",   "motivé",    "reposé",   "détendu",  "stressé",  "débordé",
         "épanoui",   "nerveux",  "inquiet",   "anxieux",  "confiant", "patient",  "prudent",
         "impatient", "vigilant", "ravi",      "désolé",   "persuadé", "tiraillé", "attendu"});
    // Said of a person or of a thing: only where the grammar ties them to "vous".
    static const auto participes =
        accords({"libéré",  "délivré",    "porté",     "protégé",  "appelé",     "délesté",
                 "délié",   "devenu",     "resté",     "allé",     "venu",       "parti",
                 "arrivé",  "trompé",     "retiré",    "fixé",     "ancré",      "guidé",
                 "soutenu", "reconnu",    "aimé",      "perdu",    "immobilisé", "poussé",
                 "inspiré", "bloqué",     "encouragé", "valorisé", "respecté",   "écouté",
                 "entendu", "accompagné", "attiré",    "invité",   "obligé",     "occupé"});
    // Verbs whose subject is the reader and whose attribute agrees with it.
    static const auto etre =
        ensemble({"êtes",        "serez",      "étiez",     "seriez",      "soyez",     "restez",
                  "resterez",    "resteriez",  "restiez",   "demeurez",    "semblez",   "semblerez",
                  "paraissez",   "paraîtrez",  "devenez",   "deviendrez",  "deveniez",  "voilà",
                  "revoilà",     "sentez",     "sentirez",  "sentiez",     "sentiriez", "retrouvez",
                  "retrouverez", "trouvez",    "trouverez", "montrez",     "montrerez", "révélez",
                  "révélerez",   "sortez",     "sortirez",  "ressortirez", "partez",    "partirez",
                  "repartez",    "repartirez", "revenez",   "reviendrez",  "avancez",   "avancerez",
                  "arrivez",     "arriverez",  "rentrez",   "rentrerez",   "marchez",   "marcherez",
                  "cherchez",    "chercherez", "été"});
    static const auto infinitifs =
        ensemble({"être", "rester", "sentir", "paraître", "sembler", "devenir", "demeurer"});
    // "vous a apaisé", "vous laissera plus léger": the reader as the object.
    static const auto objet = ensemble(
        {"a",        "ont",      "aura",     "auront",   "avait",      "avaient",    "aurait",
         "auraient", "laisse",   "laissera", "laissent", "laisseront", "laisserait", "rend",
         "rendra",   "rendent",  "rendront", "rendrait", "voit",       "verra",      "veut",
         "voudrait", "trouvera", "trouve",   "garde",    "gardera",    "tient",      "tiendra",
         "sait",     "saura",    "croit",    "mettra",   "remettra",   "met"});
    // What may stand between such a verb and its attribute: "vous n'êtes pas tout à fait prêt".
    static const auto entre =
        ensemble({"plus",       "moins",        "très",        "bien",      "si",
                  "enfin",      "déjà",         "toujours",    "tout",      "toute",
                  "trop",       "encore",       "pas",         "jamais",    "mieux",
                  "vraiment",   "aussi",        "assez",       "presque",   "à",
                  "nouveau",    "de",           "d",           "peu",       "ne",
                  "n",          "point",        "soudain",     "alors",     "là",
                  "ainsi",      "donc",         "parfois",     "souvent",   "vite",
                  "pourtant",   "même",         "tellement",   "davantage", "autant",
                  "beaucoup",   "fort",         "sans",        "doute",     "fait",
                  "pleinement", "parfaitement", "entièrement", "vous",      "rendu",
                  "laissé"});
    static const auto avoir = ensemble({"avez", "aviez", "aurez", "auriez", "ayez"});
    static const auto pasUnVerbe = ensemble({"chez", "assez", "nez"});
    static const auto avantInfinitif = ensemble({"tout", "l", "le", "la", "les", "à", "de", "d",
                                                 "pour", "sans", "y", "en", "vous", "lui", "leur"});
    static const auto suiteDeAttribut = ensemble({"de", "d", "par"});
    static const auto surOuCertain =
        ensemble({"sûr", "sûre", "sûrs", "sûres", "certain", "certaine"});
    static const auto tiers = ensemble({"lui", "elle", "eux", "elles"});
    static const std::string ete = cp1252("été"), voila = cp1252("voilà"), tres = cp1252("très"),
                             sur = cp1252("sûr");

    const Mots m = motsDe(texte, langueFrancais, nullptr, true);
    std::vector<std::string> trouves;
    const auto trouve = [&](std::size_t debut, std::size_t fin) {
        std::string dit;
        for (std::size_t k = debut; k <= fin && k < m.size(); ++k)
            dit += (dit.empty() ? "" : " ") + cp1252VersUtf8(m[k]);
        trouves.push_back("\"" + dit + "\"");
    };
    const auto debutDePhrase = [&](std::size_t i) {
        while (i > 0 && !finDePhrase(m[i - 1])) --i;
        return i;
    };
    for (std::size_t i = 0; i < m.size(); ++i) {
        const std::string& mot = m[i];
        const bool personnel = personnels.contains(mot);
        if (!personnel && !participes.contains(mot)) continue;

        // A verb of the reader, then at most three words such as "pas", "plus", "tout à fait".
        std::size_t j = i;
        for (int n = 0; j > 0 && n < 3; ++n) {
            const std::string& avant = m[j - 1];
            if (!entre.contains(avant) && !(avant == "un" && j < i && m[j] == "peu")) break;
            --j;
        }
        if (j > 0) {
            const std::string& verbe = m[j - 1];
            const std::string precedent = j > 1 ? m[j - 2] : "";
            const bool lecteur = (verbe == ete && avoir.contains(precedent)) ||
                                 (verbe == voila && precedent == "vous") ||
                                 (etre.contains(verbe) && verbe != ete && verbe != voila) ||
                                 (infinitifs.contains(verbe) && personnel) ||
                                 (objet.contains(verbe) && precedent == "vous") ||
                                 (personnel && verbe.size() > 3 && verbe.ends_with("ez") &&
                                  !avoir.contains(verbe) && !pasUnVerbe.contains(verbe));
            if (lecteur) {
                trouve(j - 1, i);
                continue;
            }
        }
        // "Apaisé par la Tempérance, vous…"
        if (i == 0 || finDePhrase(m[i - 1])) {
            std::size_t k = i + 1;
            while (k < m.size() && !ponctuation(m[k])) ++k;
            if (k + 1 < m.size() && m[k] == "," && m[k + 1] == "vous") {
                trouve(i, k + 1);
                continue;
            }
        }
        // "…, délivré.", "…, étonné de…", "vous voilà à découvert, surpris mais soulagé"
        std::size_t q = i;
        while (q > 0 && (m[q - 1] == "plus" || m[q - 1] == "moins" || m[q - 1] == tres ||
                         m[q - 1] == "si" || m[q - 1] == "tout" || m[q - 1] == "bien"))
            --q;
        if (q > 0 && m[q - 1] == ",") {
            const std::size_t debut = debutDePhrase(q - 1);
            const auto vousAvant = [&](std::size_t depuis) {
                return std::find(m.begin() + static_cast<std::ptrdiff_t>(std::max(debut, depuis)),
                                 m.begin() + static_cast<std::ptrdiff_t>(q - 1),
                                 "vous") != m.begin() + static_cast<std::ptrdiff_t>(q - 1);
            };
            const bool seulDansSaProposition =
                i + 1 == m.size() || ponctuation(m[i + 1]) ||
                ((m[i + 1] == "mais" || m[i + 1] == "et") && i + 2 < m.size() &&
                 (personnels.contains(m[i + 2]) || participes.contains(m[i + 2])));
            if ((seulDansSaProposition || (personnel && suiteDeAttribut.contains(m[i + 1]))) &&
                (personnel ? vousAvant(0) : vousAvant(q >= 8 ? q - 8 : 0))) {
                trouve(q - 1, i);
                continue;
            }
        }
        // "sûr de vous", "certain d'y gagner"; but "une assurance sûre d'elle" is said of a thing,
        // and "sûr de lui" of someone else.
        const std::string apresDe = i + 2 < m.size() ? m[i + 2] : "";
        if (surOuCertain.contains(mot) && i + 1 < m.size() &&
            (m[i + 1] == "de" || m[i + 1] == "d" || m[i + 1] == "du" || m[i + 1] == "des") &&
            (apresDe == "vous" || ((mot == sur || mot == "certain") && !tiers.contains(apresDe)))) {
            trouve(i, i + 2);
            continue;
        }
        // "à tout porter seul", "l'explorer seul", "un moment seul"
        if ((mot == "seul" || mot == "seule") && i > 0 &&
            ((m[i - 1].ends_with("er") && i > 1 && avantInfinitif.contains(m[i - 2])) ||
             m[i - 1] == "moment"))
            trouve(i - 1, i);
    }
    return trouves;
}

// The help as a reader reads it: its text without the markup, and without the program's own
// messages it quotes between « and », which are not the help's to word.
std::string texteDeLAide(const std::string& html) {
    std::string texte;
    bool balise = false;
    for (const char c : html) {
        if (c == '<') balise = true;
        if (!balise) texte += c;
        if (c == '>') {
            balise = false;
            texte += " . ";
        }
    }
    for (const auto& [entite, caractere] : std::vector<std::pair<std::string, std::string>>{
             {"&nbsp;", "\xA0"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
        for (auto p = texte.find(entite); p != std::string::npos; p = texte.find(entite, p))
            texte.replace(p, entite.size(), caractere);
    for (auto p = texte.find('\xAB'); p != std::string::npos; p = texte.find('\xAB', p)) {
        const auto fin = texte.find('\xBB', p);
        if (fin == std::string::npos) break;
        texte.erase(p, fin + 1 - p);
    }
    return texte;
}

// A verb in the future: "sera", "trouverez", "va changer"; "will", "'ll", "shall", "won't",
// "going to". With `possible`, a conditional or a modal of what may come counts too ("pourrait",
// "could", "may"): the future spoken of as a possibility.
bool futurA(const Mots& m, std::size_t i, int langue, bool possible = false) {
    const std::string& mot = m[i];
    const std::string suivant = i + 1 < m.size() ? m[i + 1] : "";
    if (langue == langueAnglais)
        return mot == "will" || mot == "ll" || mot == "shall" || (mot == "won" && suivant == "t") ||
               (mot == "going" && suivant == "to") ||
               (possible && (mot == "could" || mot == "would" || mot == "may" || mot == "might"));
    static const auto pasDesVerbes =
        ensemble({"front", "affront", "opéra", "caméra", "extra", "mantra", "environs", "marrons"});
    for (const char* fin : {"ra", "rai", "ras", "rons", "rez", "ront"})
        if (mot.size() >= 3 && mot.ends_with(fin) && !pasDesVerbes.contains(mot)) return true;
    if (possible)
        for (const char* fin : {"rait", "raient", "riez", "rions"})
            if (mot.ends_with(fin)) return true;
    const auto infinitif = [](const std::string& s) {
        return s.ends_with("er") || s.ends_with("ir") || s.ends_with("re") || s.ends_with("oir");
    };
    return (mot == "va" || mot == "vont" || mot == "allez" || mot == "vais") && infinitif(suivant);
}

bool auFutur(const Mots& m, std::size_t debut, std::size_t fin, int langue, bool possible = false) {
    for (std::size_t i = debut; i < fin; ++i)
        if (futurA(m, i, langue, possible)) return true;
    return false;
}

// A common verb in the present, where it carries a statement: "is promised by the Chariot",
// "stands a protector", "promettent une union".
bool presentA(const std::string& mot, int langue) {
    static const auto en = ensemble({"is", "are", "has", "have", "does", "do", "stands", "stand"});
    static const auto fr = ensemble(
        {"est",       "sont",    "a",          "ont",        "fait",     "font",    "reste",
         "restent",   "devient", "deviennent", "semble",     "semblent", "peut",    "peuvent",
         "doit",      "doivent", "promet",     "promettent", "donne",    "donnent", "apporte",
         "apportent", "ouvre",   "ouvrent",    "offre",      "offrent"});
    return (langue == langueAnglais ? en : fr).contains(mot);
}

// A card opening a clause as the subject of a verb in the present: "The Destruction Tower forces
// the Emperor…", "Death clears the stage", "le Soleil promettent"; the clause starts at `debut`.
bool carteAuPresent(const Mots& m, std::size_t debut, std::size_t fin, int langue) {
    static const auto articles =
        ensemble({"le", "la", "l", "du", "de", "des", "au", "aux", "à", "d"});
    static const auto pronoms = ensemble(
        {"vous", "lui", "leur", "les", "le", "la", "l", "y", "en", "ne", "n", "se", "s", "nous"});
    // Words that end like a verb and are none: "the High Priestess its quieter meaning".
    static const auto pasDesVerbesEn =
        ensemble({"s",       "its",    "his",     "this",   "as",      "us",     "was",
                  "less",    "plus",   "thus",    "yours",  "ours",    "always", "perhaps",
                  "towards", "across", "besides", "unless", "whereas", "hers"});
    static const auto pasDesVerbesFr =
        ensemble({"de",     "d",    "et",   "une",   "cette", "cet",   "entre", "contre",
                  "comme",  "ne",   "que",  "se",    "le",    "la",    "tout",  "toute",
                  "toutes", "même", "elle", "celle", "votre", "notre", "dont"});
    std::size_t i = debut;
    while (i < fin && (langue == langueAnglais ? m[i] == "the" : articles.contains(m[i]))) ++i;
    if (i >= fin || m[i] != "#") return false;
    ++i;
    if (langue == langueFrancais)
        while (i < fin && pronoms.contains(m[i])) ++i;
    if (i >= fin) return false;
    const std::string& v = m[i];
    if (langue == langueAnglais)
        return v == "is" || v == "are" || v == "has" || v == "does" ||
               (v.size() > 2 && v.ends_with("s") && !pasDesVerbesEn.contains(v));
    if (pasDesVerbesFr.contains(v)) return false;
    for (const char* passe : {"ra", "ront", "ait", "aient", "ant"})
        if (v.ends_with(passe)) return false;
    for (const char* present : {"e", "es", "ent", "t", "d", "a"})
        if (v.ends_with(present)) return true;
    return false;
}

// The shape of the pair texts, measured as their writers measure it (a script of theirs does the
// same on the sources): the texts in "the mould" are two sentences, one of which names two cards
// and has a card as the subject of a verb ("The Hermit will slow the Magician's pace", "le Pape
// donnera à l'Amoureux…"). A card in a possessive ("the Emperor's wall will…") is no subject.
namespace moule {

// A character of a word as the measure reads words: letters, digits and "_".
bool deMot(unsigned char c) {
    return lettre(c) || c == '_';
}

bool blanc(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0;
}

// A sentence ends at . ! ? or … followed by a space and a capital or an opening quote.
std::vector<std::string> phrases(const std::string& texte) {
    const auto majuscule = [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0xAB ||
               c == 0x93 || c == '"';
    };
    std::size_t debut = 0, fin = texte.size();
    while (debut < fin && blanc(static_cast<unsigned char>(texte[debut]))) ++debut;
    while (fin > debut && blanc(static_cast<unsigned char>(texte[fin - 1]))) --fin;
    std::vector<std::string> resultat;
    for (std::size_t i = debut; i < fin; ++i) {
        if (std::string_view(".!?\x85").find(texte[i]) == std::string_view::npos) continue;
        std::size_t j = i + 1;
        while (j < fin && blanc(static_cast<unsigned char>(texte[j]))) ++j;
        if (j > i + 1 && j < fin && majuscule(static_cast<unsigned char>(texte[j]))) {
            resultat.push_back(texte.substr(debut, i + 1 - debut));
            debut = j;
            i = j - 1;
        }
    }
    if (debut < fin) resultat.push_back(texte.substr(debut, fin - debut));
    return resultat;
}

// The card names of a language, longest first, so that "Papesse" is not read as "Pape".
const std::vector<std::string>& noms(int langue) {
    static const auto liste = [](int l) {
        std::vector<std::string> v;
        for (int c = 1; c <= 22; ++c) v.push_back(nomDansLesTextes(c, l));
        std::stable_sort(v.begin(), v.end(),
                         [](const auto& x, const auto& y) { return x.size() > y.size(); });
        return v;
    };
    static const std::vector<std::string> fr = liste(langueFrancais), en = liste(langueAnglais);
    return langue == langueFrancais ? fr : en;
}

bool debutDeMot(const std::string& t, std::size_t i) {
    return i == 0 || !deMot(static_cast<unsigned char>(t[i - 1]));
}

// The name that starts a whole word at `i`, or nullptr.
const std::string* nomEntierA(const std::string& t, std::size_t i, int langue) {
    if (!debutDeMot(t, i)) return nullptr;
    for (const auto& nom : noms(langue))
        if (t.compare(i, nom.size(), nom) == 0 &&
            (i + nom.size() == t.size() || !deMot(static_cast<unsigned char>(t[i + nom.size()]))))
            return &nom;
    return nullptr;
}

// The word that starts at `i` (empty when none does).
std::string motA(const std::string& t, std::size_t i) {
    std::size_t j = i;
    while (j < t.size() && deMot(static_cast<unsigned char>(t[j]))) ++j;
    return t.substr(i, j - i);
}

// After a French card name: a word (perhaps after one other word, then pronouns such as "vous",
// "lui", "l'") ending like a verb: -e, -a, -it, -ent, -rez, -ront ("donnera", "vous demande",
// "lui apporte").
bool verbeFrancaisA(const std::string& t, std::size_t i) {
    static const std::vector<std::string> pronoms = {
        "vous ", "lui ", "leur ", "les ", "le ", "la ", "l\x92", "y ", "en ", "ne ", "n\x92"};
    const std::string mot = motA(t, i);
    for (const char* fin : {"e", "a", "it", "ent", "rez", "ront"})
        if (mot.size() > std::strlen(fin) && mot.ends_with(fin)) return true;
    for (const auto& p : pronoms)
        if (t.compare(i, p.size(), p) == 0 && verbeFrancaisA(t, i + p.size())) return true;
    return false;
}

bool carteSujet(const std::string& t, std::size_t apres, int langue) {
    if (apres >= t.size() || t[apres] != ' ') return false;
    const std::string mot = motA(t, apres + 1);
    if (mot.empty()) return false;
    if (langue == langueAnglais) {
        static const std::set<std::string> verbes = {"will", "would", "is",   "are",
                                                     "was",  "has",   "does", "can"};
        return verbes.contains(mot) || (mot.size() >= 2 && mot.ends_with("s"));
    }
    if (verbeFrancaisA(t, apres + 1)) return true;
    const std::size_t apresMot = apres + 1 + mot.size();
    return apresMot < t.size() && t[apresMot] == ' ' && verbeFrancaisA(t, apresMot + 1);
}

bool dansLeMoule(const std::string& texte, int langue) {
    const auto ps = phrases(texte);
    if (ps.size() != 2) return false;
    for (const auto& p : ps) {
        std::set<std::string> nommees;
        for (std::size_t i = 0; i < p.size();)
            if (const std::string* nom = nomEntierA(p, i, langue)) {
                nommees.insert(*nom);
                i += nom->size();
            } else {
                ++i;
            }
        if (nommees.size() < 2) continue;
        for (std::size_t i = 0; i < p.size(); ++i) {
            if (!debutDeMot(p, i)) continue;
            for (const auto& nom : noms(langue))
                if (p.compare(i, nom.size(), nom) == 0 && carteSujet(p, i + nom.size(), langue))
                    return true;
        }
    }
    return false;
}

// The text with each card name written "CARTE".
std::string sansLesNoms(const std::string& texte, int langue) {
    std::string s;
    for (std::size_t i = 0; i < texte.size();)
        if (const std::string* nom = nomEntierA(texte, i, langue)) {
            s += "CARTE";
            i += nom->size();
        } else {
            s += texte[i++];
        }
    return s;
}

// The first three words, in lower case, card names as "carte" ("le carte vous", "the carte will").
std::string ouverture(const std::string& texte, int langue) {
    const std::string s = sansLesNoms(texte, langue);
    std::vector<std::string> m;
    std::string mot;
    for (const char c : s + " ") {
        const auto u = static_cast<unsigned char>(c);
        if (deMot(u) || u >= 0xC0 || u == 0x92 || c == '\'') {
            mot += minuscule(u);
        } else if (!mot.empty()) {
            m.push_back(mot);
            mot.clear();
            if (m.size() == 3) break;
        }
    }
    std::string o;
    for (const auto& x : m) o += (o.empty() ? "" : " ") + x;
    return o;
}

// The formulas the writers keep rare, wherever they stand: "[Card] asks you to", "[Carte] vous
// invite à"…
std::set<std::string> formules(const std::string& texte, int langue) {
    static const std::vector<std::string> fr = {"vous demande de",   "vous invite \xE0",
                                                "vous demandera de", "vous invitera \xE0",
                                                "vous rappelle",     "vous rappellera"};
    static const std::vector<std::string> en = {"asks you to",     "invites you to",
                                                "will ask you to", "will invite you to",
                                                "reminds you",     "will remind you"};
    const std::string s = sansLesNoms(texte, langue);
    std::set<std::string> trouvees;
    for (const auto& f : langue == langueFrancais ? fr : en)
        if (s.find("CARTE " + f) != std::string::npos) trouvees.insert("CARTE " + f);
    return trouvees;
}

} // namespace moule

} // namespace

TEST(DonneesConstruites, SizesOfTheFourFiles) {
    for (const char* nom : {"tbb", "tbbus"})
        EXPECT_EQ(std::filesystem::file_size(repertoire + nom), 122400u) << nom;
    for (const char* nom : {"tbc", "tbcus"})
        EXPECT_EQ(std::filesystem::file_size(repertoire + nom), 263296u) << nom;
    for (const char* nom : {"lunespfr.hlp", "lunespus.hlp"})
        EXPECT_GT(std::filesystem::file_size(repertoire + nom), 5000u) << nom;
}

TEST(DonneesConstruites, EveryReachableCombinationComposes) {
    for (int langue : {langueFrancais, langueAnglais}) {
        Textes textes;
        ASSERT_NO_THROW(textes.chargerTextes(langue, repertoire));
        std::set<std::string> presents, futurs;
        for (int a = 1; a <= 22; ++a)
            for (int b = 1; b <= 22; ++b) {
                const EnregPaire& p = textes.paire(a, b);
                for (int d = 1; d <= nbDomaines; ++d) {
                    ASSERT_TRUE(p.ligne[d] >= 1 && p.ligne[d] <= 4) << a << "," << b;
                    ASSERT_TRUE(p.colonne[d] >= 1 && p.colonne[d] <= 3) << a << "," << b;
                }
                if (a == b) continue;
                const std::string present = p.textePresent.texte(), futur = p.texteFutur.texte();
                ASSERT_FALSE(present.empty()) << a << "," << b;
                ASSERT_FALSE(futur.empty()) << a << "," << b;
                EXPECT_TRUE(presents.insert(present).second)
                    << "repeated: " << cp1252VersUtf8(present);
                EXPECT_TRUE(futurs.insert(futur).second) << "repeated: " << cp1252VersUtf8(futur);
                for (int d = 1; d <= nbDomaines; ++d)
                    for (int v = 1; v <= 5; ++v) {
                        const auto dom = static_cast<Domaine>(d);
                        ASSERT_FALSE(
                            textes.texteDomaine(a, b, dom, v, Textes::Cote::Present).empty());
                        ASSERT_FALSE(
                            textes.texteDomaine(a, b, dom, v, Textes::Cote::Futur).empty());
                    }
            }
        EXPECT_EQ(presents.size(), 462u);
        // Every domain text is filled, and no two are alike.
        std::set<std::string> domaines;
        for (int d = 1; d <= 4; ++d)
            for (int l = 1; l <= 4; ++l)
                for (int c = 1; c <= 3; ++c)
                    for (int v = 1; v <= 5; ++v) {
                        const EnregDomaine& e = textes.domaine(d, l, c, v);
                        EXPECT_TRUE(domaines.insert(e.textePresent.texte()).second);
                        EXPECT_TRUE(domaines.insert(e.texteFutur.texte()).second);
                    }
        EXPECT_EQ(domaines.size(), 480u);
    }
}

TEST(DonneesConstruites, EveryDrawComposesWithoutARangeError) {
    Textes textes;
    textes.chargerTextes(langueFrancais, repertoire);
    Hasard h;
    for (std::uint32_t g = 0; g < 5000; ++g) {
        h.graine = g * 2654435761u;
        TextesCroix croix;
        ASSERT_NO_THROW(textes.composerCroix(tirerCroixDepuis(h), croix));
        ASSERT_FALSE(croix.phraseGlobale.empty());
        TextesMaisons maisons;
        ASSERT_NO_THROW(textes.composerMaisons(tirerMaisonsDepuis(h), maisons));
        for (const auto& t : maisons) ASSERT_FALSE(t.empty());
    }
}

// The length the pair texts are written to, well inside the field's 254.
TEST(DonneesConstruites, PairTextsAreAtMost230Bytes) {
    std::vector<std::string> fautes;
    for (const TexteTire& t : textesTires())
        if (t.texte.size() > 230)
            fautes.push_back(std::to_string(t.texte.size()) + " bytes: " + ou(t));
    EXPECT_TRUE(fautes.empty()) << enBref(fautes);
}

TEST(DonneesConstruites, PairTextsNameBothOfTheirCards) {
    std::vector<std::string> fautes;
    for (const TexteTire& t : textesTires()) {
        std::set<int> cartes;
        motsDe(t.texte, t.langue, &cartes);
        if (!cartes.contains(t.a) || !cartes.contains(t.b)) fautes.push_back(ou(t));
    }
    EXPECT_TRUE(fautes.empty()) << enBref(fautes);
}

// A turn of phrase that comes back in many pairs is what makes texts read as assembled.
TEST(DonneesConstruites, NoSixWordRunInMoreThanFourTextsOfOneSide) {
    std::map<std::vector<std::string>, std::set<const TexteTire*>> suites[2][2];
    for (const TexteTire& t : textesTires()) {
        const auto m = motsDe(t.texte, t.langue);
        for (std::size_t i = 0; i + 6 <= m.size(); ++i)
            suites[t.langue - 1][t.futur][{m.begin() + static_cast<std::ptrdiff_t>(i),
                                           m.begin() + static_cast<std::ptrdiff_t>(i + 6)}]
                .insert(&t);
    }
    std::vector<std::string> fautes;
    for (const auto& langue : suites)
        for (const auto& cote : langue)
            for (const auto& [suite, textes] : cote)
                if (textes.size() > 4) {
                    std::string dit = "\"";
                    for (const auto& mot : suite) dit += cp1252VersUtf8(mot) + " ";
                    fautes.push_back(dit + "\" in " + std::to_string(textes.size()) +
                                     " texts, first " + ou(**textes.begin()));
                }
    EXPECT_TRUE(fautes.empty()) << enBref(fautes);
}

// What a text must not say. A future pair text also stands under "D'ici 1 mois" and "Dans 1
// an...": no time span of its own. Every text is read on any day of the year: no season, month
// or weather. And English writes "learnt".
TEST(DonneesConstruites, TextsSayNothingTheyMustNot) {
    struct Regle {
        const char* pourquoi;
        int langue;
        bool futursDesPairesSeulement;
        std::vector<std::string> mots;
    };
    // clang-format off
    const std::vector<Regle> regles = {
        {"time span", langueFrancais, true,
         {"plus tard", "bientôt", "tôt ou tard", "un jour", "d ici", "mois", "semaine", "semaines",
          "an", "ans", "année", "années", "jour", "jours", "demain", "prochainement", "à terme",
          "avec le temps"}},
        {"time span", langueAnglais, true,
         {"later", "soon", "sooner", "month", "months", "week", "weeks", "year", "years", "day",
          "days", "one day", "by then", "in time", "before long", "tomorrow", "eventually",
          "in due course"}},
        {"season, month or weather", langueFrancais, false,
         {"hiver", "hivers", "hivernal", "hivernale", "printemps", "printanier", "printanière",
          "automne", "automnal", "automnale", "l été", "cet été", "en été", "d été", "les étés",
          "saison", "saisons", "saisonnier", "saisonnière", "beaux jours", "beau temps",
          "mauvais temps", "caprices du temps", "le froid", "du froid", "au froid", "grand froid",
          "pluie", "pluies", "pluvieux", "pluvieuse", "neige", "neiges", "enneigé", "canicule",
          "soleil", "ensoleillé", "ensoleillée", "janvier", "février", "mars", "avril", "mai",
          "juin", "juillet", "août", "septembre", "octobre", "novembre", "décembre", "la rentrée",
          "fin d année", "nouvelle année", "nouvel an", "noël", "époque de l année",
          "période de l année", "jours rallongent", "jours raccourcissent", "jours plus longs",
          "journées plus longues"}},
        {"season, month or weather", langueAnglais, false,
         {"winter", "winters", "wintry", "wintertime", "springtime", "in spring", "this spring",
          "summer", "summers", "summertime", "summery", "autumn", "autumns", "autumnal",
          "the season", "this season", "a season", "season ahead", "demanding season",
          "sociable season", "lean season", "kinder season", "wrong season", "seasonal",
          "change of season", "time of year", "longer days", "shorter days", "dark evenings",
          "light evenings", "lighter evenings", "darker evenings", "nights draw in", "the cold",
          "cold weather", "cold snap", "rain", "rains", "rainy", "raining", "snow", "snowy",
          "frost", "frosty", "heatwave", "heat wave", "sun", "sunny", "sunlight", "january",
          "february", "april", "june", "july", "august", "september", "october", "november",
          "december", "financial year", "new year", "christmas", "bank holiday",
          "school holidays", "back to school"}},
        {"\"learned\" where British English writes \"learnt\"", langueAnglais, false, {"learned"}},
    };
    // clang-format on
    std::vector<std::string> fautes;
    for (const TexteLu& t : tousLesTextes()) {
        std::string phrase = " ";
        for (const auto& mot : motsDe(t.texte, t.langue)) phrase += mot + " ";
        for (const Regle& r : regles)
            if (r.langue == t.langue && (!r.futursDesPairesSeulement || (t.paire && t.futur)))
                for (const auto& interdit : r.mots)
                    if (phrase.find(" " + cp1252(interdit) + " ") != std::string::npos)
                        fautes.push_back(std::string(r.pourquoi) + " \"" + interdit + "\" in " +
                                         t.ou);
    }
    EXPECT_TRUE(fautes.empty()) << enBref(fautes);
}

// French is written for every reader: nothing agrees with "vous" in one gender, in the reading
// texts or in the help.
TEST(DonneesConstruites, FrenchAssumesNoGenderOfTheReader) {
    std::vector<std::string> fautes;
    for (const TexteLu& t : tousLesTextes())
        if (t.langue == langueFrancais)
            for (const auto& accord : accordsAvecLeLecteur(t.texte))
                fautes.push_back(accord + " in " + t.ou);
    std::ifstream f(repertoire + "lunespfr.hlp", std::ios::binary);
    const std::string html{std::istreambuf_iterator<char>(f), {}};
    const auto aide = utf8VersCp1252(html);
    ASSERT_TRUE(aide.has_value());
    for (const auto& accord : accordsAvecLeLecteur(texteDeLAide(*aide)))
        fautes.push_back(accord + " in the help");
    EXPECT_TRUE(fautes.empty()) << enBref(fautes);
}

// A future pair text speaks of what is coming in its main clauses: it holds a verb in the
// future; a statement naming a card (a sentence, or a part between semicolons, that is not a
// question) holds no verb in the present ("is", "a", "promettent"…) unless it also holds one in
// the future or the conditional; and no clause opens with a card as the subject of a verb in the
// present ("The Pope promises…", "Death clears the stage"). A clause after a colon may state a
// general truth ("the Wheel of Fortune turns for the bold"); a sentence without a verb ("The
// Emperor's groundwork, the Chariot's speed.") and a question are free.
TEST(DonneesConstruites, FuturePairTextsAreInTheFuture) {
    static const auto conjonctions =
        ensemble({"and", "but", "yet", "so", "then", "et", "mais", "puis", "car", "or"});
    std::vector<std::string> fautes;
    for (const TexteTire& t : textesTires()) {
        if (!t.futur) continue;
        const Mots m = motsDe(t.texte, t.langue, nullptr, true);
        const auto debut = [&](std::size_t i) {
            return m.begin() + static_cast<std::ptrdiff_t>(i);
        };
        if (!auFutur(m, 0, m.size(), t.langue)) {
            fautes.push_back("no verb in the future: " + ou(t));
            continue;
        }
        for (std::size_t d = 0, i = 0; i <= m.size(); ++i) {
            if (i < m.size() && m[i] != "." && m[i] != "!" && m[i] != "?" && m[i] != "\x85" &&
                m[i] != ";")
                continue;
            const bool question = i < m.size() && m[i] == "?";
            if (!question && std::find(debut(d), debut(i), "#") != debut(i) &&
                std::any_of(debut(d), debut(i),
                            [&](const std::string& mot) { return presentA(mot, t.langue); }) &&
                !auFutur(m, d, i, t.langue, true)) {
                fautes.push_back("a statement naming a card is in the present: " + ou(t));
                break;
            }
            d = i + 1;
        }
        for (std::size_t i = 0; i < m.size(); ++i) {
            const bool ouvre =
                i == 0 || (finDePhrase(m[i - 1]) && m[i - 1] != ":") ||
                (i >= 2 && m[i - 2] == "," && conjonctions.contains(m[i - 1])) ||
                (t.langue == langueFrancais && (m[i - 1] == "et" || m[i - 1] == "mais"));
            if (ouvre && carteAuPresent(m, i, m.size(), t.langue)) {
                fautes.push_back("a card in the present opens a clause: " + ou(t));
                break;
            }
        }
    }
    EXPECT_TRUE(fautes.empty()) << enBref(fautes);
}

// In a cross the four domain texts of a side come from four domains, one under the other; two
// of them opening with the same two words read as a form filled in. Over 2,000 readings, as
// lunespiral-tirage --graine N draws them, at most 3 % may have such a side.
TEST(DonneesConstruites, DomainTextsOfACrossSideOpenDifferently) {
    constexpr std::uint32_t lectures = 2000;
    for (const int langue : {langueFrancais, langueAnglais}) {
        Textes textes;
        textes.chargerTextes(langue, repertoire);
        std::uint32_t touchees = 0;
        std::array<std::uint32_t, 2> parCote{};
        std::vector<std::string> exemples;
        for (std::uint32_t g = 0; g < lectures; ++g) {
            Hasard h;
            h.graine = g;
            TextesCroix croix;
            textes.composerCroix(tirerCroixDepuis(h), croix);
            bool touchee = false;
            for (const bool futur : {false, true}) {
                const auto& domaines = futur ? croix.domainesFutur : croix.domainesPresent;
                std::map<std::string, std::string> ouvertures;
                for (int d = 1; d <= nbDomainesCroix; ++d) {
                    const Mots m = motsDe(domaines[d], langue);
                    const std::string deuxMots = m.size() >= 2 ? m[0] + " " + m[1] : "";
                    const auto [place, nouvelle] = ouvertures.emplace(deuxMots, domaines[d]);
                    if (nouvelle) continue;
                    ++parCote[futur];
                    touchee = true;
                    if (exemples.size() < 10)
                        exemples.push_back(
                            "seed " + std::to_string(g) + (futur ? " futur: " : " present: ") +
                            cp1252VersUtf8(place->second) + " / " + cp1252VersUtf8(domaines[d]));
                    break;
                }
            }
            touchees += touchee;
        }
        std::cout << (langue == langueFrancais ? "fr" : "en") << ": " << touchees << " of "
                  << lectures << " crosses (" << 100.0 * touchees / lectures
                  << " %) have two domain texts of one side opening alike (present side "
                  << parCote[0] << ", future side " << parCote[1] << ")\n";
        std::string dit;
        for (const auto& e : exemples) dit += "\n  " + e;
        EXPECT_LE(touchees * 100, lectures * 3) << dit;
    }
}

// The pair texts vary their shape: at most half of a side and language in the mould; no opening
// (first three words, card names aside) and no formula ("[Card] asks you to"…) in more than 15
// texts of a side and language.
TEST(DonneesConstruites, PairTextsVaryTheirShape) {
    struct Mesure {
        int textes = 0, deuxPhrases = 0;
        std::vector<std::string> moule;
        std::map<std::string, int> ouvertures, formules;
    };
    std::map<std::pair<int, bool>, Mesure> mesures;
    for (const TexteTire& t : textesTires()) {
        Mesure& m = mesures[{t.langue, t.futur}];
        ++m.textes;
        m.deuxPhrases += moule::phrases(t.texte).size() == 2;
        if (moule::dansLeMoule(t.texte, t.langue)) m.moule.push_back(ou(t));
        ++m.ouvertures[moule::ouverture(t.texte, t.langue)];
        for (const auto& f : moule::formules(t.texte, t.langue)) ++m.formules[f];
    }
    const auto plusFrequente = [](const std::map<std::string, int>& compte) {
        return std::max_element(compte.begin(), compte.end(),
                                [](const auto& x, const auto& y) { return x.second < y.second; });
    };
    for (const auto& [cle, m] : mesures) {
        const std::string cote = std::string(cle.first == langueFrancais ? "fr" : "en") +
                                 (cle.second ? " futur" : " present");
        const auto ouverture = plusFrequente(m.ouvertures);
        const auto pourcent = [&](std::size_t n) {
            return std::to_string((1000 * n / static_cast<std::size_t>(m.textes) + 5) / 10) + " %";
        };
        std::cout << cote << ": " << m.textes << " texts, two sentences "
                  << pourcent(static_cast<std::size_t>(m.deuxPhrases)) << ", mould "
                  << m.moule.size() << " (" << pourcent(m.moule.size()) << "), commonest opening \""
                  << cp1252VersUtf8(ouverture->first) << "\" " << ouverture->second;
        if (!m.formules.empty()) {
            const auto f = plusFrequente(m.formules);
            std::cout << ", commonest formula \"" << cp1252VersUtf8(f->first) << "\" " << f->second;
        }
        std::cout << "\n";
        EXPECT_LE(m.moule.size() * 2, static_cast<std::size_t>(m.textes))
            << cote << ": " << enBref(m.moule);
        for (const auto& compte : {m.ouvertures, m.formules})
            for (const auto& [ce, n] : compte)
                EXPECT_LE(n, 15) << cote << ": \"" << cp1252VersUtf8(ce) << "\" in " << n
                                 << " texts";
    }
}

// No block of five domain texts may come back in reading after reading: in every domain each
// block is chosen by at most a sixth of the 462 pairs a draw can reach, and by at least one.
TEST(DonneesConstruites, PairsSpreadOverAllBlocksOfEachDomain) {
    for (const int langue : {langueFrancais, langueAnglais}) {
        Textes textes;
        textes.chargerTextes(langue, repertoire);
        for (int d = 1; d <= nbDomaines; ++d) {
            std::array<int, nbLignes * nbColonnes> blocs{};
            for (int a = 1; a <= 22; ++a)
                for (int b = 1; b <= 22; ++b)
                    if (a != b) {
                        const EnregPaire& p = textes.paire(a, b);
                        ++blocs[static_cast<std::size_t>((p.ligne[d] - 1) * nbColonnes +
                                                         p.colonne[d] - 1)];
                    }
            for (std::size_t k = 0; k < blocs.size(); ++k)
                EXPECT_TRUE(blocs[k] >= 1 && blocs[k] <= 77)
                    << blocs[k] << " pairs in domain " << d << ", ligne " << k / 3 + 1
                    << ", colonne " << k % 3 + 1 << " (language " << langue << ")";
        }
    }
}

// A house's or horizon's text is read from its card and a hidden companion: the line under it
// names that companion, so that every card the text names is one the reader can place.
TEST(DonneesConstruites, HousesAndHorizonsNameNoCardButTheirOwnAndTheCompanionShown) {
    std::vector<std::string> fautes;
    int nommantLeCompagnon = 0;
    for (const int langue : {langueFrancais, langueAnglais}) {
        Textes textes;
        textes.chargerTextes(langue, repertoire);
        for (const TypeTirage type : {TypeTirage::DixMaisons, TypeTirage::Bohemiens})
            for (std::uint32_t g = 1; g <= 200; ++g) {
                Hasard h;
                h.graine = g * 7919u;
                EtatTirage e;
                e.choisirTirageSansAmorcer(type, h, textes);
                const Lecture& l = e.lecture();
                const DescriptionTirage& d = e.description();
                for (int n = 1; n <= static_cast<int>(d.places.size()); ++n) {
                    const std::string ligne = d.ligneCompagnon(l, n, langue);
                    std::set<int> dansLaLigne, dansLeTexte;
                    motsDe(utf8VersCp1252(ligne).value_or(""), langue, &dansLaLigne);
                    motsDe(d.texteDeLaPlace(l, n), langue, &dansLeTexte);
                    const std::set<int> places{d.carte(l, n), d.compagnon(l, n)};
                    nommantLeCompagnon += dansLeTexte.contains(d.compagnon(l, n));
                    if (dansLaLigne != std::set<int>{d.compagnon(l, n)} ||
                        !std::includes(places.begin(), places.end(), dansLeTexte.begin(),
                                       dansLeTexte.end()))
                        fautes.push_back(std::string(d.identifiant) + " " + std::to_string(g) +
                                         " place " + std::to_string(n) + ": " + ligne + " / " +
                                         cp1252VersUtf8(d.texteDeLaPlace(l, n)));
                }
            }
    }
    EXPECT_TRUE(fautes.empty()) << enBref(fautes);
    EXPECT_GT(nommantLeCompagnon, 1000); // every horizon and some houses read the pair's text
}
