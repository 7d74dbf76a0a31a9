#include "ChargeurAide.h"

#include "Fichiers.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QSet>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>
#include <utility>
#include <vector>

namespace lunespiral {

namespace {

bool lettre(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool alphanumerique(char c) {
    return lettre(c) || (c >= '0' && c <= '9');
}

bool parmi(const QByteArray& nom, std::initializer_list<const char*> noms) {
    return std::any_of(noms.begin(), noms.end(), [&](const char* n) { return nom == n; });
}

// Elements without content: never open.
bool vide(const QByteArray& nom) {
    return parmi(nom, {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta",
                       "param", "source", "track", "wbr"});
}

} // namespace

namespace {

// Nesting as the tags show it: an element is open until its closing tag, or until one that Qt
// closes it by (a second <li>, a <td> after a <td>). Qt parses some broken HTML otherwise, so
// this only spares its parser hopeless files; the document it makes is measured after.
bool tropDeBalises(const QByteArray& html) {
    QList<QByteArray> ouverts;
    int balises = 0;
    auto fermerTantQue = [&](std::initializer_list<const char*> noms) {
        while (!ouverts.isEmpty() && parmi(ouverts.last(), noms)) ouverts.removeLast();
    };
    const QByteArrayView v(html);
    const qsizetype n = html.size();
    qsizetype i = 0;
    while (i < n) {
        i = html.indexOf('<', i);
        if (i < 0) break;
        if (v.sliced(i).startsWith("<!--")) {
            const qsizetype fin = html.indexOf("-->", i + 4);
            i = fin < 0 ? n : fin + 3;
            continue;
        }
        const bool fermante = i + 1 < n && html[i + 1] == '/';
        qsizetype j = i + (fermante ? 2 : 1);
        if (j >= n || !lettre(html[j])) {
            ++i; // "<!DOCTYPE", "<?", or a lone "<" in the text
            continue;
        }
        const qsizetype debutNom = j;
        while (j < n && alphanumerique(html[j])) ++j;
        const QByteArray nom = html.mid(debutNom, j - debutNom).toLower();
        // The end of the tag, past quoted attribute values.
        char guillemet = 0;
        bool autoFermee = false;
        for (; j < n; ++j) {
            const char c = html[j];
            if (guillemet) {
                if (c == guillemet) guillemet = 0;
            } else if (c == '"' || c == '\'') {
                guillemet = c;
            } else if (c == '>') {
                autoFermee = html[j - 1] == '/';
                break;
            }
        }
        i = j + 1;

        if (fermante) {
            const qsizetype k = ouverts.lastIndexOf(nom);
            if (k >= 0) ouverts.resize(k);
            continue;
        }
        if (++balises > balisesMaxAide) return true;
        if (vide(nom) || autoFermee) continue;
        if (nom == "p")
            fermerTantQue({"p"});
        else if (nom == "li")
            fermerTantQue({"li", "p"});
        else if (nom == "dt" || nom == "dd")
            fermerTantQue({"dt", "dd", "p"});
        else if (nom == "tr")
            fermerTantQue({"tr", "td", "th", "p"});
        else if (nom == "td" || nom == "th")
            fermerTantQue({"td", "th", "p"});
        else if (nom == "option")
            fermerTantQue({"option"});
        ouverts.append(nom);
        if (ouverts.size() > imbricationMaxAide) return true;
    }
    return false;
}

// The document the viewer shows. While Qt parses the help file it asks for the style sheets
// and the background pictures it names: only files beside the help file are given, regular
// and of plausible size, pictures decoded here. Anything refused, and anything asked once the
// parse is over, is an empty resource: a null one would make Qt read the name itself.
class DocumentAide : public QTextDocument {
public:
    explicit DocumentAide(const QString& dossier) : dossier_(dossier) {}

    void fermer() { ouvert_ = false; }

