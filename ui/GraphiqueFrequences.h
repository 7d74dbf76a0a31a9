#pragma once
// How often each of the 22 arcana came back among the kept readings: one bar per card, the
// three most frequent in the program's selection yellow. The window says in words beside it
// which cards those are, for the eye and for screen readers.

#include <QWidget>

#include <array>
#include <vector>

namespace lunespiral {

class GraphiqueFrequences : public QWidget {
    Q_OBJECT
public:
    explicit GraphiqueFrequences(QWidget* parent = nullptr);

    // `frequences[0]` for card 1; `langue` names the cards of the hints and of the summary.
    void setFrequences(const std::array<int, 22>& frequences, int langue);
    const std::array<int, 22>& frequences() const { return frequences_; }

    // The three most frequent cards, most frequent first, a tie going to the lower number;
    // fewer when fewer cards came at all.
    std::vector<int> plusFrequentes() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;

private:
    QRect barre(int carte) const;

    std::array<int, 22> frequences_{};
    int langue_ = 0;
};

} // namespace lunespiral
