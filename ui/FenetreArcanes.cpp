#include "FenetreArcanes.h"

#include "Application.h"
#include "Arcanes.h"
#include "Design.h"
#include "Echelle.h"
#include "Erreurs.h"
#include "Globales.h"
#include "ImageControle.h"
#include "Langue.h"
#include "MarqueFocus.h"
#include "Memo.h"
#include "Panneau.h"
#include "Rattachement.h"

#include <QAbstractButton>
#include <QFile>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <functional>

namespace lunespiral {

namespace {

// ---------------------------------------------------------------------------------------------
// The design of the window, for a 780 x 540 client area on an 800 x 600 screen at 96 dpi: the
// faces on the left, the page of the card chosen on the right. The domains keep the colours of
// the cross's boxes; love's red is darkened to be read on its pink.

// clang-format off
const Controle design[] = {
    {.nom = "panelFacesArcanes", .genre = Genre::Panneau, .geometrie = {6, 6, 206, 528}, .fond = palette::bleuProfond},
    {.nom = "panelTitreArcane", .genre = Genre::Panneau, .geometrie = {218, 6, 556, 28}, .fond = palette::cyan, .police = {Famille::Serif, 18, true}, .exterieur = Panneau::Biseau::Enfonce, .interieur = Panneau::Biseau::Enfonce},
    {.nom = "imageArcane", .genre = Genre::Image, .geometrie = {218, 40, 115, 210}},
    {.nom = "panelTitreGeneral", .genre = Genre::Panneau, .geometrie = {339, 40, 435, 22}, .fond = palette::bleuCiel, .police = {Famille::Sans, 13, true, palette::psyche.encre}, .legende = Cle::enGeneral, .exterieur = Panneau::Biseau::Enfonce},
    {.nom = "memoGeneral", .genre = Genre::Memo, .geometrie = {339, 64, 435, 186}, .fond = palette::psyche.fond, .police = {Famille::Serif, 15, true, palette::psyche.encre}, .focus = Qt::TabFocus, .defilement = true},
    {.nom = "panelTitreProjets", .genre = Genre::Panneau, .geometrie = {218, 256, 275, 22}, .fond = palette::projets.fond, .police = {Famille::Sans, 13, true, palette::projets.encre}, .legende = Cle::projets, .exterieur = Panneau::Biseau::Enfonce},
    {.nom = "imageTitreProjets", .genre = Genre::Image, .parent = "panelTitreProjets", .geometrie = {3, 2, 27, 18}, .texte = palette::projets.icone},
    {.nom = "memoProjets", .genre = Genre::Memo, .geometrie = {218, 280, 275, 112}, .fond = palette::projets.fond, .police = {Famille::Serif, 14, true, palette::projets.encre}, .focus = Qt::TabFocus, .defilement = true},
    {.nom = "panelTitreAmour", .genre = Genre::Panneau, .geometrie = {499, 256, 275, 22}, .fond = palette::amour.fond, .police = {Famille::Sans, 13, true, 0xB00000}, .legende = Cle::amour, .exterieur = Panneau::Biseau::Enfonce},
    {.nom = "imageTitreAmour", .genre = Genre::Image, .parent = "panelTitreAmour", .geometrie = {3, 2, 27, 18}, .texte = palette::amour.icone},
    {.nom = "memoAmour", .genre = Genre::Memo, .geometrie = {499, 280, 275, 112}, .fond = palette::amour.fond, .police = {Famille::Serif, 14, true, 0xB00000}, .focus = Qt::TabFocus, .defilement = true},
    {.nom = "panelTitreSante", .genre = Genre::Panneau, .geometrie = {218, 398, 275, 22}, .fond = palette::sante.fond, .police = {Famille::Sans, 13, true, palette::sante.encre}, .legende = Cle::sante, .exterieur = Panneau::Biseau::Enfonce},
    {.nom = "imageTitreSante", .genre = Genre::Image, .parent = "panelTitreSante", .geometrie = {3, 2, 27, 18}, .texte = palette::sante.icone},
    {.nom = "memoSante", .genre = Genre::Memo, .geometrie = {218, 422, 275, 112}, .fond = palette::sante.fond, .police = {Famille::Serif, 14, true, palette::sante.encre}, .focus = Qt::TabFocus, .defilement = true},
    {.nom = "panelTitreRelPerso", .genre = Genre::Panneau, .geometrie = {499, 398, 275, 22}, .fond = palette::relations.fond, .police = {Famille::Sans, 13, true, palette::relations.encre}, .legende = Cle::relationsPersonnelles, .exterieur = Panneau::Biseau::Enfonce},
    {.nom = "imageTitreRelPerso", .genre = Genre::Image, .parent = "panelTitreRelPerso", .geometrie = {3, 2, 27, 18}, .texte = palette::relations.icone},
    {.nom = "memoRelPerso", .genre = Genre::Memo, .geometrie = {499, 422, 275, 112}, .fond = palette::relations.fond, .police = {Famille::Serif, 14, true, palette::relations.encre}, .focus = Qt::TabFocus, .defilement = true},
};
// clang-format on

// The page's texts, each under its heading: the general meaning, then the domains in the order
// of the cross's boxes (projects, love, health, relationships), so that a card looked up after
// a cross reads as the cross read it.
struct Rubrique {
    const char* titre;
    const char* memo;
    int domaine; // 0 for the general meaning
};
const Rubrique rubriques[] = {
    {"panelTitreGeneral", "memoGeneral", 0},
    {"panelTitreProjets", "memoProjets", Projets},
    {"panelTitreAmour", "memoAmour", Amour},
    {"panelTitreSante", "memoSante", Sante},
    {"panelTitreRelPerso", "memoRelPerso", RelationsPersonnelles},
};

int fondDessine(const char* nom) {
    for (const Controle& c : design)
        if (qstrcmp(c.nom, nom) == 0) return c.fond;
    return palette::gris;
}

// The program's icon in the sizes a window manager shows.
constexpr int taillesIcone[] = {16, 24, 32, 48, 64};

// The faces lie in rows of four, 1 to 4 at the top; the last row, 21 and 22, is centred.
constexpr int colonnes = 4;
constexpr int rangees = 6;
struct Place {
    int rangee;
    int colonne;
};
Place placeDe(int carte) {
    const int rangee = (carte - 1) / colonnes;
    const int colonne = (carte - 1) % colonnes;
    return {rangee, rangee == rangees - 1 ? colonne + 1 : colonne};
}

// One face of the grid: a button, so that screen readers find it and can press it, showing
// the card's picture at its own proportions, ringed when its page is on show.
class FaceArcane : public QAbstractButton {
public:
    FaceArcane(int carte, ServiceImages& images, QWidget* parent)
        : QAbstractButton(parent), carte_(carte), images_(images) {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    }

