#pragma once
// The row of buttons of a message box (Qt's QDialogButtonBox) to screen readers. Qt makes its
// first button its focus proxy, so that the row would say it has the focus together with the
// button that has it: here only the button does.

#include <QAccessibleWidget>

namespace lunespiral {

class AccesGroupeBoutons : public QAccessibleWidget {
public:
    explicit AccesGroupeBoutons(QWidget* rangee);

    QAccessible::State state() const override;
};

} // namespace lunespiral
