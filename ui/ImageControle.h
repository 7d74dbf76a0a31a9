#pragma once
// A picture control as the design knows it: a named picture, a tag, a cursor, a hint and a
// click. The picture fills the control when their shapes differ only by the rounding of the
// control's edges, and is otherwise drawn at its own shape, as large as fits, centred: a box
// scaled more across than down never stretches it. The picture is fetched from the picture
// service when the control is shown or resized, never while painting.

#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace lunespiral {

class ImageControle : public QWidget {
    Q_OBJECT
public:
    explicit ImageControle(QWidget* parent = nullptr);

    // A picture of the program by its name ("Image14", "picFond", "imageMaison3"...). With
    // `rogneHaut`, the picture is drawn for the control and that many more rows, the top ones
    // falling outside it (the mosaic's tiles leave the faces' numeral strip out).
    void setImage(const QString& nom, int rogneHaut = 0);
    QString image() const { return nom_; }

    // A picture that takes clicks is a button to screen readers, with a Press action; any other
    // is a graphic. Said by whoever makes the control, never guessed from its focus.
    void setCliquable(bool cliquable);
    bool cliquable() const { return cliquable_; }
    // Clicks the picture as the keyboard does (Enter, Space, a screen reader's Press).
    void activer();

    // A picture that others overlap (a card of the fan) comes above them while it has the
    // keyboard focus, so that it shows whole with its focus mark, and goes back under after.
    void setMonterAuFocus(bool monter);

    // Takes the keyboard focus with its focus mark, as if reached by Tab, even while the window
    // is not yet active.
    void prendreFocusClavier();
    // True while a key (Enter, Space) is clicking the control: its clique() comes from the
    // keyboard, and what follows should leave the focus where the keyboard can go on.
    bool cliqueAuClavier() const { return cliqueAuClavier_; }

    // A short text in a tab at the top left corner, which shows where others overlap the rest
    // (the number of a face-up card of the fan); none when empty.
    void setMarque(const QString& marque);

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

signals:
    void clique(ImageControle* source);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    template <typename> friend struct AccesEssai; // what the tests read inside

    // Where the whole picture is drawn, in the control's coordinates (above it for the rows cut).
    QRect dessin() const;
    void charger();
    void allerVers(Qt::Key fleche);
    void monter();
    void redescendre();
    void repeindreMarque();

    QString nom_;
    int rogneHaut_ = 0;
    QPixmap pixmap_;
    int tag_ = 0;
    QString marque_;
    bool appuiEnCours_ = false;
    bool focusClavier_ = false; // the focus mark shows only for the keyboard
    bool cliqueAuClavier_ = false;
    bool cliquable_ = false;
    bool monterAuFocus_ = false;
    QPointer<QWidget> dessus_; // the sibling that lay just above it before it came up
    bool monte_ = false;
};

} // namespace lunespiral
