// The journal's store: what goes in comes back byte for byte, searches find it, two processes
// and a kill never lose a confirmed entry, and a file that is not a sound journal is set aside
// or refused, never written over.

#include "Erreurs.h"
#include "Journal.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace lunespiral;
using Mode = Journal::Mode;
using Etat = Journal::Etat;

namespace {

// A temporary XDG_DATA_HOME, the user's journal inside it.
struct Donnees {
    QTemporaryDir dossier;
    // Members are initialised before the constructor body runs, so this holds the caller's value
    // before it is overwritten, and the destructor can put it back.
    QByteArray ancien = qgetenv("XDG_DATA_HOME");
    Donnees() { qputenv("XDG_DATA_HOME", QFile::encodeName(dossier.path())); }
    ~Donnees() { qputenv("XDG_DATA_HOME", ancien); }
    // The path the no-argument Journal constructor is expected to pick under this XDG_DATA_HOME;
    // the XDG test checks the same layout.
    QString fichier() const { return dossier.path() + "/Ludicorium/lunespiral-journal.sqlite"; }
};

// Every field follows from n alone, so a test can rebuild the entry later and compare. langue
// alternates (n = 0 gives 1, n = 1 gives 2), the record is complete JSON carrying n, and the date
// is n days after a fixed noon UTC, so entries 0 to 2 share a month and entry 40 falls in the
// next.
EntreeJournal entree(int n, const QString& note = {}, int tirage = 1,
                     std::vector<int> cartes = {1, 2, 3, 4, 10}) {
    EntreeJournal e;
    e.langue = 1 + n % 2;
    e.tirage = tirage;
    e.cartes = std::move(cartes);
    e.note = note;
    e.record = QStringLiteral("{\"version\":1,\"n\":%1,\"textes\":[\"Vous avez plus de "
                              "ressources que vous ne le croyez ; osez un geste.\"]}")
                   .arg(n)
                   .toUtf8();
    e.recherche = QStringLiteral("Le Bateleur La Papesse L'Impératrice texte%1").arg(n);
    // Distinct for each n; tests that only hold an index, such as the kill test, rebuild this
    // value to find the entry.
    e.empreinte = QStringLiteral("empreinte-%1").arg(n);
    e.quand = QDateTime(QDate(2024, 3, 15), QTime(12, 0), Qt::UTC).addDays(n);
    return e;
}

// The bytes of a regular file; nothing for anything else (opening a FIFO would wait for ever).
QByteArray octets(const QString& chemin) {
    // Missing files, directories, FIFOs and links to non-files all give an empty array, so
    // before/after comparisons still work for the refused cases.
    if (!QFileInfo(chemin).isFile()) return {};
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ecrire(const QString& chemin, const QByteArray& contenu) {
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    // An ASSERT here only returns from this helper; the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenu);
}

std::set<QString> empreintes(const Journal& j) {
    std::set<QString> s;
    // A set collapses equal fingerprints, so comparing its size with lister().size() shows that no
    // reading was stored twice.
    for (const auto& e : j.lister()) s.insert(e.empreinte);
    return s;
}

// A statement on the file through Qt's driver, as another program would.
void executerSql(const QString& fichier, const QStringList& sql) {
    QDir().mkpath(QFileInfo(fichier).path());
    {
        // The handle lives only in the inner block because removeDatabase must run after every
        // QSqlDatabase copy for that connection name is gone.
        QSqlDatabase base = QSqlDatabase::addDatabase("QSQLITE", "essai");
        base.setDatabaseName(fichier);
        ASSERT_TRUE(base.open());
        // EXPECT rather than ASSERT, so every failing statement is reported, each labelled with
        // its own SQL.
        for (const QString& s : sql) EXPECT_TRUE(QSqlQuery(base).exec(s)) << s.toStdString();
    }
    QSqlDatabase::removeDatabase("essai");
}

// Runs `f` in a child process (as nobody when root, for the permission cases) and gives back
// what it returned.
std::string dansUnProcessus(const std::function<std::string()>& f, bool commePersonne = false) {
    int tube[2];
    // A failed pipe comes back as an ordinary answer, so the caller's comparison shows it.
    if (pipe(tube) != 0) return "pipe";
    const pid_t pid = fork();
    if (pid == 0) {
        close(tube[0]);
        std::string r;
        // Group first, then user: once the user id is no longer root, changing the group would be
        // refused. A refused drop answers setuid instead of running f.
        if (commePersonne && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            r = "setuid";
        else
            try {
                r = f();
            } catch (const std::exception& e) {
                // An exception in the child becomes its message, so error text travels back like
                // any other answer.
                r = e.what();
            }
        // The child exits either way, so the result of write is only taken, not acted on.
        if (write(tube[1], r.data(), r.size())) {
        }
        // _exit skips static destructors and atexit handlers, which belong to the copied test
        // process.
        _exit(0);
    }
    // The parent must drop its write end, or read would never see end of file once the child
    // exits.
    close(tube[1]);
    std::string r;
    char tampon[4096];
    // Reads until end of file, so answers longer than the buffer arrive whole.
    for (ssize_t n; (n = read(tube[0], tampon, sizeof tampon)) > 0;)
        r.append(tampon, static_cast<std::size_t>(n));
    close(tube[0]);
    waitpid(pid, nullptr, 0);
    return r;
}

bool contient(const std::optional<std::string>& texte, const char* partie) {
    // An absent warning counts as not containing the text.
    return texte && texte->find(partie) != std::string::npos;
}

} // namespace

TEST(Journal, EveryKindOfNoteComesBackAsItWasKept) {
    Donnees d;
    const QString notes[] = {
        "",
        "Une note simple.",
        QString::fromUtf8(
            "🌙✨ rêve d’eau 👩‍👩‍👧 — ça ira ! « oui » 日本語 "
            "עברית"),
        QString("'); DROP TABLE entrees; -- \" ` % _ \\ ? :1 @a $b\n\r\n\ttab"),
        QString(10000, QChar(0xE9)) + QString::fromUtf8("🌕"),
    };
    std::vector<qint64> ids;
    {
        // Opened for writing on the default path, yet nothing is on disk until garder runs.
        Journal j(Mode::Ecriture);
        EXPECT_EQ(j.etat(), Etat::Absent);
        EXPECT_FALSE(QFile::exists(d.fichier())) << "created only with the first reading";
        for (int i = 0; i < 5; ++i) {
            const auto garde = j.garder(entree(i, notes[i]));
            EXPECT_FALSE(garde.existait);
            ids.push_back(garde.id);
        }
        // The same reading again: its entry, not a new one.
        const auto encore = j.garder(entree(2, "autre"));
        EXPECT_TRUE(encore.existait);
        EXPECT_EQ(encore.id, ids[2]);
    }
    struct stat infos {};
    ASSERT_EQ(stat(QFile::encodeName(d.fichier()).constData(), &infos), 0);
    // Owner-only permissions: 0600 for the file, 0700 for the Ludicorium folder created for it.
    EXPECT_EQ(infos.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(QFile::encodeName(d.dossier.path() + "/Ludicorium").constData(), &infos), 0);
    EXPECT_EQ(infos.st_mode & 0777, 0700u);

    // Opened after the writer's scope ended, so everything must come from the file itself.
    Journal relu(Mode::Lecture);
    EXPECT_EQ(relu.etat(), Etat::Ouvert);
    EXPECT_FALSE(relu.avertissement());
    EXPECT_EQ(relu.lister().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const auto e = relu.lire(ids[static_cast<std::size_t>(i)]);
        ASSERT_TRUE(e);
        const EntreeJournal attendue = entree(i, notes[i]);
        EXPECT_EQ(e->note, attendue.note) << i;
        EXPECT_EQ(e->record, attendue.record);
        EXPECT_EQ(e->cartes, attendue.cartes);
        EXPECT_EQ(e->langue, attendue.langue);
        EXPECT_EQ(e->tirage, attendue.tirage);
        EXPECT_EQ(e->quand, attendue.quand);
        EXPECT_EQ(e->empreinte, attendue.empreinte);
    }
    // An id never given out yields an empty result rather than an error.
    EXPECT_FALSE(relu.lire(999));
}

TEST(Journal, SearchFiltersNotesAndDeletion) {
    Donnees d;
    Journal j(Mode::Ecriture);
    auto e1 = entree(1, QString::fromUtf8("Rendez-vous à Noël 🎄"), 1);
    e1.recherche = "Le Bateleur La Lune une rencontre amoureuse";
    auto e2 = entree(2, QString::fromUtf8("CŒUR brisé, l’espoir"), 2);
    e2.recherche = QString::fromUtf8("L'Impératrice Le Soleil");
    auto e3 = entree(40, "", 3);
    e3.recherche = QString::fromUtf8("La Maison Dieu ÉLÉPHANT ﬁnal");
    // Dates are one, two and forty days after the base, so c is newest and a oldest; the first
    // case expects that order.
    const qint64 a = j.garder(e1).id, b = j.garder(e2).id, c = j.garder(e3).id;

    struct Cas {
        QString recherche;
        int tirage, annee, mois;
        std::vector<qint64> attendus; // newest first
    };
    // Search ignores case and accents and folds ligatures: noel finds Noël, coeur finds CŒUR,
    // final finds ﬁnal. Each word is a prefix, and all words must match one entry's note or search
    // text, so lune soleil, split across two entries, finds nothing. Quotes mixed with operator
    // words find nothing rather than failing, while punctuation alone acts as no search. The date
    // filter takes a month, or the whole year when the month is 0.
    const Cas cas[] = {
        {"", 0, 0, 0, {c, b, a}},
        {"noel", 0, 0, 0, {a}},
        {QString::fromUtf8("NOËL"), 0, 0, 0, {a}},
        {"lune bat", 0, 0, 0, {a}},
        {"lune soleil", 0, 0, 0, {}},
        {"coeur", 0, 0, 0, {b}},
        {QString::fromUtf8("Cœur"), 0, 0, 0, {b}},
        {"espoir", 0, 0, 0, {b}},
        {"imperatrice", 0, 0, 0, {b}},
        {"eleph", 0, 0, 0, {c}},
        {"final", 0, 0, 0, {c}},
        {"la", 0, 0, 0, {c, a}},
        {QString::fromUtf8("🎄"), 0, 0, 0, {a}},
        {QString::fromUtf8("🌙"), 0, 0, 0, {}},
        {"'); DROP TABLE entrees; --", 0, 0, 0, {}},
        {"\" * ( NEAR AND", 0, 0, 0, {}},
        {"\" * (", 0, 0, 0, {c, b, a}},
        {"", 2, 0, 0, {b}},
        {"la", 3, 0, 0, {c}},
        {"", 0, 2024, 3, {b, a}},
        {"", 0, 2024, 4, {c}},
        {"", 0, 2023, 3, {}},
        {"", 0, 2024, 0, {c, b, a}},
    };
    for (const Cas& k : cas) {
        std::vector<qint64> trouves;
        for (const auto& e : j.lister({k.recherche, k.tirage, k.annee, k.mois}))
            trouves.push_back(e.id);
        EXPECT_EQ(trouves, k.attendus)
            << k.recherche.toStdString() << " " << k.tirage << " " << k.annee << "-" << k.mois;
    }
    // Months holding entries, newest first, each with its count: month 4 holds c, month 3 holds a
    // and b.
    EXPECT_EQ(j.moisTenus(), (std::vector<MoisJournal>{{2024, 4, 1}, {2024, 3, 2}}));

    // A note changed is found by its new words only; a deleted entry by none.
    EXPECT_TRUE(j.changerNote(a, "Voyage en Italie"));
    // The old words no longer match, so the search text follows the note change.
    EXPECT_TRUE(j.lister({"noel"}).empty());
    EXPECT_EQ(j.lister({"ital"}).size(), 1u);
    EXPECT_EQ(j.lire(a)->note, "Voyage en Italie");
    EXPECT_TRUE(j.supprimer(b));
    // A second delete, and any note change on a deleted entry, report false rather than throwing.
    EXPECT_FALSE(j.supprimer(b));
    EXPECT_FALSE(j.changerNote(b, "x"));
    EXPECT_TRUE(j.lister({"coeur"}).empty());
    EXPECT_FALSE(j.lire(b));
    // Its id is never given again.
    EXPECT_GT(j.garder(entree(7)).id, c);
}

TEST(Journal, CountsAndExport) {
    Donnees d;
    Journal j(Mode::Ecriture);
    j.garder(entree(0, "a", 1, {1, 2, 3, 4, 10}));
    j.garder(entree(1, "b", 3, {22, 1, 5, 6}));
    j.garder(entree(40, "c\"\n", 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 22}));
    // Indexed by card number minus one: card 1 is in all three entries (3), card 22 in the last
    // two (2), card 10 only in the first (1), card 11 in none (0).
    const auto tout = j.frequences();
    EXPECT_EQ(tout[0], 3);
    EXPECT_EQ(tout[21], 2);
    EXPECT_EQ(tout[9], 1);
    EXPECT_EQ(tout[10], 0);
    // Only entries 0 and 1 fall in month 3; entry 40 is in month 4, so card 9, held only by it,
    // counts 0 here.
    const auto mars = j.frequences(Journal::periodeDuMois(2024, 3));
    EXPECT_EQ(mars[0], 2);
    EXPECT_EQ(mars[21], 1);
    EXPECT_EQ(mars[8], 0);

    QJsonParseError erreur{};
    const QJsonDocument doc = QJsonDocument::fromJson(j.exporterJson(), &erreur);
    ASSERT_EQ(erreur.error, QJsonParseError::NoError);
    ASSERT_EQ(doc.array().size(), 3);
    // Export lists newest first, so the first object is entry 40, whose note keeps its quote and
    // newline through JSON escaping.
    const QJsonObject premier = doc.array()[0].toObject();
    EXPECT_EQ(premier["note"].toString(), "c\"\n");
    // The draw is exported by name: draw 2 gives maisons.
    EXPECT_EQ(premier["tirage"].toString(), "maisons");
    EXPECT_EQ(premier["cartes"].toArray().size(), 10);
    EXPECT_EQ(premier["lecture"].toObject()["n"].toInt(), 40) << "embedded as JSON";
    // The time is written in UTC with milliseconds and a Z suffix.
    EXPECT_EQ(premier["quand"].toString(), "2024-04-24T12:00:00.000Z");
    // A journal on a missing file exports an empty array in this exact layout, without creating
    // the file.
    EXPECT_EQ(Journal(d.fichier() + ".aucun", Mode::Lecture).exporterJson(), "[\n]\n");

    // An entry the store cannot take is refused before anything is written.
    auto mauvaise = entree(9);
    // A record that is not complete JSON is refused with invalid_argument, not ErreurJournal.
    mauvaise.record = "{\"pas fini\":";
    EXPECT_THROW(j.garder(mauvaise), std::invalid_argument);
    // Cards 0 and 23 are refused the same way.
    mauvaise = entree(9, "", 1, {0, 23});
    EXPECT_THROW(j.garder(mauvaise), std::invalid_argument);
    // Neither refusal left a row behind.
    EXPECT_EQ(j.lister().size(), 3u);
}

TEST(Journal, TwoProcessesKeepingAtOnceLoseNothing) {
    Donnees d;
    // Both start before the file exists, and both also keep ten readings in common.
    const auto garder = [&](int premier) {
        // premier is copied because the outer lambda's parameter is gone by the time the inner one
        // runs; d is shared, and each forked process has its own copy of it anyway.
        return [&, premier] {
            Journal j(d.fichier(), Mode::Ecriture);
            int deja = 0;
            for (int i = 0; i < 100; ++i) {
                if (j.garder(entree(premier + i)).existait) return std::string("duplicate");
                // Every tenth step also keeps one of entries 1000 to 1009, which the other process
                // keeps too; deja counts those it found already there.
                if (i % 10 == 0) deja += j.garder(entree(1000 + i / 10)).existait;
            }
            return std::to_string(deja);
        };
    };
    int tube[2];
    ASSERT_EQ(pipe(tube), 0);
    std::string r1, r2;
    const pid_t pid = fork();
    if (pid == 0) {
        // One writer runs in this forked child while the parent runs the other through
        // dansUnProcessus, so both write at the same time.
        const std::string r = garder(0)();
        if (write(tube[1], r.data(), r.size())) {
        }
        _exit(0);
    }
    close(tube[1]);
    r2 = dansUnProcessus(garder(100));
    char tampon[64];
    const ssize_t n = read(tube[0], tampon, sizeof tampon);
    r1.assign(tampon, n > 0 ? static_cast<std::size_t>(n) : 0);
    close(tube[0]);
    waitpid(pid, nullptr, 0);
    ASSERT_NE(r1, "duplicate");
    ASSERT_NE(r2, "duplicate");
    // Each shared reading is new to exactly one of the two processes, so their counts add up to
    // 10.
    EXPECT_EQ(std::stoi(r1) + std::stoi(r2), 10) << r1 << " " << r2;
    Journal j(d.fichier(), Mode::Lecture);
    EXPECT_FALSE(j.avertissement());
    const auto s = empreintes(j);
    // 100 entries of its own per process plus the 10 shared ones gives 210, with no fingerprint
    // twice.
    EXPECT_EQ(s.size(), 210u);
    EXPECT_EQ(j.lister().size(), 210u);
}

TEST(Journal, AKillDuringAKeepLosesNoConfirmedEntry) {
    Donnees d;
    for (int tour = 0; tour < 6; ++tour) {
        int tube[2];
        ASSERT_EQ(pipe(tube), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            close(tube[0]);
            Journal j(d.fichier(), Mode::Ecriture);
            // Each round uses its own index range, so its entries never match those of earlier
            // rounds.
            for (int i = tour * 10000;; ++i) {
                j.garder(entree(i));
                // An index is sent only after garder has returned, which is what makes it
                // confirmed.
                if (write(tube[1], &i, sizeof i) != sizeof i) _exit(1);
            }
        }
        close(tube[1]);
        std::set<QString> confirmees;
        int i = 0;
        // The threshold grows by 7 per round (3, 10, and so on up to 38), so the kills land at
        // different points in the writing.
        while (static_cast<int>(confirmees.size()) < 3 + tour * 7 &&
               read(tube[0], &i, sizeof i) == sizeof i)
            confirmees.insert(entree(i).empreinte);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        while (read(tube[0], &i, sizeof i) == sizeof i) confirmees.insert(entree(i).empreinte);
        close(tube[0]);
        // Reading never repairs: it either finds the journal whole or says it was interrupted.
        {
            Journal lecture(d.fichier(), Mode::Lecture);
            if (lecture.avertissement()) {
                EXPECT_TRUE(contient(lecture.avertissement(), "interrompu"))
                    << *lecture.avertissement();
            }
        }
        // A writer must open the same file without any warning and hold every confirmed
        // fingerprint.
        Journal j(d.fichier(), Mode::Ecriture);
        EXPECT_EQ(j.etat(), Etat::Ouvert);
        EXPECT_FALSE(j.avertissement()) << *j.avertissement();
        const auto gardees = empreintes(j);
        for (const QString& e : confirmees) EXPECT_TRUE(gardees.count(e)) << e.toStdString();
    }
}

TEST(Journal, AnInterruptedKeepIsRepairedByAWriterNeverByAReader) {
    Donnees d;
    Journal(d.fichier(), Mode::Ecriture).garder(entree(1));
    // A keep far larger than SQLite's cache spills into the file before it ends; killed then,
    // it leaves a hot rollback journal.
    int tube[2];
    ASSERT_EQ(pipe(tube), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        // Raw SQLite through Qt rather than Journal, so the test controls exactly where the
        // transaction is left open.
        QSqlDatabase base = QSqlDatabase::addDatabase("QSQLITE", "tueur");
        base.setDatabaseName(d.fichier());
        base.open();
        QSqlQuery q(base);
        // A tiny page cache plus about 800 KB of notes forces SQLite to write pages into the file
        // before any commit.
        q.exec("PRAGMA cache_size = 10");
        q.exec("BEGIN IMMEDIATE");
        for (int i = 0; i < 200; ++i)
            q.exec(QString("INSERT INTO entrees (quand, langue, tirage, cartes, note) VALUES "
                           "(0, 1, 1, '1', '%1')")
                       .arg(QString(4000, 'x')));
        if (write(tube[1], "k", 1)) {
        }
        // Waits with the transaction still open until the parent kills it.
        pause();
        _exit(0);
    }
    char k;
    ASSERT_EQ(read(tube[0], &k, 1), 1);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    // The rollback file left beside the database is the interrupted state under test.
    ASSERT_TRUE(QFile::exists(d.fichier() + "-journal"));
    const QByteArray avant = octets(d.fichier());
    {
        Journal lecture(d.fichier(), Mode::Lecture);
        // A reader refuses and names the interruption rather than rolling back, since rolling back
        // would change the file.
        EXPECT_EQ(lecture.etat(), Etat::Indisponible);
        EXPECT_TRUE(contient(lecture.avertissement(), "interrompu")) << *lecture.avertissement();
    }
    EXPECT_EQ(octets(d.fichier()), avant);
    Journal j(d.fichier(), Mode::Ecriture);
    EXPECT_FALSE(j.avertissement()) << *j.avertissement();
    // The writer rolled back the killed transaction: only the first entry remains and the rollback
    // file is gone.
    EXPECT_EQ(j.lister().size(), 1u);
    EXPECT_FALSE(QFile::exists(d.fichier() + "-journal"));
}

TEST(Journal, AFileThatIsNoSoundJournalIsSetAsideOrRefusedNeverWrittenOver) {
    // Each case prepares the file; `aCote` is the name it is set aside under when writing
    // (empty: left where it is and the journal unavailable; "-": used as it is).
    struct Cas {
        const char* nom;
        std::function<void(const QString&)> preparer;
        const char* message;
        const char* aCote;
    };
    // Thirty entries with 500-character notes give a file of several pages, so the truncation and
    // damage cases cut into real data.
    const auto journalValide = [](const QString& f) {
        Journal j(f, Mode::Ecriture);
        for (int i = 0; i < 30; ++i) j.garder(entree(i, QString(500, 'n')));
    };
    const auto abimer = [&](qint64 debut, qint64 taille, char octet) {
        return [=](const QString& f) {
            journalValide(f);
            QFile fichier(f);
            ASSERT_TRUE(fichier.open(QIODevice::ReadWrite));
            // Damage starts past the first 4096 bytes, so the file still begins with a database
            // header.
            fichier.seek(debut);
            fichier.write(QByteArray(taille, octet));
        };
    };
    const Cas cas[] = {
        {"garbage", [](const QString& f) { ecrire(f, QByteArray(3000, 'z')); },
         "n'est pas un journal", ".endommage"},
        {"short, with a header", [](const QString& f) { ecrire(f, "SQLite format 3"); }, "tronqué",
         ".endommage"},
        {"truncated at a page",
         [&](const QString& f) {
             journalValide(f);
             ASSERT_TRUE(QFile::resize(f, 4096 * 3));
         },
         "tronqué", ".endommage"},
        {"truncated mid-page",
         [&](const QString& f) {
             journalValide(f);
             ASSERT_TRUE(QFile::resize(f, QFileInfo(f).size() - 1000));
         },
         "tronqué", ".endommage"},
        {"damaged pages", abimer(4096, 4096 * 3, '\x55'), "endommagé", ".endommage"},
        {"another program's database",
         [](const QString& f) {
             executerSql(f, {"CREATE TABLE autre (x)", "INSERT INTO autre VALUES (1)"});
         },
         "n'est pas un journal", ".endommage"},
        {"a newer version",
         [&](const QString& f) {
             journalValide(f);
             executerSql(f, {"PRAGMA user_version = 2"});
         },
         "plus récente", ".version-2"},
        {"an empty database (version 0)",
         [](const QString& f) {
             // A database with no tables and user_version 0 is taken as an empty journal, used in
             // place with no warning.
             executerSql(f, {"CREATE TABLE t (x)", "DROP TABLE t"});
         },
         nullptr, "-"},
        {"an earlier one set aside",
         [](const QString& f) {
             // An earlier set-aside file already holds the .endommage name, so the new one must
             // get .endommage-2 and leave the earlier one alone.
             ecrire(f + ".endommage", "earlier");
             ecrire(f, QByteArray(600, 'y'));
         },
         "n'est pas un journal", ".endommage-2"},
        {"a FIFO",
         [](const QString& f) {
             QDir().mkpath(QFileInfo(f).path());
             mkfifo(QFile::encodeName(f).constData(), 0600);
         },
         "pas un fichier ordinaire", ""},
        {"a link to /dev/null",
         [](const QString& f) {
             QDir().mkpath(QFileInfo(f).path());
             QFile::link("/dev/null", f);
         },
         "pas un fichier ordinaire", ""},
        {"a dangling link",
         [](const QString& f) {
             QDir().mkpath(QFileInfo(f).path());
             // The link's target does not exist; opening through it for writing would create
             // .cible, which the check further down rules out.
             QFile::link(f + ".cible", f);
         },
         "pas un fichier ordinaire", ""},
        {"a directory", [](const QString& f) { QDir().mkpath(f + "/plein"); },
         "pas un fichier ordinaire", ""},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        // A fresh directory for each case, so set-aside files from one case cannot affect the
        // next.
        QTemporaryDir dossier;
        const QString f = dossier.filePath("Ludicorium/lunespiral-journal.sqlite");
        k.preparer(f);
        const QByteArray avant = octets(f);
        // System entries include FIFOs and dangling links, so the check that the reader adds or
        // removes no file covers every case.
        const QStringList contenuAvant =
            QDir(QFileInfo(f).path()).entryList(QDir::AllEntries | QDir::System);
        {
            // Reading says so and changes nothing.
            Journal lecture(f, Mode::Lecture);
            if (k.message) {
                EXPECT_EQ(lecture.etat(), Etat::Indisponible);
                EXPECT_TRUE(contient(lecture.avertissement(), k.message));
                EXPECT_TRUE(contient(lecture.avertissement(), "ni lu ni modifié"));
                EXPECT_TRUE(contient(lecture.avertissement(), "neither read nor changed"));
            }
            // Every case lists nothing: refused files give no entries, and the empty database
            // holds none.
            EXPECT_TRUE(lecture.lister().empty());
        }
        EXPECT_EQ(QDir(QFileInfo(f).path()).entryList(QDir::AllEntries | QDir::System),
                  contenuAvant);
        EXPECT_EQ(octets(f), avant);

        Journal j(f, Mode::Ecriture);
        const std::string aCote = k.aCote;
        // The empty database: no warning, and a keep succeeds on the file in place.
        if (aCote == "-") {
            EXPECT_FALSE(j.avertissement());
            j.garder(entree(1));
            EXPECT_EQ(j.etat(), Etat::Ouvert);
            continue;
        }
        EXPECT_TRUE(contient(j.avertissement(), k.message));
        // The warning names the full path of the file concerned.
        EXPECT_TRUE(contient(j.avertissement(), f.toStdString().c_str()));
        if (aCote.empty()) {
            EXPECT_EQ(j.etat(), Etat::Indisponible);
            EXPECT_THROW(j.garder(entree(1)), ErreurJournal);
            // Nothing was created at the dangling link's target.
            EXPECT_FALSE(QFile::exists(f + ".cible"));
        } else {
            EXPECT_TRUE(
                contient(j.avertissement(), ("« lunespiral-journal.sqlite" + aCote + " »").c_str()))
                << *j.avertissement();
            // The set-aside file holds exactly the bytes the original had.
            EXPECT_EQ(octets(f + QString::fromStdString(aCote)), avant) << "kept untouched";
            // A new journal starts at id 1 in the original's place.
            EXPECT_EQ(j.garder(entree(1)).id, 1);
            EXPECT_EQ(Journal(f, Mode::Lecture).lister().size(), 1u) << "a fresh journal";
            EXPECT_EQ(octets(f + QString::fromStdString(aCote)), avant);
        }
        if (QString(k.nom) == "an earlier one set aside") {
            EXPECT_EQ(octets(f + ".endommage"), "earlier");
        }
    }
}

TEST(Journal, PlacesThatCannotBeWrittenLeaveTheJournalAsItWas) {
    Donnees d;
    Journal(d.fichier(), Mode::Ecriture).garder(entree(1));
    const QByteArray avant = octets(d.fichier());
    const QString dossier = QFileInfo(d.fichier()).path();
    // A full disk, or as good as one: the file may not grow by a page, for root too (the
    // system's answer is an error of input/output rather than "no space").
    const std::string plein = dansUnProcessus([&] {
        // Ignoring SIGXFSZ turns a write past the limit into an error instead of ending the
        // process.
        signal(SIGXFSZ, SIG_IGN);
        // Only 100 bytes of growth are allowed, far less than a 20000-character note needs.
        const rlimit limite{static_cast<rlim_t>(avant.size() + 100), RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limite);
        Journal j(d.fichier(), Mode::Ecriture);
        try {
            auto grosse = entree(2, QString(20000, 'g'));
            j.garder(grosse);
        } catch (const ErreurJournal& e) {
            return std::string(e.what());
        }
        return std::string("kept");
    });
    // The message must start with the failure and must say the journal stayed as it was.
    EXPECT_EQ(plein.rfind("Impossible de garder la lecture", 0), 0u) << plein;
    EXPECT_NE(plein.find("tel qu'il était"), std::string::npos) << plein;
    EXPECT_EQ(octets(d.fichier()), avant);
    EXPECT_FALSE(QFile::exists(d.fichier() + "-journal"));

    // A read-only directory (as nobody when root): the file itself still reads.
    ASSERT_EQ(chmod(QFile::encodeName(d.dossier.path()).constData(), 0755), 0);
    if (geteuid() == 0) {
        // As root, the child drops to uid 65534, so the folder and file are handed to that account
        // to stay readable behind their owner-only modes.
        ASSERT_EQ(chown(QFile::encodeName(dossier).constData(), 65534, 65534), 0);
        ASSERT_EQ(chown(QFile::encodeName(d.fichier()).constData(), 65534, 65534), 0);
    }
    // Read and enter, but no write, so nothing new can be created beside the file.
    ASSERT_EQ(chmod(QFile::encodeName(dossier).constData(), 0500), 0);
    const std::string lecteur = dansUnProcessus(
        [&] {
            Journal j(d.fichier(), Mode::Ecriture);
            std::string r = std::to_string(j.lister().size());
            try {
                j.garder(entree(2));
            } catch (const ErreurJournal& e) {
                r += e.what();
            }
            return r;
        },
        true);
    // The answer starts with the entry count the writer could still list, followed by the error
    // text.
    EXPECT_EQ(lecteur.rfind("1", 0), 0u) << lecteur;
    EXPECT_NE(lecteur.find("ne peut pas être écrit"), std::string::npos) << lecteur;
    EXPECT_EQ(octets(d.fichier()), avant);
    // Write permission comes back so the temporary directory can be removed.
    chmod(QFile::encodeName(dossier).constData(), 0700);

    // No journal yet, and its folder cannot be made: nothing is left behind.
    QTemporaryDir autre;
    ecrire(autre.filePath("fichier"), "x");
    // The folder would have to sit under a regular file, so it cannot be made.
    Journal j(autre.filePath("fichier/Ludicorium/lunespiral-journal.sqlite"), Mode::Ecriture);
    // With no file the state is Absent, not Indisponible; only the keep fails.
    EXPECT_EQ(j.etat(), Etat::Absent);
    EXPECT_THROW(j.garder(entree(1)), ErreurJournal);
    EXPECT_EQ(octets(autre.filePath("fichier")), "x");
}

TEST(Journal, TheUsersJournalFollowsTheXdgRules) {
    struct Cas {
        const char* xdg;
        const char* home;
        const char* sousDossier; // under the temporary directory; null: no journal
    };
    // A relative XDG_DATA_HOME is ignored in favour of HOME/.local/share; when both are relative
    // there is no journal at all.
    const Cas cas[] = {
        {"donnees", nullptr, "donnees/Ludicorium/lunespiral-journal.sqlite"},
        {"relatif", "maison", "maison/.local/share/Ludicorium/lunespiral-journal.sqlite"},
        {nullptr, "maison", "maison/.local/share/Ludicorium/lunespiral-journal.sqlite"},
        {"relatif", "relatif", nullptr},
    };
    const QByteArray xdg = qgetenv("XDG_DATA_HOME"), home = qgetenv("HOME");
    for (const Cas& k : cas) {
        QTemporaryDir dossier;
        const auto chemin = [&](const char* c) {
            // relatif stays a relative path; every other name becomes an absolute path inside the
            // temporary directory.
            return std::string(c) == "relatif" ? QByteArray("relatif")
                                               : QFile::encodeName(dossier.filePath(c));
        };
        k.xdg ? qputenv("XDG_DATA_HOME", chemin(k.xdg)) : qunsetenv("XDG_DATA_HOME");
        k.home ? qputenv("HOME", chemin(k.home)) : qunsetenv("HOME");
        const QString avant = QDir::currentPath();
        // The current folder is the temporary directory, so any file created through a relative
        // path would land there, which the refused case checks.
        QDir::setCurrent(dossier.path());
        {
            Journal j(Mode::Ecriture);
            if (k.sousDossier) {
                EXPECT_EQ(j.fichier(), dossier.filePath(k.sousDossier));
                j.garder(entree(1));
                EXPECT_TRUE(QFile::exists(dossier.filePath(k.sousDossier)));
            } else {
                EXPECT_EQ(j.etat(), Etat::Indisponible);
                EXPECT_TRUE(contient(j.avertissement(), "XDG_DATA_HOME"));
                EXPECT_THROW(j.garder(entree(1)), ErreurJournal);
                EXPECT_TRUE(QDir(dossier.path()).isEmpty()) << "nothing under the current folder";
            }
        }
        // Restored inside the loop, before the temporary directory is removed.
        QDir::setCurrent(avant);
    }
    // The caller's variables come back only after all cases have run.
    qputenv("XDG_DATA_HOME", xdg);
    qputenv("HOME", home);
}
