#include "platform/core/midi_check.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

#include "platform/core/backend.h"

namespace platform {
namespace {

constexpr size_t CHUNK_HEAD = 8;  // four letters and a big-endian length
constexpr uint32_t HEADER_LENGTH = 6;
constexpr uint16_t MAX_TRACKS = 128;  // the synthesiser's player takes no more
// The player counts a track's ticks in a signed 32-bit number.
constexpr uint64_t MAX_TICKS = 0x7FFFFFFF;
constexpr uint64_t DEFAULT_TEMPO = 500000;  // microseconds a quarter note until a tempo event
// The sound output hands the synthesiser every event that falls due in a block, all at once and
// under the audio lock, which sound calls of the game wait for: no stretch of the piece this long
// (longer than four of the mixer's blocks of 1,024 frames) may hold more events than the
// synthesiser plays in a fraction of it.
constexpr uint64_t CROWD_SPAN_US = 100000;
constexpr size_t MAX_EVENTS_IN_SPAN = 4096;
// A system-exclusive event may reset the whole synthesiser, some fifty times the work of a note.
constexpr size_t MAX_SYSEX_IN_SPAN = 256;
// The player goes through a piece in steps of a millisecond and more: a piece over sooner has no
// time in it to speak of.
constexpr uint64_t MIN_PLAYING_US = 10000;
// The player reads the whole piece into events inside the sound output, at its start and at each
// repeat (some 30 ms for this many).
constexpr size_t MAX_EVENTS = 100000;
// The player's clock moves on once every 64 frames the synthesiser renders, whatever the mixer
// asks of it at a time.
constexpr uint64_t PLAYER_STEP_FRAMES = 64;
// After its last event the player plays on this long (and until its notes have died away) before
// it counts the piece as over.
constexpr uint64_t PLAYER_END_WAIT_MS = 2000;

// Meta events the player reads with a fixed length; any other length fails the whole piece.
struct MetaLength {
    uint8_t type;
    uint32_t length;
};
constexpr MetaLength FIXED_META_LENGTHS[] = {{0x2F, 0}, {0x51, 3}, {0x54, 5}, {0x58, 4}, {0x59, 2}};
constexpr uint8_t META_TEXT = 0x01;
constexpr uint8_t META_LYRIC = 0x05;
constexpr uint8_t META_END = 0x2F;
constexpr uint8_t META_TEMPO = 0x51;

uint32_t BigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

uint16_t BigEndian16(const uint8_t* p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

bool IsLetters(const uint8_t* id) {
    for (int i = 0; i < 4; ++i) {
        if (id[i] < 0x20 || id[i] > 0x7E) return false;
    }
    return true;
}

// A variable-length number of at most four bytes, read from [*at, end).
bool ReadVarLen(const uint8_t* end, const uint8_t** at, uint32_t* value) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        if (*at >= end) return false;
        const uint8_t b = *(*at)++;
        v = (v << 7) | (b & 0x7Fu);
        if ((b & 0x80) == 0) {
            *value = v;
            return true;
        }
    }
    return false;
}

struct TrackEvent {
    uint32_t delta = 0;
    bool kept = false;  // the player keeps it as an event (the rest only lend it their time)
    bool sysex = false;
    bool note = false;  // on or off
    bool endsTrack = false;
    bool setsTempo = false;
    uint32_t tempo = 0;  // microseconds a quarter note
};

// One track's events as the player reads them: up to its first end-of-track event, or its last byte.
class TrackReader {
  public:
    TrackReader(const uint8_t* at, const uint8_t* end) : at_(at), end_(end) {}

    // False at the track's end, and on damage, which is then named in *damage.
    bool Next(TrackEvent* event, std::string* damage) {
        if (ended_ || at_ >= end_) return false;
        *event = TrackEvent{};
        *damage = Read(event);
        if (damage->empty()) return true;
        ended_ = true;
        return false;
    }