    // The picture a name of the help file gives, decoded; null when there is none to have.
    QImage image(const QString& nom) {
        const QString fichier = ressourceAdmise(dossier_, QUrl(nom));
        if (fichier.isEmpty()) return {};
        if (const auto deja = images_.constFind(fichier); deja != images_.cend()) return *deja;
        QImage image;
        if (auto octets = lire(fichier)) {
            QBuffer tampon(&*octets);
            tampon.open(QIODevice::ReadOnly);
            QImageReader lecteur(&tampon);
            // Plain pictures only: an SVG may name other files, which its renderer would read.
            static const QList<QByteArray> formats{"png", "jpeg", "jpg", "gif", "bmp"};
            const QSize taille = lecteur.size();
            if (formats.contains(lecteur.format()) &&
                (!taille.isValid() ||
                 (taille.width() <= coteMaxImage && taille.height() <= coteMaxImage)))
                image = lecteur.read();
            if (image.width() > coteMaxImage || image.height() > coteMaxImage) image = {};
        }
        images_.insert(fichier, image);
        return image;
    }

protected:
    QVariant loadResource(int type, const QUrl& nom) override {
        const QVariant refus = QByteArray();
        if (!ouvert_) return refus;
        if (type == QTextDocument::StyleSheetResource) {
            const QString fichier = ressourceAdmise(dossier_, nom);
            const auto octets = fichier.isEmpty() ? std::nullopt : lire(fichier);
            return octets ? QVariant(*octets) : refus;
        }
        if (type == QTextDocument::ImageResource) {
            const QImage i = image(nom.toString());
            return i.isNull() ? refus : QVariant(i);
        }
        return refus;
    }

private:
    std::optional<QByteArray> lire(const QString& fichier) {
        const std::string chemin = QFile::encodeName(fichier).toStdString();
        const NatureFichier nature = natureFichier(chemin);
        if (!nature.ordinaire || nature.taille > tailleMaxRessource ||
            charges_ + static_cast<qint64>(nature.taille) > tailleMaxRessources)
            return std::nullopt;
        const auto octets = lireFichierOrdinaire(chemin, tailleMaxRessource);
        if (!octets) return std::nullopt;
        charges_ += static_cast<qint64>(octets->size());
        return QByteArray(reinterpret_cast<const char*>(octets->data()),
                          static_cast<qsizetype>(octets->size()));
    }

