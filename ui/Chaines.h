#pragma once
// The interface strings of the main window in the language of the run: one table of strings per
// language, looked up by key, and the few strings made from them. The words a reading is told
// with are the engine's (Mots.h): the tables name them rather than write them again. The start-up
// code hands the window the strings of the language chosen.

#include "Mots.h"

#include <QString>

namespace lunespiral {

enum class Cle {
    msgQuitter,
    msgAuRevoir,
    nomFichierAide,
    msgAideIntrouvable,     // %1: the help file
    msgAideTropVolumineuse, // %1: the help file
    msgAideIllisible,       // %1: the help file
    msgAideTropComplexe,    // %1: the help file
    motArcane,
    motPsyche,
    msgAbandon,
    titreNumerosChance,
    bulleOptionsNumeros,
    tirageEnCroix,
    tirageEnDixMaisons,
    tirageDesBohemiens,
    nouveauTirage,
    choixDuTirage,
    titrePresent,
    titreFutur,
    bulleAide,
    bulleAPropos,
    bulleQuitter,
    bulleIconifier,
    projets,
    amour,
    sante,
    relationsPersonnelles,
    commencerCeTirage,
    carteFaceCachee, // %1: the deck card's number
    titreNbNumeros,  // the options dialog
    titreValeurMinimale,
    titreValeurMaximale,
    annuler,
    titreOptions,
    titreArcanes, // the window of the 22 arcana, and the controls that open it
    enGeneral,    // its heading of a card's general meaning
    titreJournal, // the journal of kept readings, and the controls that open it
    garderDansJournal,
    bulleGarder,
    noteFacultative,
    garder,
    annulerGarde,
    msgDejaGardee,
    lectureGardee,
    rechercherJournal,
    tousLesTirages,
    tousLesMois,
    colonneDate,
    colonneTirage,
    colonneCartes,
    colonneNote,
    lecturesGardees,
    noteLecture,
    ouvrirLecture,
    supprimerLecture,
    exporterJournal,
    fermerJournal,
    msgSupprimerLecture, // %1: the reading's date
    cartesQuiReviennent, // %1: the period
    toutLeJournal,
    lePlusSouvent, // %1: the cards, most frequent first
    carteEtNombre, // %1: the card, %2: how often
    aucuneFrequence,
    journalVide,
    aucuneLectureTrouvee,
    lectureDuJournal, // %1: the date it was kept
    titreExporter,
    filtreJson,
    nomExport,       // %1: today's date
    msgExportEchoue, // %1: the file, %2: why
    journalExporte,  // %1: the file
    lectureSupprimee,
    uneLecture,     // %1: how many readings are listed, in the singular
    nombreLectures, // and in the plural
    moisJournal,
    carteChoisie, // said of the card whose page is on show
    present,      // what screen readers say of the texts' headings
    futur,
    tirageTermine, // %1: the spread
    avecMesCartes, // the chooser's switch to lay a spread with one's own deck
    bulleMesCartes,
    msgPosezVosCartes, // %1: how many cards
    reprendreCarte,    // the control that takes back the last card laid
    bulleReprendreCarte,
    carteReprise, // %1: the card, as a screen reader names it
    nombreDeCles
};

struct Chaines {
    int langue = 0; // 0 while no language is chosen: every string is empty
    QString msgQuitter;
    QString msgAuRevoir;
    QString msgAbandon;
    QString motArcane;
    QString motPsyche;
    QString titreNumerosChance;

    // Any string of the table.
    QString texte(Cle cle) const;
    // A word of the engine's (a spread's description) in this language; empty without one.
    QString mot(const Mot& mot) const;
};

// The strings of language 1 (French) or 2 (English); empty ones for any other.
Chaines chainesDe(int langue);

} // namespace lunespiral