  private:
    std::string Read(TrackEvent* event) {
        if (!ReadVarLen(end_, &at_, &event->delta)) return "an event time is cut off";
        if (at_ >= end_) return "an event is cut off";
        uint8_t status = *at_;
        if (status & 0x80) {
            ++at_;
        } else if (running_ != 0) {
            status = running_;
        } else {
            return "a data byte comes without a status";
        }
        if (status == 0xFF || status == 0xF0) {
            // Meta and system-exclusive events carry their own length; they end running status.
            running_ = 0;
            uint8_t type = 0;
            if (status == 0xFF) {
                if (at_ >= end_) return "a meta event is cut off";
                type = *at_++;
            }
            uint32_t length = 0;
            if (!ReadVarLen(end_, &at_, &length)) return "an event length is cut off";
            if (length > static_cast<size_t>(end_ - at_)) return "an event runs past its track";
            const uint8_t* body = at_;
            at_ += length;
            if (status == 0xF0) {
                event->kept = length > 0;
                event->sysex = event->kept;
                return std::string();
            }
            for (const MetaLength& fixed : FIXED_META_LENGTHS) {
                if (fixed.type == type && fixed.length != length) {
                    return "meta event " + std::to_string(type) + " of " + std::to_string(length) +
                           " bytes, not " + std::to_string(fixed.length);
                }
            }
            event->kept = type == META_TEXT || type == META_LYRIC || type == META_END || type == META_TEMPO;
            if (type == META_TEMPO) {
                event->setsTempo = true;
                event->tempo = (uint32_t{body[0]} << 16) | (uint32_t{body[1]} << 8) | body[2];
            }
            if (type == META_END) ended_ = event->endsTrack = true;
            return std::string();
        }
        if (status >= 0xF0) return "status byte " + std::to_string(status) + ", which the player cannot read";
        running_ = status;
        const size_t dataBytes = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
        if (dataBytes > static_cast<size_t>(end_ - at_)) return "an event runs past its track";
        for (size_t i = 0; i < dataBytes; ++i) {
            if (at_[i] & 0x80) return "a data byte is out of range";
        }
        at_ += dataBytes;
        event->kept = true;
        event->note = (status & 0xE0) == 0x80;
        return std::string();
    }

    const uint8_t* at_;
    const uint8_t* end_;
    uint8_t running_ = 0;  // the last channel status, for data bytes that come without one
    bool ended_ = false;
};

struct Track {
    const uint8_t* body;
    const uint8_t* end;
};

// Empty when every event fits inside the track. *ticks: when its last kept event falls.
std::string TrackDamage(const Track& track, uint64_t* ticks) {
    TrackReader reader(track.body, track.end);
    TrackEvent event;
    std::string damage;
    uint64_t now = 0;
    *ticks = 0;
    while (reader.Next(&event, &damage)) {
        now += event.delta;
        if (now > MAX_TICKS) {
            return "it runs past tick " + std::to_string(MAX_TICKS) + ", more than the player counts";
        }
        if (event.kept) *ticks = now;
    }
    return damage;
}

// The times of the latest events of a kind, to find a crowd of them.
class Crowd {
  public:
    explicit Crowd(size_t most) : recent_(most) {}
    // False when the event at `us` makes more than `most` within CROWD_SPAN_US.
    bool Add(uint64_t us) {
        uint64_t& oldest = recent_[count_ % recent_.size()];
        if (count_ >= recent_.size() && us - oldest < CROWD_SPAN_US) return false;
        oldest = us;
        ++count_;
        return true;
    }

  private:
    std::vector<uint64_t> recent_;  // a ring
    size_t count_ = 0;
};

// The player keeps time on a clock of its own. At each step it turns the whole milliseconds since
// the piece began into a tick, with the tempo in force when the step began, and sends every event
// up to that tick. A tempo event counts from the next step on, from the tick the step reached: a
// step at a very fast tempo runs far past a change to a slow one, and what the slow tempo would
// spread over those ticks is sent at once. Crowds are counted where this clock sends the events.
class PlayerClock {
  public:
    explicit PlayerClock(uint16_t division) : division_(division), tickMs_(TickMs(DEFAULT_TEMPO)) {}

