#pragma once
// What the tests read inside the controls, beyond what the screen shows of it: the program has
// no use for it, so the controls keep it private and let this reader in
// (interne<Memo>::defile(m)).

#include "ImageControle.h"
#include "Memo.h"
#include "Panneau.h"

namespace lunespiral {

template <typename> struct AccesEssai;

template <> struct AccesEssai<Panneau> {
    // The colour it fills its box with.
    static QColor couleur(const Panneau* p) { return p->couleur_; }
};

template <> struct AccesEssai<ImageControle> {
    // The picture as drawn for the control, and where it is drawn in it.
    static QPixmap pixmap(const ImageControle* i) { return i->pixmap_; }
    static QRect dessin(const ImageControle* i) { return i->dessin(); }
    // The tab in its top left corner, and whether the focus mark shows (reached by the keyboard).
    static QString marque(const ImageControle* i) { return i->marque_; }
    static bool focusClavier(const ImageControle* i) { return i->focusClavier_; }
};

template <> struct AccesEssai<Memo> {
    // What its last text came to: the pixel size it is shown at, and whether it scrolls.
    static qreal tailleAffichee(const Memo* m) { return m->tailleAffichee_; }
    static bool defile(const Memo* m) { return m->defile_; }
};

namespace acces {
template <typename T> using interne = AccesEssai<T>;
} // namespace acces

} // namespace lunespiral
