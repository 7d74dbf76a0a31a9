/*
 * Keeps every string of the main window in two constexpr tables, one per language, with one line
 * per key at the index of that key. A compile-time check proves that each key sits at its own
 * index, so a lookup is a plain array index with no search. tableDe turns a language number into
 * its table or null, and texte, mot and chainesDe all go through it. Any language without a table
 * therefore gives empty strings instead of failing. Some lines point at the engine's words
 * (mots::…) rather than repeating them, so both places read the same text.
 */
#include "Chaines.h"

#include "Globales.h"
#include "Langue.h"

#include <array>

namespace lunespiral {

namespace {

// One line of a table. Lookups index by position and never read `cle`; it is there only so
// dansLOrdre can check that position. Because the Table size comes from Cle::nombreDeCles, adding
// a key without adding its line in both tables stops the build.
struct Ligne {
    // Must equal this line's index in the array, as the static_assert requires.
    Cle cle;
    // UTF-8 text with static storage, either a literal or an engine word. The %1 and %2 markers
    // are left for callers to fill.
    const char* texte;
};
using Table = std::array<Ligne, static_cast<std::size_t>(Cle::nombreDeCles)>;

// Each table lists every key once, in the order of the keys (checked below).
// clang-format off
constexpr Table francais{{
    {Cle::msgQuitter, "Voulez-vous vraiment arrêter ?"},
    {Cle::msgAuRevoir, "A bientôt !!!"},
    {Cle::nomFichierAide, "lunespfr.hlp"},
    {Cle::msgAideIntrouvable, "Le fichier d'aide « %1 » est introuvable."},
    {Cle::msgAideTropVolumineuse, "Le fichier d'aide « %1 » est trop volumineux pour être affiché."},
    {Cle::msgAideIllisible, "Le fichier d'aide « %1 » ne peut pas être lu."},
    {Cle::msgAideTropComplexe, "La mise en page du fichier d'aide « %1 » est trop complexe pour être affichée."},
    {Cle::motArcane, mots::arcane.francais},
    {Cle::motPsyche, mots::psyche.francais},
    {Cle::msgAbandon, "Etes-vous sûr de vouloir abandonner le tirage en cours ???"},
    {Cle::titreNumerosChance, mots::titreNumeros.francais},
    {Cle::bulleOptionsNumeros, "Options de choix des numéros de la chance"},
    {Cle::tirageEnCroix, mots::tirageEnCroix.francais},
    {Cle::tirageEnDixMaisons, mots::tirageEnDixMaisons.francais},
    {Cle::tirageDesBohemiens, mots::tirageDesBohemiens.francais},
    {Cle::nouveauTirage, "Nouveau tirage"},
    {Cle::choixDuTirage, "Sélectionnez un des 3 tirages divinatoires..."},
    {Cle::titrePresent, mots::titrePresent.francais},
    {Cle::titreFutur, mots::titreFutur.francais},
    {Cle::bulleAide, "Aide"},
    {Cle::bulleAPropos, "A propos"},
    {Cle::bulleQuitter, "Quitter"},
    {Cle::bulleIconifier, "Iconifier"},
    {Cle::projets, mots::projets.francais},
    {Cle::amour, mots::amour.francais},
    {Cle::sante, mots::sante.francais},
    {Cle::relationsPersonnelles, mots::relationsPersonnelles.francais},
    {Cle::commencerCeTirage, "Commencer ce tirage"},
    {Cle::carteFaceCachee, "Carte face cachée %1 sur 22"},
    {Cle::titreNbNumeros, "Nombre de numéros"},
    {Cle::titreValeurMinimale, "Valeur minimale"},
    {Cle::titreValeurMaximale, "Valeur maximale"},
    {Cle::annuler, "ANNULER"},
    {Cle::titreOptions, "Options de choix des numéros de la chance"},
    {Cle::titreArcanes, "Les arcanes"},
    {Cle::enGeneral, "En général"},
    {Cle::titreJournal, "Journal"},
    {Cle::garderDansJournal, "Garder dans le journal…"},
    {Cle::bulleGarder, "Garder cette lecture dans le journal (Ctrl+K)"},
    {Cle::noteFacultative, "Votre note (facultative) :"},
    {Cle::garder, "Garder"},
    {Cle::annulerGarde, "Annuler"},
    {Cle::msgDejaGardee, "Cette lecture est déjà dans le journal. Voulez-vous remplacer sa note par celle-ci ?"},
    {Cle::lectureGardee, "Lecture gardée dans le journal."},
    {Cle::rechercherJournal, "Rechercher dans les notes, les cartes et les textes"},
    {Cle::tousLesTirages, "Tous les tirages"},
    {Cle::tousLesMois, "Tous les mois"},
    {Cle::colonneDate, "Date"},
    {Cle::colonneTirage, "Tirage"},
    {Cle::colonneCartes, "Cartes"},
    {Cle::colonneNote, "Note"},
    {Cle::lecturesGardees, "Lectures gardées"},
    {Cle::noteLecture, "Note de la lecture choisie"},
    {Cle::ouvrirLecture, "Ouvrir"},
    {Cle::supprimerLecture, "Supprimer"},
    {Cle::exporterJournal, "Exporter…"},
    {Cle::fermerJournal, "Fermer"},
    {Cle::msgSupprimerLecture, "Supprimer du journal la lecture du %1 ?"},
    {Cle::cartesQuiReviennent, "Les cartes qui reviennent (%1)"},
    {Cle::toutLeJournal, "tout le journal"},
    {Cle::lePlusSouvent, "Le plus souvent : %1."},
    {Cle::carteEtNombre, "%1 (%2)"},
    {Cle::aucuneFrequence, "Aucune carte gardée pour cette période."},
    {Cle::journalVide, "Le journal est vide : gardez une lecture terminée par son menu ou par Ctrl+K."},
    {Cle::aucuneLectureTrouvee, "Aucune lecture ne répond à cette recherche."},
    {Cle::lectureDuJournal, "Lecture gardée le %1"},
    {Cle::titreExporter, "Exporter le journal"},
    {Cle::filtreJson, "Fichiers JSON (*.json)"},
    {Cle::nomExport, "Journal Lunespiral %1.json"},
    {Cle::msgExportEchoue, "Le journal n'a pas pu être exporté sous « %1 » : %2.\nRien n'a été écrit."},
    {Cle::journalExporte, "Journal exporté sous « %1 »."},
    {Cle::lectureSupprimee, "Lecture supprimée du journal."},
    {Cle::uneLecture, "%1 lecture"},
    {Cle::nombreLectures, "%1 lectures"},
    {Cle::moisJournal, "Mois"},
    {Cle::carteChoisie, "Carte choisie"},
    {Cle::present, mots::present.francais},
    {Cle::futur, mots::futur.francais},
    {Cle::tirageTermine, "%1 terminé."},
    {Cle::avecMesCartes, "Avec mes propres cartes"},
    {Cle::bulleMesCartes, "Vous tirez les cartes de votre propre jeu : les 22 arcanes s'offrent face visible et vous cliquez sur celles que vous avez tirées, dans l'ordre."},
    {Cle::msgPosezVosCartes, "Cliquez sur vos %1 cartes dans l'ordre du tirage..."},
    {Cle::reprendreCarte, "Reprendre la dernière carte"},
    {Cle::bulleReprendreCarte, "Remet dans le jeu la dernière carte posée (Retour arrière)"},
    {Cle::carteReprise, "%1 reprise."},
}};
// clang-format on

// clang-format off
constexpr Table anglais{{
    {Cle::msgQuitter, "Do you really want to quit ?"},
    {Cle::msgAuRevoir, "See you !!!"},
    {Cle::nomFichierAide, "lunespus.hlp"},
    {Cle::msgAideIntrouvable, "The help file \"%1\" cannot be found."},
    {Cle::msgAideTropVolumineuse, "The help file \"%1\" is too large to be shown."},
    {Cle::msgAideIllisible, "The help file \"%1\" cannot be read."},
    {Cle::msgAideTropComplexe, "The layout of the help file \"%1\" is too complex to be shown."},
    {Cle::motArcane, mots::arcane.anglais},
    {Cle::motPsyche, mots::psyche.anglais},
    {Cle::msgAbandon, "Are you sure you want to give up this draw ???"},
    {Cle::titreNumerosChance, mots::titreNumeros.anglais},
    {Cle::bulleOptionsNumeros, "Options for the choice of the lucky numbers"},
    {Cle::tirageEnCroix, mots::tirageEnCroix.anglais},
    {Cle::tirageEnDixMaisons, mots::tirageEnDixMaisons.anglais},
    {Cle::tirageDesBohemiens, mots::tirageDesBohemiens.anglais},
    {Cle::nouveauTirage, "Draw the Tarots"},
    {Cle::choixDuTirage, "Choose one of these 3 tarot readings..."},
    {Cle::titrePresent, mots::titrePresent.anglais},
    {Cle::titreFutur, mots::titreFutur.anglais},
    {Cle::bulleAide, "Help"},
    {Cle::bulleAPropos, "About"},
    {Cle::bulleQuitter, "Quit"},
    {Cle::bulleIconifier, "Iconify"},
    {Cle::projets, mots::projets.anglais},
    {Cle::amour, mots::amour.anglais},
    {Cle::sante, mots::sante.anglais},
    {Cle::relationsPersonnelles, mots::relationsPersonnelles.anglais},
    {Cle::commencerCeTirage, "Start this reading"},
    {Cle::carteFaceCachee, "Face-down card %1 of 22"},
    {Cle::titreNbNumeros, "Number of numbers"},
    {Cle::titreValeurMinimale, "Minimum"},
    {Cle::titreValeurMaximale, "Maximum"},
    {Cle::annuler, "CANCEL"},
    {Cle::titreOptions, "Options for the choice of your lucky numbers"},
    {Cle::titreArcanes, "The arcana"},
    {Cle::enGeneral, "In general"},
    {Cle::titreJournal, "Journal"},
    {Cle::garderDansJournal, "Keep in the journal…"},
    {Cle::bulleGarder, "Keep this reading in the journal (Ctrl+K)"},
    {Cle::noteFacultative, "Your note (optional):"},
    {Cle::garder, "Keep"},
    {Cle::annulerGarde, "Cancel"},
    {Cle::msgDejaGardee, "This reading is already in the journal. Do you want to replace its note with this one?"},
    {Cle::lectureGardee, "Reading kept in the journal."},
    {Cle::rechercherJournal, "Search the notes, the cards and the texts"},
    {Cle::tousLesTirages, "All spreads"},
    {Cle::tousLesMois, "All months"},
    {Cle::colonneDate, "Date"},
    {Cle::colonneTirage, "Spread"},
    {Cle::colonneCartes, "Cards"},
    {Cle::colonneNote, "Note"},
    {Cle::lecturesGardees, "Kept readings"},
    {Cle::noteLecture, "Note of the chosen reading"},
    {Cle::ouvrirLecture, "Open"},
    {Cle::supprimerLecture, "Delete"},
    {Cle::exporterJournal, "Export…"},
    {Cle::fermerJournal, "Close"},
    {Cle::msgSupprimerLecture, "Delete the reading of %1 from the journal?"},
    {Cle::cartesQuiReviennent, "Cards that come back (%1)"},
    {Cle::toutLeJournal, "the whole journal"},
    {Cle::lePlusSouvent, "Most often: %1."},
    {Cle::carteEtNombre, "%1 (%2)"},
    {Cle::aucuneFrequence, "No card kept in this period."},
    {Cle::journalVide, "The journal is empty: keep a complete reading from its menu or with Ctrl+K."},
    {Cle::aucuneLectureTrouvee, "No reading matches this search."},
    {Cle::lectureDuJournal, "Reading kept on %1"},
    {Cle::titreExporter, "Export the journal"},
    {Cle::filtreJson, "JSON files (*.json)"},
    {Cle::nomExport, "Lunespiral journal %1.json"},
    {Cle::msgExportEchoue, "The journal could not be exported as “%1”: %2.\nNothing was written."},
    {Cle::journalExporte, "Journal exported as “%1”."},
    {Cle::lectureSupprimee, "Reading deleted from the journal."},
    {Cle::uneLecture, "%1 reading"},
    {Cle::nombreLectures, "%1 readings"},
    {Cle::moisJournal, "Month"},
    {Cle::carteChoisie, "Chosen card"},
    {Cle::present, mots::present.anglais},
    {Cle::futur, mots::futur.anglais},
    {Cle::tirageTermine, "%1 complete."},
    {Cle::avecMesCartes, "With my own cards"},
    {Cle::bulleMesCartes, "You draw the cards from your own deck: the 22 arcana are shown face up, and you click the ones you drew, in order."},
    {Cle::msgPosezVosCartes, "Click your %1 cards in the order drawn..."},
    {Cle::reprendreCarte, "Take back the last card"},
    {Cle::bulleReprendreCarte, "Puts the last card laid back in the deck (Backspace)"},
    {Cle::carteReprise, "%1 taken back."},
}};
// clang-format on

constexpr bool dansLOrdre(const Table& table) {
    // Compares each line's key with its index. If a line such as amour were left out, sante would
    // move up into amour's slot and fail here. The value-initialised last slot would also fail,
    // since it holds key 0 at the last index. Two lines swapped fail the same way.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (static_cast<std::size_t>(table[i].cle) != i) return false;
    // Reached only when every key is at its own index, so `table[static_cast<std::size_t>(cle)]`
    // always returns the line for `cle`.
    return true;
}
// The check runs at compile time on both tables, so a missing, extra or misplaced line can never
// reach a run. More initialisers than keys is already a compile error on its own.
static_assert(dansLOrdre(francais) && dansLOrdre(anglais), "a key is missing or out of place");

// The only place that maps a language number to its strings. texte, mot and chainesDe all treat a
// null result as "no language" and answer with empty strings.
const Table* tableDe(int langue) {
    // Compared against the named constants, so the numbering of languages is defined in one place
    // only.
    if (langue == langueFrancais) return &francais;
    if (langue == langueAnglais) return &anglais;
    // Any other number gives null, including the default `langue` of a Chaines that chainesDe left
    // unfilled. That null is what makes all of its strings empty.
    return nullptr;
}

} // namespace

// Reads the table of this object's own `langue`, so a Chaines answers in the language it was built
// for. `cle` must be one of the keys before nombreDeCles.
QString Chaines::texte(Cle cle) const {
    // Looked up again on every call rather than cached. This keeps the struct a plain value that
    // copies freely.
    const Table* table = tableDe(langue);
    // fromUtf8 keeps the accents of the French lines. A new QString is built on each call. With no
    // table the result is an empty QString, never a null pointer read.
    return table ? QString::fromUtf8((*table)[static_cast<std::size_t>(cle)].texte) : QString();
}

// For words held by the engine that have no key of their own, such as a spread's description.
QString Chaines::mot(const Mot& m) const {
    // The table check comes first, so Mot::dans is only asked for a language that has a table. For
    // any other language the result is empty, exactly as with texte.
    return tableDe(langue) ? QString::fromUtf8(m.dans(langue)) : QString();
}

// Builds the strings for `langue`, filling only the few fields that callers read directly.
// Everything else stays reachable through texte.
Chaines chainesDe(int langue) {
    Chaines c;
    // An unknown language returns the default Chaines. Its `langue` keeps its default value and
    // all of its fields stay empty.
    if (!tableDe(langue)) return c;
    // Must be set before the calls to texte below, since texte picks its table from `langue`.
    // Without it, every field would come back empty.
    c.langue = langue;
    // Each field is copied once here, so later reads need no lookup. The assignment order does not
    // matter.
    c.msgQuitter = c.texte(Cle::msgQuitter);
    c.msgAuRevoir = c.texte(Cle::msgAuRevoir);
    c.motArcane = c.texte(Cle::motArcane);
    c.motPsyche = c.texte(Cle::motPsyche);
    c.msgAbandon = c.texte(Cle::msgAbandon);
    c.titreNumerosChance = c.texte(Cle::titreNumerosChance);
    return c;
}

} // namespace lunespiral
