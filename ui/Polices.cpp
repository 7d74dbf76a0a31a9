#include "Polices.h"

#include <QFontDatabase>
#include <QStringList>

namespace lunespiral {

namespace {

// The faces of a family that are installed, in the design's order, and the generic family
// last. A face named but missing is not left for Qt to find: it would look for what stands in
// for it (fontconfig sorting every face installed) each time it is asked for at a new size or
// weight, before going on to the next name.
QStringList installees(std::initializer_list<const char*> faces, const char* generique) {
    const QStringList presentes = QFontDatabase::families();
    QStringList retenues;
    for (const char* face : faces) {
        const QString nom = QString::fromLatin1(face);
        if (presentes.contains(nom, Qt::CaseInsensitive)) retenues << nom;
    }
    retenues << QString::fromLatin1(generique);
    return retenues;
}

} // namespace

QFont policeDesign(Famille famille, int pixels, bool gras) {
    QFont police;
    if (famille == Famille::Serif) {
        static const QStringList serif =
            installees({"Times New Roman", "Liberation Serif"}, "serif");
        police.setFamilies(serif);
        police.setStyleHint(QFont::Serif);
    } else {
        static const QStringList sans = installees({"MS Sans Serif", "DejaVu Sans"}, "sans-serif");
        police.setFamilies(sans);
        police.setStyleHint(QFont::SansSerif);
    }
    police.setPixelSize(pixels);
    police.setBold(gras);
    return police;
}

} // namespace lunespiral
