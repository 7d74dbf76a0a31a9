// The windows' figures, measured on the real windows and printed as one table:
//  - start-up: process start to the splash's first paint, for the program and for a bare Qt
//    program of the splash's size (nu_qt_fenetre), each started N times as a separate
//    process, offscreen and, when xvfb-run is installed, under Xvfb through xcb;
//  - the language choice up to the main window painted with its mosaic (N processes);
//  - every user action of a reading, handled and then painted (repaint and processEvents);
//  - peak memory after a complete reading of each spread, against the bare program's.
// Without arguments the program drives all of this by running itself and the two programs as
// child processes; the arguments below are the children's roles. Figures are in
// docs/PERFORMANCE.md.

#include "AccesFenetre.h"
#include "Application.h"
#include "BoiteMessage.h"
#include "Demarrage.h"
#include "FenetreArcanes.h"
#include "Globales.h"
#include "ServiceImages.h"
#include "fSplash.h"
#include "mdlChance.h"
#include "spiral.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include <valgrind/callgrind.h>

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace lunespiral {
namespace {

constexpr int nbProcessus = 15; // runs per start-up figure; the median is kept
constexpr int nbTours = 10;     // readings of each spread in the actions run

long long maintenantNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

std::string dossierProgramme() {
    char chemin[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", chemin, sizeof chemin - 1);
    std::string s(chemin, n > 0 ? static_cast<std::size_t>(n) : 0);
    return s.substr(0, s.rfind('/') + 1);
}

std::string ecranOffscreen() {
    return std::string("offscreen:configfile=") + LUNESPIRAL_ECRANS + "/1920x1080.json";
}

// Runs a program with some variables added to the environment and returns what it printed.
// `origine` receives the monotonic clock just before the process is created and, when asked
// for, is passed to it in LUNESPIRAL_MESURE_DEMARRAGE.
std::string executer(const std::vector<std::string>& arguments,
                     std::map<std::string, std::string> variables, bool passerOrigine = false) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string v(*e);
        const std::string nom = v.substr(0, v.find('='));
        if (!variables.count(nom) && nom != "LUNESPIRAL_MESURE_DEMARRAGE") env.push_back(v);
    }
    for (const auto& [nom, valeur] : variables) env.push_back(nom + "=" + valeur);
    int tube[2];
    if (pipe(tube) != 0) std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], 1);
    posix_spawn_file_actions_addclose(&actions, tube[0]);
    // Qt's warnings from a hundred child processes (no runtime directory, no raise() offscreen)
    // would bury the table; LUNESPIRAL_BANC_BAVARD keeps them.
    if (!std::getenv("LUNESPIRAL_BANC_BAVARD"))
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    env.emplace_back();
    pid_t pid = 0;
    const long long origine = maintenantNs();
    env.back() = "LUNESPIRAL_MESURE_DEMARRAGE=" + std::to_string(origine);
    std::vector<char*> envp;
    for (auto& v : env)
        if (passerOrigine || v.rfind("LUNESPIRAL_MESURE_DEMARRAGE=", 0) != 0)
            envp.push_back(v.data());
    envp.push_back(nullptr);
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(tube[1]);
    std::string sortie;
    char tampon[4096];
    for (ssize_t n; (n = read(tube[0], tampon, sizeof tampon)) > 0;)
        sortie.append(tampon, static_cast<std::size_t>(n));
    close(tube[0]);
    int statut = 0;
    waitpid(pid, &statut, 0);
    if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", argv[0], statut);
        std::exit(1);
    }
    return sortie;
}

long long champ(const std::string& ligne, const std::string& nom) {
    const auto p = ligne.find(nom + "=");
    return p == std::string::npos ? -1 : std::atoll(ligne.c_str() + p + nom.size() + 1);
}

