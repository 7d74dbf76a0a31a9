#pragma once
// What the window says to screen readers of its own accord: a card turned and where it was
// laid, a spread complete, another house or horizon on show, new lucky numbers. An invisible
// notification within the window, shown anew with each message, which screen readers speak
// after what they are saying.

#include <QStringList>
#include <QWidget>

namespace lunespiral {

class Annonceur : public QWidget {
    Q_OBJECT
public:
    explicit Annonceur(QWidget* fenetre);

    // The messages of one action are said together, once the action is over or, when it moves
    // the focus, just before: screen readers read the notification when they come to it, and
    // would otherwise hear only its last message.
    void annoncer(const QString& message);
    void dire();

signals:
    // Each notification as it is said (for the tests).
    void annonce(const QString& message);

private:
    QStringList enAttente_;
};

} // namespace lunespiral
