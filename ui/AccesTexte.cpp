/*
 * Serves a QTextEdit's contents to screen readers through Qt's text interface, with one offset per
 * raw character of its document. Whether a caret exists decides the role, whether the selection
 * and caret calls do anything, and how lines are cut. With a caret, LineBoundary queries go
 * through ligneAffichee, which reads the layout's lines on the screen; every other query falls to
 * Qt's default. rectangleDansLeDocument gives document coordinates, which characterRect maps to
 * the screen and scrollToSubstring turns into a scroll bar value.
 */
#include "AccesTexte.h"

#include <QAbstractTextDocumentLayout>
#include <QLocale>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>

namespace lunespiral {

AccesTexte::AccesTexte(QTextEdit* texte) : QAccessibleWidget(texte) {}

QTextEdit* AccesTexte::boite() const {
    return static_cast<QTextEdit*>(widget());
}

bool AccesTexte::avecCurseur() const {
    // Keyboard selection is the test for a caret: a box that is selectable only with the mouse
    // counts as having none.
    return boite()->textInteractionFlags() & Qt::TextSelectableByKeyboard;
}

QString AccesTexte::texte() const {
    // The document's own characters (a no-break space stays one), one per offset.
    QString t = boite()->document()->toRawText();
    // QTextDocument separates paragraphs with U+2029; a newline in its place keeps one character
    // per offset, so offsets still match document positions.
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return t;
}

int AccesTexte::borne(int offset) const {
    // Offsets run from 0 to characterCount() inclusive, the end being a valid caret place: with 10
    // characters, 14 becomes 10 and -3 becomes 0.
    return std::clamp(offset, 0, characterCount());
}

QAccessible::Role AccesTexte::role() const {
    return avecCurseur() ? QAccessible::Document : QAccessible::Paragraph;
}

QAccessible::State AccesTexte::state() const {
    QAccessible::State etat = QAccessibleWidget::state();
    // Always multi-line, whatever the length of the text.
    etat.multiLine = true;
    etat.readOnly = boite()->isReadOnly();
    etat.selectableText = avecCurseur();
    return etat;
}

void* AccesTexte::interface_cast(QAccessible::InterfaceType type) {
    // Only the text interface is added; every other type gets the base widget's answer.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccesTexte::text(QAccessible::Text t) const {
    // Declared here so that both text overloads, one from each base class, are found in this
    // class; it adds nothing to the widget's answer.
    return QAccessibleWidget::text(t);
}

// --- Caret and selection: only a document read with a caret has them.

int AccesTexte::selectionCount() const {
    // At most one selection, and none without a caret, whatever the box's cursor holds.
    return avecCurseur() && boite()->textCursor().hasSelection() ? 1 : 0;
}

void AccesTexte::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // The outputs were zeroed first, so a bad index or no selection reports the empty range 0..0.
    if (selectionIndex != 0 || selectionCount() == 0) return;
    const QTextCursor c = boite()->textCursor();
    *startOffset = c.selectionStart();
    *endOffset = c.selectionEnd();
}

void AccesTexte::addSelection(int startOffset, int endOffset) {
    // Only one selection can exist, so adding one replaces it.
    setSelection(0, startOffset, endOffset);
}

void AccesTexte::removeSelection(int selectionIndex) {
    if (selectionIndex != 0 || !avecCurseur()) return;
    QTextCursor c = boite()->textCursor();
    c.clearSelection();
    // textCursor() hands back a copy: it must be set back on the box for the change to take
    // effect.
    boite()->setTextCursor(c);
}

void AccesTexte::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0 || !avecCurseur()) return;
    QTextCursor c = boite()->textCursor();
    c.setPosition(borne(startOffset));
    // Anchor at the start, caret at the end: setSelection(0, 8, 3) selects 3..8 with the caret
    // left at 3.
    c.setPosition(borne(endOffset), QTextCursor::KeepAnchor);
    boite()->setTextCursor(c);
}

