#pragma once
// The colours that more than one window, or a window and the printed page, show: each written
// once, as #RRGGBB, for the design tables and the page alike. A colour only one control uses
// stays in that control's table.

namespace lunespiral::palette {

// The night sky behind the main window and the windows that open over it.
inline constexpr int nuit = 0x000040;
// The grey face of the classic buttons and small panels.
inline constexpr int gris = 0xC0C0C0;
inline constexpr int blanc = 0xFFFFFF;
// What is chosen: the label of the house or horizon on show, the heading of the text read.
inline constexpr int jaune = 0xFFFF00;
// The spread chooser's deep blue, the cyan of its title strip and the sky blue of its captions,
// taken up by the arcana and journal windows.
inline constexpr int bleuProfond = 0x0000A0;
inline constexpr int cyan = 0x57EFF7;
inline constexpr int bleuCiel = 0x5EAEFF;

// Each spread's own colour: its emblem's frame on the chooser.
inline constexpr int croix = 0x0080C0;
inline constexpr int maisons = 0xFF8040;
inline constexpr int bohemiens = 0xFF0080;

// A box of the results: its colour and the ink of its text.
struct Boite {
    int fond;
    int encre;
};
inline constexpr Boite present{0x00FF80, 0x004000};
inline constexpr Boite futur{0xFF8080, 0x800000};
inline constexpr Boite psyche{0xA4A4FF, 0x000080}; // the cross's centre, a card in general
inline constexpr Boite maison{0xFFC1A4, 0x004080};
inline constexpr Boite horizon{0xFF80C0, 0x800040};

// The four domains of the cross, in the order a reading gives them: projects, love, health,
// personal relationships. Each has its box, its ink, and the picture beside its heading (the
// projects emblem, or the house of the same domain). The love texts keep the design's red,
// darkened only as much as reading on their pink box needs (4.5:1; the pure red gave 2.8:1).
struct Domaine {
    int fond;
    int encre;
    const char* icone;
};
inline constexpr Domaine domaines[] = {{0x80FFFF, 0x004080, "imageProjets"},
                                       {0xFFCAE4, 0xC10000, "imageMaison10"},
                                       {0x80FF80, 0x004000, "imageMaison1"},
                                       {0xFFCEB7, 0x800000, "imageMaison2"}};
inline constexpr const Domaine& projets = domaines[0];
inline constexpr const Domaine& amour = domaines[1];
inline constexpr const Domaine& sante = domaines[2];
inline constexpr const Domaine& relations = domaines[3];

} // namespace lunespiral::palette
