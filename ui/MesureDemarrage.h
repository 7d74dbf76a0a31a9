#pragma once
// The start-up benchmark (bench/fenetres, docs/PERFORMANCE.md) builds its own copy of the
// program with this hook (lunespiral_mesure) and sets LUNESPIRAL_MESURE_DEMARRAGE to the
// monotonic clock, in nanoseconds, at which it started the process. A program watched this way
// prints when main began and when its first window's first paint was done, relative
// to that, with its peak memory and the CPU it has used; then, for each step of its start-up
// still under way after that paint (the program names them with suivre()), when the step was
// done and the CPU and memory by then; and ends. The program and the bare Qt yardstick share it so
// that both are measured alike; nothing else reads the variable. Header only: the yardstick
// links nothing of ours.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <utility>
#include <vector>

namespace lunespiral {

inline long long maintenantNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// User and system CPU time of the process so far, in microseconds.
inline long long cpuUs(const rusage& r) {
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000000LL + r.ru_utime.tv_usec +
           r.ru_stime.tv_usec;
}

class MesureDemarrage : public QObject {
public:
    MesureDemarrage(long long origine, long long debutMain)
        : origine_(origine), debutMain_(debutMain) {}

    // Watches `fenetre` when the benchmark asked for it.
    static bool demandee() { return !qEnvironmentVariableIsEmpty("LUNESPIRAL_MESURE_DEMARRAGE"); }
    static long long origine() { return qgetenv("LUNESPIRAL_MESURE_DEMARRAGE").toLongLong(); }

    // A step of the start-up that goes on after the first paint, done when `faite` says so.
    void suivre(const char* nom, std::function<bool()> faite) {
        etapes_.emplace_back(nom, std::move(faite));
    }

    bool eventFilter(QObject* cible, QEvent* e) override {
        // The paint is flushed before control goes back to the event loop.
        if (e->type() == QEvent::Paint && !vu_) {
            vu_ = true;
            QTimer::singleShot(0, cible, [this] {
                const long long fin = maintenantNs();
                rusage r{};
                getrusage(RUSAGE_SELF, &r);
                std::printf("demarrage main=%lld peinture=%lld rss_ko=%ld cpu_us=%lld\n",
                            debutMain_ - origine_, fin - origine_, r.ru_maxrss, cpuUs(r));
                std::fflush(stdout);
                guetterEtapes();
            });
        }
        return false;
    }

private:
    // Looked at every 2 ms: often enough for the figures, too seldom to weigh on them.
    void guetterEtapes() {
        while (!etapes_.empty() && etapes_.front().second()) {
            rusage r{};
            getrusage(RUSAGE_SELF, &r);
            std::printf("etape %s=%lld rss_ko=%ld cpu_us=%lld\n", etapes_.front().first,
                        maintenantNs() - origine_, r.ru_maxrss, cpuUs(r));
            std::fflush(stdout);
            etapes_.erase(etapes_.begin());
        }
        if (etapes_.empty())
            QCoreApplication::exit(0);
        else
            QTimer::singleShot(2, this, [this] { guetterEtapes(); });
    }

    long long origine_;
    long long debutMain_;
    bool vu_ = false;
    std::vector<std::pair<const char*, std::function<bool()>>> etapes_;
};

} // namespace lunespiral
