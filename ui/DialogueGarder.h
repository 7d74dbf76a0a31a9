#pragma once
// The short dialog that keeps a reading in the journal: a note of the user's, if any, and
// Keep or Cancel.

#include "Chaines.h"

#include <QDialog>

#include <functional>
#include <optional>

class QPlainTextEdit;

namespace lunespiral {

class DialogueGarder : public QDialog {
    Q_OBJECT
public:
    DialogueGarder(QWidget* parent, const Chaines& chaines);

    QString note() const;

    // The note to keep the reading with (possibly empty), or nothing for Cancel.
    static std::optional<QString> demander(QWidget* parent, const Chaines& chaines);

    // Tests answer the dialog in advance: the note, or nothing for Cancel.
    static inline std::function<std::optional<QString>()> reponse;

private:
    QPlainTextEdit* note_ = nullptr;
};

} // namespace lunespiral
