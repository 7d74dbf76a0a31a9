/*
 * Turns a window's table of Controle entries into Qt widgets, then fills in the texts that follow
 * the language. construireControles walks the table in order. For each entry it finds the parent
 * by object name, has nouveauControle create the widget of the entry's kind, and then sets the
 * properties every kind shares: name, design geometry, font, background, cursor, focus policy and
 * visibility. appliquerLegendes finds the same widgets again by name, so it must run after
 * construireControles on the same table, and can run again whenever the language changes.
 */
#include "Design.h"

#include "BoutonOutil.h"
#include "ImageControle.h"
#include "Memo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeView>

namespace lunespiral {

QColor couleurDesign(int rrggbb) {
    // The int is read as 0xRRGGBB and the QRgb alpha byte is ignored, so the colour is opaque;
    // 0xB00000, for instance, gives red 176, green 0, blue 0.
    return QColor::fromRgb(static_cast<QRgb>(rrggbb));
}

void peindreFond(QWidget* w, int rrggbb) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, couleurDesign(rrggbb));
    w->setPalette(p);
    // Without this a child widget does not paint its palette's Window colour, and the background
    // set above would not show.
    w->setAutoFillBackground(true);
}

namespace {

// The design's text colour, where it gives one, in the palette role the control writes with.
void teinterTexte(QWidget* w, QPalette::ColorRole role, int couleur) {
    // A negative colour, the table's -1, leaves the palette as it is.
    if (couleur < 0) return;
    QPalette p = w->palette();
    p.setColor(role, couleurDesign(couleur));
    w->setPalette(p);
}

QWidget* nouveauControle(const Controle& c, QWidget* parent) {
    const QString texte = QString::fromUtf8(c.texte);
    switch (c.genre) {
    case Genre::Panneau: {
        auto* p = new Panneau(parent);
        // A panel takes its background through its own colour, which is why construireControles
        // does not call peindreFond for panels.
        if (c.fond >= 0) p->setCouleur(couleurDesign(c.fond));
        p->setBiseauExterieur(c.exterieur);
        p->setBiseauInterieur(c.interieur);
        p->setLargeurBiseau(c.largeurBiseau);
        p->setWordWrap(c.retourALaLigne);
        p->setText(texte);
        // A clickable panel is always given the button nature, whatever nature its entry names.
        p->setNature(c.cliquable ? Panneau::Nature::Bouton : c.nature);
        if (c.police.couleur >= 0) p->setCouleurTexte(couleurDesign(c.police.couleur));
        return p;
    }
    case Genre::Memo: {
        auto* m = new Memo(parent);
        // A negative text colour is raised to 0, which draws black text.
        m->setCouleurs(couleurDesign(c.fond), couleurDesign(std::max(c.police.couleur, 0)));
        m->setDefilement(c.defilement);
        return m;
    }
    case Genre::Image: {
        auto* i = new ImageControle(parent);
        // An empty texte leaves the image with no picture for now.
        if (!texte.isEmpty()) i->setImage(texte);
        i->setCliquable(c.cliquable);
        return i;
    }
    case Genre::BoutonOutil: {
        auto* b = new BoutonOutil(parent);
        b->setFocusPolicy(Qt::NoFocus);
        b->setText(texte);
        teinterTexte(b, QPalette::ButtonText, c.police.couleur);
        return b;
    }
    case Genre::Bouton: {
        auto* b = new QPushButton(texte, parent);
        // Enter chooses the focused button as Space does, outside a dialog too.
        b->setAutoDefault(true);
        return b;
    }
    case Genre::Case: {
        auto* k = new QCheckBox(texte, parent);
        teinterTexte(k, QPalette::WindowText, c.police.couleur);
        return k;
    }
    case Genre::Cadre:
        return new QGroupBox(parent);
    case Genre::Etiquette: {
        auto* e = new QLabel(texte, parent);
        // Only paragraph labels wrap. Fixe labels are centred, Paragraphe labels sit left and are
        // centred vertically, and AuTexte labels sit at the top left.
        e->setWordWrap(c.taille == Taille::Paragraphe);
        e->setAlignment(c.taille == Taille::Fixe         ? Qt::AlignCenter
                        : c.taille == Taille::Paragraphe ? Qt::AlignLeft | Qt::AlignVCenter
                                                         : Qt::AlignLeft | Qt::AlignTop);
        teinterTexte(e, QPalette::WindowText, c.police.couleur);
        return e;
    }
    case Genre::Barre: {
        auto* b = new QScrollBar(Qt::Horizontal, parent);
        b->setFocusPolicy(Qt::StrongFocus);
        return b;
    }
    case Genre::Saisie: {
        auto* e = new QLineEdit(parent);
        e->setClearButtonEnabled(true);
        return e;
    }
    case Genre::Choix:
        return new QComboBox(parent);
    case Genre::Liste: {
        auto* l = new QTreeView(parent);
        // A list of rows chosen whole, one at a time, in the order given; its window gives the
        // model, which makes a row's texts only when the row is shown.
        l->setRootIsDecorated(false);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setSelectionBehavior(QAbstractItemView::SelectRows);
        l->setEditTriggers(QAbstractItemView::NoEditTriggers);
        l->setUniformRowHeights(true);
        l->setAllColumnsShowFocus(true);
        l->header()->setSectionsMovable(false);
        return l;
    }
    case Genre::Edition: {
        auto* e = new QPlainTextEdit(parent);
        // Tab moves on, as everywhere else in the program's windows.
        e->setTabChangesFocus(true);
        return e;
    }
    }
    return nullptr;
}

} // namespace

