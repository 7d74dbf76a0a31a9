// LUNESPIRAL 2000. The program takes no arguments: the splash asks for the language, then the
// main window takes over.

#include "Application.h"
#include "Demarrage.h"
#include "Echelle.h"
#include "ServicesSysteme.h"
#include "fSplash.h"

#ifdef LUNESPIRAL_AVEC_MESURE
// Only in the copy that the start-up benchmark builds for itself (bench/fenetres).
#include "MesureDemarrage.h"
#include "ServiceImages.h"
#include "spiral.h"

#include <optional>
#endif

using namespace lunespiral;

int main(int argc, char** argv) {
#ifdef LUNESPIRAL_AVEC_MESURE
    const long long debutMain = maintenantNs();
#endif
    bornerResolutionImposee();
    if (!preparerServicesSysteme()) return 1;
    Application application(argc, argv);
    rejoindreLeBusDeSession();
    Fenetres fenetres = demarrer();
#ifdef LUNESPIRAL_AVEC_MESURE
    std::optional<MesureDemarrage> mesure;
    if (MesureDemarrage::demandee()) {
        mesure.emplace(MesureDemarrage::origine(), debutMain);
        TfrmLunespiral* principale = fenetres.principale;
        mesure->suivre("prete", [principale] { return principale->creationTerminee(); });
        mesure->suivre("images", [] { return !ServiceImages::instance().preparationEnAttente(); });
        fenetres.splash->installEventFilter(&*mesure);
    }
#endif
    fenetres.splash->show();
    const int code = application.exec();
    detruire(fenetres);
    return code;
}