int AccesTexte::cursorPosition() const {
    // A box without a caret reports position 0.
    return avecCurseur() ? borne(boite()->textCursor().position()) : 0;
}

void AccesTexte::setCursorPosition(int position) {
    if (!avecCurseur()) return;
    QTextCursor c = boite()->textCursor();
    c.setPosition(borne(position));
    boite()->setTextCursor(c);
}

// --- The text.

QString AccesTexte::text(int startOffset, int endOffset) const {
    const QString t = texte();
    const int debut = std::clamp(startOffset, 0, static_cast<int>(t.size()));
    // A negative end means the end of the text; any other end is kept between debut and the
    // length: with 20 characters, text(5, -1) gives 5..20 and text(12, 7) gives an empty string.
    const int fin = endOffset < 0 ? static_cast<int>(t.size())
                                  : std::clamp(endOffset, debut, static_cast<int>(t.size()));
    return t.mid(debut, fin - debut);
}

int AccesTexte::characterCount() const {
    // The text is rebuilt from the document on each call, so the count follows every change.
    return static_cast<int>(texte().size());
}

bool AccesTexte::ligneAffichee(int offset, int* debut, int* fin) const {
    const QTextDocument* document = boite()->document();
    const int n = characterCount();
    // Offset n, just after the last character, is allowed and looked up in the last character's
    // block.
    if (offset < 0 || offset > n) return false;
    // The end offset is moved onto the last character, and max(0, ...) keeps an empty text at 0.
    const QTextBlock bloc = document->findBlock(std::min(offset, std::max(0, n - 1)));
    const QTextLayout* disposition = bloc.isValid() ? bloc.layout() : nullptr;
    if (!disposition || disposition->lineCount() == 0) return false;
    // length() counts the block's end mark, so a 5-character block has length 6 and the position
    // stays at or below 5.
    const int dansLeBloc = std::min(offset - bloc.position(), std::max(0, bloc.length() - 1));
    const QTextLine ligne = disposition->lineForTextPosition(std::max(0, dansLeBloc));
    if (!ligne.isValid()) return false;
    *debut = bloc.position() + ligne.textStart();
    // Up to the next line's start: the line's end of paragraph goes with it.
    const bool derniere = ligne.lineNumber() == disposition->lineCount() - 1;
    *fin = std::min(n, derniere ? bloc.position() + bloc.length()
                                : bloc.position() + ligne.textStart() + ligne.textLength());
    // An empty range, as for an empty text where n is 0, counts as no line, so callers report
    // nothing.
    return *fin > *debut;
}

QString AccesTexte::textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                 int* endOffset) const {
    *startOffset = *endOffset = -1;
    // Outputs stay at -1 unless a range is found; offset characterCount() is accepted.
    if (offset < 0 || offset > characterCount()) return {};
    // Only line queries with a caret use the screen's lines; words, sentences and lines without a
    // caret come from Qt's default over text().
    if (type == QAccessible::LineBoundary && avecCurseur()) {
        if (!ligneAffichee(offset, startOffset, endOffset)) return {};
        return text(*startOffset, *endOffset);
    }
    return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
}

QString AccesTexte::textBeforeOffset(int offset, QAccessible::TextBoundaryType type,
                                     int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = -1;
    if (offset < 0 || offset > characterCount()) return {};
    if (type == QAccessible::LineBoundary && avecCurseur()) {
        int debut = 0, fin = 0;
        // The line before is the one holding the character just before this line's start, and
        // there is none when this line begins the text: with lines [0,12) and [12,25), offset 15
        // gives 12, then a lookup at 11 gives [0,12).
        if (!ligneAffichee(offset, &debut, &fin) || debut == 0) return {};
        if (!ligneAffichee(debut - 1, startOffset, endOffset)) return {};
        return text(*startOffset, *endOffset);
    }
    return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
}

