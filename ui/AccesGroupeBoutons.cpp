/*
 * Reports a message box's row of buttons as a group, focused only when it holds the keyboard focus
 * itself.
 */
#include "AccesGroupeBoutons.h"

#include <QApplication>

namespace lunespiral {

AccesGroupeBoutons::AccesGroupeBoutons(QWidget* rangee)
    : QAccessibleWidget(rangee, QAccessible::Grouping) {}

QAccessible::State AccesGroupeBoutons::state() const {
    QAccessible::State etat = QAccessibleWidget::state();
    // focusWidget() names the widget that really holds the focus, not its proxy.
    etat.focused = QApplication::focusWidget() == widget();
    return etat;
}

} // namespace lunespiral
