#include "Journal.h"

#include "DossiersUtilisateur.h"
#include "Erreurs.h"
#include "Fichiers.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace lunespiral {

const QString Journal::nomFichier = QStringLiteral("lunespiral-journal.sqlite");

namespace {

// The schema's version, in PRAGMA user_version; the journal's mark, in PRAGMA application_id
// ("LUNE"): a database of anyone else's found in the journal's place is not taken for ours.
constexpr int versionSchema = 1;
constexpr qint64 marqueJournal = 0x4C554E45;

// A journal grows by some 3 KB a reading; a file of a gigabyte is not one, and would take
// seconds to check at every start.
constexpr std::uint64_t tailleMaxJournal = std::uint64_t(1) << 30;
// What one entry's compressed content may expand to; a damaged size never asks for more.
constexpr quint32 tailleMaxContenu = 64u << 20;
constexpr qsizetype tailleMaxRecord = 16 << 20;
constexpr qsizetype tailleMaxNote = Journal::longueurMaxNote;
// Long enough for another instance's keep, short enough not to look frozen.
constexpr int attenteOccupe = 5000;

constexpr char enTeteSqlite[] = "SQLite format 3";

// SQLite's result codes that the messages tell apart.
constexpr int sqlitePerm = 3, sqliteBusy = 5, sqliteLocked = 6, sqliteReadonly = 8,
              sqliteIoerr = 10, sqliteCorrupt = 11, sqliteFull = 13, sqliteCantopen = 14,
              sqliteAuth = 23, sqliteNotadb = 26;
constexpr int sqliteReadonlyRollback = sqliteReadonly | (3 << 8);

// A failed statement, turned into the user's message by the public operation that ran it.
struct EchecSql {
    QSqlError erreur;
    int code() const { return erreur.nativeErrorCode().toInt(); }
    int codePrincipal() const { return code() & 0xFF; }
};

QSqlQuery executer(const QSqlDatabase& base, const QString& sql, const QVariantList& valeurs = {}) {
    QSqlQuery requete(base);
    requete.setForwardOnly(true);
    if (!requete.prepare(sql)) throw EchecSql{requete.lastError()};
    for (const QVariant& valeur : valeurs) requete.addBindValue(valeur);
    if (!requete.exec()) throw EchecSql{requete.lastError()};
    return requete;
}

QVariant valeurUnique(const QSqlDatabase& base, const QString& sql) {
    QSqlQuery requete = executer(base, sql);
    return requete.next() ? requete.value(0) : QVariant();
}

// BEGIN IMMEDIATE takes the write lock at once, waiting for another instance's keep: a deferred
// transaction that reads first cannot wait for it when it comes to write.
class Transaction {
public:
    explicit Transaction(const QSqlDatabase& base) : base_(base) {
        executer(base_, QStringLiteral("BEGIN IMMEDIATE"));
    }
    ~Transaction() {
        if (active_) QSqlQuery(base_).exec(QStringLiteral("ROLLBACK"));
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void valider() {
        executer(base_, QStringLiteral("COMMIT"));
        active_ = false;
    }

private:
    QSqlDatabase base_;
    bool active_ = true;
};

std::string affiche(const QString& fichier) {
    return QFileInfo(fichier).absoluteFilePath().toStdString();
}

std::string deuxLangues(const std::string& francais, const std::string& anglais) {
    return francais + "\n" + anglais;
}

struct Cause {
    std::string francais;
    std::string anglais;
};

Cause causeSqlite(const EchecSql& echec) {
    switch (echec.codePrincipal()) {
    case sqliteFull:
        return {"le disque est plein", "the disk is full"};
    case sqliteReadonly:
    case sqliteCantopen:
    case sqlitePerm:
    case sqliteAuth:
        return {"le fichier ou son dossier ne peut pas être écrit",
                "the file or its folder cannot be written"};
    case sqliteBusy:
    case sqliteLocked:
        return {"un autre programme l'occupe", "another program is using it"};
    case sqliteCorrupt:
    case sqliteNotadb:
        return {"il est endommagé", "it is damaged"};
    case sqliteIoerr:
        return {"le système signale une erreur d'entrée-sortie",
                "the system reports an input/output error"};
    default: {
        const std::string texte = echec.erreur.text().toStdString();
        return {"erreur de SQLite (" + texte + ")", "SQLite error (" + texte + ")"};
    }
    }
}

Cause causeSysteme(int erreur) {
    switch (erreur) {
    case ENOSPC:
    case EDQUOT:
        return {"le disque est plein", "the disk is full"};
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOTDIR:
        return {"le fichier ou son dossier ne peut pas être écrit",
                "the file or its folder cannot be written"};
    default:
        return {std::strerror(erreur), std::strerror(erreur)};
    }
}

enum class Action { Garder, Note, Supprimer, Lire };

std::string messageEchec(Action action, const QString& fichier, const Cause& cause) {
    const std::string f = affiche(fichier);
    const bool ecriture = action != Action::Lire;
    const std::string finFr = ecriture ? " ; le journal est resté tel qu'il était." : ".";
    const std::string finEn = ecriture ? "; the journal is as it was." : ".";
    switch (action) {
    case Action::Garder:
        return deuxLangues("Impossible de garder la lecture dans le journal « " + f +
                               " » : " + cause.francais + finFr,
                           "The reading cannot be kept in the journal \"" + f +
                               "\": " + cause.anglais + finEn);
    case Action::Note:
        return deuxLangues("Impossible d'enregistrer la note dans le journal « " + f +
                               " » : " + cause.francais + finFr,
                           "The note cannot be saved in the journal \"" + f +
                               "\": " + cause.anglais + finEn);
    case Action::Supprimer:
        return deuxLangues("Impossible de supprimer la lecture du journal « " + f +
                               " » : " + cause.francais + finFr,
                           "The reading cannot be deleted from the journal \"" + f +
                               "\": " + cause.anglais + finEn);
    case Action::Lire:
        break;
    }
    return deuxLangues("Le journal « " + f + " » ne peut pas être lu : " + cause.francais + finFr,
                       "The journal \"" + f + "\" cannot be read: " + cause.anglais + finEn);
}

// Searches ignore case and accents: both the texts and the words sought are folded alike.
// What is indexed is stored beside it, so that it can be taken out exactly as it went in even
// if a later version folds otherwise.
QString plier(const QString& texte) {
    const QString decompose = texte.normalized(QString::NormalizationForm_KD);
    QString sortie;
    sortie.reserve(decompose.size());
    for (const char32_t c : decompose.toUcs4()) {
        if (QChar::category(c) == QChar::Mark_NonSpacing) continue;
        if (QChar::requiresSurrogates(c)) {
            sortie += QChar(QChar::highSurrogate(c));
            sortie += QChar(QChar::lowSurrogate(c));
        } else {
            sortie += QChar(static_cast<char16_t>(c));
        }
    }
    sortie = sortie.toCaseFolded();
    // Ligatures that French writes and nobody types.
    sortie.replace(QChar(0x153), QLatin1String("oe"));
    sortie.replace(QChar(0xE6), QLatin1String("ae"));
    sortie.replace(QChar(0xDF), QLatin1String("ss"));
    return sortie;
}

bool caractereDeMot(char32_t c) {
    return QChar::isLetterOrNumber(c) || QChar::category(c) == QChar::Other_PrivateUse;
}

// The words sought, as a full-text query: each the start of a word, all of them required.
// Symbols (emoji) are no words to the index; they are sought in the notes as they are.
struct Recherche {
    QString requete;
    QStringList symboles;
};

Recherche analyser(const QString& texte) {
    Recherche r;
    QString mot;
    const auto finirMot = [&] {
        if (mot.isEmpty()) return;
        if (!r.requete.isEmpty()) r.requete += QLatin1String(" AND ");
        r.requete += '"' + mot + QLatin1String("\"*");
        mot.clear();
    };
    const QString plie = plier(texte);
    for (const char32_t c : plie.toUcs4()) {
        if (caractereDeMot(c))
            mot += QString::fromUcs4(&c, 1);
        else
            finirMot();
    }
    finirMot();
    QString symbole;
    for (const char32_t c : texte.toUcs4()) {
        const auto categorie = QChar::category(c);
        const bool estSymbole = categorie >= QChar::Symbol_Math && categorie <= QChar::Symbol_Other;
        // Joiners and variation selectors belong to the emoji they follow.
        const bool lie = !symbole.isEmpty() &&
                         (categorie == QChar::Other_Format || categorie == QChar::Mark_NonSpacing ||
                          categorie == QChar::Mark_Enclosing);
        if (estSymbole || lie) {
            symbole += QString::fromUcs4(&c, 1);
        } else if (!symbole.isEmpty()) {
            r.symboles << symbole;
            symbole.clear();
        }
    }
    if (!symbole.isEmpty()) r.symboles << symbole;
    return r;
}

QString cartesEnTexte(const std::vector<int>& cartes) {
    QStringList liste;
    for (int carte : cartes) liste << QString::number(carte);
    return liste.join(' ');
}

// Read for every row of a list: by hand, without a list of parts.
std::vector<int> cartesDuTexte(const QString& texte) {
    std::vector<int> cartes;
    int carte = -1;
    for (const QChar c : texte) {
        if (c.isDigit()) {
            carte = std::max(carte, 0) * 10 + c.digitValue();
            if (carte > 1000) carte = 1000;
        } else if (carte >= 0) {
            cartes.push_back(carte);
            carte = -1;
        }
    }
    if (carte >= 0) cartes.push_back(carte);
    return cartes;
}

// An entry's record and its indexed text, compressed together: they share most of their words.
QByteArray compresser(const QByteArray& record, const QString& texteIndexe) {
    return qCompress(record + texteIndexe.toUtf8());
}

// Nothing when the bytes are damaged; qUncompress trusts the size written ahead of the data.
std::optional<QByteArray> decompresser(const QByteArray& contenu) {
    if (contenu.size() < 4) return std::nullopt;
    const auto octet = [&](int i) { return quint32(static_cast<unsigned char>(contenu[i])); };
    const quint32 attendu = octet(0) << 24 | octet(1) << 16 | octet(2) << 8 | octet(3);
    if (attendu == 0 || attendu > tailleMaxContenu) return std::nullopt;
    QByteArray octets = qUncompress(contenu);
    if (octets.size() != qsizetype(attendu)) return std::nullopt;
    return octets;
}

struct Contenu {
    QByteArray record;
    QString texteIndexe;
};

std::optional<Contenu> lireContenu(const QVariant& tailleRecord, const QVariant& contenu) {
    const auto octets = decompresser(contenu.toByteArray());
    const qint64 taille = tailleRecord.toLongLong();
    if (!octets || taille < 0 || taille > octets->size()) return std::nullopt;
    return Contenu{octets->left(taille), QString::fromUtf8(octets->mid(taille))};
}

void valider(const EntreeJournal& e) {
    if (e.langue != 1 && e.langue != 2)
        throw std::invalid_argument("journal: language out of range");
    if (e.tirage < 1 || e.tirage > 3) throw std::invalid_argument("journal: spread out of range");
    if (e.cartes.empty() || e.cartes.size() > 22)
        throw std::invalid_argument("journal: wrong number of cards");
    for (int carte : e.cartes)
        if (carte < 1 || carte > 22) throw std::invalid_argument("journal: card out of range");
    if (e.note.size() > tailleMaxNote || e.recherche.size() > tailleMaxRecord)
        throw std::invalid_argument("journal: note or search text too long");
    QJsonParseError erreur{};
    if (e.record.size() > tailleMaxRecord ||
        !QJsonDocument::fromJson(e.record, &erreur).isObject() ||
        erreur.error != QJsonParseError::NoError)
        throw std::invalid_argument("journal: the record is not a JSON object");
}

// Each step brings the schema from the version before it to its own, inside the transaction
// of the migration. The folding of the indexed text is part of the schema: a change to it is a
// new version that indexes every entry again from what contenus holds.
void creerVersion1(const QSqlDatabase& base) {
    // AUTOINCREMENT: an id deleted in one window is never given to a new entry while another
    // window still holds it.
    executer(base, QStringLiteral("CREATE TABLE entrees ("
                                  " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                                  " quand INTEGER NOT NULL," // ms since 1970, UTC
                                  " langue INTEGER NOT NULL,"
                                  " tirage INTEGER NOT NULL,"
                                  " cartes TEXT NOT NULL," // card numbers, space-separated
                                  " note TEXT NOT NULL,"
                                  " empreinte TEXT UNIQUE)"));
    executer(base, QStringLiteral("CREATE INDEX entrees_quand ON entrees (quand)"));
    // The bulk, apart, so that lists read only small rows.
    executer(base, QStringLiteral("CREATE TABLE contenus ("
                                  " id INTEGER PRIMARY KEY,"
                                  " tailleRecord INTEGER NOT NULL,"
                                  " contenu BLOB NOT NULL," // the record then the indexed text
                                  " noteIndexee TEXT NOT NULL)"));
    // Only the index of words (no copy of the texts, no positions): a few hundred bytes a
    // reading.
    executer(base, QStringLiteral("CREATE VIRTUAL TABLE recherche USING fts5 (note, texte,"
                                  " content='', detail=none,"
                                  " tokenize='unicode61 remove_diacritics 2')"));
}

using EtapeMigration = void (*)(const QSqlDatabase&);
constexpr EtapeMigration etapesMigration[versionSchema] = {creerVersion1};

// What the first bytes tell of a file SQLite cannot use: not a database at all, or one cut
// short. The page count is only trusted once SQLite has found the file unusable under its lock:
// read while another instance commits, it may be ahead of the pages written.
enum class Defaut { Aucun, Etranger, Tronque };

Defaut defautDuFichier(const std::string& chemin, std::uint64_t taille) {
    const auto debut = lireFichierOrdinaire(chemin, 100);
    if (!debut || debut->empty()) return Defaut::Etranger;
    const auto& o = *debut;
    if (std::memcmp(o.data(), enTeteSqlite, std::min(o.size(), sizeof enTeteSqlite)) != 0)
        return Defaut::Etranger;
    if (o.size() < 100) return Defaut::Tronque;
    std::uint64_t page = std::uint64_t(o[16]) << 8 | o[17];
    if (page == 1) page = 65536;
    if (page < 512 || (page & (page - 1)) != 0) return Defaut::Etranger;
    const std::uint64_t pages = std::uint64_t(o[28]) << 24 | o[29] << 16 | o[30] << 8 | o[31];
    const bool pagesValides = std::memcmp(&o[24], &o[92], 4) == 0;
    if (taille % page != 0 || (pagesValides && pages * page > taille)) return Defaut::Tronque;
    return Defaut::Aucun;
}

// Moves without ever replacing what is there.
bool deplacerSansRemplacer(const QByteArray& depuis, const QByteArray& vers) {
    if (::renameat2(AT_FDCWD, depuis.constData(), AT_FDCWD, vers.constData(), RENAME_NOREPLACE) ==
        0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // File systems without that flag: a second name, then the first one removed.
    if (::link(depuis.constData(), vers.constData()) != 0) return false;
    return ::unlink(depuis.constData()) == 0;
}

bool existe(const QByteArray& chemin) {
    struct stat infos {};
    return ::lstat(chemin.constData(), &infos) == 0;
}

std::atomic<int> connexions{0};

} // namespace

Journal::Journal(Mode mode) : mode_(mode) {
    connexion_ = QStringLiteral("lunespiral-journal-%1").arg(++connexions);
    if (const auto dossier = dossierDeDonnees()) {
        fichier_ = *dossier + QStringLiteral("/Ludicorium/") + nomFichier;
        ouvrir();
    } else {
        rendreIndisponible(deuxLangues(
            "Lunespiral ne trouve aucun dossier de données utilisable (HOME ou XDG_DATA_HOME "
            "doit désigner un chemin absolu) : aucune lecture ne peut être gardée dans le "
            "journal.",
            "Lunespiral finds no usable data folder (HOME or XDG_DATA_HOME must name an "
            "absolute path): no reading can be kept in the journal."));
    }
}

Journal::Journal(const QString& fichier, Mode mode) : fichier_(fichier), mode_(mode) {
    connexion_ = QStringLiteral("lunespiral-journal-%1").arg(++connexions);
    ouvrir();
}

Journal::~Journal() {
    fermer();
}

void Journal::rendreIndisponible(std::string message) {
    fermer();
    etat_ = Etat::Indisponible;
    avertissement_ = std::move(message);
}

void Journal::fermer() {
    if (!QSqlDatabase::contains(connexion_)) return;
    QSqlDatabase::database(connexion_, false).close();
    QSqlDatabase::removeDatabase(connexion_);
}

void Journal::ouvrir(bool creation) {
    // What lies there is looked at first: SQLite would block on a FIFO, and create the target
    // of a dangling link.
    const QByteArray chemin = QFile::encodeName(fichier_);
    const NatureFichier nature = natureFichier(chemin.toStdString());
    if (!nature.existe && !QFileInfo(fichier_).isSymLink()) {
        etat_ = Etat::Absent;
        return;
    }
    if (!nature.ordinaire) {
        // A link to /dev/null is a known way of keeping a program from writing: it is respected.
        const std::string f = affiche(fichier_);
        rendreIndisponible(deuxLangues(
            "Le journal « " + f +
                " » n'est pas un fichier ordinaire : il n'est ni lu ni modifié, et aucune "
                "lecture ne peut y être gardée.",
            "The journal \"" + f +
                "\" is not a regular file: it is neither read nor changed, and no reading can "
                "be kept in it."));
        return;
    }
    // Created, and not written yet (another instance may be writing it now).
    if (nature.taille == 0 && !creation) {
        etat_ = Etat::Absent;
        return;
    }
    if (nature.taille > tailleMaxJournal) return ecarter(Raison::TropGros);
    // SQLite takes a file shorter than a page for an empty database, and would write over it.
    if (nature.taille > 0) {
        const Defaut defaut = defautDuFichier(chemin.toStdString(), nature.taille);
        if (nature.taille < 512 || defaut == Defaut::Etranger)
            return ecarter(defaut == Defaut::Tronque ? Raison::Tronque : Raison::Etranger);
    }
    if (!ouvrirBase()) return;
    const int version = verifier();
    if (version < 0) return;
    if (version < versionSchema) {
        // An empty database is made a journal when the first reading is kept, like a missing
        // file; reading never changes one.
        if (mode_ == Mode::Lecture || (version == 0 && !creation)) {
            fermer();
            if (version == 0) {
                etat_ = Etat::Absent;
            } else {
                const std::string f = affiche(fichier_);
                rendreIndisponible(deuxLangues(
                    "Le journal « " + f +
                        " » est d'une version plus ancienne : il sera mis à jour la prochaine "
                        "fois que Lunespiral l'ouvrira pour y garder une lecture.",
                    "The journal \"" + f +
                        "\" is of an older version: it will be brought up to date the next "
                        "time Lunespiral opens it to keep a reading."));
            }
            return;
        }
        try {
            migrer();
        } catch (const EchecSql& echec) {
            fermer();
            if (creation) throw;
            rendreIndisponible(deuxLangues(
                "Le journal « " + affiche(fichier_) + " » ne peut pas être mis à jour : " +
                    causeSqlite(echec).francais + " ; il est resté tel qu'il était.",
                "The journal \"" + affiche(fichier_) + "\" cannot be brought up to date: " +
                    causeSqlite(echec).anglais + "; it is as it was."));
            return;
        }
    }
    etat_ = Etat::Ouvert;
}

bool Journal::ouvrirBase() {
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        rendreIndisponible(deuxLangues(
            "Le pilote SQLite de Qt (paquet libqt6sql6-sqlite) est absent : le journal ne peut "
            "pas être ouvert.",
            "Qt's SQLite driver (package libqt6sql6-sqlite) is missing: the journal cannot be "
            "opened."));
        return false;
    }
    // By a URI whose mode never includes creation: were the file to go between the look and
    // the opening, SQLite would otherwise make a new one with the umask's mode.
    const QString uri =
        QStringLiteral("file:") +
        QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(fichier_).absoluteFilePath(), "/")) +
        (mode_ == Mode::Lecture ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=rw"));
    QString options = QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(attenteOccupe);
    if (mode_ == Mode::Lecture) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    bool ouverte = false;
    QString erreur;
    {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connexion_);
        base.setDatabaseName(uri);
        base.setConnectOptions(options);
        ouverte = base.open();
        if (!ouverte) erreur = base.lastError().text();
    }
    if (!ouverte) {
        const std::string f = affiche(fichier_);
        rendreIndisponible(deuxLangues("Le journal « " + f + " » ne peut pas être ouvert (" +
                                           erreur.toStdString() + ") : il n'est ni lu ni modifié.",
                                       "The journal \"" + f + "\" cannot be opened (" +
                                           erreur.toStdString() +
                                           "): it is neither read nor changed."));
    }
    return ouverte;
}

