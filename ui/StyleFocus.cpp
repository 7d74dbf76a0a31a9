/*
 * A proxy style that replaces the base style's focus rectangles with the program's own mark, and
 * under Fusion draws group box frames from Fusion's bundled border image. Push buttons get the
 * mark after their control is drawn, inside their focus sub-rectangle, and focused scroll bars get
 * it over their whole rectangle. Other widgets get it through PE_FrameFocusRect, except buttons
 * that are not check boxes.
 */
#include "StyleFocus.h"

#include "MarqueFocus.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>

namespace lunespiral {

// Whether the base style is Fusion is decided once, here, by its name compared without regard to
// case.
StyleFocus::StyleFocus()
    : fusion_(baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0) {}

// The image is loaded at the first frame drawn and kept. Its format is forced to PNG rather than
// detected; if the resource cannot be read, the pixmap is null and drawPrimitive leaves the frame
// to the base style.
const QPixmap& StyleFocus::cadreGroupeFusion() const {
    if (!cadreGroupe_) {
        QImageReader lecteur(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"),
            "png");
        lecteur.setAutoDetectImageFormat(false);
        cadreGroupe_ = QPixmap::fromImage(lecteur.read());
    }
    return *cadreGroupe_;
}

void StyleFocus::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                               const QWidget* widget) const {
    if (element == PE_FrameGroupBox && fusion_ && !cadreGroupeFusion().isNull()) {
        // As Fusion places it: below the title's line, or three pixels down without a title.
        const int marge = 3;
        const auto* groupe = qobject_cast<const QGroupBox*>(widget);
        // With a title or a check box, the frame starts below the title row: with a font 16 pixels
        // high and an indicator 13 high, 16 + 3 = 19 pixels down.
        const int haut = groupe && !groupe->isCheckable() && groupe->title().isEmpty()
                             ? marge
                             : std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                                        option->fontMetrics.height()) +
                                   marge;
        // The 6-pixel margins keep the image's corners unstretched while its edges and middle
        // stretch to the rectangle.
        qDrawBorderPixmap(p, option->rect.adjusted(0, haut, 0, 0), QMargins(6, 6, 6, 6),
                          cadreGroupeFusion());
        return;
    }
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, p, widget);
        return;
    }
    // Buttons have theirs drawn with them (drawControl), the bottom bar's by themselves; a
    // check box has its caption marked.
    if (qobject_cast<const QAbstractButton*>(widget) && !qobject_cast<const QCheckBox*>(widget))
        return;
    dessinerMarqueFocus(*p, option->rect);
}

void StyleFocus::drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                             const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, p, widget);
    // The mark is drawn after the base style has drawn the button, so it lies on top of it.
    if (element == CE_PushButton && (option->state & State_HasFocus))
        dessinerMarqueFocus(*p, subElementRect(SE_PushButtonFocusRect, option, widget));
}

void StyleFocus::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* p, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, p, widget);
    if (control == CC_ScrollBar && (option->state & State_HasFocus))
        dessinerMarqueFocus(*p, option->rect);
}

} // namespace lunespiral