QString AccesTexte::textAfterOffset(int offset, QAccessible::TextBoundaryType type,
                                    int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = -1;
    if (offset < 0 || offset > characterCount()) return {};
    if (type == QAccessible::LineBoundary && avecCurseur()) {
        int debut = 0, fin = 0;
        // The next line starts where this one ends, and there is none when this one reaches the
        // end: offset 3 in [0,12) gives a lookup at 12, hence [12,25).
        if (!ligneAffichee(offset, &debut, &fin) || fin >= characterCount()) return {};
        if (!ligneAffichee(fin, startOffset, endOffset)) return {};
        return text(*startOffset, *endOffset);
    }
    return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
}

// --- Where the text lies on the screen.

QRectF AccesTexte::rectangleDansLeDocument(int offset) const {
    const QTextDocument* document = boite()->document();
    // Only a real character has a rectangle; the end position does not, and callers test for the
    // null QRectF.
    if (offset < 0 || offset >= characterCount()) return {};
    const QTextBlock bloc = document->findBlock(offset);
    const QTextLayout* disposition = bloc.isValid() ? bloc.layout() : nullptr;
    if (!disposition) return {};
    const int position = offset - bloc.position();
    const QTextLine ligne = disposition->lineForTextPosition(position);
    if (!ligne.isValid()) return {};
    // A character's width is the gap between the caret before and after it; min and max order the
    // edges so right-to-left text still gives a positive width.
    const qreal x1 = ligne.cursorToX(position);
    const qreal x2 = ligne.cursorToX(position + 1);
    // The line's coordinates are relative to its block's layout, so the layout's position makes
    // them document coordinates.
    return QRectF(QPointF(std::min(x1, x2), ligne.y()),
                  QPointF(std::max(x1, x2), ligne.y() + ligne.height()))
        .translated(disposition->position());
}

QRect AccesTexte::characterRect(int offset) const {
    const QRectF r = rectangleDansLeDocument(offset);
    if (r.isNull()) return {};
    // Document coordinates minus the scroll offsets give viewport coordinates, which the viewport
    // maps to the screen.
    const QPoint defilement(boite()->horizontalScrollBar()->value(),
                            boite()->verticalScrollBar()->value());
    const QWidget* vue = boite()->viewport();
    return QRect(vue->mapToGlobal(r.topLeft().toPoint() - defilement), r.size().toSize());
}

int AccesTexte::offsetAtPoint(const QPoint& point) const {
    const QWidget* vue = boite()->viewport();
    const QPoint local = vue->mapFromGlobal(point);
    // A point outside the visible viewport gets no offset, even where the document goes on beyond
    // it.
    if (!vue->rect().contains(local)) return -1;
    const QPoint defilement(boite()->horizontalScrollBar()->value(),
                            boite()->verticalScrollBar()->value());
    const int offset =
        boite()->document()->documentLayout()->hitTest(local + defilement, Qt::FuzzyHit);
    // Capped at characterCount() so that the offset never passes the end of text().
    return offset < 0 ? -1 : std::min(offset, characterCount());
}

// Only the start is brought into view, and only vertically; the end index is not used.
void AccesTexte::scrollToSubstring(int startIndex, int) {
    const QRectF r = rectangleDansLeDocument(startIndex);
    if (r.isNull()) return;
    QScrollBar* barre = boite()->verticalScrollBar();
    const int hauteur = boite()->viewport()->height();
    // Scrolls just enough, so that the top meets the viewport's top or the bottom meets its
    // bottom; a character already in view leaves the bar alone. With a 300-pixel viewport and the
    // bar at 100, a bottom at 450 moves the bar to 150.
    if (r.top() < barre->value())
        barre->setValue(static_cast<int>(r.top()));
    else if (r.bottom() > barre->value() + hauteur)
        barre->setValue(static_cast<int>(r.bottom()) - hauteur);
}

QString AccesTexte::attributes(int, int* startOffset, int* endOffset) const {
    // One run for the whole text: the language of the program, so that a screen reader can
    // speak it with the right voice.
    *startOffset = 0;
    *endOffset = characterCount();
    // The default QLocale's BCP 47 name, which follows QLocale::setDefault.
    return QStringLiteral("language:%1;").arg(QLocale().bcp47Name());
}

} // namespace lunespiral
