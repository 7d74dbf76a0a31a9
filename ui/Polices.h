#pragma once
// The two type faces of the design, with the free faces that stand in for them where the
// Windows fonts are not installed (Liberation Serif has the metrics of Times New Roman).

#include <QFont>

namespace lunespiral {

enum class Famille { Serif, Sans };

QFont policeDesign(Famille famille, int pixels, bool gras = false);

} // namespace lunespiral
