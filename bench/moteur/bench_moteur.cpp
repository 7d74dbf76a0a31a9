// Engine timings: a spread is drawn and composed in a couple of microseconds, the data files
// load in well under a millisecond, a lucky-number draw takes a few microseconds. Each runs on
// the small test data set and, for the "reels" cases, on the real data files the build writes
// beside this program.

#include "DonneesEssai.h"
#include "EtatTirage.h"
#include "Journal.h"
#include "NumerosChance.h"
#include "Tirages.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>

using namespace lunespiral;

namespace {

// Constructed on the first call and kept for the rest of the run; every later call returns the
// same object, so the test data is built only once.
const essai::Donnees& donnees() {
    static const essai::Donnees d;
    return d;
}

// The build writes the real data files into the directory of the programs, this one included.
std::string dossierReel() {
    // readlink does not end the path with a NUL, so the string below is built from the returned
    // length n. On failure (n is -1) that string is empty.
    char chemin[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", chemin, sizeof chemin - 1);
    const std::string s(chemin, n > 0 ? static_cast<std::size_t>(n) : 0);
    // Keeps everything up to and including the last slash, so /a/b/bench gives /a/b/. On an empty
    // path, rfind returns npos, npos + 1 wraps to 0 and the result is empty, so the file names are
    // then looked up from the current directory.
    return s.substr(0, s.rfind('/') + 1);
}

// Checks both files of the language before any timing. At the first missing one it marks the
// benchmark as skipped with an error, and the caller must return without entering its loop.
bool fichiersReels(benchmark::State& etat, int langue) {
    for (const std::string& nom : {nomFichierDomaines(langue), nomFichierPaires(langue)})
        if (!std::filesystem::is_regular_file(dossierReel() + nom)) {
            etat.SkipWithError(
                ("no " + nom + " beside the benchmark: build the lunespiral_donnees target")
                    .c_str());
            return false;
        }
    return true;
}

// One table per language index 0..2, each loaded on first request and kept for the run, so loading
// is never inside a timed loop. The callers pass 1 for the fr cases and 2 for the en cases.
const Textes& textesReels(int langue) {
    static Textes textes[3];
    static bool charges[3] = {};
    if (!charges[langue]) {
        textes[langue].chargerTextes(langue, dossierReel());
        charges[langue] = true;
    }
    return textes[langue];
}

void tirageCroix(benchmark::State& etat) {
    // Made before the loop, so its construction is not timed; only the draw is measured, with no
    // texts composed.
    Hasard h;
    for (auto _ : etat) benchmark::DoNotOptimize(tirerCroixDepuis(h));
}
BENCHMARK(tirageCroix);

void tirageMaisons(benchmark::State& etat) {
    Hasard h;
    for (auto _ : etat) benchmark::DoNotOptimize(tirerMaisonsDepuis(h));
}
BENCHMARK(tirageMaisons);

void tirageBohemiens(benchmark::State& etat) {
    Hasard h;
    for (auto _ : etat) benchmark::DoNotOptimize(tirerBohemiensDepuis(h));
}
BENCHMARK(tirageBohemiens);

// Choosing a spread as the window does: draw and compose.
void choisirEtComposer(benchmark::State& etat, TypeTirage type) {
    Hasard h;
    EtatTirage e;
    for (auto _ : etat) {
        // The same EtatTirage is reused on every pass, so each iteration replaces the spread left
        // by the previous one.
        e.choisirTirageSansAmorcer(type, h, donnees().textes);
        // Keeps the composed reading from being optimised away.
        benchmark::DoNotOptimize(e.lecture());
    }
}
BENCHMARK_CAPTURE(choisirEtComposer, croix, TypeTirage::EnCroix);
BENCHMARK_CAPTURE(choisirEtComposer, maisons, TypeTirage::DixMaisons);
BENCHMARK_CAPTURE(choisirEtComposer, bohemiens, TypeTirage::Bohemiens);

void choisirEtComposerReels(benchmark::State& etat, TypeTirage type, int langue) {
    // Returns before the loop when a file is missing, so the report shows an error rather than the
    // timing of a failed load.
    if (!fichiersReels(etat, langue)) return;
    // Fetched outside the loop, so only the draw and the composition are timed.
    const Textes& textes = textesReels(langue);
    Hasard h;
    EtatTirage e;
    for (auto _ : etat) {
        e.choisirTirageSansAmorcer(type, h, textes);
        benchmark::DoNotOptimize(e.lecture());
    }
}
BENCHMARK_CAPTURE(choisirEtComposerReels, croix_fr, TypeTirage::EnCroix, 1);
BENCHMARK_CAPTURE(choisirEtComposerReels, maisons_fr, TypeTirage::DixMaisons, 1);
BENCHMARK_CAPTURE(choisirEtComposerReels, bohemiens_fr, TypeTirage::Bohemiens, 1);
BENCHMARK_CAPTURE(choisirEtComposerReels, croix_en, TypeTirage::EnCroix, 2);
BENCHMARK_CAPTURE(choisirEtComposerReels, maisons_en, TypeTirage::DixMaisons, 2);
BENCHMARK_CAPTURE(choisirEtComposerReels, bohemiens_en, TypeTirage::Bohemiens, 2);

void chargerLesFichiers(benchmark::State& etat) {
    Textes textes;
    const std::string repertoire = essai::chemin(donnees().dossier);
    // Reloads on every pass into the same Textes, always with language 1, so each pass loads over
    // what the previous one left.
    for (auto _ : etat) textes.chargerTextes(1, repertoire);
}
BENCHMARK(chargerLesFichiers);

// The card table and the two files of a language, as the first tick after the language choice
// loads them.
void chargerLesFichiersReels(benchmark::State& etat, int langue) {
    if (!fichiersReels(etat, langue)) return;
    Textes textes;
    const std::string repertoire = dossierReel();
    for (auto _ : etat) textes.chargerTextes(langue, repertoire);
}
// Reported in microseconds because a load takes far longer than a draw.
BENCHMARK_CAPTURE(chargerLesFichiersReels, fr, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(chargerLesFichiersReels, en, 2)->Unit(benchmark::kMicrosecond);

void numerosDeLaChance(benchmark::State& etat) {
    Hasard h;
    // The cards and the arguments 6, 1 and 49 stay fixed, so only the random state changes from
    // one pass to the next.
    const std::vector<int> cartes = {3, 17, 8, 21};
    for (auto _ : etat) benchmark::DoNotOptimize(tirerNumerosChance(h, 6, 1, 49, cartes));
}
BENCHMARK(numerosDeLaChance);

// A journal of 10,000 readings of some 4 KB of JSON each, made of the real French texts: kept
// once through the store on /dev/shm (where a commit costs no disk flush), then copied to the
// ordinary temporary directory, where it is opened and searched as a user's would be.
class JournalDeDixMille {
public:
    // Built on the first call, which journalPret makes before any timing loop, so no benchmark
    // times the build. Both temporary directories live until the program exits.
    static const JournalDeDixMille& lui() {
        static const JournalDeDixMille j;
        return j;
    }
    // Stays empty when the source texts could not be read; journalPret takes that as the signal to
    // skip.
    QString fichier;
    // Size of the copied SQLite file divided by the 10,000 readings.
    double octetsParLecture = 0;
    // Mean length of the compact JSON records alone, for comparison with the per-reading file
    // size.
    double octetsDuRecord = 0;

private:
    // Declared before dossier, so it is constructed first. When it cannot be created, isValid() is
    // false and the build falls back to dossier.
    QTemporaryDir construction{QStringLiteral("/dev/shm/bench-journal-XXXXXX")};
    // A fresh directory in the system temporary location; it holds the copied file that the
    // benchmarks open.
    QTemporaryDir dossier;

    JournalDeDixMille() {
        QStringList textes;
        QFile source(QStringLiteral(LUNESPIRAL_SOURCES "/data/paires-fr.txt"));
        // Keeps the text after the first space of each present: or futur: line, so "futur: Un
        // voyage." gives "Un voyage.".
        if (source.open(QIODevice::ReadOnly))
            for (const QByteArray& ligne : source.readAll().split('\n'))
                if (ligne.startsWith("present: ") || ligne.startsWith("futur: "))
                    textes << QString::fromUtf8(ligne.mid(ligne.indexOf(' ') + 1));
        // Without texts the constructor stops here, leaving fichier empty and both counters at 0.
        if (textes.isEmpty()) return;
        const QString construit = (construction.isValid() ? construction : dossier)
                                      .filePath(QStringLiteral("construit.sqlite"));
        // A fixed seed makes every run build the same journal, so timings can be compared from run
        // to run.
        std::mt19937 alea(42);
        // Each call advances the shared generator, so the order of the calls below fixes which
        // texts each reading gets.
        const auto texte = [&] { return textes[static_cast<qsizetype>(alea() % textes.size())]; };
        qint64 totalRecords = 0;
        {
            Journal j(construit, Journal::Mode::Ecriture);
            for (int n = 0; n < 10000; ++n) {
                EntreeJournal e;
                e.langue = 1;
                e.tirage = 1 + n % 3;
                // One reading per day from a fixed start, so the 10,000 readings spread over about
                // 27 years of months for moisTenus.
                e.quand = QDateTime(QDate(2000, 1, 1), QTime(8, 0), Qt::UTC).addSecs(n * 86400LL);
                QJsonArray cartes, noms, present, futur;
                // Card numbers in 1..22. For n = 1 they are 8, 13, 18, 1, 6: five steps of 5 never
                // meet again modulo 22, so the five cards are distinct.
                for (int i = 0; i < 5; ++i) cartes.append(int(1 + (n * 7 + i * 5) % 22));
                for (int i = 0; i < 5; ++i) noms.append(QStringLiteral("Le Bateleur"));
                for (int i = 0; i < 9; ++i) present.append(texte());
                for (int i = 0; i < 9; ++i) futur.append(texte());
                QJsonObject record{{"version", 1},
                                   {"tirage", "croix"},
                                   {"graine", n * 7919},
                                   {"cartes", cartes},
                                   {"noms", noms},
                                   {"textes", QJsonObject{{"present", present}, {"futur", futur}}},
                                   {"chance", QJsonObject{{"numeros", QJsonArray{3, 11, 19, 27}},
                                                          {"description", texte()}}}};
                e.record = QJsonDocument(record).toJson(QJsonDocument::Compact);
                // Summed for octetsDuRecord.
                totalRecords += e.record.size();
                for (const auto& t : present) e.recherche += t.toString() + ' ';
                for (const auto& t : futur) e.recherche += t.toString() + ' ';
                // Every reading's search text carries these names, so the searches for "bateleur"
                // and "Papesse" have something in each reading.
                e.recherche += QStringLiteral("Le Bateleur La Papesse La Lune Le Soleil Le Mat");
                // A note on one reading in three. Reading 9999 is divisible by 3, so it carries
                // "Note du jour 9999 : ", the phrase of the rare search.
                if (n % 3 == 0)
                    e.note = QStringLiteral("Note du jour %1 : ").arg(n) + texte().left(120);
                e.cartes.clear();
                for (const auto& c : cartes) e.cartes.push_back(c.toInt());
                // Each reading gets a distinct empreinte: its own index.
                e.empreinte = QString::number(n);
                j.garder(e);
            }
        }
        fichier = dossier.filePath(QStringLiteral("lunespiral-journal.sqlite"));
        // Copying moves the journal off /dev/shm, so reads are timed on ordinary storage.
        // QFile::copy does not overwrite, and the target directory is new.
        QFile::copy(construit, fichier);
        // For example, an 80,000,000-byte file gives 8,000 bytes per reading.
        octetsParLecture = double(QFileInfo(fichier).size()) / 10000;
        octetsDuRecord = double(totalRecords) / 10000;
    }
};

// Triggers the build on first use and attaches the two size counters to the report of every
// journal benchmark.
bool journalPret(benchmark::State& etat) {
    const auto& j = JournalDeDixMille::lui();
    if (j.fichier.isEmpty()) {
        etat.SkipWithError("no data/paires-fr.txt in the sources");
        return false;
    }
    etat.counters["octetsParLecture"] = j.octetsParLecture;
    etat.counters["octetsDuRecord"] = j.octetsDuRecord;
    return true;
}

// Opening checks the whole file (PRAGMA quick_check) before anything is read.
void journalOuvrir(benchmark::State& etat, Journal::Mode mode) {
    if (!journalPret(etat)) return;
    for (auto _ : etat) {
        // Opening and closing both happen inside the loop, so each pass pays for the full check.
        Journal j(JournalDeDixMille::lui().fichier, mode);
        benchmark::DoNotOptimize(j.etat());
    }
}
BENCHMARK_CAPTURE(journalOuvrir, lecture, Journal::Mode::Lecture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(journalOuvrir, ecriture, Journal::Mode::Ecriture)->Unit(benchmark::kMillisecond);

void journalLister(benchmark::State& etat, const char* recherche) {
    if (!journalPret(etat)) return;
    // Opened once, outside the loop, so only the listing is timed.
    const Journal j(JournalDeDixMille::lui().fichier, Journal::Mode::Lecture);
    std::size_t n = 0;
    // Only the count of the last pass is kept; it is reported as trouvees so the match count can
    // be checked beside the timing.
    for (auto _ : etat) n = j.lister({QString::fromUtf8(recherche)}).size();
    etat.counters["trouvees"] = double(n);
}
// The filters run from empty (every reading) through one word, a single letter and two words, to a
// phrase built only into the note of reading 9999, and an emoji.
BENCHMARK_CAPTURE(journalLister, tout, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(journalLister, un_mot, "bateleur")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(journalLister, debut_de_mot, "a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(journalLister, deux_mots, "Papesse Amour")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(journalLister, rare, "jour 9999")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(journalLister, emoji, "🌙")->Unit(benchmark::kMillisecond);

void journalCompter(benchmark::State& etat) {
    if (!journalPret(etat)) return;
    const Journal j(JournalDeDixMille::lui().fichier, Journal::Mode::Lecture);
    for (auto _ : etat) {
        // Both summaries are computed on each pass; DoNotOptimize keeps either one from being
        // dropped.
        benchmark::DoNotOptimize(j.frequences());
        benchmark::DoNotOptimize(j.moisTenus());
    }
}
BENCHMARK(journalCompter)->Unit(benchmark::kMillisecond);

} // namespace
