#include "spiral.h"

#include "BarreInfo.h"
#include "ChoixTirage.h"
#include "FenetreArcanes.h"
#include "FenetreJournal.h"
#include "Talon.h"
#include "VueBohemiens.h"
#include "VueCroix.h"
#include "VueMaisons.h"

#include "Annonceur.h"
#include "Application.h"
#include "Arcanes.h"
#include "BoiteMessage.h"
#include "Design.h"
#include "DialogueGarder.h"
#include "EntreeLecture.h"
#include "Erreurs.h"
#include "GarderLecture.h"
#include "Globales.h"
#include "Journal.h"
#include "Langue.h"
#include "LectureAffichee.h"
#include "MagasinReglages.h"
#include "Memo.h"
#include "OptionsChance.h"
#include "ServiceImages.h"
#include "Session.h"
#include "TexteLecture.h"
#include "VisionneuseAide.h"

#include <QAccessible>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace lunespiral {

namespace {

// ---------------------------------------------------------------------------------------------
// The design of the window, for an 800 x 553 client area at 96 dots per inch: the bottom bar
// below every view (the chooser and each view have tables of their own).

// clang-format off
const Controle designFenetre[] = {
    // Shown while a card laid from one's own deck can be taken back; each view places it.
    {.nom = "buttonReprendreCarte", .genre = Genre::Bouton, .geometrie = {0, 0, 200, 23}, .police = {Famille::Sans, 11, true}, .visible = false, .curseur = Qt::PointingHandCursor, .focus = Qt::TabFocus, .legende = Cle::reprendreCarte, .bulle = Cle::bulleReprendreCarte},
};
// clang-format on

} // namespace

// ---------------------------------------------------------------------------------------------
// Creation.

TfrmLunespiral::~TfrmLunespiral() = default;

TfrmLunespiral::TfrmLunespiral(const Collaborateurs& collaborateurs, QWidget* parent,
                               Creation creation)
    : QWidget(parent), etat_(collaborateurs.etat), hasard_(collaborateurs.hasard),
      textes_(collaborateurs.textes), options_(collaborateurs.options),
      images_(collaborateurs.images), session_(collaborateurs.session) {
    setObjectName(QStringLiteral("frmLunespiral"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    timerDebut_ = new QTimer(this);
    timerDebut_->setObjectName(QStringLiteral("timerDebut"));
    timerDebut_->setSingleShot(true);
    timerDebut_->setInterval(1);
    connect(timerDebut_, &QTimer::timeout, this, &TfrmLunespiral::timerDebutTimer);
    // The options are read with the window, deferred or not. A store that
    // cannot be read or written still leaves the program usable with the defaults; the message
    // waits until the event loop runs so that it shows over the splash.
    try {
        MagasinReglages magasin(session_.cleReglages);
        chargerOptions(options_, magasin);
    } catch (const ErreurReglages& e) {
        QTimer::singleShot(0, this, [e] { Application::signalerErreur(e); });
    }
    annonceur_ = new Annonceur(this);
    plateau_.annonceur = annonceur_;
    barre_ = new BarreInfo(this, images_);
    choix_ = new ChoixTirage(this);
    talon_ = new Talon(this, plateau_);
    vueCroix_ = new VueCroix(this, etat_, plateau_, chaines_);
    vueMaisons_ = new VueMaisons(this, etat_, plateau_, chaines_);
    vueBohemiens_ = new VueBohemiens(this, etat_, plateau_, chaines_);
    if (creation == Creation::Complete) terminerCreation();
    // See eventFilter: the window's controls are not repainted when it is disabled or enabled.
    qApp->installEventFilter(this);
}

bool TfrmLunespiral::eventFilter(QObject* objet, QEvent* e) {
    // The window is disabled while the options or the about window are open, so that it takes
    // no input. Its look does not change (its disabled colours are its normal ones), yet Qt
    // would repaint every control on the way in and again on the way out: the whole screen,
    // twice per dialog. That repaint is skipped; assistive technologies still hear of the change.
    if (e->type() == QEvent::EnabledChange && objet->isWidgetType() &&
        static_cast<QWidget*>(objet)->window() == this) {
        if (objet == this) {
            QAccessible::State etat;
            etat.disabled = true;
            QAccessibleStateChangeEvent changement(this, etat);
            QAccessible::updateAccessibility(&changement);
            // Back from the about window or the options: the keyboard where it was.
            if (isEnabled()) rendreLeClavier();
        }
        return true;
    }
    return QWidget::eventFilter(objet, e);
}

void TfrmLunespiral::construireDesign() {
    resize(800, 553);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, couleurDesign(palette::nuit));
    // Disabled while a dialog is open over it, and inactive while the dialog has the focus, the
    // window keeps its colours meanwhile (and Qt need not repaint it for either change).
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
        const auto role = static_cast<QPalette::ColorRole>(r);
        if (role == QPalette::NoRole) continue;
        fond.setColor(QPalette::Disabled, role, fond.color(QPalette::Active, role));
        fond.setColor(QPalette::Inactive, role, fond.color(QPalette::Active, role));
    }
    setPalette(fond);
    setAutoFillBackground(false);
    setFont(policeDesign(Famille::Sans, 11));
    // In stacking order: the bar under everything, the chooser over the views.
    construireControles(this, designFenetre);
    barre_->construire();
    for (VueResultat* v : vues()) v->construire();
    choix_->construire();

    panelPhraseGlobale_ = controle<Panneau>("panelPhraseGlobale");
    boutonReprendre_ = controle<QPushButton>("buttonReprendreCarte");
}

