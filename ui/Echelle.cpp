#include "Echelle.h"

#include <algorithm>
#include <cmath>

namespace lunespiral {

int arrondiEchelle(double v) {
    return static_cast<int>(std::round(v));
}

Echelle echelleUnique(int largeurEcran, double pointsParPouce) {
    const double f = std::trunc(largeurEcran * 96.0 / pointsParPouce) / 800.0;
    return {f, f, f};
}

Echelle echelleUnique(QSize ecran, double pointsParPouce, QSize design) {
    const double f = echelleUnique(ecran.width(), pointsParPouce).x;
    const double tient = std::min(static_cast<double>(ecran.width()) / design.width(),
                                  static_cast<double>(ecran.height()) / design.height());
    // Fitting the screen comes first: a screen too small for half the design gets what it holds.
    const double borne = std::min(std::max(f, 0.5), tient);
    return {borne, borne, borne};
}

Echelle echelleFenetrePrincipale(int largeur, int hauteur, double pointsParPouce) {
    const double zoneX = largeur / 800.0;
    const double zoneY = hauteur / 600.0;
    const double fx =
        std::clamp(std::trunc(largeur * 96.0 / pointsParPouce) / 800.0, zoneX / 2, zoneX);
    const double fy =
        std::clamp(std::trunc(hauteur * 96.0 / pointsParPouce) / 600.0, zoneY / 2, zoneY);
    return {fx, fy, std::min(fx, fy)};
}

void bornerResolutionImposee() {
    bool nombre = false;
    const int ppp = qEnvironmentVariableIntValue("QT_FONT_DPI", &nombre);
    // Qt ignores a value of 0 or less, as it does one that is not a number.
    if (nombre && ppp > 0) qputenv("QT_FONT_DPI", QByteArray::number(std::clamp(ppp, 48, 384)));
    // The same bounds for the factor Qt multiplies everything by: at 0.1 the text was drawn a
    // tenth of its size (blank boxes), at 100 the screen was 8 pixels wide.
    const double facteur = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&nombre);
    if (nombre && facteur > 0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(std::clamp(facteur, 0.5, 4.0)));
    // And for the factors given screen by screen, "1.5" or "HDMI-1=1.5", separated by ';'.
    if (!qEnvironmentVariableIsEmpty("QT_SCREEN_SCALE_FACTORS")) {
        QByteArrayList bornes;
        for (QByteArray entree : qgetenv("QT_SCREEN_SCALE_FACTORS").split(';')) {
            const qsizetype egal = entree.lastIndexOf('=');
            const double f = entree.mid(egal + 1).toDouble(&nombre);
            if (nombre && f > 0)
                entree = entree.left(egal + 1) + QByteArray::number(std::clamp(f, 0.5, 4.0));
            bornes << entree;
        }
        qputenv("QT_SCREEN_SCALE_FACTORS", bornes.join(';'));
    }
}

namespace {

// What the design gave a control, kept on it when it is first scaled.
const char* const geometrieDesign = "lunespiral_geometrieDesign";
const char* const pixelsDesign = "lunespiral_pixelsDesign";

void mettreAEchelleUn(QWidget* w, const Echelle& e, bool avecSaGeometrie = true) {
    if (!w->property(geometrieDesign).isValid()) {
        w->setProperty(geometrieDesign, w->geometry());
        if (w->testAttribute(Qt::WA_SetFont) && w->font().pixelSize() > 0)
            w->setProperty(pixelsDesign, w->font().pixelSize());
    }
    if (avecSaGeometrie) {
        const QRect r = w->property(geometrieDesign).toRect();
        const int gauche = arrondiEchelle(r.x() * e.x);
        const int haut = arrondiEchelle(r.y() * e.y);
        const int droite = arrondiEchelle((r.x() + r.width()) * e.x);
        const int bas = arrondiEchelle((r.y() + r.height()) * e.y);
        w->setGeometry(gauche, haut, droite - gauche, bas - haut);
    }
    const QVariant pixels = w->property(pixelsDesign);
    if (pixels.isValid()) {
        QFont police = w->font();
        police.setPixelSize(std::max(1, arrondiEchelle(pixels.toInt() * e.police)));
        w->setFont(police);
    }
}

} // namespace

void mettreAEchelle(QWidget* racine, const Echelle& echelle, bool avecSaGeometrie) {
    mettreAEchelleUn(racine, echelle, avecSaGeometrie);
    // Only the design's own controls: the inner parts of a text box or a scroll bar follow
    // their owner by themselves, and a window over this one (a dialog it owns) has its own scale.
    for (QWidget* enfant : racine->findChildren<QWidget*>())
        if (!enfant->objectName().isEmpty() &&
            !enfant->objectName().startsWith(QLatin1String("qt_")) &&
            enfant->window() == racine->window())
            mettreAEchelleUn(enfant, echelle);
}

} // namespace lunespiral
