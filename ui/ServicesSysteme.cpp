#include "ServicesSysteme.h"

#include <QAccessible>
#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace lunespiral {

namespace {

// Room the program needs at the least beyond what it holds at start. With threads of 1 MB it
// ran in 110 MB of address space (some 30 MB more than at start); with less, an allocation
// failed, and with threads of 8 MB Qt waited for ever on one it could not start.
constexpr std::size_t margeMemoire = std::size_t{32} << 20;
constexpr std::size_t pileDesFils = std::size_t{1} << 20;

bool busChange = false;

// A bus is there when its address is given, or at the place the desktop's session keeps it.
bool busDeSessionPresent() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QByteArray dossier = qgetenv("XDG_RUNTIME_DIR");
    struct stat infos {};
    return dossier.startsWith('/') && ::stat((dossier + "/bus").constData(), &infos) == 0 &&
           S_ISSOCK(infos.st_mode);
}

void* rien(void*) {
    return nullptr;
}

bool filPossible() {
    pthread_t fil{};
    if (::pthread_create(&fil, nullptr, rien, nullptr) != 0) return false;
    ::pthread_join(fil, nullptr);
    return true;
}

bool memoirePossible() {
    void* reserve = ::mmap(nullptr, margeMemoire, PROT_NONE,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (reserve == MAP_FAILED) return false;
    ::munmap(reserve, margeMemoire);
    return true;
}

} // namespace

bool preparerServicesSysteme() {
    rlimit limite{};
    if (::getrlimit(RLIMIT_AS, &limite) == 0 && limite.rlim_cur != RLIM_INFINITY) {
        // Qt's threads need far less than the 8 MB each would take otherwise.
        pthread_attr_t attributs;
        ::pthread_attr_init(&attributs);
        ::pthread_attr_setstacksize(&attributs, pileDesFils);
        ::pthread_setattr_default_np(&attributs);
        ::pthread_attr_destroy(&attributs);
    }
    if (!memoirePossible() || !filPossible()) {
        std::fputs("Lunespiral ne peut pas démarrer : la mémoire que le système lui permet est "
                   "trop petite, ou il lui refuse un fil d'exécution.\n"
                   "Lunespiral cannot start: the memory the system allows it is too small, or "
                   "it refuses it a thread.\n",
                   stderr);
        return false;
    }
    if (!busDeSessionPresent()) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        busChange = true;
    }
    return true;
}

void rejoindreLeBusDeSession() {
    // The bridge is made, and the bus joined, at Qt's first look at accessibility.
    (void)QAccessible::isActive();
    if (busChange) qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

} // namespace lunespiral
