#include "tools/sim/move_watch.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <set>

#include "app/game_state.h"
#include "app/random.h"
#include "battle/commands.h"
#include "battle/dispatch.h"
#include "battle/engine.h"
#include "battle/pipeline.h"
#include "battle/replay.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "tools/runs/drill.h"
#include "tools/runs/fight_start.h"

namespace sim {

namespace {

constexpr int16_t FIGHT_CENTRE = 8100;  // between the fighters' places at the fight's start
constexpr int WATCH_DISTANCE = 500;     // pixels: far enough that a strike misses
constexpr int CLOSEST = 20;             // pixels: closer than any two bodies stand
constexpr int FARTHEST = FIGHTER_MAX_DISTANCE / 10;
constexpr uint16_t WATCHED_LIFE = 6000;  // room for a heal to show
constexpr int INTRO_FRAME_LIMIT = 1000;
constexpr int MOVE_FRAME_LIMIT = 600;
constexpr int OBJECT_FRAME_LIMIT = 400;  // after the move, for what it left on screen to end
constexpr int HOLD_FRAMES = 150;         // a held button, against one let go at once
constexpr int CHARGE_GAIN = 30;          // frames a held button must add to count as a charge
constexpr int CUT_SHORT = 20;            // frames a follow-up must take off to count as a stop
constexpr int LINK_LIMIT = 12;           // follow-ups looked for one after another
constexpr int STRUCK_COURSE = 30;        // frames a hit's answer is looked for
constexpr int MOVING = 20;               // tenths of a pixel a frame that count as moving
constexpr int MOVING_FRAMES = 5;
constexpr int FAR_AHEAD = 1200;  // a standing object's hit this far ahead is at a distance
constexpr int BEHIND = -500;     // an object first seen this far behind came from behind
constexpr int FRAMES_PER_SECOND = 60;
constexpr int RISE = 40;                     // pixels of height worth a word
constexpr int RUSH = 100;                    // pixels of travel worth a word
constexpr int GAUGE_BUILT = 500;             // gauge a move fills worth a word
constexpr int INVULNERABLE_START = 3;        // frames no strike lands at the start worth a word
constexpr int AIR_LEADS[] = {6, 10, 14, 3};  // frames into a jump before an air input starts

// Directions of a plain press asked about once a move runs: none, forward, back, down, up.
constexpr uint8_t FOLLOW_DIRECTIONS[] = {0, INPUT_FORWARD, INPUT_BACK, INPUT_DOWN, INPUT_UP};
constexpr uint8_t BUTTONS[] = {INPUT_A, INPUT_B, INPUT_C, INPUT_D};

char ButtonLetter(uint8_t button) {
    switch (button) {
        case INPUT_A:
            return 'A';
        case INPUT_B:
            return 'B';
        case INPUT_C:
            return 'C';
        default:
            return 'D';
    }
}

int KeyOf(uint8_t bit, int8_t facing) {
    switch (bit) {
        case INPUT_UP:
            return KEY_UP;
        case INPUT_DOWN:
            return KEY_DOWN;
        case INPUT_FORWARD:
            return facing < 0 ? KEY_LEFT : KEY_RIGHT;
        case INPUT_BACK:
            return facing < 0 ? KEY_RIGHT : KEY_LEFT;
        case INPUT_A:
            return KEY_A;
        case INPUT_B:
            return KEY_B;
        case INPUT_C:
            return KEY_C;
        default:
            return KEY_D;
    }
}

// An input mask (directions and buttons) as the pad bits of a side's joypad (side 1's unless told).
int PadBits(uint8_t mask, int8_t facing, int side = 0) {
    uint16_t word = 0;
    for (uint8_t bit :
         {INPUT_UP, INPUT_DOWN, INPUT_BACK, INPUT_FORWARD, INPUT_A, INPUT_B, INPUT_C, INPUT_D}) {
        if (mask & bit) word = static_cast<uint16_t>(word | 1u << KeyOf(bit, facing));
    }
    return static_cast<int>(PadBitsFromKeyWord(&g_game.settings.pads[side], word));
}

uint8_t LastDirection(int32_t row) {
    uint8_t last = 0;
    for (const CommandStep& step : CommandTable[row].steps) {
        if (step.mask == 0xFF) break;
        last = step.mask;
    }
    return last;
}

// The pad bits that enter the probe, one frame a step, the button with the last step.
std::vector<int> EntryFrames(const Probe& probe, int8_t facing) {
    std::vector<int> frames;
    if (probe.row < 0) {
        frames.push_back(PadBits(probe.direction | probe.button, facing));
        return frames;
    }
    for (const CommandStep& step : CommandTable[probe.row].steps) {
        if (step.mask == 0xFF) break;
        frames.push_back(PadBits(step.mask, facing));
    }
    frames.back() |= PadBits(probe.button, facing);
    return frames;
}

Fighter& Watched() {
    return g_battle.fighters[0];
}

bool Attacking(const AttackBlock& attack) {
    return attack.flags != 0 && attack.flags != 255 && (attack.flags & ATTACKF_AUTO_HIT) == 0;
}

bool ObjectArmed(const BattleObject& object) {
    return object.attack.flags != 0 && object.attack.flags != 255 && object.attack.hits > 0;
}

void RunFrame(int padBits, int pad2Bits = 0) {
    headless::SetPadBits(DX_INPUT_PAD1, padBits);
    headless::SetPadBits(DX_INPUT_PAD2, pad2Bits);
    ProcessMessage();  // the platform reads the pads here
    RunFightPipelineWithoutDrawing(&g_game, &g_battle, 1);
}

runs::FightMoment g_watchStart;  // both fighters standing once the round's intro is over

// The fight with the fighters `distance` pixels apart, both standing, side 1 with the gauge given.
void SetUpFight(int distance, uint16_t gauge) {
    runs::RestoreFightMoment(g_watchStart);
    Fighter& me = g_battle.fighters[0];
    Fighter& them = g_battle.fighters[1];
    me.x = static_cast<int16_t>(FIGHT_CENTRE - distance * 5 * me.opponentDir);
    them.x = static_cast<int16_t>(FIGHT_CENTRE + distance * 5 * me.opponentDir);
    me.superGauge = gauge;
    me.life = me.lifeBar = WATCHED_LIFE;
}

// Enters the move on the pads (a jump first for an air move, `airLead` frames into it) and
// returns true when the action started; that frame is frame 0 of the watch.
bool EnterMove(const Probe& probe, int32_t action, int airLead, int holdBits, uint8_t jump = INPUT_UP,
               bool opponentJumps = false) {
    Fighter& me = Watched();
    const std::vector<int> entry = EntryFrames(probe, me.facing);
    if (probe.air) {
        RunFrame(PadBits(jump, me.facing), opponentJumps ? PadBits(INPUT_UP, me.facing, 1) : 0);
        int airborne = 0;
        for (int frame = 0; frame < FRAMES_PER_SECOND && airborne < airLead; ++frame) {
            RunFrame(0);
            if (me.airborne != 0) airborne += 1;
        }
        if (airborne < airLead) return false;
    }
    for (int bits : entry) RunFrame(bits);
    if (me.action.current == action) return true;
    RunFrame(holdBits);
    return me.action.current == action;
}

bool FreeAgain(const Fighter& fighter) {
    return fighter.action.current == ACT_STAND || fighter.action.current == ACT_CROUCH ||
           fighter.action.current == ACT_LAND;
}

// One object of side 1 as a frame left it.
struct Seen {
    int32_t kind;
    int x;
    int y;
    bool armed;
};

std::vector<Seen> OwnObjects() {
    std::vector<Seen> seen;
    for (const BattleObject& object : g_battle.objects) {
        if (object.action == 0 || object.owner != 0) continue;
        seen.push_back({object.action, object.x, object.y, ObjectArmed(object)});
    }
    return seen;
}

// The least movement, relative to `origin`, that matches an object of the kind in the frame
// before; -1 when the kind was not there.
int Moved(const Seen& now, int origin, const std::vector<Seen>& before, int originBefore) {
    int least = -1;
    for (const Seen& then : before) {
        if (then.kind != now.kind) continue;
        const int moved = std::abs((now.x - origin) - (then.x - originBefore)) + std::abs(now.y - then.y);
        if (least < 0 || moved < least) least = moved;
    }
    return least;
}

// The fighter record with what a command check reads but never decides (keys, recognisers) set
// aside, so two records differ only in what a check did.
void Normalise(Fighter* fighter, const Fighter& reference) {
    std::memcpy(&fighter->input, &reference.input, sizeof fighter->input);
    std::memcpy(fighter->commands, reference.commands, sizeof fighter->commands);
    fighter->pressLevel = reference.pressLevel;
}

uint64_t Digest(const Fighter& fighter) {
    uint64_t hash = 1469598103934665603ull;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&fighter);
    for (size_t i = 0; i < sizeof fighter; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

std::vector<Probe> FollowProbes() {
    return ProbesOf(FOLLOW_DIRECTIONS, false);
}

// What a check does with the probe's input (nullptr: no input) in the fighter's present state.
struct CheckResult {
    int32_t action = 0;
    Fighter after;
};

void RunCheck(const Fighter& saved, const Probe* probe, int32_t slot, CheckResult* result) {
    Fighter& me = Watched();
    std::memcpy(&me, &saved, sizeof me);
    ApplyProbeInput(&me, probe);
    CommandProposal proposal{};
    CallCommandHook(&g_battle, &me, slot, &proposal);
    result->action = (proposal.flags & CMDF_TAKE) == 0 ? 0
                     : proposal.actionA != 0           ? proposal.actionA
                                                       : proposal.actionB;
    std::memcpy(&result->after, &me, sizeof me);
    Normalise(&result->after, saved);
}

bool SameFighter(const Fighter& a, const Fighter& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A further input that did something at a frame: the action it asked for (0: it changed the
// running move instead), and the digest of what the check left.
struct Candidate {
    int frame;
    int probe;
    int32_t running;  // the fighter's action when asked
    int32_t action;
    uint64_t digest;
};

// Asks the checks of every open slot about each further input, as the command walk would at
// the coming frame, and keeps those that do something nothing pressed would not.
void AskFollowUps(int frame, const std::vector<Probe>& probes, std::vector<Candidate>* found) {
    Fighter& me = Watched();
    Fighter saved;
    std::memcpy(&saved, &me, sizeof saved);
    const int32_t status = g_game.exitStatus;
    Fighter untouched;
    std::memcpy(&untouched, &saved, sizeof untouched);
    Normalise(&untouched, saved);
    CheckResult none;
    CheckResult with;
    // With the walk's or the jump's slot open the move is over: nothing there goes on with it.
    for (int32_t slot : {CMD_MOVE, CMD_JUMP}) {
        const uint8_t open = saved.cancelWindow.slots[slot];
        if (open != 0 && open != 255) return;
    }
    for (int32_t slot = 0; slot < CANCEL_SLOT_COUNT; ++slot) {
        const uint8_t open = saved.cancelWindow.slots[slot];
        if (open == 0 || open == 255) continue;
        RunCheck(saved, nullptr, slot, &none);
        for (int i = 0; i < static_cast<int>(probes.size()); ++i) {
            RunCheck(saved, &probes[i], slot, &with);
            const bool asked = with.action != 0 && with.action != none.action;
            const bool changed = with.action == 0 && !SameFighter(with.after, none.after) &&
                                 !SameFighter(with.after, untouched);
            if (asked || changed)
                found->push_back({frame, i, saved.action.current, with.action, Digest(with.after)});
        }
    }
    std::memcpy(&me, &saved, sizeof me);
    g_game.exitStatus = status;
}

// A further input made on a frame of a play.
struct Link {
    int frame;
    Probe probe;
};

// One play of the move: the follow-ups made on their frames, the checks asked after the last of
// them, the traits watched when asked for.
struct Play {
    Probe probe;
    int32_t action = 0;
    uint16_t gauge = 0;
    int distance = WATCH_DISTANCE;
    int airLead = 0;
    int holdBits = 0;
    int holdFrames = 0;
    std::vector<Link> links;
    bool askFollowUps = false;
    int lifeDropFrame = -1;  // a hit's loss of life on that frame, as if struck
};

struct Outcome {
    bool started = false;
    int frames = 0;
    bool grabbed = false;                      // the opponent was thrown
    std::set<int32_t> actions;                 // the move's own action ids
    std::vector<Candidate> candidates;         // after the last link
    std::vector<std::vector<int32_t>> course;  // action, variant, step per frame of the move
};

// What one kind of object did over a play.
struct KindSeen {
    int firstFrame = -1;
    int firstAhead = 0;     // tenths of a pixel ahead of the fighter when first seen
    bool hits = false;      // armed at some frame
    int armedFrame = -1;    // the first frame it was armed
    int moved = 0;          // frames it moved (one that hits: against the fighter)
    int standingAhead = 0;  // farthest ahead it was armed while standing still
    bool presentAtHeal = false;
    int32_t cameFrom = 0;  // the kind of an object it first showed nearer to than to the fighter
};

// What the frames of a play show of the move's traits.
class TraitWatch {
  public:
    TraitWatch(const Play& play, MoveTraits* traits)
        : play_(play),
          traits_(traits),
          facing_(Watched().facing),
          x0_(Watched().x),
          height0_(STAGE_FLOOR - Watched().y),
          originBefore_(x0_),
          maxLife_(Watched().life),
          gauge0_(Watched().superGauge) {}

    // After frame `frame`; `moveOver`: the fighter is free again, only its objects are watched.
    void Frame(int frame, bool moveOver) {
        const Fighter& me = Watched();
        if (!moveOver) Body(me);
        const bool healed = me.life > maxLife_;
        maxLife_ = std::max<int>(maxLife_, me.life);
        if (healed) traits_->heals = true;
        Objects(frame, me, healed);
    }

    bool ObjectsGone() const { return before_.empty(); }

    void Finish() {
        bool allFromBehind = true;
        for (const auto& [kind, seen] : kinds_) {
            if (seen.hits && seen.moved >= MOVING_FRAMES) {
                traits_->projectile = true;
                allFromBehind = allFromBehind && seen.firstAhead <= BEHIND;
            }
        }
        traits_->fromBehind = traits_->projectile && allFromBehind;
        // A hit standing far ahead; with a projectile out, it is where the projectile ends.
        for (const auto& [kind, seen] : kinds_) {
            if (traits_->projectile || !seen.hits || seen.standingAhead < FAR_AHEAD) continue;
            if (seen.standingAhead / 10 <= traits_->distantHit) continue;
            traits_->distantHit = seen.standingAhead / 10;
            traits_->distantDelay = seen.armedFrame;
        }
        // An ally: something from behind that never hits itself but brings what hits, or stands
        // by while the fighter heals.
        for (const auto& [kind, seen] : kinds_) {
            if (seen.hits || seen.firstAhead > BEHIND) continue;
            bool brings = false;
            for (const auto& [other, otherSeen] : kinds_) brings = brings || otherSeen.cameFrom == kind;
            if ((seen.moved >= MOVING_FRAMES && brings) || seen.presentAtHeal) traits_->ally = true;
        }
    }

  private:
    void Body(const Fighter& me) {
        const int travel = (me.x - x0_) * facing_ / 10;
        if (std::abs(travel) > std::abs(traits_->forward)) traits_->forward = travel;
        const int height = (STAGE_FLOOR - me.y - height0_) / 10;
        traits_->lift = std::max(traits_->lift, height);
        const bool striking = Attacking(me.attack);
        if (striking && me.motion.dy < 0) traits_->rise = std::max(traits_->rise, height);
        if (striking && !play_.probe.air) {
            const bool stand = (me.attack.flags & ATTACKF_GUARD_STAND) != 0;
            const bool crouch = (me.attack.flags & ATTACKF_GUARD_CROUCH) != 0;
            traits_->overhead = traits_->overhead || (stand && !crouch);
            traits_->low = traits_->low || (crouch && !stand);
        }
        if (striking && (me.attack.flags & ATTACKF_UNGUARDABLE) != 0) traits_->unguardable = true;
        if (me.throwEvent != 0 && traits_->grabReach < 0) traits_->grabReach = 0;
        if (striking && me.attack.onHitEvent >= EVT_GRAB_44 && me.attack.onHitEvent <= EVT_GRAB_51)
            traits_->grabOnHit = true;
        if (me.guardFlags & GUARDF_ARMOR) traits_->armour = true;
        // Invulnerable from the start for frames in which the opponent could act.
        const Fighter& them = g_battle.fighters[1];
        const bool themFrozen = them.hitstop > 0 && them.freezeExempt == 0;
        if (!themFrozen && invulnerableRun_ >= 0) {
            invulnerableRun_ = me.strikeInvuln > 0 ? invulnerableRun_ + 1 : -1;
            if (invulnerableRun_ >= INVULNERABLE_START) traits_->invulnerableStart = true;
        }
        traits_->gaugeGain = std::max(traits_->gaugeGain, me.superGauge - gauge0_);
    }

    void Objects(int frame, const Fighter& me, bool healed) {
        const std::vector<Seen> now = OwnObjects();
        for (const Seen& object : now) {
            KindSeen& seen = kinds_[object.kind];
            const int ahead = (object.x - me.x) * facing_;
            if (seen.firstFrame < 0) {
                seen.firstFrame = frame;
                seen.firstAhead = ahead;
                int nearest = std::abs(object.x - me.x) + std::abs(object.y - me.y);
                for (const Seen& other : now) {
                    const int apart = std::abs(other.x - object.x) + std::abs(other.y - object.y);
                    if (other.kind != object.kind && apart < nearest) {
                        nearest = apart;
                        seen.cameFrom = other.kind;
                    }
                }
            }
            // One that hits is judged against the fighter (one may follow it), one that never
            // hits against the stage.
            const int step =
                object.armed ? Moved(object, me.x, before_, originBefore_) : Moved(object, 0, before_, 0);
            if (step >= MOVING) seen.moved += 1;
            if (healed) seen.presentAtHeal = true;
            if (!object.armed) continue;
            if (!seen.hits) seen.armedFrame = frame;
            seen.hits = true;
            if (step >= 0 && step < MOVING) seen.standingAhead = std::max(seen.standingAhead, ahead);
        }
        for (const BattleObject& object : g_battle.objects) {
            if (object.action != 0 && object.owner == 0 && (object.flags & OBJF_REFLECTS) != 0)
                traits_->reflects = true;
        }
        before_ = now;
        originBefore_ = me.x;
    }

    const Play& play_;
    MoveTraits* traits_;
    int8_t facing_;
    int x0_;
    int height0_;
    int originBefore_;
    int maxLife_;
    int gauge0_;
    int invulnerableRun_ = 0;  // -1 once a strike could land
    std::vector<Seen> before_;
    std::map<int32_t, KindSeen> kinds_;
};

Outcome RunPlay(const Play& play, MoveTraits* traits) {
    Outcome outcome;
    const std::vector<Probe> probes = FollowProbes();
    SetUpFight(play.distance, play.gauge);
    Fighter& me = Watched();
    const Fighter& them = g_battle.fighters[1];
    if (!EnterMove(play.probe, play.action, play.airLead, play.holdBits)) return outcome;
    outcome.started = true;
    const int8_t facing = me.facing;
    const int lastLink = play.links.empty() ? -1 : play.links.back().frame;
    std::optional<TraitWatch> watch;
    if (traits != nullptr) watch.emplace(play, traits);
    bool moveOver = false;
    for (int frame = 0; frame < MOVE_FRAME_LIMIT + OBJECT_FRAME_LIMIT; ++frame) {
        if (frame > 0) {
            int bits = moveOver || frame >= play.holdFrames ? 0 : play.holdBits;
            if (!moveOver) {
                if (play.askFollowUps && frame > lastLink) AskFollowUps(frame, probes, &outcome.candidates);
                if (frame == play.lifeDropFrame) me.life = static_cast<uint16_t>(me.life - 100);
                for (const Link& link : play.links) {
                    if (link.frame != frame) continue;
                    bits = PadBits(link.probe.direction | link.probe.button, facing);
                    if (link.probe.row >= 0) {
                        me.commands[link.probe.row].ready =
                            std::max<uint8_t>(CommandTable[link.probe.row].readyFrames, 2);
                    }
                }
            }
            RunFrame(bits);
            if (g_game.exitStatus != EXIT_RUNNING) break;
        }
        if (!moveOver) {
            if (me.action.current >= ACT_SPECIAL1_LIGHT) outcome.actions.insert(me.action.current);
            outcome.course.push_back({me.action.current, me.action.variant, me.action.step});
            if (them.action.current == ACT_THROWN) outcome.grabbed = true;
            if (frame > 0 && FreeAgain(me)) {
                moveOver = true;
                outcome.frames = frame;
            }
        }
        if (!watch) {
            if (moveOver) break;
            continue;
        }
        watch->Frame(frame, moveOver);
        if (moveOver && watch->ObjectsGone()) break;
    }
    if (!moveOver) outcome.frames = MOVE_FRAME_LIMIT;
    if (watch) watch->Finish();
    return outcome;
}

// The further inputs that make the move go on, at the first frame any does so: one of its own
// actions asked for (not the move started anew), or the running move changed.
std::vector<Candidate> FollowUpsOf(const Outcome& outcome, int32_t started) {
    auto ownAction = [&](int32_t action) {
        if (action == 0) return true;
        if (action == started) return false;
        if (outcome.actions.count(action) != 0) return true;
        return action == ACT_D_SPECIAL_FOLLOW && outcome.actions.count(ACT_D_SPECIAL) != 0;
    };
    std::vector<Candidate> own;
    for (const Candidate& candidate : outcome.candidates) {
        if (outcome.actions.count(candidate.running) == 0 || !ownAction(candidate.action)) continue;
        if (!own.empty() && candidate.frame != own.front().frame) break;
        own.push_back(candidate);
    }
    return own;
}

// The inputs of a link as a player would make them: a button alone stands for every input of
// that button that does the same, a button with a direction for the motions that end on it; a
// button whose effect depends on the direction held is "a direction and" the button.
std::vector<std::string> Alternatives(const std::vector<Candidate>& own, const std::vector<Probe>& probes) {
    std::vector<std::string> texts;
    auto add = [&texts](const std::string& text) {
        if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
    };
    for (uint8_t button : BUTTONS) {
        std::set<uint64_t> plainDigests;
        std::vector<const Candidate*> plain;
        for (const Candidate& candidate : own) {
            const Probe& probe = probes[candidate.probe];
            if (probe.button == button && probe.row < 0) {
                plain.push_back(&candidate);
                plainDigests.insert(candidate.digest);
            }
        }
        const std::string letter(1, ButtonLetter(button));
        const bool neutral = std::any_of(plain.begin(), plain.end(),
                                         [&](const Candidate* c) { return probes[c->probe].direction == 0; });
        if (neutral && plainDigests.size() > 1) {
            add("a direction and " + letter);
            continue;
        }
        if (neutral) {
            add(letter);
            continue;
        }
        for (const Candidate* candidate : plain) add(InputText(probes[candidate->probe], true));
        for (const Candidate& candidate : own) {
            const Probe& probe = probes[candidate.probe];
            if (probe.button != button || probe.row < 0) continue;
            const bool covered = std::any_of(plain.begin(), plain.end(), [&](const Candidate* c) {
                return probes[c->probe].direction == LastDirection(probe.row);
            });
            if (!covered) add(InputText(probe, true));
        }
    }
    return texts;
}

// Follow-ups, one link after another, each the first input found at the first frame. A link
// found on the very next frame is the same window still open: a choice, not a further link.
void FindFollowUps(const Play& play, const Outcome& base, MoveTraits* traits) {
    const std::vector<Probe> probes = FollowProbes();
    Play chain = play;
    chain.askFollowUps = true;
    Outcome outcome = base;
    for (int link = 0; link < LINK_LIMIT; ++link) {
        const std::vector<Candidate> own = FollowUpsOf(outcome, play.action);
        if (own.empty()) break;
        if (!chain.links.empty() && own.front().frame == chain.links.back().frame + 1) break;
        traits->followUps.push_back(Alternatives(own, probes));
        chain.links.push_back({own.front().frame, probes[own.front().probe]});
        const int framesBefore = outcome.frames;
        outcome = RunPlay(chain, nullptr);
        if (!outcome.started) break;
        // The first input asking for an action the move never reached, and ending it sooner, stops it.
        const bool newAction = own.front().action != 0 && base.actions.count(own.front().action) == 0;
        if (link == 0 && newAction && outcome.frames + CUT_SHORT <= framesBefore) {
            traits->stops = true;
            break;
        }
    }
}

// ---- the burst ----

constexpr uint16_t BURST_GAUGE = 9000;                           // full: the burst's cost is never short
constexpr int BURST_DISTANCES[] = {30, 60, 100, 150, 200, 250};  // pixels between the fighters
constexpr int BURST_AIR_LEADS[] = {3, 7, 11, 15, 19, 23, 27, 31, 35, 39};  // frames into a jump
constexpr int BURST_WATCH_FRAMES = 60;
constexpr int FREE_FRAMES = 60;
constexpr int STRUCK_DISTANCE = 50;
constexpr int STRUCK_FRAME_LIMIT = 200;
constexpr int DASH = 40;  // pixels along the ground worth "dashes"
constexpr int LATE_LANDING_FRAMES = 150;
constexpr int FREE_AT_ONCE = 2;  // frames after the burst

// A guard, a hit or throw taken, a landing or getting up after one, or a defence's catch.
bool Reacting(int32_t action) {
    return (action >= ACT_BACK_DEFEND_STAND_START && action <= ACT_GUARD_POINT_AIR_PARRY) ||
           (action >= ACT_GUARD_STAND && action <= ACT_THROWN);
}

// The move reached the opponent: it took damage, its guard wore down, or it reacts.
bool Landed(const Fighter& them, uint16_t life, uint16_t guard) {
    return them.life < life || them.guardGauge < guard || Reacting(them.action.current);
}

// Whether B and C pressed together on the coming frame would start the burst: the game's command
// walk run on the fighter as this frame left it, with those two pressed alone (no motion ready),
// and then every record it touched put back.
bool BurstComesOut(Fighter* fighter) {
    Fighter saved[2];
    std::memcpy(saved, g_battle.fighters, sizeof saved);
    const int32_t status = g_game.exitStatus;
    const uint32_t random = GameRandomState();
    InputState& input = fighter->input;
    std::memset(input.pressed, 0, sizeof input.pressed);
    for (int key : {int{KEY_B}, int{KEY_C}, int{KEY_BC}}) {
        input.held[key] = input.pressed[key] = 1;
        input.pressBuffer[key] = 4;
    }
    for (CommandRecognizer& command : fighter->commands) command.ready = 0;
    fighter->superGauge = BURST_GAUGE;
    fighter->action.requestA = fighter->action.requestB = 0;
    SelectCommandMove(&g_battle, fighter);
    const int32_t asked = fighter->action.requestA != 0 ? fighter->action.requestA : fighter->action.requestB;
    const bool bursts = g_game.exitStatus == EXIT_RUNNING && (asked == ACT_BURST || asked == ACT_BURST_AIR);
    std::memcpy(g_battle.fighters, saved, sizeof saved);
    g_game.exitStatus = status;
    GameSetRandomState(random);
    return bursts;
}

// The move from its input against an opponent standing still, as the play says (the distance, the
// jump and how far into it), until the fighter is free again or the burst could start: the frame
// after which it could (-1: none) and whether the move landed.
int BurstFrameOf(const Probe& probe, int32_t action, const BurstChance& play, bool* landed) {
    SetUpFight(play.distance, BURST_GAUGE);
    if (!EnterMove(probe, action, play.airLead, 0, play.jump, play.opponentJumps)) return -1;
    Fighter& me = Watched();
    const Fighter& them = g_battle.fighters[1];
    const uint16_t life = them.life;
    const uint16_t guard = them.guardGauge;
    bool reached = false;
    int freeFrame = -1;
    for (int frame = 0; frame < MOVE_FRAME_LIMIT && g_game.exitStatus == EXIT_RUNNING; ++frame) {
        if (frame > 0) RunFrame(0);
        reached = reached || Landed(them, life, guard);
        *landed = *landed || reached;
        if (reached && freeFrame < 0 && BurstComesOut(&me)) return frame;
        if (freeFrame < 0 && frame > 0 && FreeAgain(me)) freeFrame = frame;
        // What it left on screen may still land once the fighter is free.
        if (freeFrame >= 0 && (reached || frame >= freeFrame + LATE_LANDING_FRAMES)) break;
    }
    return -1;
}

}  // namespace

bool PrepareWatch() {
    runs::RestoreFightStart();
    g_game.exitStatus = EXIT_RUNNING;
    for (int side = 0; side < 2; ++side) {
        g_game.players[side].cpuControlled = 0;
        g_game.settings.pads[side].device = side == 0 ? DX_INPUT_PAD1 : DX_INPUT_PAD2;
    }
    for (int frame = 0; frame < INTRO_FRAME_LIMIT && g_game.exitStatus == EXIT_RUNNING; ++frame) {
        RunFrame(0);
        if (g_battle.roundIntroClock == -1 && g_battle.fighters[0].action.current == ACT_STAND &&
            g_battle.fighters[1].action.current == ACT_STAND) {
            runs::SaveFightMoment(&g_watchStart);
            return true;
        }
    }
    return false;
}

std::vector<Probe> ProbesOf(std::span<const uint8_t> plainDirections, bool air) {
    std::vector<Probe> probes;
    for (int32_t row = 0; row < COMMAND_COUNT; ++row) {
        for (uint8_t button : BUTTONS) {
            if (CommandTable[row].buttons & button)
                probes.push_back(Probe{row, LastDirection(row), button, air});
        }
    }
    for (uint8_t direction : plainDirections) {
        for (uint8_t button : BUTTONS) probes.push_back(Probe{-1, direction, button, air});
    }
    return probes;
}

void ApplyProbeInput(Fighter* fighter, const Probe* probe) {
    std::memset(&fighter->input, 0, sizeof fighter->input);
    std::memset(fighter->commands, 0, sizeof fighter->commands);
    InputState& input = fighter->input;
    const uint8_t direction = probe != nullptr ? probe->direction : 0;
    for (uint8_t bit : {INPUT_UP, INPUT_DOWN, INPUT_BACK, INPUT_FORWARD}) {
        if (direction & bit) input.held[KeyOf(bit, fighter->facing)] = 1;
    }
    if (direction & INPUT_FORWARD) input.held[KEY_FORWARD] = 1;
    if (direction & INPUT_BACK) input.held[KEY_BACK] = 1;
    if (direction == 0) input.held[KEY_NEUTRAL] = 1;
    if (probe == nullptr) return;
    const int button = KeyOf(probe->button, fighter->facing);
    input.held[button] = input.pressed[button] = 1;
    input.pressBuffer[button] = 4;
    if (probe->row >= 0) fighter->commands[probe->row].ready = CommandTable[probe->row].readyFrames;
}

std::string InputText(const Probe& probe, bool bareButton) {
    std::string text;
    if (probe.row < 0) {
        if (!bareButton || probe.direction != 0) text += std::to_string(runs::PadDigit(probe.direction));
    } else {
        uint8_t ends = 0;
        for (const CommandStep& step : CommandTable[probe.row].steps) {
            if (step.mask == 0xFF) break;
            text += std::to_string(runs::PadDigit(step.mask));
            if (step.mask == INPUT_UP || step.mask == INPUT_DOWN || step.mask == INPUT_BACK ||
                step.mask == INPUT_FORWARD) {
                ends |= step.mask;
            }
        }
        if (ends == (INPUT_UP | INPUT_DOWN | INPUT_BACK | INPUT_FORWARD)) text = "360";
    }
    text += ButtonLetter(probe.button);
    return text;
}

MoveTraits WatchMove(const Probe& probe, int32_t action, uint16_t gauge) {
    MoveTraits traits;
    Play play;
    play.probe = probe;
    play.action = action;
    play.gauge = gauge;
    play.askFollowUps = true;
    Outcome base;
    for (int lead : AIR_LEADS) {
        play.airLead = lead;
        traits = MoveTraits{};
        base = RunPlay(play, &traits);
        if (base.started || !probe.air) break;
    }
    if (!base.started) return traits;
    traits.started = true;
    play.askFollowUps = false;

    // Held: a charge keeps the move back for as long as the button is down.
    Play held = play;
    held.holdBits = PadBits(probe.button, Watched().facing);
    held.holdFrames = HOLD_FRAMES;
    traits.charge = RunPlay(held, nullptr).frames >= base.frames + CHARGE_GAIN;

    FindFollowUps(play, base, &traits);

    // A grab: the farthest distance from which it still takes hold.
    if (traits.grabReach >= 0 && !probe.air) {
        Play reach = play;
        reach.distance = CLOSEST;
        if (RunPlay(reach, nullptr).grabbed) {
            int low = CLOSEST, high = FARTHEST + 1;
            while (high - low > 1) {
                reach.distance = (low + high) / 2;
                if (RunPlay(reach, nullptr).grabbed) {
                    low = reach.distance;
                } else {
                    high = reach.distance;
                }
            }
            traits.grabReach = low;
        }
    }
    // What follows a grab or a grabbing hit shows only once it has taken hold.
    if (traits.followUps.empty() && (traits.grabReach >= 0 || traits.grabOnHit)) {
        Play close = play;
        close.distance = CLOSEST;
        close.askFollowUps = true;
        const Outcome held = RunPlay(close, nullptr);
        if (held.grabbed) FindFollowUps(close, held, &traits);
    }

    // Armour: a hit taken while it holds may turn the move into its answer.
    if (traits.armour) {
        constexpr int STRUCK_FRAME = 2;
        Play struck = play;
        struck.lifeDropFrame = STRUCK_FRAME;
        const Outcome hit = RunPlay(struck, nullptr);
        const size_t end =
            std::min({hit.course.size(), base.course.size(), size_t{STRUCK_FRAME + STRUCK_COURSE}});
        for (size_t i = STRUCK_FRAME; i < end; ++i) {
            if (hit.course[i] != base.course[i] && hit.actions == base.actions) traits.counter = true;
        }
    }
    return traits;
}

std::string DescribeMove(const MoveTraits& traits, const Probe& probe) {
    if (!traits.started) return "(did not come out)";
    const std::string button(1, InputText(probe).back());
    // First what the move is; a move none of these names is a strike.
    std::vector<std::string> words;
    if (traits.ally && traits.projectile) {
        words.push_back("an ally runs in and throws a projectile");
    } else if (traits.ally && traits.heals) {
        words.push_back("an ally heals you");
    } else if (traits.ally) {
        words.push_back("calls an ally");
    } else if (traits.projectile) {
        words.push_back(traits.fromBehind ? "projectile from behind" : "projectile");
    }
    if (traits.heals && !traits.ally) words.push_back("heals you");
    if (traits.distantHit > 0) {
        std::string text = "hits " + std::to_string(traits.distantHit) + " px ahead";
        if (traits.distantDelay >= FRAMES_PER_SECOND)
            text += ", " + std::to_string(traits.distantDelay / FRAMES_PER_SECOND) + " s later";
        words.push_back(text);
    }
    if (traits.grabReach >= FARTHEST) {
        words.push_back("grab from any distance");
    } else if (traits.grabReach > 0) {
        words.push_back("grab within " + std::to_string(traits.grabReach) + " px");
    } else if (traits.grabReach == 0) {
        words.push_back("grab");
    }
    if (traits.grabOnHit) words.push_back("a hit that turns into a grab");
    if (traits.charge) words.push_back("charge: hold " + button + ", let go to strike");
    if (traits.counter) words.push_back("counter: strikes back when hit");
    // A move made in the air rises with its jump: that rise is worth no word.
    const bool rises = !probe.air && traits.rise >= RISE;
    if (rises) words.push_back("rising strike");
    if (words.empty()) words.push_back("strike");

    // Then how it moves, how to guard it, and what else shows.
    if (!probe.air && !rises && traits.lift >= RISE) words.push_back("leaps");
    if (traits.forward >= RUSH) words.push_back("rushes forward");
    if (traits.forward <= -RUSH) words.push_back("moves back");
    if (traits.armour && !traits.counter) words.push_back("takes hits without flinching");
    if (traits.unguardable) {
        words.push_back("unguardable");
    } else if (traits.overhead && traits.low) {
        words.push_back("hits high and low");
    } else if (traits.overhead) {
        words.push_back("guard it standing");
    } else if (traits.low) {
        words.push_back("guard it crouching");
    }
    if (traits.reflects) words.push_back("reflects projectiles");
    if (traits.invulnerableStart) words.push_back("starts invulnerable");
    if (traits.gaugeGain >= GAUGE_BUILT) words.push_back("fills the gauge");

    if (traits.stops) {
        const std::string link = traits.followUps.front().front();
        words.push_back("press " + link + (link == button ? " again" : "") + " to stop it");
    } else if (traits.followUps.size() == 1) {
        // One further input, made once or again: any of its alternatives does something.
        const std::vector<std::string>& alternatives = traits.followUps.front();
        std::string link;
        for (size_t i = 0; i < alternatives.size(); ++i)
            link += (i == 0 ? "" : i + 1 == alternatives.size() ? " or " : ", ") + alternatives[i];
        words.push_back("press " + link + " during it");
    } else if (!traits.followUps.empty()) {
        // A chain: each input in its own window, one after the other.
        std::string links;
        for (const std::vector<std::string>& alternatives : traits.followUps) {
            std::string link;
            for (const std::string& alternative : alternatives)
                link += (link.empty() ? "" : "/") + alternative;
            links += (links.empty() ? "" : ", ") + link;
        }
        words.push_back("press " + links + " in turn");
    }
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : "; ") + word;
    return text;
}

int32_t ActionOfInput(const Probe& probe) {
    SetUpFight(WATCH_DISTANCE, 0);
    EnterMove(probe, ACT_NONE, AIR_LEADS[0], 0);  // no move is ACT_NONE: the entry and a frame more
    return Watched().action.current;
}

BurstChance FindBurstAfter(const Probe& probe, int32_t action) {
    BurstChance chance;
    const std::vector<int> ground = {0};
    const std::vector<int> air(std::begin(BURST_AIR_LEADS), std::end(BURST_AIR_LEADS));
    // An air move from a jump straight up, then from one at the opponent, then from one straight
    // up beside an opponent jumping too.
    for (int way = 0; way < 3; ++way) {
        for (int distance : BURST_DISTANCES) {
            for (int lead : probe.air ? air : ground) {
                BurstChance play = chance;
                play.distance = distance;
                play.airLead = lead;
                play.jump = way == 1 ? INPUT_UP | INPUT_FORWARD : INPUT_UP;
                play.opponentJumps = way == 2;
                play.frame = BurstFrameOf(probe, action, play, &chance.landed);
                if (play.frame < 0) continue;
                play.bursts = play.landed = true;
                return play;
            }
        }
        if (!probe.air) break;
    }
    return chance;
}

OtherBursts BurstsOutsideMoves() {
    OtherBursts found;
    Fighter& me = Watched();
    const Fighter& them = g_battle.fighters[1];
    auto ask = [&found, &me] {
        found.seen.insert(me.action.current);
        if (BurstComesOut(&me)) found.bursts.insert(me.action.current);
    };
    // Standing, walking either way, crouching, jumping.
    for (uint8_t held :
         {uint8_t{0}, uint8_t{INPUT_FORWARD}, uint8_t{INPUT_BACK}, uint8_t{INPUT_DOWN}, uint8_t{INPUT_UP}}) {
        SetUpFight(WATCH_DISTANCE, BURST_GAUGE);
        for (int frame = 0; frame < FREE_FRAMES && g_game.exitStatus == EXIT_RUNNING; ++frame) {
            RunFrame(PadBits(held, me.facing));
            ask();
        }
    }
    // The opponent's ground normals, taken standing, guarded standing and guarded crouching.
    for (uint8_t direction : {uint8_t{0}, uint8_t{INPUT_DOWN}}) {
        for (uint8_t button : {INPUT_A, INPUT_B, INPUT_C}) {
            for (uint8_t defence : {uint8_t{0}, uint8_t{INPUT_BACK}, uint8_t(INPUT_BACK | INPUT_DOWN)}) {
                SetUpFight(STRUCK_DISTANCE, BURST_GAUGE);
                const int blow = PadBits(direction | button, them.facing, 1);
                for (int frame = 0; frame < STRUCK_FRAME_LIMIT && g_game.exitStatus == EXIT_RUNNING;
                     ++frame) {
                    RunFrame(PadBits(defence, me.facing), frame == 0 ? blow : 0);
                    ask();
                    if (frame > 0 && FreeAgain(me) && FreeAgain(them)) break;
                }
            }
        }
    }
    return found;
}

BurstTraits WatchBurst(const Probe& probe, int32_t action, const BurstChance& chance) {
    BurstTraits traits;
    // The same moment played on twice, without the burst and with it: how far and how high the
    // burst takes the fighter beyond where the move itself would have.
    int forward[2] = {0, 0};
    int rise[2] = {0, 0};
    for (int burst = 0; burst < 2; ++burst) {
        SetUpFight(chance.distance, BURST_GAUGE);
        if (!EnterMove(probe, action, chance.airLead, 0, chance.jump, chance.opponentJumps)) return traits;
        for (int frame = 1; frame <= chance.frame; ++frame) RunFrame(0);
        Fighter& me = Watched();
        const int x = me.x;
        const int y = me.y;
        const int gauge = me.superGauge;
        const int8_t facing = me.facing;
        // Pressed during the hit's freeze, the burst waits for it to end.
        RunFrame(burst ? PadBits(INPUT_B | INPUT_C, facing) : 0);
        auto bursting = [&me] {
            return me.action.current == ACT_BURST || me.action.current == ACT_BURST_AIR;
        };
        int frame = 0;
        for (; burst && !bursting() && frame < BURST_WATCH_FRAMES && g_game.exitStatus == EXIT_RUNNING;
             ++frame) {
            RunFrame(0);
        }
        if (burst) {
            traits.started = bursting();
            if (!traits.started) return traits;
            traits.gaugeSpent = gauge - me.superGauge;
            traits.gaugeLockFrames = me.gaugeLock;
        }
        bool invulnerableRun = true;
        const int start = frame;
        for (; frame < BURST_WATCH_FRAMES && g_game.exitStatus == EXIT_RUNNING; ++frame, RunFrame(0)) {
            forward[burst] = std::max(forward[burst], (me.x - x) * facing / 10);
            rise[burst] = std::max(rise[burst], (y - me.y) / 10);
            if (!burst) continue;
            if (Attacking(me.attack)) traits.hits = true;
            const uint8_t attack = me.cancelWindow.slots[CMD_A];
            if (traits.freeAfter < 0 && attack != 0 && attack != 255) traits.freeAfter = frame - start;
            invulnerableRun = invulnerableRun && me.strikeInvuln > 0;
            if (invulnerableRun) traits.invulnerable += 1;
        }
    }
    traits.forward = forward[1] - forward[0];
    traits.rise = rise[1] - rise[0];
    return traits;
}

std::string DescribeBurst(const BurstTraits& traits, bool air) {
    if (!traits.started) return "(did not come out)";
    std::string text;
    if (traits.rise >= RISE) {
        text = std::string("jumps") + (traits.forward >= RUSH ? " forward" : "") + (air ? " again" : "");
    } else if (traits.forward >= DASH && !air) {
        text = "dashes forward";
    } else {
        text = air ? "falls" : "stands";
        if (traits.freeAfter >= 0 && traits.freeAfter <= FREE_AT_ONCE) text += ", free to attack at once";
    }
    if (traits.hits) text += ", striking";
    if (traits.invulnerable >= INVULNERABLE_START) text += ", invulnerable at first";
    return text;
}

}  // namespace sim