    // What the arrow keys, Home and End ask for; the window decides where they lead.
    std::function<void(int touche)> naviguer;
    // Called as the face takes the focus.
    std::function<void()> focalisee;

    void setChoisie(bool choisie) {
        if (choisie == choisie_) return;
        choisie_ = choisie;
        update();
    }

    // The picture's size in this control: its drawing's proportions, within the margins.
    QSize tailleFace() const {
        const int m = marge();
        return images_.tailleDesign(imageFace(carte_))
            .scaled(size() - QSize(2 * m, 2 * m), Qt::KeepAspectRatio);
    }

    void prendreFocusClavier() {
        focusClavier_ = true;
        setFocus(Qt::TabFocusReason);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect face = cible();
        if (choisie_) {
            const int m = marge() / 2 + 1;
            p.fillRect(face.adjusted(-m, -m, m, m), couleurDesign(palette::cyan));
        }
        if (!pixmap_.isNull()) p.drawPixmap(face, pixmap_);
        // The focus mark of the program's pictures.
        if (focusClavier_ && hasFocus()) dessinerMarqueFocus(p, rect(), 3);
    }
    void resizeEvent(QResizeEvent* e) override {
        QAbstractButton::resizeEvent(e);
        if (isVisible()) charger();
    }
    void showEvent(QShowEvent* e) override {
        QAbstractButton::showEvent(e);
        charger();
    }
    void keyPressEvent(QKeyEvent* e) override {
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            click();
            return;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
            if (naviguer) naviguer(e->key());
            return;
        default:
            QAbstractButton::keyPressEvent(e);
        }
    }
    void focusInEvent(QFocusEvent* e) override {
        // A face Qt hands the focus to for no action of the user's (OtherFocusReason) shows no
        // mark: the window gives it on the keyboard's behalf with Tab's reason.
        focusClavier_ =
            e->reason() != Qt::OtherFocusReason && marqueApres(e->reason(), true, focusClavier_);
        if (focalisee) focalisee();
        QAbstractButton::focusInEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override {
        focusClavier_ = marqueApres(e->reason(), false, focusClavier_);
        QAbstractButton::focusOutEvent(e);
    }

private:
    int marge() const { return std::max(4, width() / 10); }

    QRect cible() const {
        const QSize taille = tailleFace();
        return QRect(QPoint((width() - taille.width()) / 2, (height() - taille.height()) / 2),
                     taille);
    }

    // Drawn once per size by the picture service, when the face is first shown.
    void charger() {
        const QSize taille = tailleFace();
        if (taille.isEmpty()) return;
        pixmap_ = images_.image(imageFace(carte_), taille, devicePixelRatioF());
        // The picture is the button's icon as well: what an accessibility tool or a test sees.
        setIcon(QIcon(pixmap_));
        setIconSize(taille);
    }

    int carte_;
    ServiceImages& images_;
    QPixmap pixmap_;
    bool choisie_ = false;
    bool focusClavier_ = false; // the focus mark shows only for the keyboard
};

} // namespace

FenetreArcanes::FenetreArcanes(QWidget* principale, ServiceImages& images, const Chaines& chaines)
    : QDialog(principale), images_(images), chaines_(chaines) {
    setObjectName(QStringLiteral("frmArcanes"));
    annonceur_ = new Annonceur(this);
    preparerFenetreVoisine(this);
    construireDesign();
    creerFaces();
}

void FenetreArcanes::construireDesign() {
    resize(780, 540);
    peindreFond(this, palette::nuit);
    setFont(policeDesign(Famille::Sans, 11));
    construireControles(this, design);

    const QScreen* ecran = QGuiApplication::primaryScreen();
    ajusterALEcran(this);
    for (const Rubrique& r : rubriques) {
        auto* m = findChild<Memo*>(QString::fromLatin1(r.memo));
        m->setTailleMinimale(tailleLisible(ecran ? ecran->size().width() : 800));
        m->setTabChangesFocus(true);
        m->installEventFilter(this);
    }
}

void FenetreArcanes::creerFaces() {
    auto* panneau = findChild<Panneau*>(QStringLiteral("panelFacesArcanes"));
    const QRect zone = panneau->contentsRect().adjusted(2, 2, -2, -2);
    const int largeur = zone.width() / colonnes, hauteur = zone.height() / rangees;
    const int gauche = zone.x() + (zone.width() - colonnes * largeur) / 2;
    const int haut = zone.y() + (zone.height() - rangees * hauteur) / 2;
    QWidget* precedent = nullptr;
    for (int k = 1; k <= nbArcanes; ++k) {
        auto* face = new FaceArcane(k, images_, panneau);
        face->setObjectName(QStringLiteral("facesArcanes%1").arg(k));
        const Place p = placeDe(k);
        face->setGeometry(gauche + p.colonne * largeur, haut + p.rangee * hauteur, largeur,
                          hauteur);
        connect(face, &QAbstractButton::clicked, this, [this, k] {
            if (k == choisie_) return;
            choisir(k);
            // A screen reader hears the page that came: the card's title and what it means.
            annonceur_->annoncer(titreCarte(k) + QStringLiteral(". ") +
                                 versQString(pages_[k].general));
        });
        face->naviguer = [this, k](int touche) { allerDepuis(k, touche); };
        face->focalisee = [this, k] { arreterTabulationSur(k); };
        faces_[k] = face;
        if (precedent) setTabOrder(precedent, face);
        precedent = face;
    }
    arreterTabulationSur(1);
    for (const Rubrique& r : rubriques) {
        QWidget* memo = findChild<QWidget*>(QString::fromLatin1(r.memo));
        setTabOrder(precedent, memo);
        precedent = memo;
    }
}

QString FenetreArcanes::titreCarte(int carte) const {
    return chainesPages_.motArcane + QStringLiteral(" %1 – ").arg(carte) +
           versQString(nomArcane(carte, langueParlee(chainesPages_.langue)));
}

void FenetreArcanes::appliquerLangue() {
    // French until English is chosen, as every window of the program.
    const int langue = langueParlee(chaines_.langue);
    QFile ressource(langue == langueAnglais ? QStringLiteral(":/arcanes/arcanes-en")
                                            : QStringLiteral(":/arcanes/arcanes-fr"));
    if (!ressource.open(QIODevice::ReadOnly)) throw ErreurLecture();
    const QByteArray octets = ressource.readAll();
    pages_ =
        lirePages(std::string_view(octets.constData(), static_cast<std::size_t>(octets.size())));
    langue_ = langue;
    chainesPages_ = chainesDe(langue);
    setWindowTitle(chainesPages_.texte(Cle::titreArcanes));
    lunespiral::appliquerLegendes(this, design, chainesPages_);
    for (int k = 1; k <= nbArcanes; ++k) {
        faces_[k]->setAccessibleName(titreCarte(k));
        faces_[k]->setToolTip(titreCarte(k));
    }
    // Each text is named by its heading for a screen reader.
    for (const Rubrique& r : rubriques)
        findChild<Memo*>(QString::fromLatin1(r.memo))
            ->setAccessibleName(findChild<Panneau*>(QString::fromLatin1(r.titre))->text());
    if (choisie_ > 0) {
        const int carte = choisie_;
        choisie_ = 0;
        choisir(carte);
    }
}

void FenetreArcanes::ouvrir(int carte) {
    try {
        if (langueParlee(chaines_.langue) != langue_) appliquerLangue();
    } catch (const ErreurProgramme& e) {
        Application::signalerErreur(e);
        return;
    }
    choisir(estCarte(carte) ? carte : std::max(choisie_, 1));
    if (!grandesFacesPreparees_) {
        // Whoever opens the window once browses it: the other large faces are drawn while the
        // program is idle, so that choosing a card finds its face ready.
        grandesFacesPreparees_ = true;
        const QSize taille = findChild<ImageControle*>(QStringLiteral("imageArcane"))->size();
        for (int k = 1; k <= nbArcanes; ++k)
            images_.preparer(imageFace(k), taille, 0, devicePixelRatioF());
    }
    if (!testAttribute(Qt::WA_SetWindowIcon)) {
        QIcon icone;
        for (const int cote : taillesIcone)
            icone.addPixmap(images_.image(QStringLiteral("lunespiral"), {cote, cote}));
        setWindowIcon(icone);
    }
    if (!isVisible()) {
        // Centred on the main window, and within the screen's available area.
        QRect cadre(QPoint(), frameGeometry().size());
        cadre.moveCenter(parentWidget()->geometry().center());
        if (const QScreen* ecran = parentWidget()->screen()) {
            const QRect zone = ecran->availableGeometry();
            cadre.moveLeft(std::clamp(cadre.left(), zone.left(),
                                      std::max(zone.left(), zone.right() + 1 - cadre.width())));
            cadre.moveTop(std::clamp(cadre.top(), zone.top(),
                                     std::max(zone.top(), zone.bottom() + 1 - cadre.height())));
        }
        move(cadre.topLeft());
        show();
    }
    raise();
    activateWindow();
    static_cast<FaceArcane*>(faces_[choisie_])->prendreFocusClavier();
}

void FenetreArcanes::choisir(int carte) {
    if (!estCarte(carte) || carte == choisie_ || langue_ == 0) return;
    if (choisie_ > 0) {
        static_cast<FaceArcane*>(faces_[choisie_])->setChoisie(false);
        faces_[choisie_]->setAccessibleDescription(QString());
    }
    choisie_ = carte;
    auto* face = static_cast<FaceArcane*>(faces_[carte]);
    face->setChoisie(true);
    // Said by a screen reader over the face just pressed: the page now shows this card.
    face->setAccessibleDescription(chainesPages_.texte(Cle::carteChoisie));

    const QString titre = titreCarte(carte);
    findChild<Panneau*>(QStringLiteral("panelTitreArcane"))->setText(titre);
    auto* image = findChild<ImageControle*>(QStringLiteral("imageArcane"));
    image->setImage(imageFace(carte));
    image->setAccessibleName(titre);
    const PageArcane& page = pages_[carte];
    for (const Rubrique& r : rubriques)
        findChild<Memo*>(QString::fromLatin1(r.memo))
            ->setTexte(versQString(r.domaine == 0 ? page.general : page.domaines[r.domaine]));
}

void FenetreArcanes::arreterTabulationSur(int carte) {
    // Tab stops at one face, the one the keyboard was last on: the arrows move among the faces,
    // and Tab goes on to the page's texts rather than through all 22 faces first.
    for (int k = 1; k <= nbArcanes; ++k)
        faces_[k]->setFocusPolicy(k == carte ? Qt::StrongFocus : Qt::ClickFocus);
}

void FenetreArcanes::allerDepuis(int carte, int touche) {
    int cible = carte;
    switch (touche) {
    case Qt::Key_Left:
        cible = carte - 1;
        break;
    case Qt::Key_Right:
        cible = carte + 1;
        break;
    case Qt::Key_Home:
        cible = 1;
        break;
    case Qt::Key_End:
        cible = nbArcanes;
        break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // The nearest face of the row above or below.
        const Place ici = placeDe(carte);
        const int rangee = ici.rangee + (touche == Qt::Key_Up ? -1 : 1);
        int ecart = colonnes + 1;
        for (int k = 1; k <= nbArcanes; ++k) {
            const Place p = placeDe(k);
            if (p.rangee == rangee && std::abs(p.colonne - ici.colonne) < ecart) {
                ecart = std::abs(p.colonne - ici.colonne);
                cible = k;
            }
        }
        break;
    }
    default:
        break;
    }
    if (estCarte(cible) && cible != carte)
        static_cast<FaceArcane*>(faces_[cible])->prendreFocusClavier();
}

bool FenetreArcanes::eventFilter(QObject* objet, QEvent* e) {
    // A text reached by the keyboard shows it on its heading, yellow as the program marks what
    // is selected: a text box draws no caret.
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        const Qt::FocusReason raison = static_cast<QFocusEvent*>(e)->reason();
        for (const Rubrique& r : rubriques) {
            if (objet->objectName() != QLatin1String(r.memo)) continue;
            auto* titre = findChild<Panneau*>(QString::fromLatin1(r.titre));
            if (e->type() == QEvent::FocusIn && focusDuClavier(raison))
                titre->setCouleur(couleurDesign(palette::jaune));
            else if (e->type() == QEvent::FocusOut && raison != Qt::ActiveWindowFocusReason)
                titre->setCouleur(couleurDesign(fondDessine(r.titre)));
        }
    }
    return QDialog::eventFilter(objet, e);
}

} // namespace lunespiral
