// quelvar-midiharness: music pieces (the game's own, hand-made ones and thousands of mutations)
// put through the game's music check and then, when it passes them, through FluidSynth as the
// game has the mixer drive it: the piece given once, played in blocks of 4,096 frames, started
// again when its last event has played, as a looped piece is. A block that does not come back
// within the limit is a piece that would hold the game's audio lock: it is named, and the run goes
// on. Each worker is a process of its own, so a stuck one is killed and replaced.
#include <dirent.h>
#include <fluidsynth.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/midi_check.h"
#include "platform/core/sound.h"
#include "platform/files.h"
#include "tools/midiharness/pieces.h"

namespace {

using harness::Bytes;

constexpr int RATE = 44100;
// Four times what the mixer asks of the synthesiser at a time (the game's buffer of 1,024 frames):
// a block's time bounds each of the game's.
constexpr int BLOCK_FRAMES = 4096;
constexpr uint64_t RENDER_AHEAD_FRAMES = BLOCK_FRAMES;

struct Options {
    std::string musicDir;
    uint64_t mutations = 3000;
    uint64_t seed = 1;
    int jobs = 3;
    int blockLimitMs = 3000;
    int maxBlocks = 400;  // a round, about 37 s of music
    int rounds = 2;       // the first play and one replay
    std::string soundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    std::string keepDir;
    bool verbose = false;
    int64_t only = -1;  // one piece alone, by its number
};

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The pieces the mutations start from, read as the game reads music. One the game's check refuses
// is left out (and named): the hand-made pieces and the mutations take each for a whole piece.
std::vector<Bytes> LoadOriginals(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* entry = readdir(d)) {
            const std::string name = entry->d_name;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".dat") == 0) names.push_back(name);
        }
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    std::vector<Bytes> pieces;
    for (const std::string& name : names) {
        const std::string path = dir + "/" + name;
        Bytes smf;
        FileFailure failure;
        const std::string refusal = ReadRegularFile(path, &smf, platform::MAX_MUSIC_BYTES, &failure)
                                        ? platform::MidiFileDamage(smf.data(), smf.size())
                                        : failure.reason;
        if (refusal.empty()) {
            pieces.push_back(smf);
        } else {
            std::fprintf(stderr, "quelvar-midiharness: %s left out: %s\n", path.c_str(), refusal.c_str());
        }
    }
    return pieces;
}

// ---- a worker ---------------------------------------------------------------------------

int g_errors = 0;
int g_loads = 0;  // of the piece, by the player

void CountLog(int level, const char* message, void*) {
    if (level == FLUID_PANIC || level == FLUID_ERR) ++g_errors;
    if (level == FLUID_DBG && message != nullptr && std::strstr(message, "Loading midifile") != nullptr)
        ++g_loads;
}

void Say(int fd, const std::string& line) {
    const std::string text = line + "\n";
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) _exit(3);
        done += static_cast<size_t>(n);
    }
}

uint64_t FramesOf(uint64_t us) {
    return us / 1000000 * RATE + us % 1000000 * RATE / 1000000;
}

// The check's kind of reason, without its numbers.
std::string ReasonKind(const std::string& reason) {
    std::string kind;
    size_t at = 0;
    if (reason.compare(0, 6, "track ") == 0) {
        const size_t colon = reason.find(": ");
        if (colon != std::string::npos) at = colon + 2;
    }
    bool quoted = false;  // a chunk's letters
    for (; at < reason.size() && kind.size() < 48; ++at) {
        const char c = reason[at];
        if (c == '"') {
            quoted = !quoted;
            if (quoted) kind += "\"...\"";
            continue;
        }
        if (quoted) continue;
        if (c == '(' || c == ',') break;
        if (c >= '0' && c <= '9') {
            if (kind.empty() || kind.back() != '#') kind += '#';
        } else {
            kind += c;
        }
    }
    while (!kind.empty() && kind.back() == ' ') kind.pop_back();
    return kind;
}

struct Played {
    int rounds = 0;       // rounds that played to the piece's end
    bool capped = false;  // still playing after the last block allowed
    double worstBlockMs = 0;
    int64_t lateFrames = 0;  // how far past the check's length a play's last event came at least
    int stale = 0;           // replays that did not start with the piece loaded afresh
    // How closely the replay's loudness follows the first play's, block by block (a correlation, in
    // thousandths); -1 when not compared. The synthesiser's chorus and reverb run on across plays,
    // so the samples themselves differ.
    int64_t replayFollows = -1;
};