void TfrmLunespiral::terminerCreation() {
    if (creationTerminee_) return;
    creationTerminee_ = true;
    FormCreate();
}

void TfrmLunespiral::FormCreate() {
    construireDesign();
    // Laid out at once for the area the window will be maximised in: the screen less its
    // panels.
    const QScreen* ecran = screen();
    resize(ecran ? ecran->availableSize() : QSize(800, 600));
    barre_->preparer();
    creerControlesDynamiques();
    relierEvenements();
    disposer();
    preparerImages();
}

void TfrmLunespiral::disposer() {
    if (width() <= 0 || height() <= 0) return;
    tailleDisposee_ = size();
    // The design across by the window's width, down by its height, fonts by the smaller of the
    // two; the cards and the pictures keep their own shape.
    plateau_.echelleX = width() / 800.0;
    plateau_.echelleY = height() / 600.0;
    const QScreen* ecran = screen();
    echelle_ =
        echelleFenetrePrincipale(width(), height(), ecran ? ecran->logicalDotsPerInch() : 96.0);
    mettreAEchelle(this, echelle_, false);
    choix_->dimensionner(std::min(echelle_.x, echelle_.y));
    barre_->disposer();
    // Texts shrink to fit their boxes, down to what can still be read on this window.
    plateau_.tailleLisible = tailleLisible(width());
    for (Memo* m : findChildren<Memo*>()) m->setTailleMinimale(plateau_.tailleLisible);
    hauteurPhraseGlobale_ = panelPhraseGlobale_->height();
    placerPanneauxDuBas();

    // 4. The cards by the smaller factor, at the shape of their faces.
    const double carte = plateau_.echelleCartes();
    plateau_.largeurCarte = arrondi(carte * 90);
    plateau_.hauteurCarte = arrondi(carte * 165);
    plateau_.ecartCarte = arrondi(carte * 3);
    plateau_.margeCarte = arrondi(plateau_.echelleX * 20);
    plateau_.hauteurEtiquette = arrondi(carte * 16);
    plateau_.hauteurBarre = barre_->hauteur();
    talon_->dimensionner();
    mosaique_.dimensionner(plateau_.largeurCarte, plateau_.hauteurCarte);

    CalculerPositions();
    // What is on the table goes to its new place.
    if (etat_.typeTirage() != TypeTirage::Aucun) {
        talon_->replacer(vue(etat_.typeTirage()));
        placerBoutonReprendre();
    }
}

void TfrmLunespiral::preparerImages() {
    // The pictures the window shows first, in the order it needs them: the mosaic and the
    // spread chooser right after the language choice, then the deck and the faces. Each
    // spread's own pictures wait for the spread to be chosen.
    // The picture service draws them while the splash waits for the language.
    ServiceImages& service = images_;
    const qreal ratio = devicePixelRatioF();
    mosaique_.preparerImages(service, ratio);
    choix_->preparerImages(service, ratio);
    barre_->preparerImages(ratio);
    const QSize carte(plateau_.largeurCarte, plateau_.hauteurCarte);
    service.preparer(QStringLiteral("picFond"), carte, 0, ratio);
    for (int k = 1; k <= nbArcanes; ++k) service.preparer(imageFace(k), carte, 0, ratio);
}

void TfrmLunespiral::creerControlesDynamiques() {
    vueBohemiens_->preparer();
    talon_->creerEtiquettes();
    vueMaisons_->preparer();
    mosaique_.creer(this);
    vueCroix_->preparer();
    talon_->creerCartes();
    connect(talon_, &Talon::carteCliquee, this,
            [this](int d) { Application::auBord([&] { AppelCliqueMain(d); }); });

    ordonnerTabulation();

    // Pictures always lie under panels and text boxes, and among themselves the later ones
    // above the earlier ones.
    const auto images = findChildren<ImageControle*>(QString(), Qt::FindDirectChildrenOnly);
    for (auto it = images.rbegin(); it != images.rend(); ++it) (*it)->lower();
}

