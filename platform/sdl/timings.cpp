/*
 * Times the game's run on the steady clock and the backend's frame marks, and prints the results
 * to stderr. RunTimed runs GameInit, RunOneFrame and GameShutdown itself. Before each frame it
 * samples the present count and the minor page faults, then compares them after the frame, and it
 * skips frames that presented nothing. Per-scene spans collect the first, mean and worst work
 * times, and each span is reported when the scene changes and once at the end. Times relative to
 * launch come from the process start time in /proc/self/stat, measured against the boot-time
 * clock.
 */
#include "platform/sdl/timings.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/game_state.h"
#include "battle/battle_record.h"

namespace sdl {
namespace {

double Ms(uint64_t ns) {
    return static_cast<double>(ns) / 1e6;
}

// Minor page faults of the whole process so far; the battle-load line reports the difference
// across one frame.
long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Milliseconds since the process was started (to the kernel's clock tick), or -1.
double MsSinceProcessStart() {
    // Any failure to open, read or parse the stat line gives -1, which the launch lines print as
    // it is.
    std::FILE* file = std::fopen("/proc/self/stat", "r");
    if (file == nullptr) return -1;
    char line[1024] = {};
    const bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    // Fields after the command's closing parenthesis; the start time is the 22nd field.
    const char* rest = read ? std::strrchr(line, ')') : nullptr;
    if (rest == nullptr) return -1;
    unsigned long long startTicks = 0;
    // rest + 2 skips the ')' and the space, so the first conversion is field 3; the nineteen
    // skipped conversions bring the scan to field 22, the start time in clock ticks.
    if (std::sscanf(rest + 2,
                    "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d %*d %llu",
                    &startTicks) != 1) {
        return -1;
    }
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    // Boot time minus start time gives the seconds alive: for example, boot at 100.5 s and start
    // at 9000 ticks with 100 ticks per second leaves 10.5 s, which is 10500 ms.
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    return (static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) / 1e9 -
            static_cast<double>(startTicks) / ticks) *
           1000;
}

// Frame times of one stay in a scene: from the frame's start to its present, without the wait
// that paces the frames.
struct SceneSpan {
    int32_t scene = -1;
    int frames = 0;
    double firstMs = 0;
    double totalMs = 0;
    double worstMs = 0;
};

void Report(const SceneSpan& span) {
    if (span.frames == 0) return;
    std::fprintf(stderr, "timings: scene %d: %d frames, first %.2f ms, mean %.2f ms, worst %.2f ms\n",
                 span.scene, span.frames, span.firstMs, span.totalMs / span.frames, span.worstMs);
}

}  // namespace

bool TimingsAsked() {
    const char* value = std::getenv("QUELVAR_TIMINGS");
    return value != nullptr && value[0] != '\0' && std::strcmp(value, "0") != 0;
}

void RunTimed(const SdlBackend& backend) {
    const double mainAtMs = MsSinceProcessStart();
    const uint64_t mainNs = SteadyNs();
    GameInit(&g_game);
    std::fprintf(stderr, "timings: main at %.0f ms after launch, platform up %.1f ms later\n", mainAtMs,
                 Ms(SteadyNs() - mainNs));
    SceneSpan span;
    while (g_game.exitStatus == EXIT_RUNNING) {
        // Decided before the frame runs, since the frame itself may move the battle on from its
        // load step.
        const bool battleLoad = g_game.sceneId == SCENE_BATTLE && g_game.subState == BATTLE_LOAD;
        if (g_game.sceneId != span.scene) {
            Report(span);
            span = SceneSpan{g_game.sceneId};
        }
        const long faults = MinorFaults();
        const int presents = backend.Marks().presents;
        const uint64_t startNs = SteadyNs();
        RunOneFrame(&g_game);
        const FrameMarks& marks = backend.Marks();
        if (marks.presents == presents) continue;  // no picture: the run ended in the frame
        // Work time runs from just before RunOneFrame to the start of its present.
        const double workMs = Ms(marks.presentStartNs - startNs);
        if (marks.presents == 1) {
            std::fprintf(stderr, "timings: first frame shown %.0f ms after launch (%.1f ms after main)\n",
                         MsSinceProcessStart() - Ms(SteadyNs() - marks.presentEndNs),
                         Ms(marks.presentEndNs - mainNs));
        }
        if (marks.faultInNs != 0) {
            std::fprintf(stderr, "timings: load memory faulted in behind the first frame in %.1f ms\n",
                         Ms(marks.faultInNs));
        }
        if (battleLoad) {
            std::fprintf(stderr, "timings: battle load %.2f ms (present %.2f ms), %ld page faults\n", workMs,
                         Ms(marks.presentEndNs - marks.presentStartNs), MinorFaults() - faults);
        }
        // The first presented frame of a span fixes firstMs; worstMs starts at 0, so any frame's
        // time can replace it.
        span.firstMs = span.frames == 0 ? workMs : span.firstMs;
        span.frames += 1;
        span.totalMs += workMs;
        span.worstMs = workMs > span.worstMs ? workMs : span.worstMs;
    }
    // The last scene's span is reported once the run ends.
    Report(span);
    GameShutdown(&g_game);
}

}  // namespace sdl
