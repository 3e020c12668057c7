// The options of the battle trace and of scripted pad input, shared by the battle modes.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tools/sim/sim.h"

namespace sim {

namespace {
// 64 MiB, the most ReadRegularFile may read for one pad script.
constexpr size_t MAX_PAD_SCRIPT_BYTES = size_t{64} << 20;  // some eight million frames
}  // namespace

// Leaves *i alone when the flag is not a trace option, so the caller can try its own flags on it;
// on success *i points at the value and the caller's ++i skips it.
int ParseTraceOption(const std::vector<std::string>& args, size_t* i, TraceOptions* options) {
    const std::string& flag = args[*i];
    if (flag != "--trace" && flag != "--trace-from" && flag != "--trace-to") {
        return 0;
    }
    if (*i + 1 >= args.size()) {
        std::fprintf(stderr, "quelvar-sim: %s needs a value\n", flag.c_str());
        return -1;
    }
    const std::string& value = args[++*i];
    if (flag == "--trace") {
        // Made absolute at parse time, against the folder current then.
        options->path = std::filesystem::absolute(value).string();
        return 1;
    }
    int frame = 0;
    // Frames must be non-negative; to keeps its default 0x7FFFFFFF, the largest int, unless given,
    // so --trace-from alone leaves the range open above.
    if (!ParseInt(value, &frame) || frame < 0) {
        std::fprintf(stderr, "quelvar-sim: bad frame '%s' for %s\n", value.c_str(), flag.c_str());
        return -1;
    }
    (flag == "--trace-from" ? options->from : options->to) = frame;
    return 1;
}

bool OpenTrace(const TraceOptions& options, BattleTrace* trace) {
    // Without --trace nothing is opened, and --trace-from and --trace-to are not checked.
    if (options.path.empty()) {
        return true;
    }
    // For example --trace-from 100 with --trace-to 50 is refused; equal ends are allowed.
    if (options.from > options.to) {
        std::fprintf(stderr, "quelvar-sim: --trace-from %d is after --trace-to %d\n", options.from,
                     options.to);
        return false;
    }
    if (!OpenBattleTrace(trace, options.path.c_str(), options.from, options.to)) {
        // perror appends the text for errno as the failed open left it.
        std::perror(("quelvar-sim: " + options.path).c_str());
        return false;
    }
    return true;
}

bool ReadPadScript(const std::string& path, std::vector<int>* bits) {
    // A regular file only: a FIFO would leave the run waiting for a writer.
    std::vector<uint8_t> bytes;
    FileFailure failure;
    if (!ReadRegularFile(path, &bytes, MAX_PAD_SCRIPT_BYTES, &failure)) {
        std::fprintf(stderr, "quelvar-sim: cannot read the input script %s (%s)\n", path.c_str(),
                     failure.reason.c_str());
        return false;
    }
    // Split on '\n' by getline, with number counting lines from 1 for the messages; a final
    // newline adds no empty line.
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Strips trailing carriage returns and spaces, so files with CRLF line ends and trailing
        // blanks are accepted.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
            line.pop_back();
        }
        size_t start = line.rfind("0x", 0) == 0 || line.rfind("0X", 0) == 0 ? 2 : 0;
        // After the optional 0x or 0X prefix one to four digits are required, so an empty line or
        // a bare "0x" is refused and the value cannot exceed 0xFFFF before the range check.
        if (start >= line.size() || line.size() - start > 4) {
            std::fprintf(stderr, "quelvar-sim: %s line %d: expected pad bits in hexadecimal (0 to 3fff)\n",
                         path.c_str(), number);
            return false;
        }
        int value = 0;
        for (size_t k = start; k < line.size(); ++k) {
            const char c = line[k];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) {
                std::fprintf(stderr, "quelvar-sim: %s line %d: '%s' is not hexadecimal\n", path.c_str(),
                             number, line.c_str());
                return false;
            }
            value = value * 16 + digit;
        }
        // For example "3fff" gives 16383 and passes, while "4000" gives 16384 and is refused.
        if (value > 0x3FFF) {
            std::fprintf(stderr, "quelvar-sim: %s line %d: pad bits above 0x2000\n", path.c_str(), number);
            return false;
        }
        bits->push_back(value);
    }
    if (bits->empty()) {
        std::fprintf(stderr, "quelvar-sim: the input script %s is empty\n", path.c_str());
        return false;
    }
    return true;
}

// Line k holds the bits for frame k; negative frames read the first line and frames past the end
// repeat the last, e.g. with three lines frame 10 reads bits[2]. An empty list yields 0.
int PadScriptBits(const std::vector<int>& bits, int frame) {
    if (bits.empty()) {
        return 0;
    }
    const size_t last = bits.size() - 1;
    return bits[frame < 0 ? 0 : std::min(static_cast<size_t>(frame), last)];
}

}  // namespace sim