double mediane(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

double pire(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// ---------------------------------------------------------------------------------------------
// Start-up, as separate processes: "nu" is the bare program, "programme" the real one.

struct Demarrage {
    std::vector<double> depuisMain, depuisExec, rssKo;
    // CPU (user + system, ms) at the first paint, when the main window was made and when the
    // pictures drawn ahead were done; the bare program's are its first paint's.
    std::vector<double> cpuPeinture, cpuPrete, cpuImages, rssImagesKo;
};

// One run's figures, from what it printed: "main=<ns> peinture=<ns> rss_ko=<ko>", then a line
// per step ("etape prete=… cpu_us=…").
void ajouter(Demarrage& d, const std::string& sortie) {
    const long long main = champ(sortie, "main"), peinture = champ(sortie, "peinture");
    d.depuisMain.push_back((peinture - main) / 1e6);
    d.depuisExec.push_back(peinture / 1e6);
    d.rssKo.push_back(static_cast<double>(champ(sortie, "rss_ko")));
    // A step the program did not report (the bare program has none) ended with the paint.
    const auto etape = [&sortie](const std::string& nom, const std::string& mesure) {
        const auto p = sortie.find("etape " + nom + "=");
        return champ(p == std::string::npos ? sortie : sortie.substr(p), mesure);
    };
    d.cpuPeinture.push_back(static_cast<double>(champ(sortie, "cpu_us")) / 1e3);
    d.cpuPrete.push_back(static_cast<double>(etape("prete", "cpu_us")) / 1e3);
    d.cpuImages.push_back(static_cast<double>(etape("images", "cpu_us")) / 1e3);
    d.rssImagesKo.push_back(static_cast<double>(etape("images", "rss_ko")));
}

// Starts the bare program and the real one alternately, and the real one cold.
void mesurerDemarrages(const std::string& plateforme, std::map<std::string, Demarrage>& resultats) {
    const std::string dossier = dossierProgramme();
    const std::pair<std::string, std::string> programmes[] = {
        {"nu", dossier + "nu_qt_fenetre"}, {"programme", dossier + "lunespiral_mesure"}};
    // One untimed start each, so that both find their libraries in the page cache and the
    // program its pictures in its disk cache, as any start after the first one does.
    for (const auto& [nom, chemin] : programmes)
        executer({chemin}, {{"QT_QPA_PLATFORM", plateforme}}, true);
    // "froid": the program again, with an empty disk cache, as at its very first start.
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const std::string cacheFroid = std::string(cache ? cache : "/tmp/lunespiral-banc") + "-froid";
    for (int i = 0; i < nbProcessus; ++i)
        for (const auto& [nom, chemin] : programmes) {
            const std::string sortie = executer({chemin}, {{"QT_QPA_PLATFORM", plateforme}}, true);
            if (nom == "programme") {
                std::filesystem::remove_all(cacheFroid);
                ajouter(resultats["froid"],
                        executer({chemin},
                                 {{"QT_QPA_PLATFORM", plateforme}, {"XDG_CACHE_HOME", cacheFroid}},
                                 true));
            }
            ajouter(resultats[nom], sortie);
        }
    std::filesystem::remove_all(cacheFroid);
}

int roleDemarrageX() {
    std::map<std::string, Demarrage> r;
    mesurerDemarrages("xcb", r);
    for (const auto& [nom, d] : r)
        for (std::size_t i = 0; i < d.depuisMain.size(); ++i)
            std::printf("%s main=%lld exec=%lld cpu_us=%lld prete_us=%lld images_us=%lld\n",
                        nom.c_str(), static_cast<long long>(d.depuisMain[i] * 1e6),
                        static_cast<long long>(d.depuisExec[i] * 1e6),
                        static_cast<long long>(d.cpuPeinture[i] * 1e3),
                        static_cast<long long>(d.cpuPrete[i] * 1e3),
                        static_cast<long long>(d.cpuImages[i] * 1e3));
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The roles run inside the real windows.

// Runs the event loop until `fenetre` has been painted and its paint flushed.
void attendrePeinture(QWidget* fenetre) {
    struct Guet : QObject {
        QEventLoop boucle;
        bool vu = false;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint && !vu) {
                vu = true;
                QTimer::singleShot(0, &boucle, &QEventLoop::quit);
            }
            return false;
        }
    } guet;
    fenetre->installEventFilter(&guet);
    QTimer::singleShot(10000, &guet.boucle, [] {
        std::fprintf(stderr, "a window was never painted\n");
        std::exit(1);
    });
    guet.boucle.exec();
    fenetre->removeEventFilter(&guet);
}

// A person's pause between two actions: the event loop runs, nothing is timed.
void pause(int ms) {
    QEventLoop boucle;
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    boucle.exec();
}

// The program as it starts, up to the language chosen and the main window painted; returns
// the time from the click to that paint.
double jusquALaFenetrePrincipale(Fenetres& f) {
    f = demarrer();
    f.splash->show();
    attendrePeinture(f.splash);
    // Nobody picks a language within half a second of seeing the splash.
    pause(500);
    QElapsedTimer t;
    t.start();
    f.splash->findChild<QPushButton*>(QStringLiteral("PanelStartFrench"))->click();
    attendrePeinture(f.principale);
    return static_cast<double>(t.nsecsElapsed());
}

int roleLangue(int argc, char** argv) {
    Application application(argc, argv);
    Fenetres f;
    const double ns = jusquALaFenetrePrincipale(f);
    std::printf("langue ns=%lld\n", static_cast<long long>(ns));
    detruire(f);
    return 0;
}

std::vector<int> cartesFaceCachee(TfrmLunespiral* p) {
    std::vector<int> d;
    for (int k = 1; k <= 22; ++k)
        if (acces::carteTalon(p, k)->isVisible() &&
            acces::carteTalon(p, k)->image() == QLatin1String("picFond"))
            d.push_back(k);
    return d;
}

std::vector<int> cartesPosees(TfrmLunespiral* p) {
    std::vector<int> d;
    for (int k = 1; k <= 22; ++k)
        if (acces::carteTalon(p, k)->isVisible() &&
            acces::carteTalon(p, k)->image() != QLatin1String("picFond"))
            d.push_back(k);
    return d;
}

// A complete reading of one spread, each action timed by `mesurer`.
void lireUnTirage(TfrmLunespiral* p, TypeTirage type,
                  const std::function<void(const char*, std::function<void()>)>& mesurer) {
    const char* choix = type == TypeTirage::EnCroix      ? "choose the cross spread"
                        : type == TypeTirage::DixMaisons ? "choose the ten houses"
                                                         : "choose the bohemian spread";
    // Each action is the signal of the control clicked, as a click sends it.
    ImageControle* image = acces::controle<ImageControle>(
        p, QString::fromLatin1(type == TypeTirage::EnCroix      ? "imageTirageEnCroix"
                               : type == TypeTirage::DixMaisons ? "imageTirageDixMaisons"
                                                                : "imageTirageBohemiens"));
    mesurer(choix, [image] { emit image->clique(image); });
    const int compte = nbCartesDuTirage(type);
    for (int k = 1; k <= compte; ++k) {
        const std::vector<int> libres = cartesFaceCachee(p);
        const int d = libres[libres.size() / 2];
        const char* nom = k < compte                       ? "pick a card"
                          : type == TypeTirage::EnCroix    ? "complete the cross"
                          : type == TypeTirage::DixMaisons ? "complete the ten houses"
                                                           : "complete the bohemian spread";
        ImageControle* carte = acces::carteTalon(p, d);
        mesurer(nom, [carte] { emit carte->clique(carte); });
    }
    if (type != TypeTirage::EnCroix) {
        const char* nom = type == TypeTirage::DixMaisons ? "choose a house" : "choose a horizon";
        for (const int d : cartesPosees(p)) {
            ImageControle* carte = acces::carteTalon(p, d);
            mesurer(nom, [carte] { emit carte->clique(carte); });
        }
    }
}

void nouveauTirage(TfrmLunespiral* p,
                   const std::function<void(const char*, std::function<void()>)>& mesurer) {
    mesurer("new draw (confirmed)", [p] {
        BoiteMessage::reponsesSuivantes({true});
        emit acces::controle<Panneau>(p, QStringLiteral("panelNouveauTirage"))->clique();
    });
}

int roleActions(int argc, char** argv) {
    Application application(argc, argv);
    Fenetres f;
    jusquALaFenetrePrincipale(f);
    TfrmLunespiral* p = f.principale;
    QWidget* aPeindre = p;
    // Two figures per action: handled and painted as the event loop paints it (only what the
    // action changed), and that plus the whole window repainted, the most a paint can cost.
    // Under callgrind (--instr-atstart=no), LUNESPIRAL_BANC_PROFIL names the one action whose
    // handling and painting are counted.
    // Several actions, separated by commas, are each counted in dumps of their own, named after
    // the action (callgrind's "--dump-instr" files, one per occurrence).
    const QList<QByteArray> profil = qgetenv("LUNESPIRAL_BANC_PROFIL").split(',');
    auto mesurer = [&aPeindre, &profil](const char* nom, const std::function<void()>& action) {
        pause(20);
        const bool compter = profil.contains(nom);
        QElapsedTimer t;
        t.start();
        if (compter) CALLGRIND_START_INSTRUMENTATION;
        action();
        QCoreApplication::processEvents();
        if (compter) {
            CALLGRIND_STOP_INSTRUMENTATION;
            if (profil.size() > 1) CALLGRIND_DUMP_STATS_AT(nom);
        }
        const qint64 boucle = t.nsecsElapsed();
        aPeindre->repaint();
        QCoreApplication::processEvents();
        std::printf("action %s|%lld|%lld\n", nom, static_cast<long long>(boucle),
                    static_cast<long long>(t.nsecsElapsed()));
    };
    for (int tour = 0; tour < nbTours; ++tour) {
        for (const TypeTirage type :
             {TypeTirage::EnCroix, TypeTirage::DixMaisons, TypeTirage::Bohemiens}) {
            // What painting the whole window costs by itself, for comparison.
            mesurer("(nothing)", [] {});
            lireUnTirage(p, type, mesurer);
            mesurer("lucky numbers button", [p] { acces::boutonNumeros(p)->click(); });
            aPeindre = f.dialogue;
            QToolButton* options =
                acces::controle<QToolButton>(p, QStringLiteral("SBConfigurationNumerosDeLaChance"));
            mesurer("open the options", [options] { options->click(); });
            aPeindre = p;
            mesurer("confirm the options", [&f] { f.dialogue->Button1Click(); });
            // The arcana, over the reading: opened from the bar, a card chosen, closed.
            // The window is made by its first opening.
            FenetreArcanes* arcanes = nullptr;
            QToolButton* bouton = acces::controle<QToolButton>(p, QStringLiteral("TSBArcanes"));
            mesurer("open the arcana", [&] {
                bouton->click();
                arcanes = p->findChild<FenetreArcanes*>();
                aPeindre = arcanes;
            });
            const int carte = arcanes->carteChoisie() % 22 + 1;
            auto* face =
                acces::controle<QAbstractButton>(p, QStringLiteral("facesArcanes%1").arg(carte));
            mesurer("choose an arcanum", [face] { face->click(); });
            aPeindre = p;
            mesurer("close the arcana", [arcanes] { arcanes->reject(); });
            nouveauTirage(p, mesurer);
        }
    }
    detruire(f);
    return 0;
}

long rssActuelKo() {
    long pages = 0, residentes = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &residentes) != 2) residentes = 0;
        std::fclose(f);
    }
    return residentes * (sysconf(_SC_PAGESIZE) / 1024);
}