void TfrmLunespiral::ordonnerTabulation() {
    // Tab walks the spread choices, then the deck; once a spread is complete, its texts in
    // reading order and the laid cards that choose a house or a horizon, in the order of their
    // places. Then the information field and the bottom bar. Hidden controls are passed over.
    std::vector<QWidget*> ordre = choix_->ordreTabulation();
    ordre.reserve(64);
    const bool termine = etat_.tirageTermine() && !choix_->visible() && talon_->surLaTable();
    auto ajouter = [&ordre](const auto& controles) {
        for (QWidget* w : controles)
            if (std::find(ordre.begin(), ordre.end(), w) == ordre.end()) ordre.push_back(w);
    };
    if (termine) {
        ajouter(vue(etat_.typeTirage()).textes());
        ajouter(talon_->cartesAChoisir(etat_));
    }
    ajouter(talon_->cartes());
    ordre.push_back(boutonReprendre_);
    for (VueResultat* v : vues()) ajouter(v->textes());
    ajouter(barre_->ordreTabulation());
    // Only the links that change are set: Qt walks the whole chain for each. And Qt leaves out
    // of the chain what takes no focus at this moment (a card not yet dealt, an empty
    // information field): such a control takes its place for the time it is chained.
    for (std::size_t i = 1; i < ordre.size(); ++i) {
        QWidget* avant = ordre[i - 1];
        QWidget* apres = ordre[i];
        if (avant->nextInFocusChain() == apres) continue;
        const Qt::FocusPolicy politiqueAvant = avant->focusPolicy();
        const Qt::FocusPolicy politiqueApres = apres->focusPolicy();
        if (politiqueAvant == Qt::NoFocus) avant->setFocusPolicy(Qt::TabFocus);
        if (politiqueApres == Qt::NoFocus) apres->setFocusPolicy(Qt::TabFocus);
        setTabOrder(avant, apres);
        avant->setFocusPolicy(politiqueAvant);
        apres->setFocusPolicy(politiqueApres);
    }
}

void TfrmLunespiral::relierEvenements() {
    connect(barre_, &BarreInfo::aide, this, &TfrmLunespiral::TSBAideClick);
    connect(barre_, &BarreInfo::aPropos, this, &TfrmLunespiral::TSBAboutClick);
    connect(barre_, &BarreInfo::iconifier, this, &TfrmLunespiral::TSBIconifyClick);
    connect(barre_, &BarreInfo::quitter, this, &TfrmLunespiral::TSBQuitClick);
    connect(barre_, &BarreInfo::arcanes, this, [this] { ouvrirArcanes(); });
    connect(barre_, &BarreInfo::journal, this, &TfrmLunespiral::ouvrirJournal);
    connect(barre_, &BarreInfo::garder, this, &TfrmLunespiral::garderDansJournal);
    connect(barre_, &BarreInfo::numerosClique, this, &TfrmLunespiral::SBNumerosDeLaChanceClick);
    connect(barre_, &BarreInfo::options, this,
            &TfrmLunespiral::SBConfigurationNumerosDeLaChanceClick);
    connect(barre_, &BarreInfo::nouveauTirage, this, &TfrmLunespiral::panelNouveauTirageClick);
    connect(barre_, &BarreInfo::doubleClicInfo, this, &TfrmLunespiral::panelInformationsDblClick);
    // Escape asks the new-draw question; the usual copy keys copy the reading on screen.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &TfrmLunespiral::panelNouveauTirageClick);
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
            &TfrmLunespiral::copierLecture);
    // The reading kept as a page, printed or saved as PDF, and offered with the copy in a menu.
    // A kept reading opened again is dated on its page by when it was kept.
    auto* garder = new GarderLecture(
        this, session_,
        [this](const QDateTime& quand) {
            return lectureAffichee(etat_, langueDesNoms(), !choix_->visible(),
                                   quandGardee_ ? quandGardee_->toLocalTime() : quand);
        },
        [this] { copierLecture(); });
    garder_ = garder;
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, garder,
            &GarderLecture::imprimer);
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, garder,
            &GarderLecture::enregistrerPdf);
    // A laid card's menu opens its page among the arcana, which Ctrl+D opens from anywhere.
    garder->carteSous = [this](QPoint position) { return carteSous(position); };
    garder->ouvrirPage = [this](int carte) { ouvrirArcanes(carte); };
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this), &QShortcut::activated, this,
            [this] { ouvrirArcanes(); });
    // The journal: a complete reading kept with Ctrl+K, the journal opened with Ctrl+J.
    garder->garderDansJournal = [this] { garderDansJournal(); };
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this), &QShortcut::activated, this,
            &TfrmLunespiral::garderDansJournal);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_J), this), &QShortcut::activated, this,
            &TfrmLunespiral::ouvrirJournal);

    choix_->relier();
    connect(choix_, &ChoixTirage::choisi, this, [this](TypeTirage type, bool auClavier) {
        Application::auBord([&] { CommencerTirage(type, auClavier); });
    });
    // Laying one's own cards, Backspace or the button takes back the last one (nothing is
    // drawn or composed there: no engine error to meet).
    connect(boutonReprendre_, &QPushButton::clicked, this, &TfrmLunespiral::reprendreCarte);
    auto* retour = new QShortcut(QKeySequence(Qt::Key_Backspace), this);
    connect(retour, &QShortcut::activated, this, &TfrmLunespiral::reprendreCarte);
    connect(choix_, &ChoixTirage::arcanes, this, [this] { ouvrirArcanes(); });
    connect(choix_, &ChoixTirage::journal, this, &TfrmLunespiral::ouvrirJournal);
}

