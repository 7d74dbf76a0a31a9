/*
 * Draws the frequency chart. setFrequences stores the 22 counts and the language, then asks for a
 * repaint. paintEvent draws one bar per card, scaled to the highest count, and colours yellow the
 * cards that plusFrequentes picks. event answers tooltips using the same bar geometry, so barre is
 * the one place where bars are measured and hints always match the drawing.
 */
#include "GraphiqueFrequences.h"

#include "Arcanes.h"
#include "Globales.h"
#include "Langue.h"
#include "MarqueFocus.h"
#include "ModeleJournal.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <numeric>

namespace lunespiral {

namespace {

const QColor fond(0x00, 0x00, 0x40);
const QColor barreOrdinaire(0x5E, 0xAE, 0xFF);
const QColor barreEnTete(0xFF, 0xFF, 0x00);
const QColor texte(0xFF, 0xFF, 0xFF);

} // namespace

GraphiqueFrequences::GraphiqueFrequences(QWidget* parent) : QWidget(parent) {
    // The chart takes the focus from the Tab key only, not from a click.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphiqueFrequences::setFrequences(const std::array<int, 22>& frequences, int langue) {
    frequences_ = frequences;
    langue_ = langue;
    update();
}

std::vector<int> GraphiqueFrequences::plusFrequentes() const {
    std::vector<int> cartes(nbArcanes);
    std::iota(cartes.begin(), cartes.end(), 1);
    // Sorting by count, highest first, with stable_sort keeps tied cards in number order, so a tie
    // goes to the lower number.
    std::stable_sort(cartes.begin(), cartes.end(), [this](int a, int b) {
        return frequences_[static_cast<std::size_t>(a - 1)] >
               frequences_[static_cast<std::size_t>(b - 1)];
    });
    std::vector<int> tete;
    for (int carte : cartes) {
        // Stops after three cards or at the first card that never came, so an empty journal gives
        // no cards at all.
        if (tete.size() == 3 || frequences_[static_cast<std::size_t>(carte - 1)] == 0) break;
        tete.push_back(carte);
    }
    return tete;
}

QRect GraphiqueFrequences::barre(int carte) const {
    // The numbers under the bars take a line of the font; the bars share the rest.
    const int hauteurNumeros = fontMetrics().height();
    const QRect zone = rect().adjusted(4, 4, -4, -4 - hauteurNumeros);
    // Using at least 1 avoids dividing by zero when every count is zero; all bars are then zero
    // high.
    const int maximum = std::max(1, *std::max_element(frequences_.begin(), frequences_.end()));
    const double largeur = zone.width() / static_cast<double>(nbArcanes);
    // Each edge is rounded down from its own position, so widths don't drift: with a zone 220
    // wide, card 3 spans 20 to 30, giving a bar at 21 that is 8 wide.
    const int gauche = zone.left() + static_cast<int>((carte - 1) * largeur);
    const int droite = zone.left() + static_cast<int>(carte * largeur);
    // Integer scaling: with a zone 100 high, a count of 3 against a maximum of 6 gives a bar 50
    // high.
    const int hauteur = zone.height() * frequences_[static_cast<std::size_t>(carte - 1)] / maximum;
    return QRect(gauche + 1, zone.bottom() + 1 - hauteur, std::max(1, droite - gauche - 2),
                 hauteur);
}

void GraphiqueFrequences::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), fond);
    const std::vector<int> tete = plusFrequentes();
    const int hauteurNumeros = fontMetrics().height();
    p.setPen(texte);
    for (int carte = 1; carte <= nbArcanes; ++carte) {
        const QRect b = barre(carte);
        const bool enTete = std::find(tete.begin(), tete.end(), carte) != tete.end();
        // A card that never came gets no bar, but its number is still drawn.
        if (b.height() > 0) p.fillRect(b, enTete ? barreEnTete : barreOrdinaire);
        const QRect numero(b.left() - 4, height() - 4 - hauteurNumeros, b.width() + 8,
                           hauteurNumeros);
        p.drawText(numero, Qt::AlignCenter, QString::number(carte));
    }
    if (hasFocus()) dessinerMarqueFocus(p, rect());
}

bool GraphiqueFrequences::event(QEvent* e) {
    // The bar under the mouse names its card and says how often it came.
    if (e->type() == QEvent::ToolTip) {
        const auto* aide = static_cast<QHelpEvent*>(e);
        for (int carte = 1; carte <= nbArcanes; ++carte) {
            QRect colonne = barre(carte);
            // The hint covers the whole column, so it also works over the empty space above a
            // short or zero bar.
            colonne.setTop(0);
            colonne.setBottom(height());
            if (!colonne.contains(aide->pos())) continue;
            QToolTip::showText(
                aide->globalPos(),
                QStringLiteral("%1 – %2 (%3)")
                    .arg(carte)
                    .arg(versQString(nomArcane(carte, langueParlee(langue_))))
                    .arg(ModeleJournal::localeDe(langueParlee(langue_))
                             .toString(frequences_[static_cast<std::size_t>(carte - 1)])),
                this);
            return true;
        }
        // Off every bar, any shown hint is hidden and the event is still consumed here.
        QToolTip::hideText();
        e->ignore();
        return true;
    }
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) update();
    return QWidget::event(e);
}

} // namespace lunespiral
