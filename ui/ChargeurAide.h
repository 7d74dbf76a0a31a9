#pragma once
// What the help viewer takes from a help file. The help file is HTML that Qt lays out, and Qt
// has limits of its own: its parser spends time in the square of the nesting (30,000 nested
// elements take seconds), and its layout lays a table out again for every table around it, so
// that text costs twice as much for each table it is in (twenty nested tables take seconds,
// three thousand crash it). Qt also reads on its own whatever a picture names, wherever it is,
// when the document does not give it the picture: the document it gets names nothing but
// pictures already in it.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>

class QTextDocument;

namespace lunespiral {

constexpr qint64 tailleMaxAide = 1 << 20;        // the help files are some 20 KB
constexpr qint64 tailleMaxRessource = 4 << 20;   // one picture or style sheet
constexpr qint64 tailleMaxRessources = 16 << 20; // all of them, for one help file
constexpr int coteMaxImage = 4096;               // a picture's width and height, in pixels
constexpr int balisesMaxAide = 5000;             // the help files have some 400 tags
constexpr int imbricationMaxAide = 256;
// Characters and table cells, counted twice for each table they are in: a help file costs some
// 16,000, and Qt lays out a million in about a third of a second.
constexpr qint64 coutMaxAide = 2'000'000;
// The help files are laid out in some 40 ms of the processor's time; a file that takes longer
// than this is refused.
constexpr std::chrono::milliseconds budgetMiseEnPage{1000};

enum class DefautAide { Aucun, TropGrand, TropComplexe };

// A help file made ready for the viewer, or why it is not shown.
struct AidePreparee {
    DefautAide defaut = DefautAide::Aucun;
    std::unique_ptr<QTextDocument> document; // when there is no defect
};

// Looks at the HTML before Qt parses it (size, tags, nesting as far as the tags show it), has
// Qt parse it into a document that takes pictures and style sheets only from beside the help
// file in `dossierAide` (ending with '/'), then puts that document within bounds: a picture it
// cannot have is taken out, links other than anchors and the web lose their target, measures
// (margins, paddings, spacings, widths, font sizes) are brought within reason, a run of text
// with no place to break gets one, and a cluster of combining marks is cut short. The document
// is then laid out `largeur` pixels wide; one that costs too much, or takes more than `budget`
// of the processor's time, is refused.
AidePreparee preparerAide(const QByteArray& html, const QString& dossierAide, int largeur,
                          std::chrono::milliseconds budget = budgetMiseEnPage);

// The names the prepared document gives the pictures it holds: ":/lunespiral-aide/N", in
// memory, so that nothing Qt does with them reaches the disk.
bool nomImageInterne(const QString& nom);

// The file a picture or style sheet of the help file names, beside the help file in
// `dossierAide` (ending with '/'): a bare file name. Empty for anything else.
QString ressourceAdmise(const QString& dossierAide, const QUrl& nom);

enum class GenreLien { Ancre, Externe, Refuse };
// A link within the help file, to the web (opened by the desktop's browser), or anything else.
GenreLien genreDeLien(const QUrl& lien);

} // namespace lunespiral
