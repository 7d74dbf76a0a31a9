#pragma once
// The spread chooser: three emblems, each with its caption, centred over the main window while
// no reading is on the table, and under them a row with the switch that lays the spread with
// the user's own cards and the button that opens the arcana. It reports the spread picked; the
// window starts it.

#include "Chaines.h"
#include "EtatTirage.h"
#include "Panneau.h"
#include "ServiceImages.h"

#include <QObject>

class QCheckBox;

namespace lunespiral {

class ChoixTirage : public QObject {
    Q_OBJECT
public:
    explicit ChoixTirage(QWidget* fenetre);

    // The controls of the design, then, once the window is scaled, their wiring.
    void construire();
    void relier();
    void preparerImages(ServiceImages& images, qreal ratio) const;
    void appliquerLegendes(const Chaines& chaines);
    // Scaled alike across and down by `facteur`, so that it keeps the design's shape (and its
    // emblems theirs) on a window wider or taller than 4:3.
    void dimensionner(double facteur);
    // Centred in the window.
    void placer();
    // The emblems and the row's buttons, first in the window's Tab order.
    const std::vector<QWidget*>& ordreTabulation() const { return ordreTabulation_; }
    // The spread's name as its caption says it ("Tirage en croix").
    QString nomDuTirage(TypeTirage type) const;

    // Whether the user lays the spread with a deck of their own, face up.
    bool avecMesCartes() const;

    void montrer();
    void cacher();
    bool visible() const;

signals:
    // `auClavier`: chosen with Enter or Space on an emblem, rather than with the mouse.
    void choisi(TypeTirage type, bool auClavier);
    void arcanes();
    void journal();

private:
    QWidget* fenetre_;
    Panneau* panneau_ = nullptr;
    QCheckBox* mesCartes_ = nullptr;
    std::vector<QWidget*> ordreTabulation_;
};

} // namespace lunespiral