double Loudness(const std::vector<int16_t>& block) {
    double sum = 0;
    for (int16_t v : block) sum += static_cast<double>(v) * v;
    return std::sqrt(sum / static_cast<double>(block.size()));
}

// As the mixer of the game drives it: a play is a count of one and a start, without a seek, and
// the mixer's halt before a play stops the player. A round ends where the game would start the
// piece again (platform/sdl/sdl_backend.cpp), or where the player ends.
Played Drive(const Options& options, const Bytes& smf, uint64_t lengthUs, int fd, bool compare) {
    Played played;
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", RATE);
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_synth_sfload(synth, options.soundfont.c_str(), 1);
    fluid_player_t* player = new_fluid_player(synth);
    fluid_player_add_mem(player, smf.data(), smf.size());
    const int64_t length = static_cast<int64_t>(FramesOf(lengthUs));
    const int64_t endFrames = length + static_cast<int64_t>(RENDER_AHEAD_FRAMES);
    std::vector<int16_t> block(BLOCK_FRAMES * 2);
    std::vector<double> loudness[2];
    for (int round = 0; round < options.rounds; ++round) {
        if (round > 0) fluid_player_stop(player);
        fluid_player_set_loop(player, 1);
        fluid_player_play(player);
        g_loads = 0;
        int64_t frames = 0;
        bool ended = false;
        for (int blocks = 0;; ++blocks) {
            if (fluid_player_get_status(player) != FLUID_PLAYER_PLAYING || frames >= endFrames) {
                ++played.rounds;
                break;
            }
            if (blocks >= options.maxBlocks) {
                played.capped = true;
                break;
            }
            Say(fd, "B");
            const double start = NowMs();
            fluid_synth_write_s16(synth, BLOCK_FRAMES, block.data(), 0, 2, block.data(), 1, 2);
            played.worstBlockMs = std::max(played.worstBlockMs, NowMs() - start);
            Say(fd, "b");
            frames += BLOCK_FRAMES;
            if (blocks == 0 && g_loads == 0) ++played.stale;
            // The play's last event falls in the block where the tick reaches the piece's last: at
            // the block's start at the earliest.
            if (!ended && fluid_player_get_current_tick(player) >= fluid_player_get_total_ticks(player)) {
                ended = true;
                played.lateFrames = std::max<int64_t>(played.lateFrames, frames - BLOCK_FRAMES - length);
            }
            if (compare && round < 2) loudness[round].push_back(Loudness(block));
        }
        if (played.capped) break;
    }
    // The replay against the first play, over the blocks both fill with the piece.
    const size_t compared =
        std::min({static_cast<size_t>(length / BLOCK_FRAMES), loudness[0].size(), loudness[1].size()});
    if (compare && compared > 1) {
        double mean[2] = {0, 0};
        for (int r = 0; r < 2; ++r) {
            for (size_t i = 0; i < compared; ++i) mean[r] += loudness[r][i] / static_cast<double>(compared);
        }
        double both = 0, first = 0, second = 0;
        for (size_t i = 0; i < compared; ++i) {
            both += (loudness[0][i] - mean[0]) * (loudness[1][i] - mean[1]);
            first += (loudness[0][i] - mean[0]) * (loudness[0][i] - mean[0]);
            second += (loudness[1][i] - mean[1]) * (loudness[1][i] - mean[1]);
        }
        played.replayFollows =
            first > 0 && second > 0 ? static_cast<int64_t>(1000 * both / std::sqrt(first * second)) : 0;
    }
    delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return played;
}

[[noreturn]] void RunWorker(const Options& options, const std::vector<Bytes>& originals, uint64_t first,
                            uint64_t total, int fd) {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
        fluid_set_log_function(level, CountLog, nullptr);
    }
    // Keeps the soundfont's samples cached between the pieces' synthesisers.
    fluid_settings_t* keepSettings = new_fluid_settings();
    fluid_synth_t* keep = new_fluid_synth(keepSettings);
    fluid_synth_sfload(keep, options.soundfont.c_str(), 1);
    for (uint64_t index = first; index < total; index += static_cast<uint64_t>(options.jobs)) {
        const harness::Piece piece = harness::MakePiece(originals, options.seed, index);
        Say(fd, "S " + std::to_string(index));
        uint64_t lengthUs = 0;
        const std::string damage = platform::MidiFileDamage(piece.smf.data(), piece.smf.size(), &lengthUs);
        if (!damage.empty()) {
            Say(fd, "R " + std::to_string(index) + " refused " + ReasonKind(damage));
            continue;
        }
        g_errors = 0;
        const Played played = Drive(options, piece.smf, lengthUs, fd, piece.kind == "original");
        char line[256];
        std::snprintf(line, sizeof line, "R %llu passed %d %d %.1f %lld %lld %d %d %llu",
                      static_cast<unsigned long long>(index), played.rounds, played.capped ? 1 : 0,
                      played.worstBlockMs, static_cast<long long>(played.lateFrames),
                      static_cast<long long>(played.replayFollows), g_errors, played.stale,
                      static_cast<unsigned long long>(lengthUs / 1000));
        Say(fd, line);
    }
    delete_fluid_synth(keep);
    delete_fluid_settings(keepSettings);
    _exit(0);
}

