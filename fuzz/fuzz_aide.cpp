// The help viewer's preparation of a help file (ui/ChargeurAide.cpp), then Qt's own layout of
// what it lets through. Whatever it accepts must name no picture but its own, follow no link
// but anchors and the web, keep its measures and its runs of text within bounds, and be laid
// out without crashing and well within libFuzzer's time limit. The first line is also taken as
// a picture's name, which may only ever name a file beside the help file.

#include "ChargeurAide.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cstdint>
#include <cstdlib>

using namespace lunespiral;

namespace {

void verifier(bool condition) {
    if (!condition) __builtin_trap();
}

// The help file's directory: a picture and a style sheet that a help file may name.
const QString& dossierAide() {
    static QTemporaryDir d;
    static const QString chemin = [] {
        if (!d.isValid()) std::abort();
        QImage point(2, 2, QImage::Format_RGB32);
        point.fill(Qt::red);
        QFile feuille(d.filePath(QStringLiteral("style.css")));
        if (!point.save(d.filePath(QStringLiteral("point.png"))) ||
            !feuille.open(QIODevice::WriteOnly) || feuille.write("p { margin: 9999px }") < 0)
            std::abort();
        return d.path() + QLatin1Char('/');
    }();
    return chemin;
}

void verifierDocument(QTextDocument& document) {
    for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next()) {
        verifier(bloc.blockFormat().leftMargin() <= 200 && bloc.blockFormat().topMargin() <= 200);
        for (auto it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat()) {
                const QString nom = f.toImageFormat().name();
                verifier(nomImageInterne(nom));
                verifier(!qvariant_cast<QImage>(document.resource(QTextDocument::ImageResource,
                                                                  QUrl(QLatin1String("qrc") + nom)))
                              .isNull());
            }
            if (!f.anchorHref().isEmpty())
                verifier(genreDeLien(QUrl(f.anchorHref())) != GenreLien::Refuse);
            verifier(f.fontPointSize() <= 200 && f.intProperty(QTextFormat::FontPixelSize) <= 200);
        }
        // No character carries more than a few marks.
        const QString texte = bloc.text();
        QTextBoundaryFinder grappes(QTextBoundaryFinder::Grapheme, texte);
        for (qsizetype avant = 0, p = grappes.toNextBoundary(); p > 0;
             avant = p, p = grappes.toNextBoundary())
            verifier(p - avant <= 32);
    }
    std::vector<QTextFrame*> cadres{document.rootFrame()};
    while (!cadres.empty()) {
        QTextFrame* cadre = cadres.back();
        cadres.pop_back();
        for (QTextFrame* enfant : cadre->childFrames()) cadres.push_back(enfant);
        verifier(cadre->frameFormat().padding() <= 200 && cadre->frameFormat().margin() <= 200);
        if (auto* table = qobject_cast<QTextTable*>(cadre))
            verifier(table->format().cellPadding() <= 200 && table->format().cellSpacing() <= 200);
    }
}

} // namespace

// fontconfig keeps what it reads of the fonts until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    (void)dossierAide();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const QByteArray html(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));

    const QUrl nom(QString::fromUtf8(html.left(html.indexOf('\n'))));
    const QString fichier = ressourceAdmise(QStringLiteral("/aide/"), nom);
    if (!fichier.isEmpty()) {
        const QString reste = fichier.mid(6);
        verifier(fichier.startsWith(QLatin1String("/aide/")) && !reste.isEmpty() &&
                 !reste.contains(QLatin1Char('/')) && reste != QLatin1String("..") &&
                 reste != QLatin1String("."));
    }
    (void)genreDeLien(nom);

    const AidePreparee aide = preparerAide(html, dossierAide(), 700);
    if (aide.defaut != DefautAide::Aucun) return 0;
    verifierDocument(*aide.document);
    aide.document->setTextWidth(650);
    verifier(aide.document->size().height() >= 0); // lays the whole document out again
    return 0;
}
