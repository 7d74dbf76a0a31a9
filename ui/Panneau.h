#pragma once
// A panel as the design knows it: a coloured box with an outer and an inner bevel, a centred
// caption, and clicks. Used for the bars, the titles, the labels laid over the cards, and
// panels that act as buttons.

#include <QColor>
#include <QLabel>

namespace lunespiral {

class Panneau : public QLabel {
    Q_OBJECT
public:
    enum class Biseau { Aucun, Releve, Enfonce };
    // What the panel is to a screen reader: a caption (the default), a heading, a group of
    // controls, or a button with a Press action (a panel that takes clicks).
    enum class Nature { Legende, Titre, Groupe, Bouton };

    explicit Panneau(QWidget* parent = nullptr);

    void setCouleur(const QColor& couleur);
    void setCouleurTexte(const QColor& couleur);

    void setBiseauExterieur(Biseau b);
    void setBiseauInterieur(Biseau b);
    void setLargeurBiseau(int largeur);

    void setNature(Nature nature) { nature_ = nature; }
    Nature nature() const { return nature_; }
    // Clicks the panel as the keyboard does (Enter, Space, a screen reader's Press).
    void activer() { emit clique(); }

signals:
    void clique();
    void doubleClique();
    void appuye();
    void relache();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    template <typename> friend struct AccesEssai; // what the tests read inside

    void mettreAJourMarges();

    QColor couleur_;
    Biseau exterieur_ = Biseau::Releve;
    Biseau interieur_ = Biseau::Aucun;
    int largeurBiseau_ = 1;
    bool appuiEnCours_ = false;
    bool focusClavier_ = false; // reached by the keyboard: the focus mark shows
    Nature nature_ = Nature::Legende;
};

} // namespace lunespiral