// Where the resident memory goes at one step, as far as it can be told from inside: the heap in
// use (malloc's count), the pictures the picture service keeps (by kind and size), the windows'
// backing stores (their pixels; offscreen, they are on the heap too), and the rest of the heap
// (fonts and their glyph caches, text documents, widgets, Qt's own). The resident memory
// outside the heap is the libraries, fontconfig's caches and the stacks.
void bilanMemoire(const char* etape) {
    const struct mallinfo2 tas = mallinfo2();
    const double mo = 1024.0 * 1024.0;
    const double enTas = static_cast<double>(tas.uordblks + tas.hblkhd) / mo;
    double images = 0;
    std::string detail;
    // By kind; the size is given when all of a kind share it.
    struct Sorte {
        QSize pixels;
        int nombre = 0, affichees = 0;
        double mo = 0;
    };
    std::vector<std::pair<QString, Sorte>> sortes;
    for (const auto& b : ServiceImages::instance().bilan()) {
        images += static_cast<double>(b.octets) / mo;
        auto s = std::find_if(sortes.begin(), sortes.end(),
                              [&b](const auto& p) { return p.first == b.sorte; });
        if (s == sortes.end()) s = sortes.insert(sortes.end(), {b.sorte, Sorte{b.pixels}});
        if (s->second.pixels != b.pixels) s->second.pixels = QSize();
        s->second.nombre += b.nombre;
        s->second.affichees += b.affichees;
        s->second.mo += static_cast<double>(b.octets) / mo;
    }
    for (const auto& [nom, s] : sortes) {
        char l[160];
        std::snprintf(
            l, sizeof l, "    %-22s %-10s %3d (%2d shown) %6.2f MB\n", nom.toUtf8().constData(),
            s.pixels.isValid()
                ? (std::to_string(s.pixels.width()) + "x" + std::to_string(s.pixels.height()))
                      .c_str()
                : "sizes vary",
            s.nombre, s.affichees, s.mo);
        detail += l;
    }
    double fonds = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (QBackingStore* bs = w->backingStore()) {
            const qreal r = w->devicePixelRatioF();
            fonds += bs->size().width() * r * bs->size().height() * r * 4 / mo;
        }
    std::printf("bilan %-10s rss %6.1f MB: heap in use %5.1f MB = pictures %5.1f + backing stores "
                "%5.1f + other heap (fonts, texts, widgets, Qt) %5.1f; outside the heap %5.1f\n%s",
                etape, static_cast<double>(rssActuelKo()) / 1024, enTas, images, fonds,
                enTas - images - fonds, static_cast<double>(rssActuelKo()) / 1024 - enTas,
                detail.c_str());
}

