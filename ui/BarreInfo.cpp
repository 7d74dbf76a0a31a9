#include "BarreInfo.h"

#include "Design.h"
#include "Globales.h"
#include "Langue.h"

#include <QDate>
#include <QFontMetrics>
#include <QIcon>
#include <QLocale>

#include <utility>

namespace lunespiral {

namespace {

// The design's red "N" and "C", darkened only as much as the bar's blue needs for 3:1 (the pure
// red gave 1.08:1).
constexpr int rougeBarre = 0x6A0000;

// clang-format off
const Controle design[] = {
    {.nom = "panelInfo", .genre = Genre::Panneau, .geometrie = {0, 525, 800, 28}, .fond = palette::croix, .focus = Qt::ClickFocus, .nature = Panneau::Nature::Groupe},
    {.nom = "TSBAide", .genre = Genre::BoutonOutil, .parent = "panelInfo", .geometrie = {4, 4, 20, 20}, .curseur = Qt::UpArrowCursor, .focus = Qt::TabFocus, .bulle = Cle::bulleAide},
    {.nom = "TSBAbout", .genre = Genre::BoutonOutil, .parent = "panelInfo", .geometrie = {24, 4, 20, 20}, .curseur = Qt::UpArrowCursor, .focus = Qt::TabFocus, .texte = "A", .bulle = Cle::bulleAPropos},
    {.nom = "TSBIconify", .genre = Genre::BoutonOutil, .parent = "panelInfo", .geometrie = {44, 4, 20, 20}, .curseur = Qt::UpArrowCursor, .focus = Qt::TabFocus, .texte = "i", .bulle = Cle::bulleIconifier},
    {.nom = "TSBQuit", .genre = Genre::BoutonOutil, .parent = "panelInfo", .geometrie = {64, 4, 20, 20}, .curseur = Qt::UpArrowCursor, .focus = Qt::TabFocus, .texte = "Q", .bulle = Cle::bulleQuitter},
    {.nom = "TSBArcanes", .genre = Genre::BoutonOutil, .parent = "panelInfo", .geometrie = {84, 4, 20, 20}, .curseur = Qt::UpArrowCursor, .focus = Qt::TabFocus, .bulle = Cle::titreArcanes},
    {.nom = "TSBJournal", .genre = Genre::BoutonOutil, .parent = "panelInfo", .geometrie = {104, 4, 20, 20}, .curseur = Qt::UpArrowCursor, .focus = Qt::TabFocus, .bulle = Cle::titreJournal},
    {.nom = "panelDate", .genre = Genre::Panneau, .parent = "panelInfo", .geometrie = {126, 4, 61, 19}, .fond = palette::gris, .exterieur = Panneau::Biseau::Enfonce, .interieur = Panneau::Biseau::Enfonce},
    {.nom = "panelInformations", .genre = Genre::Panneau, .parent = "panelInfo", .geometrie = {190, 4, 423, 21}, .fond = palette::cyan, .police = {Famille::Sans, 13, true}, .focus = Qt::ClickFocus, .exterieur = Panneau::Biseau::Enfonce, .interieur = Panneau::Biseau::Enfonce},
    {.nom = "TSBGarder", .genre = Genre::BoutonOutil, .parent = "panelInfo", .geometrie = {666, 4, 20, 20}, .curseur = Qt::UpArrowCursor, .focus = Qt::TabFocus, .bulle = Cle::bulleGarder},
    {.nom = "SBNumerosDeLaChance", .genre = Genre::BoutonOutil, .parent = "panelInfo", .geometrie = {620, 6, 20, 18}, .police = {Famille::Sans, 12, true, rougeBarre}, .visible = false, .curseur = Qt::UpArrowCursor, .focus = Qt::TabFocus, .texte = "N", .bulle = Cle::titreNumerosChance},
    {.nom = "SBConfigurationNumerosDeLaChance", .genre = Genre::BoutonOutil, .parent = "panelInfo", .geometrie = {642, 6, 20, 18}, .police = {Famille::Sans, 12, true, rougeBarre}, .curseur = Qt::UpArrowCursor, .focus = Qt::TabFocus, .texte = "C", .bulle = Cle::bulleOptionsNumeros},
    {.nom = "panelNouveauTirage", .genre = Genre::Panneau, .parent = "panelInfo", .geometrie = {688, 4, 109, 21}, .fond = palette::gris, .police = {Famille::Sans, 11, true}, .curseur = Qt::UpArrowCursor, .focus = Qt::TabFocus, .texte = "Nouveau tirage...", .legende = Cle::nouveauTirage, .cliquable = true, .largeurBiseau = 2},
};
// clang-format on

int coteGlypheAide(const QToolButton* aide) {
    return std::max(16, std::min(aide->width(), aide->height()) - 4);
}

} // namespace

BarreInfo::BarreInfo(QWidget* fenetre, ServiceImages& images)
    : QObject(fenetre), fenetre_(fenetre), images_(images) {
    setObjectName(QStringLiteral("barreInfo"));
}

void BarreInfo::construire() {
    construireControles(fenetre_, design);
    barre_ = fenetre_->findChild<Panneau*>(QStringLiteral("panelInfo"));
    informations_ = fenetre_->findChild<Panneau*>(QStringLiteral("panelInformations"));
    numeros_ = fenetre_->findChild<QToolButton*>(QStringLiteral("SBNumerosDeLaChance"));
    numeros_->setCheckable(true);
    // Only a complete reading can be kept.
    fenetre_->findChild<QToolButton*>(QStringLiteral("TSBGarder"))->setEnabled(false);
    // A label that can take the focus keeps a text machinery of its own, which Qt makes with
    // its first words: made now, the window holds the same objects from start to end.
    informations_->setText(QStringLiteral(" "));
    informations_->setText(QString());
    for (const char* nom : {"panelInformations", "TSBAide", "TSBAbout", "TSBIconify", "TSBQuit",
                            "TSBArcanes", "TSBJournal", "SBNumerosDeLaChance",
                            "SBConfigurationNumerosDeLaChance", "TSBGarder", "panelNouveauTirage"})
        ordreTabulation_.push_back(fenetre_->findChild<QWidget*>(QString::fromLatin1(nom)));
}

void BarreInfo::preparer() {
    // The user's short date format; without a user locale (the "C" locale, whose short format
    // spells the month and overflows the panel) the ISO form.
    const QLocale ici = QLocale::system();
    fenetre_->findChild<Panneau*>(QStringLiteral("panelDate"))
        ->setText(ici.language() == QLocale::C
                      ? QDate::currentDate().toString(Qt::ISODate)
                      : ici.toString(QDate::currentDate(), QLocale::ShortFormat));

    auto bouton = [this](const char* nom) {
        return fenetre_->findChild<QToolButton*>(QString::fromLatin1(nom));
    };
    connect(bouton("TSBAide"), &QToolButton::clicked, this, &BarreInfo::aide);
    connect(bouton("TSBAbout"), &QToolButton::clicked, this, &BarreInfo::aPropos);
    connect(bouton("TSBIconify"), &QToolButton::clicked, this, &BarreInfo::iconifier);
    connect(bouton("TSBQuit"), &QToolButton::clicked, this, &BarreInfo::quitter);
    connect(bouton("TSBArcanes"), &QToolButton::clicked, this, &BarreInfo::arcanes);
    connect(bouton("TSBJournal"), &QToolButton::clicked, this, &BarreInfo::journal);
    connect(bouton("TSBGarder"), &QToolButton::clicked, this, &BarreInfo::garder);
    connect(numeros_, &QToolButton::clicked, this, &BarreInfo::numerosClique);
    connect(bouton("SBConfigurationNumerosDeLaChance"), &QToolButton::clicked, this,
            &BarreInfo::options);
    auto* nouveau = fenetre_->findChild<Panneau*>(QStringLiteral("panelNouveauTirage"));
    connect(nouveau, &Panneau::clique, this, &BarreInfo::nouveauTirage);
    // Pressed, "Nouveau tirage" looks pressed.
    connect(nouveau, &Panneau::appuye, this,
            [nouveau] { nouveau->setBiseauExterieur(Panneau::Biseau::Enfonce); });
    connect(nouveau, &Panneau::relache, this,
            [nouveau] { nouveau->setBiseauExterieur(Panneau::Biseau::Releve); });
    connect(informations_, &Panneau::doubleClique, this, &BarreInfo::doubleClicInfo);
}

void BarreInfo::preparerImages(qreal ratio) const {
    const int cote = coteGlypheAide(fenetre_->findChild<QToolButton*>(QStringLiteral("TSBAide")));
    images_.preparer(QStringLiteral("aide"), {cote, cote}, 0, ratio);
    images_.preparer(QStringLiteral("aideGrise"), {cote, cote}, 0, ratio);
    for (const char* glyphe : {"arcanes", "journal", "garder"})
        images_.preparer(QString::fromLatin1(glyphe), {cote, cote}, 0, ratio);
}

void BarreInfo::disposer() {
    hauteur_ = barre_->height();
    placer();
    if (montree_) ajuster();
}

void BarreInfo::montrer() {
    montree_ = true;
    ajuster();
}

void BarreInfo::ajuster() {
    // The help glyph, drawn for the button's scaled size.
    auto* aide = fenetre_->findChild<QToolButton*>(QStringLiteral("TSBAide"));
    const int cote = coteGlypheAide(aide);
    if (aide->icon().isNull() || aide->iconSize() != QSize(cote, cote)) {
        const qreal ratio = fenetre_->devicePixelRatioF();
        QIcon glyphe;
        glyphe.addPixmap(images_.image(QStringLiteral("aide"), {cote, cote}, ratio), QIcon::Normal);
        glyphe.addPixmap(images_.image(QStringLiteral("aideGrise"), {cote, cote}, ratio),
                         QIcon::Disabled);
        aide->setIcon(glyphe);
        aide->setIconSize({cote, cote});
        for (const auto& [nom, glyphe] :
             {std::pair{"TSBArcanes", "arcanes"}, std::pair{"TSBJournal", "journal"},
              std::pair{"TSBGarder", "garder"}}) {
            auto* bouton = fenetre_->findChild<QToolButton*>(QString::fromLatin1(nom));
            bouton->setIcon(QIcon(images_.image(QString::fromLatin1(glyphe), {cote, cote}, ratio)));
            bouton->setIconSize({cote, cote});
        }
    }
    // The design's face is narrower than the one standing in for it: a date that would be cut
    // is written a little smaller instead. Measured once the window is to be shown, not at
    // creation, which may come before the splash's first paint and would load the font for
    // nothing.
    auto* date = fenetre_->findChild<Panneau*>(QStringLiteral("panelDate"));
    QFont police = date->font();
    while (police.pixelSize() > 8 &&
           QFontMetrics(police).horizontalAdvance(date->text()) > date->contentsRect().width() - 2)
        police.setPixelSize(police.pixelSize() - 1);
    date->setFont(police);
}

void BarreInfo::appliquerLegendes(const Chaines& chaines) {
    lunespiral::appliquerLegendes(fenetre_, design, chaines);
}

void BarreInfo::placer() {
    barre_->setGeometry(0, fenetre_->height() - hauteur_, fenetre_->width(), hauteur_);
}

void BarreInfo::permettreGarde(bool complete) {
    fenetre_->findChild<QToolButton*>(QStringLiteral("TSBGarder"))->setEnabled(complete);
}

void BarreInfo::afficherInfo(const QString& texte) {
    informations_->setText(texte);
    informations_->setToolTip(QString()); // only the lucky numbers have a description
    informations_->setAccessibleName(QString());
    // What the field says is part of the reading: the keyboard reaches it whenever it says
    // something. (Never without focus at all: Qt would make and unmake the label's text
    // machinery with each change.)
    informations_->setFocusPolicy(texte.isEmpty() ? Qt::ClickFocus : Qt::TabFocus);
}

void BarreInfo::ajouterMention(const QString& seule, const QString& apres) {
    const QString texte = informations_->text();
    if (texte.isEmpty()) {
        afficherInfo(seule);
        return;
    }
    const QString nom = informations_->accessibleName();
    informations_->setText(texte + QStringLiteral(" (") + apres + QStringLiteral(")"));
    if (!nom.isEmpty()) informations_->setAccessibleName(nom + QStringLiteral(", ") + apres);
}

void BarreInfo::afficherNumeros(const EtatTirage& etat, const Chaines& chaines) {
    if (etat.numerosAffiches()) {
        afficherInfo(QString::fromStdString(etat.texteNumerosChance()));
        // The field's own hint: on the bar, Qt would show it over the date and "Nouveau
        // tirage" too, which have none of their own.
        informations_->setToolTip(versQString(etat.descriptionNumerosChance(chaines.langue)));
        // "Numéros de la chance : 3, 17, 25", where the eye reads "3 - 17 - 25".
        informations_->setAccessibleName(
            chaines.titreNumerosChance +
            (chaines.langue == langueAnglais ? QStringLiteral(": ") : QStringLiteral(" : ")) +
            informations_->text().split(QStringLiteral(" - ")).join(QStringLiteral(", ")));
        return;
    }
    // What to do next on the spread's table: choose a place, or nothing (the cross).
    if (etat.typeTirage() == TypeTirage::Aucun)
        informations_->setToolTip(QString());
    else
        afficherInfo(chaines.mot(etat.description().consigneTermine));
}

} // namespace lunespiral