int Journal::verifier() {
    QString controle;
    int marque = 0;
    int version = 0;
    QStringList tables;
    std::optional<EchecSql> echec;
    {
        const QSqlDatabase base = QSqlDatabase::database(connexion_, false);
        try {
            // The whole file is read once: damage found now is set aside before anything is
            // written over it. One read transaction, so that all is seen as of one moment:
            // read statement by statement, another instance's first keep committed in between
            // shows a marked schema without its mark, and a sound journal would be set aside.
            executer(base, QStringLiteral("BEGIN"));
            controle = valeurUnique(base, QStringLiteral("PRAGMA quick_check")).toString();
            marque = valeurUnique(base, QStringLiteral("PRAGMA application_id")).toInt();
            version = valeurUnique(base, QStringLiteral("PRAGMA user_version")).toInt();
            {
                QSqlQuery requete = executer(
                    base, QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table'"));
                while (requete.next()) tables << requete.value(0).toString();
            }
            executer(base, QStringLiteral("COMMIT"));
        } catch (const EchecSql& e) {
            echec = e;
            QSqlQuery(base).exec(QStringLiteral("ROLLBACK"));
        }
    }
    const std::string chemin = QFile::encodeName(fichier_).toStdString();
    const auto raisonDuDefaut = [&] {
        switch (defautDuFichier(chemin, natureFichier(chemin).taille)) {
        case Defaut::Etranger:
            return Raison::Etranger;
        case Defaut::Tronque:
            return Raison::Tronque;
        case Defaut::Aucun:
            break;
        }
        return Raison::Endommage;
    };
    if (echec) {
        const std::string f = affiche(fichier_);
        if (echec->code() == sqliteReadonlyRollback) {
            // Reading never writes: SQLite's repair of an interrupted keep waits for a writer.
            rendreIndisponible(deuxLangues(
                "Le journal « " + f +
                    " » a été interrompu pendant une écriture : il sera remis en état la "
                    "prochaine fois que Lunespiral l'ouvrira pour y garder une lecture.",
                "The journal \"" + f +
                    "\" was interrupted while being written: it will be repaired the next time "
                    "Lunespiral opens it to keep a reading."));
        } else if (echec->codePrincipal() == sqliteCorrupt ||
                   echec->codePrincipal() == sqliteNotadb) {
            ecarter(raisonDuDefaut());
        } else {
            rendreIndisponible(messageEchec(Action::Lire, fichier_, causeSqlite(*echec)) + "\n" +
                               deuxLangues("Il n'est pas modifié.", "It is not changed."));
        }
        return -1;
    }
    if (controle != QLatin1String("ok")) {
        ecarter(raisonDuDefaut());
        return -1;
    }
    if (version == 0 && tables.isEmpty() && (marque == 0 || marque == marqueJournal)) return 0;
    if (marque != marqueJournal || version == 0) {
        ecarter(Raison::Etranger);
        return -1;
    }
    if (version > versionSchema) {
        ecarter(Raison::PlusRecent, version);
        return -1;
    }
    if (version == versionSchema)
        for (const char* table : {"entrees", "contenus", "recherche"})
            if (!tables.contains(QLatin1String(table))) {
                ecarter(Raison::Endommage);
                return -1;
            }
    return version;
}

void Journal::ecarter(Raison raison, int version) {
    fermer();
    const std::string f = affiche(fichier_);
    Cause cause;
    switch (raison) {
    case Raison::Endommage:
        cause = {"est endommagé", "is damaged"};
        break;
    case Raison::Tronque:
        cause = {"est tronqué", "is truncated"};
        break;
    case Raison::Etranger:
        cause = {"n'est pas un journal de Lunespiral", "is not a Lunespiral journal"};
        break;
    case Raison::TropGros:
        cause = {"est anormalement volumineux", "is abnormally large"};
        break;
    case Raison::PlusRecent:
        cause = {"a été écrit par une version plus récente de Lunespiral",
                 "was written by a newer version of Lunespiral"};
        break;
    }
    if (mode_ == Mode::Lecture) {
        rendreIndisponible(deuxLangues(
            "Le journal « " + f + " » " + cause.francais + " : il n'est ni lu ni modifié.",
            "The journal \"" + f + "\" " + cause.anglais + ": it is neither read nor changed."));
        return;
    }
    // Beside itself, under a name that says why, never over an earlier one. SQLite's own files
    // beside it go along, so that the copy stays whole.
    const QString suffixe = raison == Raison::PlusRecent
                                ? QStringLiteral(".version-%1").arg(version)
                                : QStringLiteral(".endommage");
    const QByteArray depuis = QFile::encodeName(fichier_);
    for (int n = 1; n <= 100; ++n) {
        const QString cible =
            fichier_ + suffixe + (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        const QByteArray vers = QFile::encodeName(cible);
        if (existe(vers)) continue;
        if (!deplacerSansRemplacer(depuis, vers)) {
            if (errno == EEXIST) continue;
            break;
        }
        for (const char* compagnon : {"-journal", "-wal", "-shm"})
            if (existe(depuis + compagnon))
                deplacerSansRemplacer(depuis + compagnon, vers + compagnon);
        etat_ = Etat::Absent;
        const std::string nom = QFileInfo(cible).fileName().toStdString();
        avertissement_ = deuxLangues(
            "Le journal « " + f + " » " + cause.francais + " : il est mis de côté sous « " + nom +
                " », et un nouveau journal est commencé.",
            "The journal \"" + f + "\" " + cause.anglais + ": it is kept aside as \"" + nom +
                "\", and a new journal is started.");
        return;
    }
    rendreIndisponible(deuxLangues(
        "Le journal « " + f + " » " + cause.francais +
            " et ne peut pas être mis de côté : il n'est ni lu ni modifié, et aucune lecture ne "
            "peut y être gardée.",
        "The journal \"" + f + "\" " + cause.anglais +
            " and cannot be set aside: it is neither read nor changed, and no reading can be "
            "kept in it."));
}

void Journal::migrer() {
    const QSqlDatabase base = QSqlDatabase::database(connexion_, false);
    Transaction transaction(base);
    // Read again under the lock: another instance may have done it meanwhile.
    int version = valeurUnique(base, QStringLiteral("PRAGMA user_version")).toInt();
    if (version >= versionSchema) return transaction.valider();
    for (; version < versionSchema; ++version) etapesMigration[version](base);
    executer(base, QStringLiteral("PRAGMA application_id = %1").arg(marqueJournal));
    executer(base, QStringLiteral("PRAGMA user_version = %1").arg(versionSchema));
    transaction.valider();
}

void Journal::creer() {
    const QString dossier = QFileInfo(fichier_).absolutePath();
    if (!creerDossierPrive(dossier))
        throw ErreurJournal(messageEchec(Action::Garder, fichier_, causeSysteme(errno)));
    const QByteArray chemin = QFile::encodeName(fichier_);
    // Private to the user from the first byte; SQLite gives its own files beside it the same
    // mode.
    const int fd =
        ::open(chemin.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST)
        throw ErreurJournal(messageEchec(Action::Garder, fichier_, causeSysteme(errno)));
    const bool cree = fd >= 0;
    if (cree) ::close(fd);
    // Another instance may have made it meanwhile: it is looked at as on opening.
    try {
        ouvrir(true);
    } catch (const EchecSql& echec) {
        etat_ = Etat::Absent;
        // Nothing of ours is left behind: an empty file is no journal.
        if (cree && natureFichier(chemin.toStdString()).taille == 0) ::unlink(chemin.constData());
        throw ErreurJournal(messageEchec(Action::Garder, fichier_, causeSqlite(echec)));
    }
}

Journal::Garde Journal::garder(const EntreeJournal& entree) {
    valider(entree);
    if (mode_ == Mode::Lecture) throw std::logic_error("journal: opened for reading");
    // A file set aside on the way leaves room for a fresh journal: one more round.
    for (int essai = 0; essai < 2 && etat_ == Etat::Absent; ++essai) creer();
    if (etat_ != Etat::Ouvert)
        throw ErreurJournal(avertissement_.value_or(
            messageEchec(Action::Garder, fichier_, {"il est indisponible", "it is unavailable"})));
    try {
        const QSqlDatabase base = QSqlDatabase::database(connexion_, false);
        Transaction transaction(base);
        if (!entree.empreinte.isEmpty()) {
            QSqlQuery requete =
                executer(base, QStringLiteral("SELECT id FROM entrees WHERE empreinte = ?"),
                         {entree.empreinte});
            if (requete.next()) return {requete.value(0).toLongLong(), true};
        }
        const QDateTime quand =
            entree.quand.isValid() ? entree.quand : QDateTime::currentDateTimeUtc();
        QSqlQuery ajout = executer(
            base,
            QStringLiteral("INSERT INTO entrees (quand, langue, tirage, cartes, note, empreinte) "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
            {quand.toMSecsSinceEpoch(), entree.langue, entree.tirage, cartesEnTexte(entree.cartes),
             entree.note.isNull() ? QString(QLatin1String("")) : entree.note,
             entree.empreinte.isEmpty() ? QVariant() : QVariant(entree.empreinte)});
        const qint64 id = ajout.lastInsertId().toLongLong();
        const QString noteIndexee = plier(entree.note);
        const QString texteIndexe = plier(entree.recherche);
        executer(base,
                 QStringLiteral("INSERT INTO contenus (id, tailleRecord, contenu, noteIndexee) "
                                "VALUES (?, ?, ?, ?)"),
                 {id, qint64(entree.record.size()), compresser(entree.record, texteIndexe),
                  noteIndexee});
        executer(base,
                 QStringLiteral("INSERT INTO recherche (rowid, note, texte) VALUES (?, ?, ?)"),
                 {id, noteIndexee, texteIndexe});
        transaction.valider();
        return {id, false};
    } catch (const EchecSql& echec) {
        throw ErreurJournal(messageEchec(Action::Garder, fichier_, causeSqlite(echec)));
    }
}

bool Journal::changerNote(qint64 id, const QString& note) {
    if (note.size() > tailleMaxNote) throw std::invalid_argument("journal: note too long");
    if (mode_ == Mode::Lecture) throw std::logic_error("journal: opened for reading");
    if (etat_ == Etat::Indisponible) throw ErreurJournal(*avertissement_);
    if (etat_ != Etat::Ouvert) return false;
    try {
        const QSqlDatabase base = QSqlDatabase::database(connexion_, false);
        Transaction transaction(base);
        QSqlQuery ancienne = executer(
            base,
            QStringLiteral("SELECT noteIndexee, tailleRecord, contenu FROM contenus WHERE id = ?"),
            {id});
        if (!ancienne.next()) return false;
        const auto contenu = lireContenu(ancienne.value(1), ancienne.value(2));
        const QString noteIndexee = plier(note);
        // Without its old text (a damaged entry), the index keeps stale words for this id, which
        // no search can reach once the entry goes; the note is saved all the same.
        if (contenu) {
            executer(base,
                     QStringLiteral("INSERT INTO recherche (recherche, rowid, note, texte) "
                                    "VALUES ('delete', ?, ?, ?)"),
                     {id, ancienne.value(0), contenu->texteIndexe});
            executer(base,
                     QStringLiteral("INSERT INTO recherche (rowid, note, texte) VALUES (?, ?, ?)"),
                     {id, noteIndexee, contenu->texteIndexe});
        }
        ancienne.finish();
        executer(base, QStringLiteral("UPDATE contenus SET noteIndexee = ? WHERE id = ?"),
                 {noteIndexee, id});
        executer(base, QStringLiteral("UPDATE entrees SET note = ? WHERE id = ?"),
                 {note.isNull() ? QString(QLatin1String("")) : note, id});
        transaction.valider();
        return true;
    } catch (const EchecSql& echec) {
        throw ErreurJournal(messageEchec(Action::Note, fichier_, causeSqlite(echec)));
    }
}

bool Journal::supprimer(qint64 id) {
    if (mode_ == Mode::Lecture) throw std::logic_error("journal: opened for reading");
    if (etat_ == Etat::Indisponible) throw ErreurJournal(*avertissement_);
    if (etat_ != Etat::Ouvert) return false;
    try {
        const QSqlDatabase base = QSqlDatabase::database(connexion_, false);
        Transaction transaction(base);
        QSqlQuery ancienne = executer(
            base,
            QStringLiteral("SELECT noteIndexee, tailleRecord, contenu FROM contenus WHERE id = ?"),
            {id});
        if (ancienne.next()) {
            if (const auto contenu = lireContenu(ancienne.value(1), ancienne.value(2)))
                executer(base,
                         QStringLiteral("INSERT INTO recherche (recherche, rowid, note, texte) "
                                        "VALUES ('delete', ?, ?, ?)"),
                         {id, ancienne.value(0), contenu->texteIndexe});
        }
        ancienne.finish();
        executer(base, QStringLiteral("DELETE FROM contenus WHERE id = ?"), {id});
        QSqlQuery suppression =
            executer(base, QStringLiteral("DELETE FROM entrees WHERE id = ?"), {id});
        const bool supprimee = suppression.numRowsAffected() > 0;
        suppression.finish();
        transaction.valider();
        return supprimee;
    } catch (const EchecSql& echec) {
        throw ErreurJournal(messageEchec(Action::Supprimer, fichier_, causeSqlite(echec)));
    }
}

namespace {

EntreeJournal entreeDeLaLigne(const QSqlQuery& requete) {
    EntreeJournal e;
    e.id = requete.value(0).toLongLong();
    e.quand = QDateTime::fromMSecsSinceEpoch(requete.value(1).toLongLong(), Qt::UTC);
    e.langue = requete.value(2).toInt();
    e.tirage = requete.value(3).toInt();
    e.cartes = cartesDuTexte(requete.value(4).toString());
    e.note = requete.value(5).toString();
    e.empreinte = requete.value(6).toString();
    return e;
}

const QString colonnesEntree =
    QStringLiteral("e.id, e.quand, e.langue, e.tirage, e.cartes, e.note, e.empreinte");

} // namespace

std::vector<EntreeJournal> Journal::lister(const FiltreJournal& filtre) const {
    std::vector<EntreeJournal> entrees;
    if (etat_ != Etat::Ouvert) return entrees;
    QString sql =
        QStringLiteral("SELECT ") + colonnesEntree + QStringLiteral(" FROM entrees e WHERE 1");
    QVariantList valeurs;
    const Recherche recherche = analyser(filtre.recherche);
    if (!recherche.requete.isEmpty()) {
        sql += QStringLiteral(" AND e.id IN (SELECT rowid FROM recherche WHERE recherche MATCH ?)");
        valeurs << recherche.requete;
    }
    for (const QString& symbole : recherche.symboles) {
        sql += QStringLiteral(" AND instr(e.note, ?) > 0");
        valeurs << symbole;
    }
    if (filtre.tirage != 0) {
        sql += QStringLiteral(" AND e.tirage = ?");
        valeurs << filtre.tirage;
    }
    if (filtre.annee != 0) {
        const PeriodeJournal periode = periodeDuMois(filtre.annee, filtre.mois);
        sql += QStringLiteral(" AND e.quand >= ? AND e.quand < ?");
        valeurs << periode.debut.toMSecsSinceEpoch() << periode.fin.toMSecsSinceEpoch();
    }
    sql += QStringLiteral(" ORDER BY e.quand DESC, e.id DESC");
    try {
        QSqlQuery requete = executer(QSqlDatabase::database(connexion_, false), sql, valeurs);
        while (requete.next()) entrees.push_back(entreeDeLaLigne(requete));
    } catch (const EchecSql& echec) {
        throw ErreurJournal(messageEchec(Action::Lire, fichier_, causeSqlite(echec)));
    }
    return entrees;
}

std::optional<EntreeJournal> Journal::lire(qint64 id) const {
    if (etat_ != Etat::Ouvert) return std::nullopt;
    try {
        QSqlQuery requete =
            executer(QSqlDatabase::database(connexion_, false),
                     QStringLiteral("SELECT ") + colonnesEntree +
                         QStringLiteral(", c.tailleRecord, c.contenu FROM entrees e"
                                        " LEFT JOIN contenus c ON c.id = e.id WHERE e.id = ?"),
                     {id});
        if (!requete.next()) return std::nullopt;
        EntreeJournal e = entreeDeLaLigne(requete);
        const auto contenu = lireContenu(requete.value(7), requete.value(8));
        if (!contenu)
            throw ErreurJournal(
                messageEchec(Action::Lire, fichier_,
                             {"la lecture n° " + std::to_string(id) + " est endommagée",
                              "reading no. " + std::to_string(id) + " is damaged"}));
        e.record = contenu->record;
        return e;
    } catch (const EchecSql& echec) {
        throw ErreurJournal(messageEchec(Action::Lire, fichier_, causeSqlite(echec)));
    }
}

std::array<int, 22> Journal::frequences(const std::optional<PeriodeJournal>& periode) const {
    std::array<int, 22> comptes{};
    if (etat_ != Etat::Ouvert) return comptes;
    QString sql = QStringLiteral("SELECT cartes FROM entrees");
    QVariantList valeurs;
    if (periode) {
        sql += QStringLiteral(" WHERE quand >= ? AND quand < ?");
        valeurs << periode->debut.toMSecsSinceEpoch() << periode->fin.toMSecsSinceEpoch();
    }
    try {
        QSqlQuery requete = executer(QSqlDatabase::database(connexion_, false), sql, valeurs);
        while (requete.next())
            for (int carte : cartesDuTexte(requete.value(0).toString()))
                if (carte >= 1 && carte <= 22) ++comptes[static_cast<std::size_t>(carte - 1)];
    } catch (const EchecSql& echec) {
        throw ErreurJournal(messageEchec(Action::Lire, fichier_, causeSqlite(echec)));
    }
    return comptes;
}

std::vector<MoisJournal> Journal::moisTenus() const {
    std::vector<MoisJournal> mois;
    if (etat_ != Etat::Ouvert) return mois;
    try {
        QSqlQuery requete =
            executer(QSqlDatabase::database(connexion_, false),
                     QStringLiteral("SELECT quand FROM entrees ORDER BY quand DESC"));
        // Newest first: a month's readings follow one another, and only its first one needs a
        // conversion to local time.
        qint64 debutDuMois = 0;
        while (requete.next()) {
            const qint64 quand = requete.value(0).toLongLong();
            if (mois.empty() || quand < debutDuMois) {
                const QDate jour = QDateTime::fromMSecsSinceEpoch(quand, Qt::LocalTime).date();
                mois.push_back({jour.year(), jour.month(), 0});
                debutDuMois = periodeDuMois(jour.year(), jour.month()).debut.toMSecsSinceEpoch();
            }
            ++mois.back().nombre;
        }
    } catch (const EchecSql& echec) {
        throw ErreurJournal(messageEchec(Action::Lire, fichier_, causeSqlite(echec)));
    }
    return mois;
}

QByteArray Journal::exporterJson() const {
    QByteArray sortie = "[";
    if (etat_ == Etat::Ouvert) {
        try {
            QSqlQuery requete =
                executer(QSqlDatabase::database(connexion_, false),
                         QStringLiteral("SELECT ") + colonnesEntree +
                             QStringLiteral(", c.tailleRecord, c.contenu FROM entrees e"
                                            " LEFT JOIN contenus c ON c.id = e.id"
                                            " ORDER BY e.quand DESC, e.id DESC"));
            bool premiere = true;
            while (requete.next()) {
                const EntreeJournal e = entreeDeLaLigne(requete);
                QJsonObject objet{
                    {QStringLiteral("id"), e.id},
                    {QStringLiteral("quand"), e.quand.toString(Qt::ISODateWithMs)},
                    {QStringLiteral("note"), e.note},
                };
                objet.insert(QStringLiteral("langue"),
                             e.langue == 1   ? QJsonValue(QStringLiteral("fr"))
                             : e.langue == 2 ? QJsonValue(QStringLiteral("en"))
                                             : QJsonValue(e.langue));
                static const char* const tirages[] = {"croix", "maisons", "bohemiens"};
                objet.insert(QStringLiteral("tirage"),
                             e.tirage >= 1 && e.tirage <= 3
                                 ? QJsonValue(QLatin1String(tirages[e.tirage - 1]))
                                 : QJsonValue(e.tirage));
                QJsonArray cartes;
                for (int carte : e.cartes) cartes.append(carte);
                objet.insert(QStringLiteral("cartes"), cartes);
                if (!e.empreinte.isEmpty()) objet.insert(QStringLiteral("empreinte"), e.empreinte);
                // The record goes in as it was kept, byte for byte; one that is no longer JSON
                // (a damaged entry) as null, so that the whole stays valid.
                const auto contenu = lireContenu(requete.value(7), requete.value(8));
                QJsonParseError erreur{};
                const bool valide =
                    contenu && QJsonDocument::fromJson(contenu->record, &erreur).isObject();
                QByteArray texte = QJsonDocument(objet).toJson(QJsonDocument::Compact);
                texte.chop(1);
                texte += ",\"lecture\":" + (valide ? contenu->record : QByteArray("null")) + "}";
                sortie += (premiere ? "\n" : ",\n") + texte;
                premiere = false;
            }
        } catch (const EchecSql& echec) {
            throw ErreurJournal(messageEchec(Action::Lire, fichier_, causeSqlite(echec)));
        }
    }
    return sortie + "\n]\n";
}

PeriodeJournal Journal::periodeDuMois(int annee, int mois) {
    const QDate premier(annee, mois == 0 ? 1 : mois, 1);
    const QDate suivant = mois == 0 ? premier.addYears(1) : premier.addMonths(1);
    return {QDateTime(premier, QTime(0, 0), Qt::LocalTime).toUTC(),
            QDateTime(suivant, QTime(0, 0), Qt::LocalTime).toUTC()};
}

} // namespace lunespiral