    // Moves on to the step that sends an event at `tick`: this one, or the first later one that
    // reaches it.
    void Reach(uint64_t tick) {
        if (tick <= reached_) return;
        TakeUpTempo();
        uint64_t step = step_ + 1;
        if (tickMs_ > 0) {
            // First guess from the tempo, then the player's own rounding decides.
            const double needMs = std::ceil((static_cast<double>(tick - baseTick_) - 0.5) * tickMs_);
            step = std::max(step, FirstStepAt(baseMs_ + static_cast<uint64_t>(needMs)));
        }
        while (Position(step) < tick) ++step;
        while (step > step_ + 1 && Position(step - 1) >= tick) --step;
        step_ = step;
        reached_ = Position(step);
    }

    // A tempo event sent in this step. The player sends a step's events track by track, and of
    // several tempo events keeps the last it sends.
    void SetTempo(uint32_t tempo, size_t track, uint64_t tick) {
        if (!pendingTempo_ || track >= newTempoTrack_) {
            newTempo_ = tempo;
            newTempoTrack_ = track;
        }
        pendingTempo_ = true;
        if (tick < reached_) {
            ranPastTick_ = tick;
            ranPastUs_ = Us();
        }
    }

    // The tick the player has reached `ms` after the current step.
    uint64_t TickAfter(uint64_t ms) {
        TakeUpTempo();
        return Position(FirstStepAt(Ms(step_) + ms));
    }

    // When the current step plays, in microseconds from the start of the piece.
    uint64_t Us() const { return Ms(step_) * 1000; }

    // The last tempo change a step ran past, if that step falls within `span` before `us`.
    bool RanPast(uint64_t us, uint64_t span, uint64_t* tick) const {
        if (ranPastUs_ == NEVER || us - ranPastUs_ >= span) return false;
        *tick = ranPastTick_;
        return true;
    }

  private:
    static constexpr uint64_t NEVER = UINT64_MAX;
    // Far past every tick of a piece (the player's own count overflows at 2^31 and then sends
    // everything).
    static constexpr double FAR = 9.0e15;

    // The tempo events of the current step count from the next one on.
    void TakeUpTempo() {
        if (!pendingTempo_) return;
        tickMs_ = TickMs(newTempo_);
        baseMs_ = Ms(step_);
        baseTick_ = reached_;
        pendingTempo_ = false;
    }

    // Milliseconds a tick, worked out as the player does, in single precision.
    float TickMs(uint32_t tempo) const {
        return static_cast<float>(tempo) / static_cast<float>(division_) / 1000.0f;
    }
    static uint64_t Ms(uint64_t step) {
        return step * PLAYER_STEP_FRAMES * 1000 / static_cast<uint64_t>(AUDIO_RATE);
    }
    static uint64_t FirstStepAt(uint64_t ms) {
        const uint64_t per = PLAYER_STEP_FRAMES * 1000;
        return (ms * static_cast<uint64_t>(AUDIO_RATE) + per - 1) / per;
    }
    // The tick the player reaches at a step, rounded as it rounds.
    uint64_t Position(uint64_t step) const {
        const uint64_t elapsed = Ms(step) - baseMs_;
        if (elapsed == 0) return baseTick_;
        const double ticks = static_cast<double>(elapsed) / static_cast<double>(tickMs_) + 0.5;
        if (!(ticks < FAR)) return UINT64_MAX;  // a tempo of 0 too
        return baseTick_ + static_cast<uint64_t>(ticks);
    }