    QString dossier_;
    bool ouvert_ = true;
    qint64 charges_ = 0;
    QHash<QString, QImage> images_;
};

// The characters of the document, each counted twice for every table it is in, and each cell of
// a table, counted the same way, as the characters Qt spends on it alone: thirteen tables one in
// another, a letter in the last, took 0.2 s.
constexpr qint64 coutCellule = 64;

qint64 coutDeMiseEnPage(const QTextDocument& document) {
    qint64 cout = 0;
    std::vector<std::pair<QTextFrame*, int>> cadres{{document.rootFrame(), 0}};
    while (!cadres.empty()) {
        auto [cadre, tables] = cadres.back();
        cadres.pop_back();
        if (const auto* table = qobject_cast<QTextTable*>(cadre)) {
            if (++tables > 30) return coutMaxAide + 1;
            cout += (qint64{table->rows()} * table->columns() * coutCellule) << tables;
        }
        for (auto it = cadre->begin(); !it.atEnd(); ++it) {
            if (QTextFrame* enfant = it.currentFrame())
                cadres.emplace_back(enfant, tables);
            else
                cout += static_cast<qint64>(it.currentBlock().length()) << tables;
            if (cout > coutMaxAide) return cout;
        }
    }
    return cout;
}

// ---------------------------------------------------------------------------------------------
// Measures within reason. Qt takes whatever a help file asks: a cell padding of two billion
// pixels held its layout for ever, and a font of 20,000 pixels has every glyph drawn that size.

constexpr double espaceMax = 200;    // margins, paddings, spacings, borders, indents (pixels)
constexpr double longueurMax = 4000; // widths and heights (pixels)
constexpr double policeMax = 200;    // font sizes (pixels, or points)

struct Borne {
    int propriete;
    double minimum;
    double maximum;
};

double borne(double v, double minimum, double maximum) {
    return std::isnan(v) ? minimum : std::clamp(v, minimum, maximum);
}

QTextLength borne(const QTextLength& l, const Borne& b) {
    switch (l.type()) {
    case QTextLength::FixedLength:
        return QTextLength(l.type(), borne(l.rawValue(), b.minimum, b.maximum));
    case QTextLength::PercentageLength:
        return QTextLength(l.type(), borne(l.rawValue(), 0, 100));
    case QTextLength::VariableLength:
        break;
    }
    return l;
}

// Brings each property of `format` that is set within its bounds; whether anything changed.
bool borner(QTextFormat& format, std::initializer_list<Borne> bornes) {
    bool change = false;
    for (const Borne& b : bornes) {
        if (!format.hasProperty(b.propriete)) continue;
        const QVariant v = format.property(b.propriete);
        QVariant nouvelle = v;
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
            nouvelle = borne(v.toDouble(), b.minimum, b.maximum);
        } else if (v.typeId() == QMetaType::Int) {
            nouvelle = static_cast<int>(borne(v.toInt(), b.minimum, b.maximum));
        } else if (v.typeId() == qMetaTypeId<QTextLength>()) {
            nouvelle = QVariant::fromValue(borne(v.value<QTextLength>(), b));
        } else if (v.typeId() == qMetaTypeId<QList<QTextLength>>()) {
            auto longueurs = v.value<QList<QTextLength>>();
            for (QTextLength& l : longueurs) l = borne(l, b);
            nouvelle = QVariant::fromValue(longueurs);
        }
        if (nouvelle != v) {
            format.setProperty(b.propriete, nouvelle);
            change = true;
        }
    }
    return change;
}

bool bornerCadre(QTextFormat& f) {
    using P = QTextFormat;
    return borner(f, {{P::FrameBorder, 0, espaceMax},
                      {P::FrameMargin, 0, espaceMax},
                      {P::FramePadding, 0, espaceMax},
                      {P::FrameTopMargin, 0, espaceMax},
                      {P::FrameBottomMargin, 0, espaceMax},
                      {P::FrameLeftMargin, 0, espaceMax},
                      {P::FrameRightMargin, 0, espaceMax},
                      {P::FrameWidth, 0, longueurMax},
                      {P::FrameHeight, 0, longueurMax},
                      {P::TableCellSpacing, 0, espaceMax},
                      {P::TableCellPadding, 0, espaceMax},
                      {P::TableColumnWidthConstraints, 0, longueurMax}});
}

bool bornerCellule(QTextFormat& f) {
    using P = QTextFormat;
    return borner(f, {{P::TableCellTopPadding, 0, espaceMax},
                      {P::TableCellBottomPadding, 0, espaceMax},
                      {P::TableCellLeftPadding, 0, espaceMax},
                      {P::TableCellRightPadding, 0, espaceMax},
                      {P::TableCellTopBorder, 0, espaceMax},
                      {P::TableCellBottomBorder, 0, espaceMax},
                      {P::TableCellLeftBorder, 0, espaceMax},
                      {P::TableCellRightBorder, 0, espaceMax}});
}

bool bornerBloc(QTextFormat& f) {
    using P = QTextFormat;
    return borner(f, {{P::BlockTopMargin, 0, espaceMax},
                      {P::BlockBottomMargin, 0, espaceMax},
                      {P::BlockLeftMargin, 0, espaceMax},
                      {P::BlockRightMargin, 0, espaceMax},
                      {P::TextIndent, -espaceMax, espaceMax},
                      {P::BlockIndent, 0, 20},
                      {P::LineHeight, 0, espaceMax}});
}

// A character's format. A background picture was given while parsing, or not at all: its name
// is of no more use. Anchors and the web are followed; any other target is no link at all.
bool bornerCaracteres(QTextFormat& f) {
    using P = QTextFormat;
    bool change = borner(f, {{P::FontPointSize, 1, policeMax},
                             {P::FontPixelSize, 1, policeMax},
                             {P::FontLetterSpacing, -espaceMax, espaceMax},
                             {P::FontWordSpacing, -espaceMax, espaceMax},
                             {P::FontStretch, 0, 400},
                             {P::ImageWidth, 0, longueurMax},
                             {P::ImageHeight, 0, longueurMax}});
    if (f.hasProperty(P::BackgroundImageUrl)) {
        f.clearProperty(P::BackgroundImageUrl);
        change = true;
    }
    const QString lien = f.stringProperty(P::AnchorHref);
    if (!lien.isEmpty() && genreDeLien(QUrl(lien)) == GenreLien::Refuse) {
        f.clearProperty(P::AnchorHref);
        if (f.property(P::AnchorName).isNull()) f.clearProperty(P::IsAnchor);
        change = true;
    }
    return change;
}

// ---------------------------------------------------------------------------------------------
// Text that Qt lays out in the square of its length: a word of 950,000 letters took 41 s, and
// 400,000 accents on one letter 8 s.

constexpr int grappeMax = 32;       // UTF-16 units of one character with its marks
constexpr int sansCoupureMax = 200; // characters between two places where a line may break
const QString prefixeImage = QStringLiteral(":/lunespiral-aide/");

// Frames and tables, from the document's own down.
void bornerCadres(QTextDocument& document) {
    std::vector<QTextFrame*> cadres{document.rootFrame()};
    while (!cadres.empty()) {
        QTextFrame* cadre = cadres.back();
        cadres.pop_back();
        const QList<QTextFrame*> enfants = cadre->childFrames();
        cadres.insert(cadres.end(), enfants.begin(), enfants.end());
        QTextFrameFormat format = cadre->frameFormat();
        auto* table = qobject_cast<QTextTable*>(cadre);
        if (bornerCadre(format)) {
            if (table)
                table->setFormat(format.toTableFormat());
            else
                cadre->setFrameFormat(format);
        }
        if (!table) continue;
        for (int r = 0; r < table->rows(); ++r)
            for (int c = 0; c < table->columns(); ++c) {
                QTextTableCell cellule = table->cellAt(r, c);
                if (cellule.row() != r || cellule.column() != c) continue; // a merged cell
                QTextCharFormat f = cellule.format();
                if (bornerCellule(f)) cellule.setFormat(f);
            }
    }
}

// Blocks, lists and characters; pictures get their inner names (one per file, numbered in
// the order met), or are taken out.
void bornerTexte(DocumentAide& document, QTextCursor& curseur) {
    struct Plage {
        int debut;
        int fin;
        QTextCharFormat format;
    };
    std::vector<Plage> formats;
    std::vector<int> imagesRefusees;
    QSet<QTextList*> listes;
    QHash<QString, QString> nomsInternes;
    for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next()) {
        QTextBlockFormat formatBloc = bloc.blockFormat();
        QTextCharFormat caracteresBloc = bloc.charFormat();
        const bool blocChange = bornerBloc(formatBloc);
        const bool caracteresChange = bornerCaracteres(caracteresBloc);
        if (blocChange || caracteresChange) {
            curseur.setPosition(bloc.position());
            if (blocChange) curseur.setBlockFormat(formatBloc);
            if (caracteresChange) curseur.setBlockCharFormat(caracteresBloc);
        }
        if (QTextList* liste = bloc.textList(); liste && !listes.contains(liste)) {
            listes.insert(liste);
            QTextListFormat f = liste->format();
            if (borner(f, {{QTextFormat::ListIndent, 0, 20}})) liste->setFormat(f);
        }
        for (auto it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextFragment morceau = it.fragment();
            QTextCharFormat f = morceau.charFormat();
            bool change = bornerCaracteres(f);
            if (f.isImageFormat()) {
                QTextImageFormat image = f.toImageFormat();
                const QString nom = image.name();
                QString interne = nomsInternes.value(nom);
                if (interne.isEmpty()) {
                    const QImage contenu = document.image(nom);
                    if (!contenu.isNull()) {
                        interne = prefixeImage + QString::number(nomsInternes.size() + 1);
                        document.addResource(QTextDocument::ImageResource,
                                             QUrl(QStringLiteral("qrc") + interne), contenu);
                        nomsInternes.insert(nom, interne);
                    }
                }
                if (interne.isEmpty()) {
                    for (int i = 0; i < morceau.length(); ++i)
                        imagesRefusees.push_back(morceau.position() + i);
                    continue;
                }
                image.setName(interne);
                f = image;
                change = true;
            }
            if (change)
                formats.push_back({morceau.position(), morceau.position() + morceau.length(), f});
        }
    }
    for (const Plage& p : formats) {
        curseur.setPosition(p.debut);
        curseur.setPosition(p.fin, QTextCursor::KeepAnchor);
        curseur.setCharFormat(p.format);
    }