void TfrmLunespiral::placerPanneauxDuBas() {
    // Both bands keep to the bottom edge, full width, whatever the window's size.
    barre_->placer();
    panelPhraseGlobale_->setGeometry(0, height() - barre_->hauteur() - hauteurPhraseGlobale_,
                                     width(), hauteurPhraseGlobale_);
}

void TfrmLunespiral::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Maximised by the window manager to another size than the area foreseen, a panel that
    // comes or goes, another screen: the window is laid out again for the area it now has.
    if (panelPhraseGlobale_ && size() != tailleDisposee_) disposer();
}

// ---------------------------------------------------------------------------------------------
// Layout.

void TfrmLunespiral::CalculerPositions() {
    choix_->placer();
    for (VueResultat* v : vues()) v->calculerPositions();
}

void TfrmLunespiral::DessinerEtoiles() {
    etoiles_.semer(hasard_, size());
    // Painting happens in the paint event; a field drawn here waits for it. Drawn by the paint
    // event itself, it is painted there and then: asking for another paint would scatter a new
    // field again and again, repainting the whole window without end.
    if (testAttribute(Qt::WA_WState_InPaintEvent)) return;
    etoilesAPeindre_ = true;
    // The stars only show where no control covers the window: the panels that fill their whole
    // rectangle are left out of the repaint, with everything inside them.
    QRegion fond(rect());
    for (QObject* enfant : children()) {
        const auto* w = qobject_cast<QWidget*>(enfant);
        if (w && !w->isWindow() && w->isVisible() && w->testAttribute(Qt::WA_OpaquePaintEvent))
            fond -= w->geometry();
    }
    update(fond);
}

void TfrmLunespiral::paintEvent(QPaintEvent* e) {
    // Every repaint scatters a new field, unless one drawn by a completion is waiting.
    if (!etoilesAPeindre_) DessinerEtoiles();
    etoilesAPeindre_ = false;
    QPainter p(this);
    p.fillRect(e->rect(), palette().color(QPalette::Window));
    etoiles_.peindre(p, e->rect());
}

// ---------------------------------------------------------------------------------------------
// Languages.

void TfrmLunespiral::AppliquerLangue(const Chaines& chaines) {
    terminerCreation();
    // Before a language is chosen there is nothing to say: the captions stay as they are.
    if (chaines.langue != langueAucune) chaines_ = chaines;
    AppliquerLegendes();
}

void TfrmLunespiral::AppliquerLegendes() {
    if (chaines_.langue == langueAucune) return;
    barre_->appliquerLegendes(chaines_);
    lunespiral::appliquerLegendes(this, designFenetre, chaines_);
    // Its hint says what it does; its caption is its name.
    boutonReprendre_->setAccessibleName(QString());
    boutonReprendre_->setAccessibleDescription(boutonReprendre_->toolTip());
    if (etat_.typeTirage() != TypeTirage::Aucun) placerBoutonReprendre();
    choix_->appliquerLegendes(chaines_);
    talon_->appliquerLangue(langueDesNoms());
    for (VueResultat* v : vues()) v->appliquerLegendes();
}

// ---------------------------------------------------------------------------------------------
// Start-up and the bottom bar.