// ---- the parent -------------------------------------------------------------------------

struct Worker {
    pid_t pid = -1;
    int fd = -1;
    int64_t current = -1;    // the piece it works on
    double blockStart = -1;  // when its running block began; -1 between blocks
    std::string pending;
};

struct Tally {
    uint64_t pieces = 0, refused = 0, passed = 0, played = 0, capped = 0, stuck = 0, crashed = 0, errors = 0;
    uint64_t late = 0;   // the player's last event more than the render-ahead past the check's length
    uint64_t stale = 0;  // replays that did not start from a fresh load
    double worstBlockMs = 0;
    uint64_t slowest = 0;  // the piece of that block
    std::map<std::string, uint64_t> reasons;
};

struct Run {
    const Options& options;
    const std::vector<Bytes>& originals;
    uint64_t total;
    std::map<std::string, Tally> tallies;
    std::vector<std::string> notes;
    int64_t worstLateFrames = -BLOCK_FRAMES;
    int64_t leastReplayFollows = 1000;
    uint64_t replaysCompared = 0, replaysFollowing = 0;
    std::set<uint64_t> retried = {};
    unsigned long long counted = 0;

    void Keep(uint64_t index, const char* why) {
        const harness::Piece piece = harness::MakePiece(originals, options.seed, index);
        notes.push_back(std::string(why) + ": piece " + std::to_string(index) + " (" + piece.kind + ": " +
                        piece.what + ")");
        if (options.keepDir.empty()) return;
        const std::string path = options.keepDir + "/" + why + "-" + std::to_string(index) + ".mid";
        if (FILE* f = std::fopen(path.c_str(), "wb")) {
            std::fwrite(piece.smf.data(), 1, piece.smf.size(), f);
            std::fclose(f);
        }
    }

    Tally& TallyOf(uint64_t index) {
        return tallies[harness::MakePiece(originals, options.seed, index).kind];
    }

    void Result(const std::string& line) {
        char verdict[16] = {};
        unsigned long long index = 0;
        int used = 0;
        if (std::sscanf(line.c_str(), "R %llu %15s %n", &index, verdict, &used) < 2) return;
        if (++counted % 1000 == 0)
            std::fprintf(stderr, "%llu of %llu pieces\n", counted, static_cast<unsigned long long>(total));
        Tally& tally = TallyOf(index);
        ++tally.pieces;
        if (std::strcmp(verdict, "refused") == 0) {
            ++tally.refused;
            ++tally.reasons[line.substr(static_cast<size_t>(used))];
            return;
        }
        int rounds = 0, capped = 0, errors = 0, stale = 0;
        double worst = 0;
        long long late = 0, diff = 0;
        unsigned long long lengthMs = 0;
        std::sscanf(line.c_str() + used, "%d %d %lf %lld %lld %d %d %llu", &rounds, &capped, &worst, &late,
                    &diff, &errors, &stale, &lengthMs);
        tally.stale += stale > 0 ? 1 : 0;
        ++tally.passed;
        tally.played += rounds == options.rounds ? 1 : 0;
        tally.capped += capped;
        tally.errors += errors > 0 ? 1 : 0;
        if (worst > tally.worstBlockMs) {
            tally.worstBlockMs = worst;
            tally.slowest = index;
        }
        if (late > static_cast<long long>(RENDER_AHEAD_FRAMES)) {
            ++tally.late;
            Keep(index, "late");
        }
        worstLateFrames = std::max<int64_t>(worstLateFrames, late);
        if (diff >= 0) {
            ++replaysCompared;
            replaysFollowing += diff >= 900 ? 1 : 0;
            leastReplayFollows = std::min<int64_t>(leastReplayFollows, diff);
        }
        if (options.verbose) std::printf("%s\n", line.c_str());
    }
};