    // Taken out: the pictures refused, and the marks past the first few on one character. A
    // space of no width stands where marks were cut, so that what is left of that character
    // never joins the next one.
    const QString espaceNulle(QChar(0x200B));
    struct Retrait {
        int position;
        int longueur;
        bool coupure;
    };
    std::vector<Retrait> retraits;
    for (const int p : imagesRefusees) retraits.push_back({p, 1, false});
    for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next()) {
        const QString texte = bloc.text();
        if (texte.size() <= grappeMax) continue;
        QTextBoundaryFinder grappes(QTextBoundaryFinder::Grapheme, texte);
        qsizetype avant = 0;
        for (qsizetype p = grappes.toNextBoundary(); p > 0; p = grappes.toNextBoundary()) {
            if (p - avant > grappeMax) {
                qsizetype garde = avant + grappeMax - 1; // room for the space
                if (texte[garde].isLowSurrogate()) --garde;
                retraits.push_back(
                    {bloc.position() + static_cast<int>(garde), static_cast<int>(p - garde), true});
            }
            avant = p;
        }
    }
    std::sort(retraits.begin(), retraits.end(),
              [](const Retrait& a, const Retrait& b) { return a.position > b.position; });
    for (const Retrait& r : retraits) {
        curseur.setPosition(r.position);
        curseur.setPosition(r.position + r.longueur, QTextCursor::KeepAnchor);
        if (r.coupure)
            curseur.insertText(espaceNulle);
        else
            curseur.removeSelectedText();
    }