void construireControles(QWidget* fenetre, std::span<const Controle> design) {
    for (const Controle& c : design) {
        // An empty parent name means the window itself. Any other parent is found among the
        // window's descendants by object name, so it must come earlier in the table than its
        // children.
        QWidget* parent =
            *c.parent ? fenetre->findChild<QWidget*>(QString::fromLatin1(c.parent)) : fenetre;
        QWidget* w = nouveauControle(c, parent);
        w->setObjectName(QString::fromLatin1(c.nom));
        // These are design pixels; mettreAEchelle carries them to the screen later.
        w->setGeometry(c.geometrie.x, c.geometrie.y, c.geometrie.largeur, c.geometrie.hauteur);
        // A size of 0 keeps the font the widget inherits from its parent.
        if (c.police.pixels > 0)
            w->setFont(policeDesign(c.police.famille, c.police.pixels, c.police.gras));
        // Panels and text boxes have already taken their background through their own colour
        // setters.
        if (c.fond >= 0 && (c.genre != Genre::Panneau && c.genre != Genre::Memo))
            peindreFond(w, c.fond);
        w->setCursor(c.curseur);
        // With no focus given, the widget keeps the default policy of its kind.
        if (c.focus) w->setFocusPolicy(*c.focus);
        w->setVisible(c.visible);
    }
}

void appliquerLegendes(const QWidget* fenetre, std::span<const Controle> design,
                       const Chaines& chaines) {
    for (const Controle& c : design) {
        // Entries with nothing that follows the language are skipped before any lookup.
        if (!c.legende && !c.bulle && !c.nomAccessible) continue;
        auto* w = fenetre->findChild<QWidget*>(QString::fromLatin1(c.nom));
        if (c.legende) {
            const QString texte = chaines.texte(*c.legende);
            // The caption goes to the first kind that matches, tried in this order: panel text,
            // label text, button text (check boxes included), then a line edit's placeholder. Any
            // other kind ignores it.
            if (auto* p = qobject_cast<Panneau*>(w))
                p->setText(texte);
            else if (auto* e = qobject_cast<QLabel*>(w))
                e->setText(texte);
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                b->setText(texte);
            else if (auto* e = qobject_cast<QLineEdit*>(w))
                e->setPlaceholderText(texte);
        }
        if (c.bulle) {
            w->setToolTip(chaines.texte(*c.bulle));
            // A button shows a glyph or a letter, a picture shows what it stands for: the hint
            // is its name to a screen reader.
            if (qobject_cast<QAbstractButton*>(w) || qobject_cast<ImageControle*>(w))
                w->setAccessibleName(w->toolTip());
        }
        // Set last, so that an explicit accessible name replaces the one copied from the hint.
        if (c.nomAccessible) w->setAccessibleName(chaines.texte(*c.nomAccessible));
    }
}

} // namespace lunespiral
