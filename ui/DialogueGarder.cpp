/*
 * Builds the dialog for keeping a reading in the journal from its table of controls, then wires
 * its two buttons, the Ctrl+Enter shortcuts and the Tab order. demander shows it modally and
 * returns the note, or nothing for Cancel. When the test hook reponse is set, demander returns
 * that hook's answer and builds no dialog.
 */
#include "DialogueGarder.h"

#include "Design.h"
#include "Echelle.h"
#include "FenetreJournal.h"
#include "Rattachement.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace lunespiral {

namespace {

// clang-format off
const Controle design[] = {
    {.nom = "labelNoteGarde", .genre = Genre::Etiquette, .geometrie = {10, 8, 400, 22}, .police = {Famille::Sans, 13, true, palette::blanc}, .legende = Cle::noteFacultative, .taille = Taille::Paragraphe},
    {.nom = "editNoteGarde", .genre = Genre::Edition, .geometrie = {10, 32, 400, 140}},
    {.nom = "buttonGarder", .genre = Genre::Bouton, .geometrie = {174, 182, 116, 30}, .legende = Cle::garder},
    {.nom = "buttonAnnulerGarde", .genre = Genre::Bouton, .geometrie = {294, 182, 116, 30}, .legende = Cle::annulerGarde},
};
// clang-format on

} // namespace

DialogueGarder::DialogueGarder(QWidget* parent, const Chaines& chaines) : QDialog(parent) {
    setObjectName(QStringLiteral("dialogueGarder"));
    // Gives a title bar with only a close button; CustomizeWindowHint drops the other default
    // buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(chaines.texte(Cle::garderDansJournal));
    // A size in design pixels, which ajusterALEcran fits to the screen once the controls exist.
    resize(420, 220);
    peindreFond(this, palette::nuit);
    setFont(policeDesign(Famille::Sans, 12));
    construireControles(this, design);
    appliquerLegendes(this, design, chaines);
    note_ = findChild<QPlainTextEdit*>(QStringLiteral("editNoteGarde"));
    auto* etiquette = findChild<QLabel*>(QStringLiteral("labelNoteGarde"));
    etiquette->setBuddy(note_);
    // Taken after appliquerLegendes, so the note is named in the language of the run.
    note_->setAccessibleName(etiquette->text());
    auto* garder = findChild<QPushButton*>(QStringLiteral("buttonGarder"));
    auto* annuler = findChild<QPushButton*>(QStringLiteral("buttonAnnulerGarde"));
    garder->setDefault(true);
    connect(garder, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    // Enter writes a new line of the note; Ctrl+Enter keeps, as in a message being written.
    for (const auto touche : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(Qt::CTRL | touche), this), &QShortcut::activated, this,
                &QDialog::accept);
    // Every edit of the note goes through limiterNote.
    connect(note_, &QPlainTextEdit::textChanged, this, [this] { limiterNote(note_); });
    setTabOrder(note_, garder);
    setTabOrder(garder, annuler);

    ajusterALEcran(this);
    note_->setFocus(Qt::OtherFocusReason);
}

QString DialogueGarder::note() const {
    return note_->toPlainText();
}

std::optional<QString> DialogueGarder::demander(QWidget* parent, const Chaines& chaines) {
    // A test's prepared answer short-circuits the dialog entirely.
    if (reponse) return reponse();
    DialogueGarder dialogue(parent, chaines);
    rattacher(&dialogue, parent);
    // Cancel, the close button and Escape all give no value. Keep and Ctrl+Enter give the text,
    // even when it is empty.
    if (dialogue.exec() != QDialog::Accepted) return std::nullopt;
    return dialogue.note();
}

} // namespace lunespiral
