/*
 * Qt Test checks of the picture service and its disk cache. It checks the bundled SVG pictures
 * against `ServiceImages::noms()` and a table of design sizes, keeps their source within what
 * QtSvg draws, and checks renders at three screen scales. It inspects the numeral strip on each
 * card face through both pixels and XML, then the fallback for an unknown name, pixmap identity in
 * the memory cache, and the memory and disk bounds. It also covers how the disk cache reads files
 * back, what it does with odd or damaged files in its place, and how it clears older generations.
 * All tests share the `ServiceImages` singleton. `nouveauLancement` swaps its disk cache and
 * empties memory; tests that point it at a temporary directory point it back at `cache_` before
 * they end.
 */
#include "CacheImages.h"
#include "ServiceImages.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using lunespiral::CacheImages;
using lunespiral::ServiceImages;

namespace {

// Screen scale factors (horizontal, vertical) of 800 × 600, 1024 × 768 and 1920 × 1080.
struct Ecran {
    const char* nom;
    double x;
    double y;
};
// Factors relative to 800 × 600: 1024/800 = 768/600 = 1.28, while 1920/800 = 2.4 and 1080/600 =
// 1.8, so the widest screen stretches unevenly.
constexpr Ecran ecrans[] = {
    {"800x600", 1.0, 1.0}, {"1024x768", 1.28, 1.28}, {"1920x1080", 2.4, 1.8}};

// With the default rounding mode, halves go to the even neighbour. For example, imageMaison1 at
// 1.28 gives 109 × 1.28 = 139.52, which becomes 140.
int arrondi(double v) {
    return static_cast<int>(std::nearbyint(v));
}

// Gives the size the SVG root is drawn at for each known name. An unknown name gets a default
// `QSize()`, which is invalid, so the comparison in the test fails.
QSize tailleAttendue(const QString& nom) {
    static const QHash<QString, QSize> tailles = {
        {"picFond", {90, 165}},
        {"imageMaison1", {120, 109}},
        {"imageMaison2", {120, 73}},
        {"imageMaison3", {103, 120}},
        {"imageMaison4", {120, 39}},
        {"imageMaison5", {140, 80}},
        {"imageMaison6", {120, 72}},
        {"imageMaison7", {140, 116}},
        {"imageMaison8", {120, 85}},
        {"imageMaison9", {104, 120}},
        {"imageMaison10", {120, 105}},
        {"imageProjets", {46, 32}},
        {"imageTirageEnCroix", {194, 108}},
        {"imageTirageDixMaisons", {194, 108}},
        {"imageTirageBohemiens", {191, 108}},
        {"aide", {16, 16}},
        {"aideGrise", {16, 16}},
        {"arcanes", {16, 16}},
        {"journal", {16, 16}},
        {"garder", {16, 16}},
        {"iconeSplash", {32, 32}},
        {"imageSplash", {51, 33}},
    };
    // The check is case-sensitive: the 22 faces start with "Image", while "imageMaison1" and the
    // other lower-case names go to the table.
    if (nom.startsWith("Image")) return {90, 165};
    if (nom == "lunespiral") return {256, 256};
    return tailles.value(nom);
}

// Share of pixels that carry any colour at all.
double partEncree(const QImage& image) {
    // The conversion makes `qAlpha` read a real alpha whatever format the pixmap has. An opaque
    // RGB32 image comes out at a share of 1.0.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    qint64 encres = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) > 0) ++encres;
    // For a 90 × 165 face this divides by 14850 pixels, so the 0.15 threshold in
    // `rendSurChaqueEcran` needs at least 2228 pixels with some alpha.
    return double(encres) / (argb.width() * argb.height());
}

// Glyph pieces of each Roman letter as drawn on the faces: I and V are one outline, X is two
// strokes and four serifs.
int piecesDuChiffre(int n) {
    // Indexed by card number 1 to 21; entry 0 stays empty.
    static const char* romains[] = {"",     "I",    "II",    "III", "IV",  "V",    "VI",  "VII",
                                    "VIII", "IX",   "X",     "XI",  "XII", "XIII", "XIV", "XV",
                                    "XVI",  "XVII", "XVIII", "XIX", "XX",  "XXI"};
    int pieces = 0;
    // Each X counts 6 and each other letter 1. For example, XIV gives 6 + 1 + 1 = 8 and XVIII
    // gives 6 + 4 = 10.
    for (const char* c = romains[n]; *c; ++c) pieces += *c == 'X' ? 6 : 1;
    return pieces;
}

// Mostly opaque pixels that are also dark count as numeral ink; pale or half-transparent pixels of
// the strip do not.
bool estSombre(QRgb p) {
    return qAlpha(p) > 128 && qGray(p) < 110;
}

} // namespace

