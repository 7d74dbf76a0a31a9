#pragma once
// What the tests read inside the controls, beyond what the screen shows of it: the program has
// no use for it, so the controls keep it private and let this reader in.

#include "ImageControle.h"
#include "Memo.h"
#include "Panneau.h"

namespace lunespiral {

template <typename> struct AccesEssai;

template <> struct AccesEssai<Panneau> {
    static QColor couleur(const Panneau& p) { return p.couleur_; }
};

template <> struct AccesEssai<ImageControle> {
    static QPixmap pixmap(const ImageControle& i) { return i.pixmap_; }
    static QRect dessin(const ImageControle& i) { return i.dessin(); }
    static QString marque(const ImageControle& i) { return i.marque_; }
    static bool focusClavier(const ImageControle& i) { return i.focusClavier_; }
};

template <> struct AccesEssai<Memo> {
    static qreal tailleAffichee(const Memo& m) { return m.tailleAffichee_; }
    static bool defile(const Memo& m) { return m.defile_; }
};

namespace acces {

// The colour a panel fills its box with.
inline QColor couleur(const Panneau* p) {
    return AccesEssai<Panneau>::couleur(*p);
}
// The picture as drawn for the control, and where it is drawn in it.
inline QPixmap pixmap(const ImageControle* i) {
    return AccesEssai<ImageControle>::pixmap(*i);
}
inline QRect dessin(const ImageControle* i) {
    return AccesEssai<ImageControle>::dessin(*i);
}
// The tab in its top left corner, and whether it shows the focus mark (reached by the keyboard).
inline QString marque(const ImageControle* i) {
    return AccesEssai<ImageControle>::marque(*i);
}
inline bool focusClavier(const ImageControle* i) {
    return AccesEssai<ImageControle>::focusClavier(*i);
}
// What a text box's last text came to: the pixel size it is shown at, and whether it scrolls.
inline qreal tailleAffichee(const Memo* m) {
    return AccesEssai<Memo>::tailleAffichee(*m);
}
inline bool defile(const Memo* m) {
    return AccesEssai<Memo>::defile(*m);
}

} // namespace acces

} // namespace lunespiral
