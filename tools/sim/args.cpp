/*
 * Turns command-line text into key codes and frame spans. A name table maps key names to DIK
 * codes, ParseKeyList splits a '+'-joined list through it, and ParseInt reads a whole decimal int.
 * ParseKeySpan combines these into "FRAMES:KEYS", where FRAMES is one frame or, when allowed,
 * "FIRST-LAST".
 */
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"
#include "tools/sim/sim.h"

namespace sim {

namespace {
struct NamedKey {
    const char* name;
    int code;
};
constexpr NamedKey KEY_NAMES[] = {
    {"up", DIK_UP},         {"down", DIK_DOWN},   {"left", DIK_LEFT},     {"right", DIK_RIGHT},
    {"z", DIK_Z},           {"x", DIK_X},         {"c", DIK_C},           {"a", DIK_A},
    {"s", DIK_S},           {"d", DIK_D},         {"q", DIK_Q},           {"w", DIK_W},
    {"escape", DIK_ESCAPE}, {"space", DIK_SPACE}, {"return", DIK_RETURN}, {"f1", DIK_F1},
    {"f2", DIK_F2},         {"f3", DIK_F3},       {"f4", DIK_F4},         {"f5", DIK_F5},
    {"f6", DIK_F6},         {"f7", DIK_F7},       {"f8", DIK_F8},         {"f9", DIK_F9},
    {"f10", DIK_F10},       {"f11", DIK_F11},     {"f12", DIK_F12},
};
}  // namespace

// Exact, case-sensitive match, so "Z" or "" gives -1.
int KeyCodeByName(const std::string& name) {
    for (const NamedKey& key : KEY_NAMES) {
        if (name == key.name) {
            return key.code;
        }
    }
    return -1;
}

// An empty piece ("", "z++x", a trailing '+') looks up "" and fails; on failure `codes` keeps the
// keys read before it.
bool ParseKeyList(const std::string& text, std::vector<int>* codes) {
    codes->clear();
    size_t start = 0;
    while (start <= text.size()) {
        const size_t plus = text.find('+', start);
        const std::string name =
            text.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        const int code = KeyCodeByName(name);
        if (code < 0) {
            std::fprintf(stderr, "quelvar-sim: unknown key '%s'\n", name.c_str());
            return false;
        }
        codes->push_back(code);
        if (plus == std::string::npos) {
            break;
        }
        start = plus + 1;
    }
    return !codes->empty();
}

// The whole text must be consumed; a value outside 32-bit int range fails rather than being
// clamped.
bool ParseInt(const std::string& text, int* value) {
    if (text.empty()) {
        return false;
    }
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < -2147483647L - 1 || v > 2147483647L) {
        return false;
    }
    *value = static_cast<int>(v);
    return true;
}

// Only the first colon splits. With allowRange, "10-20:z+x" gives first 10, last 20 and codes
// {DIK_Z, DIK_X}.
bool ParseKeySpan(const std::string& text, bool allowRange, KeySpan* span) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) {
        return false;
    }
    const std::string frames = text.substr(0, colon);
    const size_t dash = allowRange ? frames.find('-') : std::string::npos;
    bool ok;
    if (dash == std::string::npos) {
        ok = ParseInt(frames, &span->first);
        span->last = span->first;
    } else {
        ok = ParseInt(frames.substr(0, dash), &span->first) && ParseInt(frames.substr(dash + 1), &span->last);
    }
    // A negative frame fails: "-5" fails the range check here, and with allowRange its dash leaves
    // an empty first number.
    return ok && span->first >= 0 && span->last >= span->first &&
           ParseKeyList(text.substr(colon + 1), &span->codes);
}

}  // namespace sim