void TfrmLunespiral::timerDebutTimer() {
    terminerCreation();
    // 1. Once only.
    timerDebut_->stop();
    // 2. A data file that fails part-way is reported, and the window still comes up with
    // what was read.
    std::optional<ErreurLecture> erreur;
    try {
        textes_.chargerTextes(chaines_.langue, session_.repertoire.toStdString());
    } catch (const ErreurLecture& e) {
        erreur = e;
    }
    // 3.
    setWindowTitle(titreDuProgramme());
    // 4.
    mosaique_.afficher(hasard_);
    barre_->montrer();
    // 5. Maximised, not full screen: the desktop's panels stay in sight, as on any desktop, and
    // the window is laid out for the rest (again if the window manager or a panel changes it).
    // Without a window manager maximising does not resize: the area is taken first.
    if (const QScreen* ecran = screen()) setGeometry(ecran->availableGeometry());
    showMaximized();
    if (QWindow* fenetre = windowHandle())
        connect(fenetre, &QWindow::screenChanged, this, &TfrmLunespiral::disposer,
                Qt::UniqueConnection);
    // 6.
    AppliquerLegendes();
    // 7.
    activateWindow();
    choix_->montrer();
    if (erreur) Application::signalerErreur(*erreur);
}

void TfrmLunespiral::TSBAideClick() {
    if (!aide_) {
        aide_ = std::make_unique<VisionneuseAide>();
        connect(aide_.get(), &VisionneuseAide::fermee, this, &TfrmLunespiral::rendreLeClavier);
    }
    ouvreur_ = controle<QWidget>("TSBAide");
    aide_->ouvrir(fichierAide(), chaines_.langue, this);
    if (!aide_->isVisible())
        ouvreur_ = nullptr; // refused, with a message: nothing to come back from
}

void TfrmLunespiral::TSBAboutClick() {
    ouvreur_ = controle<QWidget>("TSBAbout");
    setEnabled(false);
    if (ouvrirAPropos) ouvrirAPropos();
}

void TfrmLunespiral::rendreLeClavier() {
    // The control that opened the window just closed takes the keyboard back, unless the user
    // has gone on in this window meanwhile (beside the help, which leaves it usable).
    if (ouvreur_) ouvreur_->setFocus(Qt::OtherFocusReason);
    ouvreur_ = nullptr;
}

void TfrmLunespiral::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && ouvreur_ &&
        ouvreur_ == controle<QWidget>("TSBAide") && aide_ && aide_->isVisible())
        ouvreur_ = nullptr;
}

void TfrmLunespiral::TSBIconifyClick() {
    showMinimized();
}

void TfrmLunespiral::TSBQuitClick() {
    if (!BoiteMessage::question(this, chaines_.msgQuitter, chaines_.langue)) return;
    BoiteMessage::information(this, chaines_.msgAuRevoir);
    if (fermerProgramme) fermerProgramme();
}

void TfrmLunespiral::closeEvent(QCloseEvent* e) {
    // Closing the main window by any other means ends the program without a question.
    e->accept();
    if (fermerProgramme) fermerProgramme();
}

// ---------------------------------------------------------------------------------------------
// The reading flow.

std::array<VueResultat*, 3> TfrmLunespiral::vues() const {
    return {vueCroix_, vueMaisons_, vueBohemiens_};
}

VueResultat& TfrmLunespiral::vue(TypeTirage type) const {
    for (VueResultat* v : vues())
        if (v->description().type == type) return *v;
    throw ErreurEtendue();
}

void TfrmLunespiral::CommencerTirage(TypeTirage type, bool auClavier) {
    // 1. and 2. Whoever chose with Enter picks with Enter: the emblem lets the focus go, so
    // that it does not wander through the bottom bar while the chooser goes.
    CalculerPositions();
    if (auClavier && focusWidget()) focusWidget()->clearFocus();
    choix_->cacher();
    mosaique_.cacher();

    // 3. The whole reading is drawn and composed now; picking only reveals it. With the user's
    // own deck, the rest of it is drawn around their cards as the last one goes down.
    const bool mesCartes = choix_->avecMesCartes();
    if (mesCartes)
        etat_.choisirMesCartes(type, hasard_, textes_);
    else
        etat_.choisirTirage(type, hasard_, textes_);

    // 4. and 6. The deck, face down where the view of the spread wants it (face up for the
    // user's own cards).
    talon_->presenter(vue(type), chaines_, mesCartes);
    placerBoutonReprendre();
    ordonnerTabulation();
    // 5. The bar's description of the lucky numbers goes with the numbers it describes: numbers
    // shown by an OK after an abandoned reading are replaced here, and so is their description.
    const QString consigne =
        mesCartes ? chaines_.texte(Cle::msgPosezVosCartes).arg(nbCartesDuTirage(type))
                  : chaines_.mot(vue(type).description().consigne);
    barre_->afficherInfo(consigne);
    annonceur_->annoncer(choix_->nomDuTirage(type) + QStringLiteral(". ") + consigne);
    // The keyboard moves on to the deck, once the spread and what to do are said.
    if (auClavier) {
        annonceur_->dire();
        talon_->prendreFocusClavier();
    }
    // The texts of one's own cards are known once they are all down.
    if (!mesCartes) vue(type).choisie();
    // What the completed spread shows beside the cards (the houses' emblems, the domains'
    // icons) is drawn while the cards are picked, after the choice has been painted: only
    // those who choose this spread pay for its pictures.
    QTimer::singleShot(1, this,
                       [this, type] { vue(type).preparerImages(images_, devicePixelRatioF()); });
}