class TestImages : public QObject {
    Q_OBJECT

    QTemporaryDir cache_;

    // A new run's disk cache over `racine`: nothing of the last one but its files.
    static void nouveauLancement(const QString& racine, qint64 plafond = 64LL << 20) {
        // The memory cache is emptied after the swap, so the next `image()` call can only be
        // answered by the new disk cache or by a fresh render.
        ServiceImages::instance().setCacheDisque(std::make_unique<CacheImages>(racine, plafond));
        ServiceImages::instance().viderCache();
    }

    // System entries are included so that fifos, devices and dangling links show up too. Sorting
    // by name lets the tests rely on `first()` and `last()`.
    static QStringList fichiers(const QString& dossier) {
        return QDir(dossier).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                                       QDir::Name);
    }

private slots:
    void initTestCase() { nouveauLancement(cache_.path()); }
    // Each test starts with an empty memory cache, so pixmaps left by an earlier test cannot
    // answer for it.
    void init() { ServiceImages::instance().viderCache(); }

    void lesRessourcesSontLesImagesDuProgramme() {
        QStringList fichiers = QDir(":/art").entryList({"*.svg"}, QDir::Files, QDir::Name);
        QStringList attendus;
        for (const QString& nom : ServiceImages::noms()) attendus << nom + ".svg";
        attendus.sort();
        // Both lists are sorted, so this fails on any SVG without a name and on any name without
        // an SVG.
        QCOMPARE(fichiers, attendus);
        // 45 names: 22 faces, picFond, 10 houses, imageProjets, 3 spread emblems, 5 small icons, 2
        // splash pictures and lunespiral, matching the groups of `tailleAttendue`.
        QCOMPARE(ServiceImages::noms().size(), 22 + 1 + 10 + 1 + 3 + 5 + 2 + 1);
    }

    void chaqueImageADimensionsDeDessin_data() {
        QTest::addColumn<QString>("nom");
        for (const QString& nom : ServiceImages::noms()) QTest::newRow(qPrintable(nom)) << nom;
    }
    void chaqueImageADimensionsDeDessin() {
        QFETCH(QString, nom);
        ServiceImages& service = ServiceImages::instance();
        // Read from the root element, before the document is parsed: the size QtSvg finds.
        const QSize taille = service.tailleDesign(nom);
        QVERIFY(service.existe(nom));
        QSvgRenderer document(ServiceImages::chemin(nom));
        QVERIFY(document.isValid());
        QCOMPARE(taille, tailleAttendue(nom));
        // Both must agree, so the service's own reading of the root element gives the same size
        // that QtSvg finds in the viewBox.
        QCOMPARE(taille, document.viewBox().size());
    }

    // QtSvg draws SVG Tiny only: anything beyond it renders black or not at all, often silently.
    void resteDansCeQueQtSvgSaitDessiner_data() { chaqueImageADimensionsDeDessin_data(); }
    void resteDansCeQueQtSvgSaitDessiner() {
        QFETCH(QString, nom);
        QFile fichier(ServiceImages::chemin(nom));
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        const QString source = QString::fromUtf8(fichier.readAll());
        // These are searched in the raw text, so they fail even inside an SVG comment.
        for (const char* interdit : {"hsl(", "rgb(", "<text", "<filter", "<mask", "clip-path",
                                     "<style", "class=", "href=", "<image"})
            QVERIFY2(!source.contains(QLatin1String(interdit)), interdit);
        static const QRegularExpression couleur("(?:fill|stroke|stop-color)=\"([^\"]*)\"");
        // Each fill, stroke or stop-color attribute written in double quotes must be a six-digit
        // hex colour, `none` or `url(#id)`. Short forms such as "#fff" or names such as "red"
        // fail.
        static const QRegularExpression permise("^(#[0-9A-Fa-f]{6}|none|url\\(#\\w+\\))$");
        for (const auto& trouve : couleur.globalMatch(source))
            QVERIFY2(permise.match(trouve.captured(1)).hasMatch(), qPrintable(trouve.captured(0)));

        // From here on, any Qt warning fails the row, so the render below catches anything the
        // renderer complains about.
        QTest::failOnWarning(QRegularExpression(".*"));
        QSvgRenderer document(ServiceImages::chemin(nom));
        QImage essai(document.viewBox().size(), QImage::Format_ARGB32_Premultiplied);
        QPainter peintre(&essai);
        document.render(&peintre);
    }

    void rendSurChaqueEcran_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<double>("ex");
        QTest::addColumn<double>("ey");
        // One row per name and screen: 45 × 3 = 135 rows, labelled like "aide@1024x768".
        for (const QString& nom : ServiceImages::noms())
            for (const Ecran& e : ecrans)
                QTest::addRow("%s@%s", qPrintable(nom), e.nom) << nom << e.x << e.y;
    }
    void rendSurChaqueEcran() {
        QFETCH(QString, nom);
        QFETCH(double, ex);
        QFETCH(double, ey);
        ServiceImages& service = ServiceImages::instance();
        const QSize design = service.tailleDesign(nom);
        // For example, imageMaison4 (120 × 39) on 1920x1080 asks for 288 × 70, because 39 × 1.8 =
        // 70.2.
        const QSize taille(arrondi(design.width() * ex), arrondi(design.height() * ey));
        const QPixmap pixmap = service.image(nom, taille);
        // The pixmap must have exactly the asked size, even when the two factors differ.
        QCOMPARE(pixmap.size(), taille);
        // Emblems sit on transparent ground, but none is a mere speck.
        QVERIFY2(partEncree(pixmap.toImage()) > 0.15, qPrintable(nom));
    }

    void lesFacesPortentLeurChiffreEnHaut_data() {
        QTest::addColumn<int>("carte");
        for (int k = 1; k <= 22; ++k) QTest::addRow("Image%d", k) << k;
    }
    void lesFacesPortentLeurChiffreEnHaut() {
        QFETCH(int, carte);
        const QString nom = QStringLiteral("Image%1").arg(carte);
        QSvgRenderer document(ServiceImages::chemin(nom));
        // Rendered at design size, so pixel coordinates equal SVG units in what follows.
        const QImage face = ServiceImages::instance().image(nom, QSize(90, 165)).toImage();

        // Ink in the middle of the strip, where a numeral stands.
        int encreBandeau = 0;
        // The strip is rows 4 to 17 and columns 8 to 81.
        for (int y = 4; y < 18; ++y)
            for (int x = 8; x < 82; ++x)
                if (estSombre(face.pixel(x, y))) ++encreBandeau;

        if (carte == 22) {
            // The Fool has no number: his strip stays blank.
            QVERIFY(!document.elementExists("chiffre"));
            QCOMPARE(encreBandeau, 0);
            return;
        }
        QVERIFY(document.elementExists("chiffre"));
        QVERIFY(encreBandeau >= 8);

        // The face carries its own numeral: count the glyph pieces of the numeral group.
        QFile fichier(ServiceImages::chemin(nom));
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        // `profondeur` becomes 1 on the element whose id is "chiffre" and rises by one on each
        // nested start. Only `path` elements at depth 2, the group's direct children, are counted;
        // paths inside a nested group are not.
        QXmlStreamReader xml(&fichier);
        int pieces = 0;
        int profondeur = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                if (profondeur > 0) ++profondeur;
                if (xml.attributes().value("id") == QLatin1String("chiffre")) profondeur = 1;
                if (profondeur == 2 && xml.name() == QLatin1String("path")) ++pieces;
            } else if (xml.isEndElement() && profondeur > 0) {
                --profondeur;
            }
        }
        // For example, Image14 (XIV) must hold 8 paths.
        QCOMPARE(pieces, piecesDuChiffre(carte));

        // The element's bounds in its own coordinates are mapped through its transform into
        // document units, which here are face pixels.
        const QRectF place =
            document.transformForElement("chiffre").mapRect(document.boundsOnElement("chiffre"));
        QVERIFY2(place.top() >= 0.0 && place.bottom() <= 20.0, qPrintable(nom));
        QVERIFY(place.left() > 4.0 && place.right() < 86.0);
        // The numeral must sit within the top 20 units, clear of the side margins, and centred
        // within 1.5 of x = 45.
        QVERIFY(std::abs(place.center().x() - 45.0) < 1.5);

        // The numeral drawn alone, in place: no ink below row 19.
        QImage seul(90, 165, QImage::Format_ARGB32_Premultiplied);
        seul.fill(Qt::transparent);
        {
            QPainter peintre(&seul);
            // Only the "chiffre" element is drawn, into its own place, so it lands where it stands
            // on the face.
            document.render(&peintre, "chiffre", place);
        }
        for (int y = 20; y < 165; ++y)
            for (int x = 0; x < 90; ++x) QCOMPARE(qAlpha(seul.pixel(x, y)), 0);

        // The strip is a band of its own, not a continuation of the scene under it.
        auto moyenne = [&face](int y0, int y1) {
            double r = 0, v = 0, b = 0;
            int n = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = 6; x < 84; ++x) {
                    const QRgb p = face.pixel(x, y);
                    r += qRed(p), v += qGreen(p), b += qBlue(p), ++n;
                }
            return QColor::fromRgbF(r / n / 255, v / n / 255, b / n / 255);
        };
        const QColor bandeau = moyenne(4, 18);
        const QColor scene = moyenne(24, 160);
        // A sum of absolute channel differences on a 0–255 scale. For example, 10 + 8 + 3 = 21
        // passes, while 20 fails.
        const int ecart = std::abs(bandeau.red() - scene.red()) +
                          std::abs(bandeau.green() - scene.green()) +
                          std::abs(bandeau.blue() - scene.blue());
        QVERIFY2(ecart > 20, qPrintable(nom));
    }

    void uneImageAbsenteDonneUnRemplacementVisible() {
        ServiceImages& service = ServiceImages::instance();
        QVERIFY(!service.existe("imageInconnue"));
        QVERIFY(service.tailleDesign("imageInconnue").isEmpty());
        // The fallback still has the asked size: magenta at the top-left corner and light grey at
        // (30, 2).
        const QImage remplacement = service.image("imageInconnue", QSize(60, 40)).toImage();
        QCOMPARE(remplacement.size(), QSize(60, 40));
        QCOMPARE(QColor(remplacement.pixel(0, 0)), QColor(0xFF, 0x00, 0xFF));
        QCOMPARE(QColor(remplacement.pixel(30, 2)), QColor(0xC0, 0xC0, 0xC0));
    }

    void leCacheRendLeMemePixmap() {
        ServiceImages& service = ServiceImages::instance();
        const QPixmap premiere = service.image("Image7", QSize(115, 211));
        // The same name, size and ratio give the same pixmap back; a change of size or name gives
        // another.
        QCOMPARE(service.image("Image7", QSize(115, 211)).cacheKey(), premiere.cacheKey());
        QVERIFY(service.image("Image7", QSize(90, 165)).cacheKey() != premiere.cacheKey());
        QVERIFY(service.image("Image8", QSize(115, 211)).cacheKey() != premiere.cacheKey());

        const QPixmap dense = service.image("Image7", QSize(115, 211), 2.0);
        QVERIFY(dense.cacheKey() != premiere.cacheKey());
        // A ratio of 2.0 doubles the physical pixels to 230 × 422, while the layout size stays 115
        // × 211.
        QCOMPARE(dense.size(), QSize(230, 422));
        QCOMPARE(dense.devicePixelRatio(), 2.0);
        QCOMPARE(dense.deviceIndependentSize(), QSizeF(115, 211));
    }

    // A window resized again and again leaves its old sizes behind: they go, not what is shown.
    void leCacheEstBorne() {
        ServiceImages& service = ServiceImages::instance();
        // The bound is 1 MiB = 1048576 bytes.
        service.setPlafond(1 << 20);
        const QPixmap montree = service.image("Image3", QSize(200, 367));
        // Fourteen sizes from 60 × 120 to 190 × 380. At four bytes a pixel they total 1932000
        // bytes, so older entries must be evicted while the one held in `montree` survives.
        for (int l = 60; l < 200; l += 10) service.image("Image4", QSize(l, 2 * l));
        QVERIFY(service.octets() <= 1 << 20);
        QCOMPARE(service.image("Image3", QSize(200, 367)).cacheKey(), montree.cacheKey());
        service.viderCache();
    }

    // What the next run reads back is what was rendered, to the byte and in the same format.
    void leDisqueRendLesPixelsDessines_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<int>("rogne");
        QTest::addColumn<double>("ratio");
        // The `opaque` column says whether the render comes as `Format_RGB32`; only the spread
        // emblem rows expect that.
        QTest::addColumn<bool>("opaque");
        QTest::newRow("spread emblem, whole")
            << "imageTirageEnCroix" << QSize(233, 130) << 0 << 1.25 << true;
        QTest::newRow("spread emblem, cut")
            << "imageTirageEnCroix" << QSize(233, 130) << 13 << 1.25 << true;
        QTest::newRow("face, cut") << "Image7" << QSize(115, 211) << 23 << 1.25 << false;
        QTest::newRow("emblem, whole") << "imageMaison4" << QSize(150, 49) << 0 << 1.5 << false;
        QTest::newRow("emblem, cut") << "imageMaison4" << QSize(150, 49) << 7 << 1.75 << false;
    }
    void leDisqueRendLesPixelsDessines() {
        QFETCH(QString, nom);
        QFETCH(QSize, taille);
        QFETCH(int, rogne);
        QFETCH(double, ratio);
        QFETCH(bool, opaque);
        QTemporaryDir racine;
        // A fresh root, so the file read back can only be this render's.
        nouveauLancement(racine.path());
        ServiceImages& service = ServiceImages::instance();
        const QImage dessinee = service.imageRognee(nom, taille, rogne, ratio).toImage();
        QCOMPARE(dessinee.format() == QImage::Format_RGB32, opaque);

        // A second cache on the same root reads the file directly, without the service.
        CacheImages seul(racine.path());
        const auto lue = seul.lire({nom, taille, rogne, ratio, dessinee.size()});
        QVERIFY(lue);
        QCOMPARE(lue->format(), dessinee.format());
        // Raw bytes are compared, including the padding at the end of each line.
        QCOMPARE(QByteArrayView(lue->constBits(), lue->sizeInBytes()),
                 QByteArrayView(dessinee.constBits(), dessinee.sizeInBytes()));
        // Nothing is taken for another request of the same pixel size.
        QVERIFY(!seul.lire({nom, taille, rogne, ratio * 1.0001, dessinee.size()}));

        // The memory cache is empty again, so `relue` comes from the file and must keep its ratio
        // and pixels.
        nouveauLancement(racine.path());
        const QPixmap relue = service.imageRognee(nom, taille, rogne, ratio);
        QCOMPARE(relue.devicePixelRatio(), ratio);
        QCOMPARE(relue.toImage(), dessinee);
        // Points the shared service back at `cache_` before `racine` is deleted.
        nouveauLancement(cache_.path());
    }

    // Whatever lies in the cache's place, the picture is rendered as without a cache: at once,
    // and without following a link or leaving a partial file.
    void unFichierEtrangerEstIgnore_data() {
        QTest::addColumn<QString>("cas");
        for (const char* cas :
             {"fifo", "device", "directory", "link to a sound copy", "link to /dev/zero",
              "one byte short", "one byte long", "zeros", "torn end", "another picture",
              "unreadable", "read-only folder", "unreadable folder", "full disk"})
            QTest::newRow(cas) << QString::fromLatin1(cas);
    }
    void unFichierEtrangerEstIgnore() {
        QFETCH(QString, cas);
        QTemporaryDir racine;
        nouveauLancement(racine.path());
        ServiceImages& service = ServiceImages::instance();
        const QImage attendue = service.image("Image5", QSize(90, 165)).toImage();
        // Two files are written; Image5's name sorts before Image6's, so `first()` is Image5's
        // file.
        service.image("Image6", QSize(90, 165));
        const QString dossier = CacheImages(racine.path()).dossier();
        QCOMPARE(fichiers(dossier).size(), 2);
        const QString fichier = dossier + '/' + fichiers(dossier).first();
        QVERIFY(fichier.contains("Image5"));
        const QByteArray chemin = QFile::encodeName(fichier);
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray contenu = f.readAll();
        f.close();
        const QString copie = racine.path() + "/copie.img";
        QVERIFY(QFile::copy(fichier, copie));
        // Truncates and rewrites the cache file in place with the given bytes.
        const auto remplacer = [&](const QByteArray& octets) {
            QFile r(fichier);
            QVERIFY(r.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(r.write(octets), octets.size());
        };

        // These cases need the regular file gone before something else is put at its path.
        if (cas == "fifo" || cas == "device" || cas == "directory" || cas.startsWith("link"))
            QCOMPARE(::unlink(chemin), 0);
        if (cas == "fifo") QCOMPARE(::mkfifo(chemin, 0600), 0);
        // Without root, `mknod` fails and the row is skipped.
        if (cas == "device" && ::mknod(chemin, S_IFCHR | 0600, makedev(1, 5)) != 0)
            QSKIP("making a device needs root");
        if (cas == "directory") QVERIFY(QDir().mkdir(fichier));
        if (cas == "link to a sound copy") QVERIFY(QFile::link(copie, fichier));
        if (cas == "link to /dev/zero") QVERIFY(QFile::link("/dev/zero", fichier));
        if (cas == "one byte short") remplacer(contenu.chopped(1));
        if (cas == "one byte long") remplacer(contenu + 'x');
        if (cas == "zeros") remplacer(QByteArray(contenu.size(), '\0'));
        // The length stays the same, but the last 4096 bytes become zeros.
        if (cas == "torn end") remplacer(contenu.chopped(4096) + QByteArray(4096, '\0'));
        if (cas == "another picture") {
            // `last()` is Image6's file: a valid file, but for another picture.
            QFile autre(dossier + '/' + fichiers(dossier).last());
            QVERIFY(autre.open(QIODevice::ReadOnly));
            remplacer(autre.readAll());
        }
        if (cas == "unreadable") QCOMPARE(::chmod(chemin, 0), 0);
        // The folder cases remove the file, then take write or all access away from the folder.
        if (cas.endsWith("folder")) QCOMPARE(::unlink(chemin), 0);
        if (cas == "read-only folder") QCOMPARE(::chmod(QFile::encodeName(dossier), 0500), 0);
        if (cas == "unreadable folder") QCOMPARE(::chmod(QFile::encodeName(dossier), 0), 0);
        // Removing the file forces a new write, which the size limit below cuts short.
        if (cas == "full disk") QCOMPARE(::unlink(chemin), 0);

        // A new launch, so the request below reaches the disk cache.
        nouveauLancement(racine.path());
        // A full disk as a file-size limit, which holds for root too.
        struct rlimit ancienne {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &ancienne), 0);
        struct rlimit petite = ancienne;
        // 4096 bytes is far below a 90 × 165 file, so only the "full disk" case runs out of room.
        petite.rlim_cur = cas == "full disk" ? 4096 : ancienne.rlim_cur;
        // With `SIGXFSZ` ignored, going over the limit makes the write fail instead of ending the
        // process; the old handler is restored right after.
        const auto ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &petite), 0);
        const QImage obtenue = service.image("Image5", QSize(90, 165)).toImage();
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &ancienne), 0);
        std::signal(SIGXFSZ, ancienSignal);
        // Restores access before the checks, so the folder can be listed and removed.
        QCOMPARE(::chmod(QFile::encodeName(dossier), 0700), 0);
        QCOMPARE(obtenue, attendue);

        // Only the picture's own file, or nothing: never a copy left half-written.
        for (const QString& nom : fichiers(dossier))
            QVERIFY2(nom.endsWith(".img"), qPrintable(nom));
        QFile lien(copie);
        QVERIFY(lien.open(QIODevice::ReadOnly));
        QCOMPARE(lien.readAll(), contenu); // a link is replaced, never written through
        // Only Image6's file remains: Image5's could not be written, and nothing of it is left.
        if (cas == "full disk") QCOMPARE(fichiers(dossier).size(), 1);
        nouveauLancement(cache_.path());
    }

    // A program or Qt of another build starts a new directory and clears the former ones, but
    // only of the files it writes, and without following links.
    void uneNouvelleGenerationRetireLesAnciennes() {
        QTemporaryDir racine, ailleurs;
        // A directory named like an older generation: "g" followed by 16 hex digits.
        const QString ancienne = racine.path() + "/g0123456789abcdef";
        QVERIFY(QDir().mkpath(ancienne));
        const auto creer = [](const QString& chemin) {
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        };
        creer(ancienne + "/Image1_90x165_0_1.img");
        creer(ancienne + "/Image1_90x165_0_1.img.Ab3xYz");
        creer(ancienne + "/notes.txt");
        creer(ailleurs.path() + "/garde.img");
        creer(ailleurs.path() + "/Image2_90x165_0_1.img");
        // A cache-like name inside the old generation that links to a file outside it.
        QVERIFY(QFile::link(ailleurs.path() + "/garde.img", ancienne + "/Image3_90x165_0_1.img"));
        // A link named like a generation, pointing at a foreign folder.
        QVERIFY(QFile::link(ailleurs.path(), racine.path() + "/gfedcba9876543210"));

        // Building the cache picks its own folder and clears the older generations.
        CacheImages cache(racine.path());
        const QString dossier = cache.dossier();
        QVERIFY(!dossier.isEmpty());
        struct stat infos {};
        QCOMPARE(::stat(QFile::encodeName(dossier), &infos), 0);
        // The new folder is open to its owner only.
        QCOMPARE(infos.st_mode & 0777, 0700u);
        // The cache file, its temporary-style sibling and the link are removed; the foreign
        // `notes.txt` stays.
        QCOMPARE(fichiers(ancienne), QStringList{"notes.txt"});
        // Files reached through links stay untouched.
        QCOMPARE(fichiers(ailleurs.path()), QStringList({"Image2_90x165_0_1.img", "garde.img"}));
        QVERIFY(QFileInfo(racine.path() + "/gfedcba9876543210").isSymLink());
    }

    // Past its bound, the pictures used longest ago make room for the new ones.
    void leDisqueEstBorne() {
        QTemporaryDir racine;
        // Four bytes for each of 90 × 165 pixels plus 88 more, 59488 bytes in all. The bound of
        // 178564 bytes leaves room for three files, not four.
        const qint64 unFichier = 80 + 4 * 90 * 165 + 8;
        nouveauLancement(racine.path(), 3 * unFichier + 100);
        ServiceImages& service = ServiceImages::instance();
        for (int carte = 1; carte <= 5; ++carte)
            service.image(lunespiral::imageFace(carte), QSize(90, 165));
        CacheImages cache(racine.path());
        const QStringList restent = fichiers(cache.dossier());
        QCOMPARE(restent.size(), 3);
        // Image1 and Image2, rendered first, are the ones evicted.
        for (int carte = 3; carte <= 5; ++carte)
            QVERIFY(restent.contains(QStringLiteral("Image%1_90x165_0_1.img").arg(carte)));
        nouveauLancement(cache_.path());
    }

    void uneTailleVideNeRendRien() {
        // A zero width gives a null pixmap.
        QVERIFY(ServiceImages::instance().image("Image1", QSize(0, 165)).isNull());
    }
};

QTEST_MAIN(TestImages)
#include "test_images.moc"
