#pragma once
// The main window as the tests and benchmarks reach it: its controls by their design names, the
// places of each spread through the view that lays it out, and actions as clicks.

#include "AccesInterne.h"
#include "Chaines.h"
#include "DescriptionTirage.h"
#include "EtatTirage.h"
#include "Globales.h"
#include "ImageControle.h"
#include "Memo.h"
#include "Panneau.h"
#include "Session.h"
#include "Textes.h"
#include "VisionneuseAide.h"
#include "VueBohemiens.h"
#include "VueCroix.h"
#include "VueMaisons.h"
#include "spiral.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

namespace lunespiral::acces {

template <typename T> T* controle(const TfrmLunespiral* f, const QString& nom) {
    T* w = f->findChild<T*>(nom);
    if (!w) qFatal("no control %s", qPrintable(nom));
    return w;
}

// The language chosen as on the welcome window: the session's, its texts loaded from
// `repertoire`, the window's captions in it.
inline void choisirLangue(Session& session, TfrmLunespiral* f, int l,
                          const std::string& repertoire) {
    session.langue = l;
    Textes::communs().chargerTextes(l, repertoire);
    f->AppliquerLangue(chainesDe(l));
}

// The help viewer the main window opened, if it did.
inline VisionneuseAide* visionneuseAide() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<VisionneuseAide*>(w)) return v;
    return nullptr;
}

inline ImageControle* carteTalon(const TfrmLunespiral* f, int d) {
    return controle<ImageControle>(f, QStringLiteral("cartesTalon%1").arg(d));
}
inline ImageControle* tuileMosaique(const TfrmLunespiral* f, int i, int j) {
    return controle<ImageControle>(f, QStringLiteral("mosaique%1_%2").arg(i).arg(j));
}
inline Panneau* etiquetteNom(const TfrmLunespiral* f, int n) {
    return controle<Panneau>(f, QStringLiteral("etiquettesNoms%1").arg(n));
}
inline Panneau* etiquetteMaison(const TfrmLunespiral* f, int h) {
    return controle<Panneau>(f, QStringLiteral("etiquettesMaisons%1").arg(h));
}
inline Panneau* etiquetteHorizon(const TfrmLunespiral* f, int n) {
    return controle<Panneau>(f, QStringLiteral("etiquettesHorizons%1").arg(n));
}
inline QToolButton* boutonNumeros(const TfrmLunespiral* f) {
    return controle<QToolButton>(f, QStringLiteral("SBNumerosDeLaChance"));
}

inline QPoint posCroix(const TfrmLunespiral* f, int n) {
    return f->findChild<VueCroix*>()->position(n);
}
inline QPoint posMaisons(const TfrmLunespiral* f, int n) {
    return f->findChild<VueMaisons*>()->position(n);
}
inline QPoint posBohemiens(const TfrmLunespiral* f, int n) {
    return f->findChild<VueBohemiens*>()->position(n);
}
inline int largeurCarte(const TfrmLunespiral* f) {
    return carteTalon(f, 1)->width();
}
inline int hauteurCarte(const TfrmLunespiral* f) {
    return carteTalon(f, 1)->height();
}
inline int ecartCarte(const TfrmLunespiral* f) {
    return posCroix(f, 5).x() - posCroix(f, 1).x() - largeurCarte(f);
}
inline int margeCarte(const TfrmLunespiral* f) {
    return posBohemiens(f, 1).y();
}
inline int nbEtoiles(const TfrmLunespiral* f) {
    return f->property("nbEtoiles").toInt();
}

// A click on deck card d, laid, face down or off the table.
inline void cliquerCarte(const TfrmLunespiral* f, int d) {
    QTest::mouseClick(carteTalon(f, d), Qt::LeftButton);
}
inline void choisirTirage(const TfrmLunespiral* f, const char* image) {
    QTest::mouseClick(controle<ImageControle>(f, QString::fromLatin1(image)), Qt::LeftButton);
}
inline void choisirCroix(const TfrmLunespiral* f) {
    choisirTirage(f, "imageTirageEnCroix");
}
inline void choisirMaisons(const TfrmLunespiral* f) {
    choisirTirage(f, "imageTirageDixMaisons");
}
inline void choisirBohemiens(const TfrmLunespiral* f) {
    choisirTirage(f, "imageTirageBohemiens");
}
inline void cliquerNouveauTirage(const TfrmLunespiral* f) {
    QTest::mouseClick(controle<Panneau>(f, QStringLiteral("panelNouveauTirage")), Qt::LeftButton);
}

// The reading on the table as its spread's description places it.
// Text n of the reading (1..), Windows-1252.
inline const std::string& texteLu(const EtatTirage& e, int n) {
    return e.lecture().textes.at(static_cast<std::size_t>(n - 1));
}
// The text read at house or horizon n.
inline const std::string& texteDeLaPlace(const EtatTirage& e, int n) {
    return e.description().texteDeLaPlace(e.lecture(), n);
}
// The cross's texts by their part, as Textes composes them.
inline TextesCroix textesCroix(const EtatTirage& e) {
    TextesCroix t;
    t.synthesePresent = texteLu(e, 1);
    t.syntheseFutur = texteLu(e, 6);
    for (int d = 1; d <= nbDomainesCroix; ++d) {
        t.domainesPresent[d] = texteLu(e, 1 + d);
        t.domainesFutur[d] = texteLu(e, 6 + d);
    }
    t.phraseGlobale = texteLu(e, 11);
    return t;
}
// A place's words as the main window shows them: "Maison 1 <--> Santé", "Santé".
inline QString nomPlace(TypeTirage type, int n, int langue) {
    return chainesDe(langue).mot(
        descriptionDe(type).places.at(static_cast<std::size_t>(n - 1)).nom);
}
inline QString legendePlace(TypeTirage type, int n, int langue) {
    return chainesDe(langue).mot(
        descriptionDe(type).places.at(static_cast<std::size_t>(n - 1)).legende);
}

} // namespace lunespiral::acces