    uint16_t division_;
    float tickMs_;
    uint64_t baseMs_ = 0;  // where the tempo in force was taken up
    uint64_t baseTick_ = 0;
    uint64_t step_ = 0;
    uint64_t reached_ = 0;  // the tick of the current step
    bool pendingTempo_ = false;
    uint32_t newTempo_ = 0;
    size_t newTempoTrack_ = 0;
    uint64_t ranPastTick_ = 0;
    uint64_t ranPastUs_ = NEVER;
};

std::string TooMany(bool sysex, const std::string& when) {
    return "more than " + std::to_string(sysex ? MAX_SYSEX_IN_SPAN : MAX_EVENTS_IN_SPAN) +
           (sysex ? " system-exclusive events " : " events ") + when +
           ", more than the synthesiser plays in time";
}

// Walks the tracks together in playing order, with the tempo any of them sets. Empty unless some
// stretch of CROWD_SPAN_US of the player's clock holds more than MAX_EVENTS_IN_SPAN kept events,
// or more than MAX_SYSEX_IN_SPAN system-exclusive ones, or a replay would send as many at once,
// or the piece holds more than MAX_EVENTS; *lengthUs is when the last of them plays by the tempo
// map.
std::string CrowdDamage(const std::vector<Track>& tracks, uint16_t division, uint64_t* lengthUs) {
    struct Cursor {
        TrackReader reader;
        TrackEvent next;
    };
    std::vector<Cursor> cursors;
    cursors.reserve(tracks.size());
    using Due = std::pair<uint64_t, size_t>;  // tick, track
    std::priority_queue<Due, std::vector<Due>, std::greater<Due>> due;
    std::string unused;  // the tracks were read whole before
    for (const Track& track : tracks) {
        cursors.push_back(Cursor{TrackReader(track.body, track.end), TrackEvent{}});
        if (cursors.back().reader.Next(&cursors.back().next, &unused)) {
            due.emplace(cursors.back().next.delta, cursors.size() - 1);
        }
    }
    uint64_t tempo = DEFAULT_TEMPO;
    uint64_t markTick = 0;  // where the tempo in force was set
    uint64_t markUs = 0;
    PlayerClock clock(division);
    Crowd events(MAX_EVENTS_IN_SPAN);
    Crowd sysex(MAX_SYSEX_IN_SPAN);
    size_t kept = 0;
    // What a replay started from the last tick sends at once: every event but the notes before it.
    size_t replayed = 0;
    size_t replayedSysex = 0;
    size_t lastNotes = 0;
    uint64_t lastTick = 0;
    *lengthUs = 0;
    while (!due.empty()) {
        const auto [tick, index] = due.top();
        due.pop();
        Cursor& cursor = cursors[index];
        // Ticks stay below 2^31 and tempos below 2^24: no overflow.
        const uint64_t us = markUs + (tick - markTick) * tempo / division;
        if (cursor.next.kept) {
            clock.Reach(tick);
            const uint64_t sent = clock.Us();
            const bool crowded = !events.Add(sent);
            if (crowded || (cursor.next.sysex && !sysex.Add(sent))) {
                std::string when = std::to_string(sent / 1000) + " ms";
                uint64_t changeTick = 0;
                if (us >= sent + CROWD_SPAN_US && clock.RanPast(sent, CROWD_SPAN_US, &changeTick)) {
                    when += ", where the player runs on at the old tempo past the change at tick " +
                            std::to_string(changeTick);
                }
                return TooMany(!crowded,
                               "within " + std::to_string(CROWD_SPAN_US / 1000) + " ms (at " + when + ")");
            }
            if (++kept > MAX_EVENTS) {
                return "more than " + std::to_string(MAX_EVENTS) +
                       " events, more than the player loads in time";
            }
            *lengthUs = us;
            if (tick != lastTick) lastNotes = 0;
            lastTick = tick;
            if (cursor.next.note) {
                ++lastNotes;
            } else if (!cursor.next.endsTrack) {
                ++replayed;
                replayedSysex += cursor.next.sysex ? 1 : 0;
            }
        }
        if (cursor.next.setsTempo) {
            tempo = cursor.next.tempo;
            markTick = tick;
            markUs = us;
            clock.SetTempo(cursor.next.tempo, index, tick);
        }
        if (cursor.reader.Next(&cursor.next, &unused)) due.emplace(tick + cursor.next.delta, index);
    }
    // The mixer stops the player before each play, and the player starts the next play where it
    // stopped while that tick is within the piece. Done with the piece with its clock still on the
    // last tick, it reads the piece afresh, starts at the end and sends at once every event before
    // it but the notes.
    const bool burst = replayed + lastNotes > MAX_EVENTS_IN_SPAN || replayedSysex > MAX_SYSEX_IN_SPAN;
    if (burst && clock.TickAfter(PLAYER_END_WAIT_MS) <= lastTick) {
        return TooMany(replayedSysex > MAX_SYSEX_IN_SPAN,
                       "at once when played again (the player is still at the last tick " +
                           std::to_string(PLAYER_END_WAIT_MS / 1000) +
                           " s after the end, and starts a replay there with every event before it but the "
                           "notes)");
    }
    return std::string();
}

}  // namespace

