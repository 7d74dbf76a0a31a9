#include "BoiteMessage.h"

#include "Langue.h"
#include "Rattachement.h"
#include "Session.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace lunespiral {

namespace {

std::deque<bool>& reponses() {
    static std::deque<bool> r;
    return r;
}

std::function<void(const QString&)>& observateur() {
    static std::function<void(const QString&)> o;
    return o;
}

} // namespace

void BoiteMessage::reponsesSuivantes(std::deque<bool> r) {
    reponses() = std::move(r);
}
void BoiteMessage::observer(std::function<void(const QString&)> o) {
    observateur() = std::move(o);
}
bool BoiteMessage::reponsesEnAttente() {
    return !reponses().empty();
}

bool BoiteMessage::question(QWidget* parent, const QString& texte, int langue) {
    return montrer(parent, texte, true, langue);
}

void BoiteMessage::information(QWidget* parent, const QString& texte) {
    montrer(parent, texte, false, langueAucune); // "OK" in either language
}

bool BoiteMessage::montrer(QWidget* parent, const QString& texte, bool ouiNon, int langue) {
    if (observateur()) observateur()(texte);
    if (!reponses().empty()) {
        const bool r = reponses().front();
        reponses().pop_front();
        return r;
    }
    // Over the window it concerns (by default the active one), which the window manager keeps
    // it in front of and centres it on. A window that is disabled (the main window behind the
    // options dialog) would disable the box with it: the box goes over the window in front.
    QWidget* proprietaire = parent ? parent->window() : QApplication::activeWindow();
    if (proprietaire && !proprietaire->isEnabled()) proprietaire = QApplication::activeWindow();
    if (proprietaire && (!proprietaire->isEnabled() || !proprietaire->isVisible()))
        proprietaire = nullptr;
    const QString titre = titreDuProgramme();
    QMessageBox boite(QMessageBox::NoIcon, titre, texte, QMessageBox::NoButton, proprietaire);
    // Of a fixed size: its close button only (the answer of Escape), never a maximise button.
    boite.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint);
    // Wide enough for the window manager to write the title whole beside its buttons, however
    // short the message ("A bientôt !!!").
    if (auto* grille = qobject_cast<QGridLayout*>(boite.layout())) {
        QFont gras = boite.font();
        gras.setBold(true);
        const QFontMetrics mesure(gras);
        int largeur = mesure.horizontalAdvance(titre) * 5 / 4 + 6 * mesure.height();
        if (sousWayland()) {
            // Qt draws the title bar itself there: the title in 14-pixel type, centred on the
            // whole width and cut where its three buttons begin, 80 pixels from the right.
            QFont barre = boite.font();
            barre.setPixelSize(14);
            largeur = std::max(largeur, QFontMetrics(barre).horizontalAdvance(titre) + 180);
        }
        grille->addItem(new QSpacerItem(largeur, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                        grille->rowCount(), 0, 1, grille->columnCount());
    }
    const bool francais = langue != langueAnglais;
    if (ouiNon) {
        boite.addButton(francais ? QStringLiteral("Oui") : QStringLiteral("Yes"),
                        QMessageBox::YesRole);
        QPushButton* non = boite.addButton(francais ? QStringLiteral("Non") : QStringLiteral("No"),
                                           QMessageBox::NoRole);
        boite.setEscapeButton(non);
    } else {
        boite.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    }
    boite.exec();
    return boite.buttonRole(boite.clickedButton()) == QMessageBox::YesRole;
}

} // namespace lunespiral