int roleMemoire(int argc, char** argv) {
    Application application(argc, argv);
    std::printf("etape application=%ld\n", rssActuelKo());
    bilanMemoire("application");
    Fenetres f;
    jusquALaFenetrePrincipale(f);
    std::printf("etape principale=%ld\n", rssActuelKo());
    bilanMemoire("main");
    TfrmLunespiral* p = f.principale;
    auto peindre = [p](const char*, const std::function<void()>& action) {
        action();
        p->repaint();
        QCoreApplication::processEvents();
    };
    lireUnTirage(p, TypeTirage::EnCroix, peindre);
    std::printf("etape croix=%ld\n", rssActuelKo());
    bilanMemoire("cross");
    nouveauTirage(p, peindre);
    lireUnTirage(p, TypeTirage::DixMaisons, peindre);
    std::printf("etape maisons=%ld\n", rssActuelKo());
    bilanMemoire("houses");
    nouveauTirage(p, peindre);
    lireUnTirage(p, TypeTirage::Bohemiens, peindre);
    std::printf("etape bohemiens=%ld\n", rssActuelKo());
    bilanMemoire("bohemian");
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    std::printf("memoire rss_ko=%ld\n", r.ru_maxrss);
    // A window at rest paints nothing.
    struct Compte : QObject {
        int peintures = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++peintures;
            return false;
        }
    } compte;
    p->installEventFilter(&compte);
    pause(1000);
    p->removeEventFilter(&compte);
    std::printf("repos peintures=%d\n", compte.peintures);
    detruire(f);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The driver.