void StartWorker(Run* run, Worker* worker, uint64_t first) {
    int fds[2];
    if (pipe(fds) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        RunWorker(run->options, run->originals, first, run->total, fds[1]);
    }
    close(fds[1]);
    worker->pid = pid;
    worker->fd = fds[0];
    worker->current = -1;
    worker->blockStart = -1;
    worker->pending.clear();
}

// A piece a worker left unfinished is tried once more in a fresh worker, so a machine busy with
// other work cannot pass for a lock; the second time it counts, and the next worker starts after it.
void Replace(Run* run, Worker* worker, const char* why) {
    const uint64_t index = static_cast<uint64_t>(worker->current);
    if (run->retried.insert(index).second) {
        run->notes.push_back(std::string(why) + " once, so tried again: piece " + std::to_string(index));
        StartWorker(run, worker, index);
        return;
    }
    Tally& tally = run->TallyOf(index);
    ++tally.pieces;
    ++tally.passed;
    ++(std::strcmp(why, "stuck") == 0 ? tally.stuck : tally.crashed);
    run->Keep(index, why);
    StartWorker(run, worker, index + static_cast<uint64_t>(run->options.jobs));
}

void Usage() {
    std::fprintf(
        stderr,
        "usage: quelvar-midiharness MUSIC_DIR [--mutations N] [--seed S] [--jobs J] [--block-limit-ms MS]\n"
        "                           [--max-blocks B] [--soundfont SF2] [--keep DIR] [--only I] [--verbose]\n"
        "Plays the .dat pieces of MUSIC_DIR, hand-made pieces and N mutations of them through FluidSynth\n"
        "as the game does, after the game's music check, and counts what the check passed and the\n"
        "synthesiser did with it. --keep writes every stuck, crashed or late piece into DIR; --only runs\n"
        "piece I alone.\n");
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--mutations" && hasValue) {
            options.mutations = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--seed" && hasValue) {
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--jobs" && hasValue) {
            options.jobs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--block-limit-ms" && hasValue) {
            options.blockLimitMs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--max-blocks" && hasValue) {
            options.maxBlocks = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--soundfont" && hasValue) {
            options.soundfont = argv[++i];
        } else if (arg == "--keep" && hasValue) {
            options.keepDir = argv[++i];
        } else if (arg == "--only" && hasValue) {
            options.only = std::atoll(argv[++i]);
            options.jobs = 1;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (!arg.empty() && arg[0] != '-' && options.musicDir.empty()) {
            options.musicDir = arg;
        } else {
            Usage();
            return 2;
        }
    }
    if (options.musicDir.empty()) {
        Usage();
        return 2;
    }
    const std::vector<Bytes> originals = LoadOriginals(options.musicDir);
    if (originals.empty()) {
        std::fprintf(stderr, "quelvar-midiharness: no .dat pieces in %s\n", options.musicDir.c_str());
        return 2;
    }
    if (!options.keepDir.empty()) mkdir(options.keepDir.c_str(), 0755);
    const uint64_t total = options.only >= 0 ? static_cast<uint64_t>(options.only) + 1
                                             : harness::FixedPieceCount(originals) + options.mutations;
    Run run{options, originals, total, {}, {}};
    if (options.only >= 0) {
        const harness::Piece piece = harness::MakePiece(originals, options.seed, total - 1);
        std::printf("piece %lld: %s: %s\n", static_cast<long long>(options.only), piece.kind.c_str(),
                    piece.what.c_str());
    }
    const double began = NowMs();

    std::vector<Worker> workers(static_cast<size_t>(options.jobs));
    for (size_t w = 0; w < workers.size(); ++w) {
        StartWorker(&run, &workers[w], options.only >= 0 ? static_cast<uint64_t>(options.only) : w);
    }
    size_t running = workers.size();
    while (running > 0) {
        std::vector<pollfd> fds;
        for (const Worker& worker : workers) fds.push_back(pollfd{worker.fd, POLLIN, 0});
        poll(fds.data(), fds.size(), 100);
        for (size_t w = 0; w < workers.size(); ++w) {
            Worker& worker = workers[w];
            if (worker.fd < 0) continue;
            if (fds[w].revents & (POLLIN | POLLHUP)) {
                char buffer[4096];
                const ssize_t n = read(worker.fd, buffer, sizeof buffer);
                if (n <= 0) {
                    int status = 0;
                    waitpid(worker.pid, &status, 0);
                    close(worker.fd);
                    worker.fd = -1;
                    if (worker.current >= 0) {
                        Replace(&run, &worker, "crashed");
                    } else {
                        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                            run.notes.push_back("a worker ended between pieces with status " +
                                                std::to_string(status));
                        }
                        --running;
                    }
                    continue;
                }
                worker.pending.append(buffer, static_cast<size_t>(n));
                size_t end = 0;
                while ((end = worker.pending.find('\n')) != std::string::npos) {
                    const std::string line = worker.pending.substr(0, end);
                    worker.pending.erase(0, end + 1);
                    if (line == "B") {
                        worker.blockStart = NowMs();
                    } else if (line == "b") {
                        worker.blockStart = -1;
                    } else if (line[0] == 'S') {
                        worker.current = std::atoll(line.c_str() + 2);
                    } else if (line[0] == 'R') {
                        run.Result(line);
                        worker.current = -1;
                        worker.blockStart = -1;
                    }
                }
            }
            if (worker.fd >= 0 && worker.blockStart >= 0 &&
                NowMs() - worker.blockStart > options.blockLimitMs) {
                kill(worker.pid, SIGKILL);
                waitpid(worker.pid, nullptr, 0);
                close(worker.fd);
                Replace(&run, &worker, "stuck");
            }
        }
    }

    std::printf(
        "%llu pieces (%zu originals, %llu hand-made, %llu mutations, seed %llu) in %.0f s, block limit %d "
        "ms\n",
        static_cast<unsigned long long>(run.total), originals.size(),
        static_cast<unsigned long long>(harness::FixedPieceCount(originals) - originals.size()),
        static_cast<unsigned long long>(options.mutations), static_cast<unsigned long long>(options.seed),
        (NowMs() - began) / 1000, options.blockLimitMs);
    std::printf("%-10s %7s %8s %7s %8s %7s %6s %8s %7s %6s %7s %10s\n", "kind", "pieces", "refused", "passed",
                "played", "capped", "stuck", "crashed", "errors", "late", "stale", "worst ms");
    Tally all;
    for (const auto& [kind, tally] : run.tallies) {
        std::printf(
            "%-10s %7llu %8llu %7llu %8llu %7llu %6llu %8llu %7llu %6llu %7llu %10.1f\n", kind.c_str(),
            static_cast<unsigned long long>(tally.pieces), static_cast<unsigned long long>(tally.refused),
            static_cast<unsigned long long>(tally.passed), static_cast<unsigned long long>(tally.played),
            static_cast<unsigned long long>(tally.capped), static_cast<unsigned long long>(tally.stuck),
            static_cast<unsigned long long>(tally.crashed), static_cast<unsigned long long>(tally.errors),
            static_cast<unsigned long long>(tally.late), static_cast<unsigned long long>(tally.stale),
            tally.worstBlockMs);
        for (const auto& [reason, count] : tally.reasons) all.reasons[reason] += count;
        all.stuck += tally.stuck;
        all.crashed += tally.crashed;
    }
    std::printf("the slowest block of each kind:");
    for (const auto& [kind, tally] : run.tallies) {
        if (tally.passed > 0)
            std::printf(" %s piece %llu,", kind.c_str(), static_cast<unsigned long long>(tally.slowest));
    }
    std::printf(" (--only runs one again alone)\n");
    uint64_t counted = 0;
    for (const auto& [kind, tally] : run.tallies) counted += tally.pieces;
    if (counted != run.total)
        std::printf("only %llu of the pieces were counted\n", static_cast<unsigned long long>(counted));
    std::printf("refusals by reason:\n");
    for (const auto& [reason, count] : all.reasons) {
        std::printf("  %7llu  %s\n", static_cast<unsigned long long>(count), reason.c_str());
    }
    std::printf("the latest a play's last event came after the check's length: %.1f to %.1f ms (a block)\n",
                run.worstLateFrames * 1000.0 / RATE, (run.worstLateFrames + BLOCK_FRAMES) * 1000.0 / RATE);
    if (run.replaysCompared > 0) {
        std::printf(
            "originals: the replay's loudness follows the first play's block by block with a correlation of "
            "0.9 or more in %llu of %llu (%.3f at least)\n",
            static_cast<unsigned long long>(run.replaysFollowing),
            static_cast<unsigned long long>(run.replaysCompared), run.leastReplayFollows / 1000.0);
    }
    for (const std::string& note : run.notes) std::printf("%s\n", note.c_str());
    return all.stuck + all.crashed > 0 ? 1 : 0;
}
