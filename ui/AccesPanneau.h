#pragma once
// A panel to screen readers, as it is declared: a caption, a heading, a group of controls, or
// a button with a Press action. Its name is its accessible name, or else its caption.

#include <QAccessibleWidget>

namespace lunespiral {

class Panneau;

class AccesPanneau : public QAccessibleWidget {
public:
    explicit AccesPanneau(Panneau* panneau);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

private:
    Panneau* panneau() const;
    bool bouton() const;
};

} // namespace lunespiral