    // A place to break, of no width, every so often in a run that has none.
    std::vector<int> coupures;
    for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next()) {
        const QString texte = bloc.text();
        if (texte.size() <= sansCoupureMax) continue;
        QTextBoundaryFinder lignes(QTextBoundaryFinder::Line, texte);
        QTextBoundaryFinder grappes(QTextBoundaryFinder::Grapheme, texte);
        qsizetype avant = 0;
        for (qsizetype p = lignes.toNextBoundary(); p > 0; p = lignes.toNextBoundary()) {
            for (qsizetype c = avant + sansCoupureMax; c < p; c += sansCoupureMax) {
                grappes.setPosition(c);
                if (!grappes.isAtBoundary()) c = grappes.toNextBoundary();
                if (c <= 0 || c >= p) break;
                if (texte[c - 1] != QChar::ObjectReplacementCharacter)
                    coupures.push_back(bloc.position() + static_cast<int>(c));
            }
            avant = p;
        }
    }
    std::sort(coupures.begin(), coupures.end(), std::greater<>());
    for (const int position : coupures) {
        curseur.setPosition(position);
        curseur.insertText(espaceNulle);
    }
}

std::chrono::nanoseconds tempsDuFil() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

} // namespace

AidePreparee preparerAide(const QByteArray& html, const QString& dossierAide, int largeur,
                          std::chrono::milliseconds budget) {
    AidePreparee aide;
    if (html.size() > tailleMaxAide) {
        aide.defaut = DefautAide::TropGrand;
        return aide;
    }
    aide.defaut = DefautAide::TropComplexe;
    if (tropDeBalises(html)) return aide;
    auto document = std::make_unique<DocumentAide>(dossierAide);
    document->setUndoRedoEnabled(false);
    document->setHtml(QString::fromUtf8(html));
    document->fermer();
    if (coutDeMiseEnPage(*document) > coutMaxAide) return aide;
    {
        QTextCursor curseur(document.get());
        curseur.beginEditBlock();
        bornerCadres(*document);
        bornerTexte(*document, curseur);
        curseur.endEditBlock();
    }

    // Laid out once here, a block at a time, to see that it can be within the time allowed. The
    // time is the processor's, spent by this thread: a busy machine does not make a help file
    // more complex than it is.
    const auto debut = tempsDuFil();
    auto depasse = [&] { return tempsDuFil() - debut >= budget; };
    document->setTextWidth(std::max(largeur, 100));
    QAbstractTextDocumentLayout* disposition = document->documentLayout();
    for (QTextBlock bloc = document->begin(); bloc.isValid(); bloc = bloc.next()) {
        (void)disposition->blockBoundingRect(bloc);
        if (depasse()) return aide;
    }
    (void)disposition->documentSize();
    if (depasse()) return aide;
    aide.defaut = DefautAide::Aucun;
    aide.document = std::move(document);
    return aide;
}

bool nomImageInterne(const QString& nom) {
    return nom.startsWith(prefixeImage);
}

QString ressourceAdmise(const QString& dossierAide, const QUrl& nom) {
    if (!nom.isRelative() || !nom.host().isEmpty() || nom.hasQuery() || nom.hasFragment())
        return {};
    const QString fichier = nom.path();
    if (fichier.isEmpty() || fichier == QLatin1String(".") || fichier == QLatin1String("..") ||
        fichier.contains(QLatin1Char('/')) || fichier.contains(QLatin1Char('\\')) ||
        fichier.contains(QChar(0)))
        return {};
    return dossierAide + fichier;
}

GenreLien genreDeLien(const QUrl& lien) {
    const QString schema = lien.scheme().toLower();
    if (schema == QLatin1String("http") || schema == QLatin1String("https"))
        return lien.host().isEmpty() ? GenreLien::Refuse : GenreLien::Externe;
    if (lien.isRelative() && lien.path().isEmpty() && lien.hasFragment() && !lien.hasQuery())
        return GenreLien::Ancre;
    return GenreLien::Refuse;
}

} // namespace lunespiral
