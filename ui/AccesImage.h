#pragma once
// A picture to screen readers: a button with a Press action when it takes clicks (a spread's
// emblem, a card of the deck, a laid card that chooses its house), a graphic otherwise.

#include <QAccessibleWidget>

namespace lunespiral {

class ImageControle;

class AccesImage : public QAccessibleWidget {
public:
    explicit AccesImage(ImageControle* image);

    QAccessible::Role role() const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

private:
    ImageControle* image() const;
};

} // namespace lunespiral