void TfrmLunespiral::placerBoutonReprendre() {
    if (etat_.typeTirage() == TypeTirage::Aucun) return;
    boutonReprendre_->adjustSize();
    boutonReprendre_->move(vue(etat_.typeTirage()).placeDuBouton(boutonReprendre_->size()));
}

void TfrmLunespiral::reprendreCarte() {
    if (choix_->visible() || !boutonReprendre_->isVisible()) return;
    const bool auBouton = boutonReprendre_->hasFocus();
    const int d = etat_.reprendreCarte();
    if (d == 0) return;
    const TypeTirage type = etat_.typeTirage();
    const int n = etat_.nbCartesPosees() + 1;
    talon_->reprendre(d, vue(type), chaines_);
    vue(type).carteReprise(n);
    boutonReprendre_->setVisible(etat_.nbCartesPosees() > 0);
    barre_->afficherInfo(chaines_.texte(Cle::msgPosezVosCartes).arg(nbCartesDuTirage(type)));
    annonceur_->annoncer(
        chaines_.texte(Cle::carteReprise).arg(plateau_.cartesTalon[d]->accessibleName()));
    // The button, gone with the last card, hands the keyboard to the card taken back.
    if (auBouton && !boutonReprendre_->isVisible()) {
        annonceur_->dire();
        plateau_.cartesTalon[d]->prendreFocusClavier();
    }
}

void TfrmLunespiral::AppelCliqueMain(int d) {
    const TypeTirage type = etat_.typeTirage();
    const EtatTirage::Clic clic = etat_.cliquerCarte(d, hasard_, options_);
    switch (clic.effet) {
    case EtatTirage::Effet::Rien:
        return;
    case EtatTirage::Effet::ChoixPlace:
        vue(type).choisir(clic.emplacement);
        annonceur_->annoncer(vue(type).nomDeLaPlace(clic.emplacement) + QStringLiteral(". ") +
                             vue(type).texteDeLaPlace(clic.emplacement));
        return;
    case EtatTirage::Effet::CartePosee:
        break;
    }
    const bool auClavier = talon_->aLeFocus();
    // The last card leaves the fan without handing the focus to the next one: once the spread
    // is complete the focus goes to its first text.
    if (clic.termine) talon_->lacherFocus();
    const QPoint position = vue(type).position(clic.emplacement);
    // A laid card that does not choose a place takes no more clicks.
    talon_->poser(d, clic.emplacement, clic.carte, position, !vue(type).description().placeAuChoix,
                  chaines_, vue(type).nomDeLaPlace(clic.emplacement));
    vue(type).cartePosee(clic.emplacement, position);
    if (etat_.avecMesCartes()) {
        // While there is a card to take back.
        boutonReprendre_->setVisible(!clic.termine);
        // Their texts were composed as the last card went down.
        if (clic.termine) vue(type).choisie();
    }
    if (clic.termine) terminerTirage(auClavier);
}

void TfrmLunespiral::terminerTirage(bool auClavier) {
    // The cards not picked leave the table; the view shows the result drawn by the reading state
    // as the last card was laid; the cross shows its lucky numbers at once, the others say
    // what to click.
    const TypeTirage type = etat_.typeTirage();
    VueResultat& v = vue(type);
    talon_->lacherFocus();
    talon_->retirerNonPosees(etat_);
    annonceur_->annoncer(chaines_.texte(Cle::tirageTermine).arg(choix_->nomDuTirage(type)));
    // The cross's synthesis card rides to the centre, its last place, on a deck card that was
    // not picked, drawn by the reading state as the last card was laid.
    if (const int porteur = etat_.porteurSynthese()) {
        const int centre = static_cast<int>(v.description().places.size());
        talon_->poser(porteur, centre, etat_.carteDeLEmplacement(centre), v.position(centre), true,
                      chaines_, v.nomDeLaPlace(centre),
                      chaines_.mot(v.description().places.back().role) + QStringLiteral(" - "));
    }
    // A laid card that chooses its house or horizon reads that place's text when the keyboard
    // comes to it.
    int place = 0;
    for (ImageControle* carte : talon_->cartesAChoisir(etat_))
        carte->setAccessibleDescription(v.texteDeLaPlace(++place));
    ordonnerTabulation();
    barre_->boutonNumeros()->show();
    barre_->boutonNumeros()->setChecked(etat_.numerosAffiches());
    afficherNumerosChance();
    // The reading starts with its first text, read out as it takes the focus, after what the
    // completion brought.
    v.terminer([this, &v, auClavier] {
        annonceur_->dire();
        v.textes().front()->setFocus(auClavier ? Qt::TabFocusReason : Qt::MouseFocusReason);
    });
    DessinerEtoiles();
    barre_->permettreGarde(true);
}