bool xvfbDisponible() {
    if (std::getenv("LUNESPIRAL_BANC_SANS_XVFB")) return false;
    const char* chemin = std::getenv("PATH");
    std::stringstream dossiers(chemin ? chemin : "");
    for (std::string d; std::getline(dossiers, d, ':');)
        if (access((d + "/xvfb-run").c_str(), X_OK) == 0) return true;
    return false;
}

void ligne(const char* quoi, double mesure, const char* unite, const std::string& reference,
           const std::string& but, bool tenu) {
    std::printf("| %-56s | %9.2f %-3s | %-30s | %-16s | %-4s |\n", quoi, mesure, unite,
                reference.c_str(), but.c_str(), tenu ? "yes" : "NO");
}

std::string format(const char* f, double v) {
    char s[64];
    std::snprintf(s, sizeof s, f, v);
    return s;
}

int piloter() {
    const std::string dossier = dossierProgramme();
    const std::string moi = dossier + "bench_fenetres";
    // The options the actions save go to a directory of their own, not the user's settings.
    char modele[] = "/tmp/lunespiral-banc-XXXXXX";
    const char* reglages = mkdtemp(modele);
    if (!reglages) return 1;
    setenv("XDG_CONFIG_HOME", reglages, 1);
    // The pictures kept on disk too: filled by the first start, found by the next ones.
    setenv("XDG_CACHE_HOME", (std::string(reglages) + "/cache").c_str(), 1);

    char machine[256] = "?";
    if (FILE* cpu = std::fopen("/proc/cpuinfo", "r")) {
        char l[512];
        while (std::fgets(l, sizeof l, cpu))
            if (std::strncmp(l, "model name", 10) == 0) {
                std::snprintf(machine, sizeof machine, "%s", std::strchr(l, ':') + 2);
                machine[std::strcspn(machine, "\n")] = 0;
                break;
            }
        std::fclose(cpu);
    }
    std::printf("Lunespiral windows: %ld cores, %s; screen 1920 x 1080; medians of %d processes.\n",
                sysconf(_SC_NPROCESSORS_ONLN), machine, nbProcessus);
    std::printf("Start-ups are warm: the pictures' disk cache was filled by an untimed first run;\n"
                "\"first start\" rows start with it empty.\n");
    std::fflush(stdout);

    std::map<std::string, Demarrage> offscreen;
    mesurerDemarrages(ecranOffscreen(), offscreen);
    std::map<std::string, Demarrage> x;
    const bool avecX = xvfbDisponible();
    if (avecX) {
        const std::string sortie =
            executer({"xvfb-run", "-a", "-s", "-screen 0 1920x1080x24", moi, "--demarrage-x"}, {});
        std::stringstream lignes(sortie);
        for (std::string l; std::getline(lignes, l);) {
            const std::string nom = l.substr(0, l.find(' '));
            if (nom != "nu" && nom != "programme" && nom != "froid") continue;
            x[nom].depuisMain.push_back(static_cast<double>(champ(l, "main")) / 1e6);
            x[nom].depuisExec.push_back(static_cast<double>(champ(l, "exec")) / 1e6);
            x[nom].cpuPeinture.push_back(static_cast<double>(champ(l, "cpu_us")) / 1e3);
            x[nom].cpuPrete.push_back(static_cast<double>(champ(l, "prete_us")) / 1e3);
            x[nom].cpuImages.push_back(static_cast<double>(champ(l, "images_us")) / 1e3);
        }
    }

    std::vector<double> langue;
    for (int i = 0; i < nbProcessus; ++i)
        langue.push_back(
            static_cast<double>(
                champ(executer({moi, "--langue"}, {{"QT_QPA_PLATFORM", ecranOffscreen()}}), "ns")) /
            1e6);

    std::map<std::string, std::vector<double>> actions, actionsFenetre;
    std::vector<std::string> ordre;
    {
        std::stringstream lignes(
            executer({moi, "--actions"}, {{"QT_QPA_PLATFORM", ecranOffscreen()}}));
        for (std::string l; std::getline(lignes, l);) {
            if (l.rfind("action ", 0) != 0) continue;
            const auto barre = l.find('|'), barre2 = l.find('|', barre + 1);
            const std::string nom = l.substr(7, barre - 7);
            if (!actions.count(nom)) ordre.push_back(nom);
            actions[nom].push_back(std::atof(l.c_str() + barre + 1) / 1e6);
            actionsFenetre[nom].push_back(std::atof(l.c_str() + barre2 + 1) / 1e6);
        }
    }
    const std::string memoire =
        executer({moi, "--memoire"}, {{"QT_QPA_PLATFORM", ecranOffscreen()}});
    const double rssProgramme = static_cast<double>(champ(memoire, "rss_ko"));
    const double peinturesAuRepos = static_cast<double>(champ(memoire, "peintures"));
    const double rssNu = mediane(offscreen["nu"].rssKo);

    std::printf("\n| %-56s | %13s | %-30s | %-16s | %-4s |\n", "figure", "measured", "reference",
                "goal", "met");
    std::printf("|%s|%s|%s|%s|%s|\n", std::string(58, '-').c_str(), std::string(15, '-').c_str(),
                std::string(32, '-').c_str(), std::string(18, '-').c_str(),
                std::string(6, '-').c_str());
    auto demarrage = [&](const char* plateforme, std::map<std::string, Demarrage>& r) {
        const double prog = mediane(r["programme"].depuisMain), nu = mediane(r["nu"].depuisMain);
        ligne((std::string("start-up, main to splash painted, ") + plateforme).c_str(), prog, "ms",
              format("bare Qt %.2f ms", nu) + format(" (%.2f x)", prog / nu), "<= 1.25 x bare",
              prog <= 1.25 * nu);
        const double progE = mediane(r["programme"].depuisExec), nuE = mediane(r["nu"].depuisExec);
        ligne((std::string("start-up, exec to splash painted, ") + plateforme).c_str(), progE, "ms",
              format("bare Qt %.2f ms", nuE) + format(" (%.2f x)", progE / nuE), "(for reference)",
              true);
        // CPU by phase, each against the bare program's whole start-up (its first paint).
        const double nuCpu = mediane(r["nu"].cpuPeinture);
        const std::pair<const char*, std::vector<double>*> phases[] = {
            {"start-up CPU to splash painted, ", &r["programme"].cpuPeinture},
            {"start-up CPU to main window made, ", &r["programme"].cpuPrete},
            {"start-up CPU to pictures drawn ahead, ", &r["programme"].cpuImages}};
        for (const auto& [titre, v] : phases) {
            const double cpu = mediane(*v);
            const bool derniere = v == &r["programme"].cpuImages;
            ligne((titre + std::string(plateforme)).c_str(), cpu, "ms",
                  format("bare Qt %.1f ms", nuCpu) + format(" (%.2f x)", cpu / nuCpu),
                  derniere ? "<= 3 x bare" : "(for reference)", !derniere || cpu <= 3 * nuCpu);
        }
        const double froid = mediane(r["froid"].cpuImages);
        ligne(("  the same, first start (empty disk cache), " + std::string(plateforme)).c_str(),
              froid, "ms", format("bare Qt %.1f ms", nuCpu) + format(" (%.2f x)", froid / nuCpu),
              "(for reference)", true);
    };
    demarrage("offscreen", offscreen);
    if (avecX) demarrage("xcb", x);
    ligne("language choice to main window painted", mediane(langue), "ms",
          format("worst %.2f ms", pire(langue)), "median < 40 ms", mediane(langue) < 40);
    for (const auto& [tableau, titre] :
         {std::pair{&actions, "action: "}, std::pair{&actionsFenetre, "action + whole window: "}})
        for (const std::string& nom : ordre) {
            const auto& v = (*tableau)[nom];
            if (tableau == &actions && nom.front() == '(') continue; // nothing to paint there
            const bool tenu = mediane(v) < 4 && pire(v) < 16;
            ligne((titre + nom).c_str(), mediane(v), "ms",
                  format("worst %.2f ms", pire(v)) + " n=" + std::to_string(v.size()),
                  "< 4, worst < 16", tenu);
        }
    ligne("peak RSS after a reading of each spread", rssProgramme / 1024, "MB",
          format("bare Qt %.1f MB", rssNu / 1024) + format(" (%.2f x)", rssProgramme / rssNu),
          "<= 1.75 x bare", rssProgramme <= 1.75 * rssNu);
    ligne("main window paints in 1 s at rest", peinturesAuRepos, "", "after the readings", "0",
          peinturesAuRepos == 0);
    if (!avecX) std::printf("(xvfb-run not found: no xcb start-up figures)\n");
    // Where the memory goes, step by step through one reading of each spread.
    std::printf(
        "\nMemory, offscreen at 1920 x 1080 (bare Qt's peak at its first paint: %.1f MB):\n",
        rssNu / 1024);
    std::stringstream lignesMemoire(memoire);
    for (std::string l; std::getline(lignesMemoire, l);)
        if (l.rfind("bilan ", 0) == 0 || l.rfind("    ", 0) == 0)
            std::printf("%s\n", l.c_str() + (l[0] == 'b' ? 6 : 0));
    std::filesystem::remove_all(reglages);
    return 0;
}

} // namespace
} // namespace lunespiral

int main(int argc, char** argv) {
    using namespace lunespiral;
    const std::string role = argc > 1 ? argv[1] : "";
    if (role == "--demarrage-x") return roleDemarrageX();
    if (role == "--langue") return roleLangue(argc, argv);
    if (role == "--actions") return roleActions(argc, argv);
    if (role == "--memoire") return roleMemoire(argc, argv);
    return piloter();
}
