#pragma once
// The main window's bottom bar: help, about, iconify and quit, the arcana, the journal, the
// date, the information field (what to do next, or the lucky numbers), keeping the reading,
// the lucky-number buttons and "Nouveau tirage". It reports what is clicked; the window decides
// what follows.

#include "Chaines.h"
#include "EtatTirage.h"
#include "Panneau.h"
#include "ServiceImages.h"

#include <QObject>
#include <QToolButton>

#include <vector>

namespace lunespiral {

class BarreInfo : public QObject {
    Q_OBJECT
public:
    BarreInfo(QWidget* fenetre, ServiceImages& images);

    // The controls of the design, then their wiring and the date.
    void construire();
    void preparer();
    // The window was laid out: the bar takes its height and place, and its glyph and date their
    // size.
    void disposer();
    void preparerImages(qreal ratio) const;
    // The window is about to be shown for the first time.
    void montrer();
    void appliquerLegendes(const Chaines& chaines);
    // Full width along the bottom edge, whatever the window's size.
    void placer();
    int hauteur() const { return hauteur_; }

    void afficherInfo(const QString& texte);
    // The keep button, usable once a reading is complete.
    void permettreGarde(bool complete);
    // The reading's lucky numbers and their description, or, with none on show, what to do next.
    void afficherNumeros(const EtatTirage& etat, const Chaines& chaines);
    // Said of the whole reading after what the field shows: `seule` when it shows nothing,
    // `apres` after its text.
    void ajouterMention(const QString& seule, const QString& apres);
    QToolButton* boutonNumeros() const { return numeros_; }
    // The information field: what to do next, or the lucky numbers.
    const Panneau* informations() const { return informations_; }
    // The field and the buttons, in the order Tab reaches them.
    const std::vector<QWidget*>& ordreTabulation() const { return ordreTabulation_; }

signals:
    void aide();
    void aPropos();
    void iconifier();
    void quitter();
    void arcanes();
    void journal();
    void garder();
    void numerosClique();
    void options();
    void nouveauTirage();
    void doubleClicInfo();

private:
    QWidget* fenetre_;
    ServiceImages& images_;
    Panneau* barre_ = nullptr;
    Panneau* informations_ = nullptr;
    void ajuster();

    QToolButton* numeros_ = nullptr;
    int hauteur_ = 0;
    bool montree_ = false;
    std::vector<QWidget*> ordreTabulation_;
};

} // namespace lunespiral