void TfrmLunespiral::panelNouveauTirageClick() {
    if (choix_->visible()) return;
    if (!BoiteMessage::question(this, chaines_.msgAbandon, chaines_.langue)) return;
    effacerResultats();
    choix_->montrer();
    mosaique_.afficher(hasard_);
}

void TfrmLunespiral::effacerResultats() {
    etat_.cacherNumerosChance();
    quandGardee_.reset();
    dejaGardee_ = false;
    barre_->permettreGarde(false);
    // 1.
    barre_->afficherInfo(QString());
    // 2.
    barre_->boutonNumeros()->hide();
    barre_->boutonNumeros()->setChecked(false);
    // 3.
    choix_->cacher();
    // 4. and 5.
    talon_->ranger();
    boutonReprendre_->hide();
    // 6.
    for (VueResultat* v : vues()) v->effacer();
}

void TfrmLunespiral::panelInformationsDblClick() {
    if (!etat_.tirageTermine()) return;
    SBNumerosDeLaChanceClick();
    SBNumerosDeLaChanceClick();
}

// ---------------------------------------------------------------------------------------------
// The lucky numbers.

void TfrmLunespiral::SBNumerosDeLaChanceClick() {
    if (barre_->boutonNumeros()->isChecked())
        etat_.montrerNumerosChance(hasard_, options_);
    else
        etat_.cacherNumerosChance();
    afficherNumerosChance();
}

void TfrmLunespiral::montrerNumerosChance() {
    if (!etat_.tirageTermine()) return;
    barre_->boutonNumeros()->setChecked(true);
    SBNumerosDeLaChanceClick();
}

void TfrmLunespiral::afficherNumerosChance() {
    barre_->afficherNumeros(etat_, chaines_);
    if (etat_.tirageTermine() && etat_.avecMesCartes())
        barre_->ajouterMention(chaines_.mot(mots::cartesPersonnelles),
                               chaines_.mot(mots::avecVosCartes));
    if (etat_.numerosAffiches()) annonceur_->annoncer(barre_->informations()->accessibleName());
}

void TfrmLunespiral::ouvrirArcanes(int carte) {
    terminerCreation();
    // Made on first opening, with its faces: most readings never open it.
    if (!arcanes_) arcanes_ = new FenetreArcanes(this, images_, chaines_);
    arcanes_->ouvrir(carte);
}

// ---------------------------------------------------------------------------------------------
// The journal.

Journal& TfrmLunespiral::journal() {
    if (!journal_) journal_ = std::make_unique<Journal>(Journal::Mode::Ecriture);
    direAvertissementJournal();
    return *journal_;
}

void TfrmLunespiral::direAvertissementJournal() {
    // A journal set aside, or one that cannot be used, is said once, not at each look.
    const auto& avertissement = journal_->avertissement();
    if (!avertissement || *avertissement == avertissementDit_) return;
    avertissementDit_ = *avertissement;
    BoiteMessage::information(this, QString::fromStdString(*avertissement));
}

void TfrmLunespiral::ouvrirJournal() {
    terminerCreation();
    ouvreur_ = nullptr;
    // Made on first opening; the journal itself is opened by the window when it lists it.
    if (!fenetreJournal_) {
        fenetreJournal_ =
            new FenetreJournal(this, chaines_, [this]() -> Journal& { return journal(); });
        fenetreJournal_->ouvrirLecture = [this](qint64 id) { ouvrirLectureGardee(id); };
    }
    fenetreJournal_->ouvrir();
}

void TfrmLunespiral::garderDansJournal() {
    if (!etat_.tirageTermine() || choix_->visible() || !talon_->surLaTable()) return;
    try {
        Journal& j = journal();
        const auto note = DialogueGarder::demander(this, chaines_);
        if (!note) return;
        const EntreeJournal entree =
            entreeDepuisLecture(etat_.lecture(), QDateTime::currentDateTimeUtc(), *note);
        const Journal::Garde garde = j.garder(entree);
        direAvertissementJournal();
        if (garde.existait) {
            // The same reading kept again: its entry stays one, and may take the new note.
            const auto ancienne = j.lire(garde.id);
            if (ancienne && !note->isEmpty() && ancienne->note != *note &&
                BoiteMessage::question(this, chaines_.texte(Cle::msgDejaGardee), chaines_.langue))
                j.changerNote(garde.id, *note);
        }
    } catch (const ErreurProgramme& e) {
        Application::signalerErreur(e);
        return;
    }
    dejaGardee_ = true;
    annonceur_->annoncer(chaines_.texte(Cle::lectureGardee));
    annonceur_->dire();
    if (fenetreJournal_ && fenetreJournal_->isVisible()) fenetreJournal_->actualiser();
}

