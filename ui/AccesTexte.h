#pragma once
// A text box to screen readers. A text of the reading (a Memo, with no caret) is a paragraph
// named by its heading, read whole when it takes the focus: its line is the text's own line,
// as there is no caret to move from one line on the screen to the next. A document read with a
// caret (the help) is a read-only document whose lines are those on the screen, so that the
// arrow keys read it line by line. Either way the text interface gives the text as shown, its
// place on the screen and its language, and checks every offset it is given.

#include <QAccessibleWidget>

class QTextEdit;

namespace lunespiral {

class AccesTexte : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccesTexte(QTextEdit* texte);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    // The box's viewport and scroll bars are not shown to screen readers: the box is the text.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;

    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QTextEdit* boite() const;
    bool avecCurseur() const; // read with a caret
    QString texte() const;
    int borne(int offset) const;
    QRectF rectangleDansLeDocument(int offset) const;
    // The line on the screen holding `offset`: [debut, fin).
    bool ligneAffichee(int offset, int* debut, int* fin) const;
};

} // namespace lunespiral