std::string MidiFileDamage(const uint8_t* data, size_t size, uint64_t* lengthUs) {
    if (data == nullptr || size < CHUNK_HEAD || std::memcmp(data, "MThd", 4) != 0) {
        return "no MIDI header";
    }
    const uint32_t headerLength = BigEndian32(data + 4);
    if (headerLength != HEADER_LENGTH) return "a header of " + std::to_string(headerLength) + " bytes, not 6";
    if (size < CHUNK_HEAD + HEADER_LENGTH) return "the header is cut off";
    const uint16_t format = BigEndian16(data + 8);
    const uint16_t count = BigEndian16(data + 10);
    const uint16_t division = BigEndian16(data + 12);
    if (format > 2) return "format " + std::to_string(format) + ", not 0, 1 or 2";
    if (count == 0) return "no tracks";
    if (count > MAX_TRACKS) return std::to_string(count) + " tracks, more than 128";
    if (format == 0 && count != 1) return "format 0 with " + std::to_string(count) + " tracks";
    if (division == 0) return "a time division of 0";
    if (division & 0x8000) return "SMPTE time, which the player does not take";

    std::vector<Track> tracks;
    uint64_t longest = 0;
    size_t at = CHUNK_HEAD + HEADER_LENGTH;
    while (tracks.size() < count) {
        const std::string which =
            "track " + std::to_string(tracks.size() + 1) + " of " + std::to_string(count);
        if (size - at < CHUNK_HEAD) return which + " is missing";
        const uint8_t* chunk = data + at;
        const uint32_t length = BigEndian32(chunk + 4);
        if (length > size - at - CHUNK_HEAD) {
            return which + " runs past the end of the file (" + std::to_string(length) + " bytes, " +
                   std::to_string(size - at - CHUNK_HEAD) + " there)";
        }
        if (!IsLetters(chunk)) return which + " is not where a chunk should begin";
        // The player reads the four letters of a chunk once and takes what follows an unknown one
        // for lengths to skip, to the end of the file or for ever: it cannot skip a chunk it does
        // not know. After the last counted track it reads nothing.
        if (std::memcmp(chunk, "MTrk", 4) != 0) {
            return "a chunk \"" + std::string(reinterpret_cast<const char*>(chunk), 4) + "\" before " +
                   which + ", which the player cannot skip";
        }
        const Track track{chunk + CHUNK_HEAD, chunk + CHUNK_HEAD + length};
        uint64_t ticks = 0;
        const std::string damage = TrackDamage(track, &ticks);
        if (!damage.empty()) return which + ": " + damage;
        if (ticks > longest) longest = ticks;
        tracks.push_back(track);
        at += CHUNK_HEAD + length;
    }
    // Played once the player would end it in the same moment it began and, looped, begin it again
    // in that moment, for ever.
    if (longest == 0) return "no time in it: every track ends where it begins";
    uint64_t playingUs = 0;
    const std::string crowd = CrowdDamage(tracks, division, &playingUs);
    if (!crowd.empty()) return crowd;
    if (playingUs < MIN_PLAYING_US) {
        return "no time in it: all of it plays within " + std::to_string(MIN_PLAYING_US / 1000) + " ms";
    }
    if (lengthUs != nullptr) *lengthUs = playingUs;
    return std::string();
}

}  // namespace platform