void TfrmLunespiral::ouvrirLectureGardee(qint64 id) {
    terminerCreation();
    std::optional<EntreeJournal> entree;
    Lecture lecture;
    try {
        entree = journal().lire(id);
        if (!entree) return; // deleted meanwhile, by another window of the program
        lecture = Lecture::depuisJson(entree->record);
    } catch (const ErreurProgramme& e) {
        Application::signalerErreur(e);
        return;
    }
    // A reading under way, or complete and not kept, is not given up without a word.
    if (!choix_->visible() && etat_.typeTirage() != TypeTirage::Aucun && !dejaGardee_ &&
        !BoiteMessage::question(this, chaines_.msgAbandon, chaines_.langue))
        return;
    effacerResultats();
    mosaique_.cacher();
    CalculerPositions();
    try {
        etat_.restaurer(lecture);
    } catch (const ErreurProgramme& e) {
        Application::signalerErreur(e);
        choix_->montrer();
        mosaique_.afficher(hasard_);
        return;
    }
    quandGardee_ = entree->quand;
    dejaGardee_ = true;
    // Laid as it was: the deck, then each card on its place, then the completion.
    const TypeTirage type = etat_.typeTirage();
    VueResultat& v = vue(type);
    talon_->presenter(v, chaines_);
    v.choisie();
    // Each card on the deck card the reading state laid it on, in the order of its places.
    const int poses = static_cast<int>(v.description().cartesPosees(lecture).size());
    for (int n = 1; n <= poses; ++n)
        for (int d = 1; d <= nbArcanes; ++d) {
            if (!etat_.carteRetournee(d) || etat_.emplacementDeCarte(d) != n) continue;
            const QPoint position = v.position(n);
            talon_->poser(d, n, etat_.carteDeLEmplacement(n), position,
                          !v.description().placeAuChoix, chaines_, v.nomDeLaPlace(n));
            v.cartePosee(n, position);
            break;
        }
    terminerTirage(true);
    // The bar says what is on the table: a kept reading, and when it was kept. Its lucky
    // numbers, kept with it, come back with N or a double-click as on any reading.
    barre_->afficherInfo(chaines_.texte(Cle::lectureDuJournal)
                             .arg(FenetreJournal::dateGardee(*quandGardee_, langueDesNoms())));
    // Kept in the other language, its texts stay as they were read: the bar says in which.
    if (lecture.langue != chaines_.langue)
        barre_->ajouterMention(
            {}, chaines_.mot(lecture.langue == langueAnglais ? mots::enAnglais : mots::enFrancais));
    annonceur_->annoncer(barre_->informations()->text());
    annonceur_->dire();
}

void TfrmLunespiral::SBConfigurationNumerosDeLaChanceClick() {
    ouvreur_ = controle<QWidget>("SBConfigurationNumerosDeLaChance");
    setEnabled(false);
    if (ouvrirOptions) ouvrirOptions();
}

// ---------------------------------------------------------------------------------------------
// Sharing a reading.

void TfrmLunespiral::copierLecture() {
    // The reading on screen only: nothing while the spread chooser is up.
    if (choix_->visible() || etat_.typeTirage() == TypeTirage::Aucun) return;
    if (!talon_->surLaTable()) return;
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(texteDeLaLecture(etat_, langueDesNoms(), 72)));
}

int TfrmLunespiral::carteSous(QPoint position) const {
    // Only a complete reading's cards have a page to offer; a laid card shows its face.
    if (!etat_.tirageTermine() || choix_->visible()) return 0;
    for (int d = 1; d <= nbArcanes; ++d) {
        const ImageControle* c = plateau_.cartesTalon[d];
        if (!c->isVisible() || !c->rect().contains(c->mapFromGlobal(position))) continue;
        for (int k = 1; k <= nbArcanes; ++k)
            if (c->image() == imageFace(k)) return k;
    }
    return 0;
}

int TfrmLunespiral::langueDesNoms() const {
    return langueParlee(chaines_.langue);
}

QString TfrmLunespiral::fichierAide() const {
    if (chaines_.langue == langueAucune) return {};
    return session_.repertoire + chaines_.texte(Cle::nomFichierAide);
}

} // namespace lunespiral
