/*
 * Builds a fighter's picture from a resting pose for its posture, then scales that pose to the
 * look's height and bends it so the attacking limb reaches into the box that TemplateBoxes places.
 * It then paints the figure from back to front through a Pen that turns units into pixels. The
 * roster look gives the colours. Variants turn the clothes and trim, and the scene inks are
 * matched to the nearest colours of the scene table. Objects and empty postures draw only an
 * energy shape in their box. A bust draws the whole standing figure on a scratch canvas and copies
 * its non-zero pixels inside the rectangle.
 */
#include "tools/standin/figure.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "assets/asset_table.h"
#include "battle/roster.h"
#include "tools/standin/standin.h"

namespace {

// The colour variants turn clothes and trim round the colour circle; grey clothes gain colour.
constexpr int kVariantTurns[FIGHTER_PALETTE_COUNT] = {0, 150, 200, 90, 250, 40};

// The look of a slot's roster row; kub's for a slot outside the roster.
const FighterLook& LookOf(int slot) {
    const RosterEntry* entry = RosterEntryFor(slot);
    return (entry != nullptr ? entry : RosterEntryFor(ROSTER_KUB))->look;
}

// Variant 0 returns the colour unchanged. Otherwise the hue turns by the table entry, modulo 360,
// and saturation and value are raised to at least 150 and 110. For example, hue 300 with variant 2
// becomes (300 + 200) % 360 = 140. The modulo on the variant keeps any variant number inside the
// table.
Hsv Turned(Hsv colour, int variant) {
    if (variant == 0) return colour;
    colour.h = static_cast<int16_t>((colour.h + kVariantTurns[variant % FIGHTER_PALETTE_COUNT]) % 360);
    colour.s = std::max<uint8_t>(colour.s, 150);
    colour.v = std::max<uint8_t>(colour.v, 110);
    return colour;
}

// Keeps three fifths of the value, so 200 becomes 120. The product is computed as int, so it
// cannot wrap before the cast.
Hsv Darker(Hsv colour) {
    colour.v = static_cast<uint8_t>(colour.v * 3 / 5);
    return colour;
}

// The fighter's colours in the order of the sprite inks below.
constexpr int FIGURE_COLOURS = 8;
// `out` needs room for FIGURE_COLOURS entries, and their order is the field order of FigureInks.
// Only the clothes and trim pass through Turned, so skin, hair and energy look the same in every
// variant. The last entry is a pale form of the energy hue.
void FigureColours(int slot, int variant, Hsv* out) {
    const FighterLook& look = LookOf(slot);
    const Hsv main = Turned(look.main, variant);
    out[0] = Hsv{0, 0, 32};  // outline
    out[1] = main;
    out[2] = Darker(main);
    out[3] = Turned(look.trim, variant);
    out[4] = look.skin;
    out[5] = look.hair;
    out[6] = look.energy;
    out[7] = Hsv{look.energy.h, 40, 255};
}

// ---- the figure's joints ------------------------------------------------------------------------

struct Point {
    int x, y;
};

Point Mid(Point a, Point b) {
    return Point{(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// Floor of the square root, found by counting up. The loop runs root + 1 times, so 50 gives 7
// after eight checks. Zero and negative inputs give 0.
int IntSqrt(int64_t n) {
    if (n <= 0) return 0;
    int64_t r = 0;
    while ((r + 1) * (r + 1) <= n) ++r;
    return static_cast<int>(r);
}

// All points are in units, x toward the opponent and y growing downward. The feet sit on y = 0, so
// a standing head is at y = -71.
struct Pose {
    Point head, shoulder, hip;
    Point elbowF, handF, elbowB, handB;  // front (toward the opponent) and back
    Point kneeF, footF, kneeB, footB;
};

// The resting pose of each posture, for the tallest build, in units with the feet at (0, 0).
Pose BasePose(ArtPosture posture) {
    // The default case serves POSTURE_STAND and every posture not listed here.
    switch (posture) {
        case POSTURE_CROUCH:
            return Pose{{4, -45}, {1, -33}, {-3, -15}, {8, -26}, {14, -32}, {-2, -24},
                        {6, -32}, {9, -16}, {9, -1},   {-8, -7}, {-12, -1}};
        case POSTURE_AIR:
            return Pose{{2, -77},  {1, -64}, {0, -40}, {8, -56},  {14, -58}, {-6, -54},
                        {-9, -62}, {9, -35}, {5, -22}, {-4, -30}, {-9, -21}};
        case POSTURE_LAUNCHED:
            return Pose{{-12, -50}, {-6, -45}, {6, -37},  {-4, -53}, {1, -58}, {-11, -39},
                        {-15, -33}, {12, -43}, {16, -50}, {12, -32}, {16, -25}};
        case POSTURE_DOWN:
            return Pose{{21, -6}, {14, -6},  {-4, -5},  {9, -2},   {4, -2},  {9, -9},
                        {3, -10}, {-14, -9}, {-25, -3}, {-14, -4}, {-26, -2}};
        default:
            return Pose{{2, -71}, {1, -58}, {0, -36}, {8, -47},  {14, -53}, {-5, -46},
                        {5, -52}, {5, -18}, {8, -1},  {-5, -18}, {-8, -1}};
    }
}

// Shorter builds: every joint drawn toward the feet (upright) or the hips (in the air).
void ApplyHeight(ArtPosture posture, int percent, Pose* pose) {
    // Grounded postures scale toward y = 0, so the feet stay on the floor. The other postures
    // scale toward the hip, so the figure keeps its height in the air. Only y changes. `anchor` is
    // a copy, so scaling pose->hip in the loop does not move it. With 90 percent, a standing head
    // at -71 becomes -6390 / 100 = -63 (the division truncates toward zero).
    const bool grounded = posture == POSTURE_STAND || posture == POSTURE_CROUCH;
    const Point anchor = grounded ? Point{0, 0} : pose->hip;
    Point* joints[] = {&pose->head,  &pose->shoulder, &pose->hip,   &pose->elbowF,
                       &pose->handF, &pose->elbowB,   &pose->handB, &pose->kneeF,
                       &pose->footF, &pose->kneeB,    &pose->footB};
    for (Point* p : joints) p->y = anchor.y + (p->y - anchor.y) * percent / 100;
}

// Returns the point `length` units from `from` toward `to`, or `to` itself when it is nearer. For
// example, from (0, 0) toward (30, 40) with length 25, the distance is 50 and the result is (15,
// 20).
Point Along(Point from, Point to, int length) {
    const int64_t dx = to.x - from.x, dy = to.y - from.y;
    const int distance = IntSqrt(dx * dx + dy * dy);
    if (distance <= length || distance == 0) return to;
    return Point{from.x + static_cast<int>(dx * length / distance),
                 from.y + static_cast<int>(dy * length / distance)};
}

// A bent joint between two ends: the middle, pushed `bend` units to one side.
Point Bent(Point from, Point to, int bend) {
    // The offset runs along (dy, -dx), scaled to `bend` units. From (0, 0) to (10, 0) with bend 2,
    // this gives (5, -2), which is 2 units up. Flooring the distance at 1 avoids dividing by zero
    // when the ends meet.
    const Point m = Mid(from, to);
    const int64_t dx = to.x - from.x, dy = to.y - from.y;
    const int distance = std::max(1, IntSqrt(dx * dx + dy * dy));
    return Point{m.x + static_cast<int>(dy * bend / distance), m.y - static_cast<int>(dx * bend / distance)};
}

enum Swing : uint8_t { SWING_NONE, SWING_ACROSS, SWING_UP, SWING_DOWN, SWING_BURST };

// How an attack is thrown: which limbs reach where, and the swing drawn in the rest of the box.
struct AttackPose {
    // `arm` and `leg` say which front limb reaches for `target`, and `both` sends the back arm
    // too. In each case of AttackFor at most one of `arm` and `leg` is set.
    bool arm, leg, both;
    Point target;
    Swing swing;
};

// `far` is the box's far edge, and mid, long and low reaches stop 2 units short of it. Reaches not
// listed, REACH_NONE among them, move no limb and draw no swing, so ApplyAttack leaves the resting
// pose as it is.
AttackPose AttackFor(ArtReach reach, const HitBox& box) {
    const int far = box.x + box.halfWidth, top = box.y - box.halfHeight, bottom = box.y + box.halfHeight;
    switch (reach) {
        case REACH_SHORT:
            return AttackPose{true, false, false, {box.x + box.halfWidth / 2, box.y}, SWING_ACROSS};
        case REACH_MID:
            return AttackPose{true, false, false, {far - 2, box.y}, SWING_ACROSS};
        case REACH_LONG:
            return AttackPose{false, true, false, {far - 2, box.y}, SWING_ACROSS};
        case REACH_LOW:
            return AttackPose{false, true, false, {far - 2, bottom - 3}, SWING_ACROSS};
        case REACH_HIGH:
            return AttackPose{true, false, false, {box.x + 2, top + 2}, SWING_UP};
        case REACH_ANTI_AIR:
            return AttackPose{true, false, false, {box.x, top + 2}, SWING_UP};
        case REACH_AIR_DOWN:
            return AttackPose{false, true, false, {box.x + 4, bottom - 2}, SWING_DOWN};
        case REACH_GRAB:
            return AttackPose{true, false, true, {box.x + 2, box.y - 4}, SWING_NONE};
        case REACH_WIDE:
            return AttackPose{true, false, true, {box.x, box.y - 6}, SWING_BURST};
        default:
            return AttackPose{false, false, false, {0, 0}, SWING_NONE};
    }
}

// The reach box as TemplateBoxes places it for the posture.
HitBox ReachOf(ArtPosture posture, ArtReach reach) {
    // The pose aims into the same box the frame's attack data uses, so the drawn limb and swing
    // lie where the hit box is.
    return TemplateBoxes(posture, reach).boxes[BOX_ATTACK_FIRST];
}

// `limb` is the look's limb thickness, and each unit of it adds 2 units of reach. The lean is
// applied first, so the arm is measured from the leaned shoulder. For a standing figure the arm
// length is (-36 - -58) * 6 / 5 = 26, plus limb * 2. The leg length is 36 * 11 / 10 + 4 = 43 on
// the ground. In the air it uses a fixed 30, because the hip's y is not a height above the floor
// there.
void ApplyAttack(ArtPosture posture, const AttackPose& attack, int limb, Pose* pose) {
    if (!attack.arm && !attack.leg) return;
    // The upper body leans into the blow.
    const int lean = attack.target.x > pose->shoulder.x ? 3 : 0;
    for (Point* p : {&pose->head, &pose->shoulder, &pose->elbowB, &pose->handB}) p->x += lean;
    const int armLength = (pose->hip.y - pose->shoulder.y) * 6 / 5 + limb * 2;
    if (attack.arm) {
        pose->handF = Along(pose->shoulder, attack.target, armLength);
        pose->elbowF = Bent(pose->shoulder, pose->handF, 2);
        if (attack.both) {
            pose->handB = Along(pose->shoulder, Point{attack.target.x, attack.target.y + 8}, armLength);
            pose->elbowB = Bent(pose->shoulder, pose->handB, -2);
        } else {
            pose->handB = Point{pose->shoulder.x + 2, pose->shoulder.y + 8};  // the other fist pulled back
            pose->elbowB = Point{pose->shoulder.x - 5, pose->shoulder.y + 9};
        }
    }
    if (attack.leg) {
        const int legLength = (posture == POSTURE_AIR ? 30 : -pose->hip.y) * 11 / 10 + 4;
        pose->footF = Along(pose->hip, attack.target, legLength);
        pose->kneeF = Bent(pose->hip, pose->footF, -2);
        // While kicking, the front arm is tucked against the chest whatever the resting pose had.
        pose->handF = Point{pose->shoulder.x + 6, pose->shoulder.y + 4};
        pose->elbowF = Point{pose->shoulder.x + 6, pose->shoulder.y + 10};
    }
}

// ---- drawing in units ---------------------------------------------------------------------------

struct Pen {
    // The canvas, the unit-to-pixel placement and the palette indices, shared by every drawing
    // helper below.
    Canvas* canvas;
    FigurePlace place;
    FigureInks inks;

    // With quarters 8, one unit is two pixels. For example, origin 100 and x = -10 give pixel 80.
    int X(int x) const { return place.originX + x * place.quarters / 4; }
    int Y(int y) const { return place.originY + y * place.quarters / 4; }
    // Floored at 1 pixel, so thin limbs never vanish at small scales.
    int Size(int units) const { return std::max(1, units * place.quarters / 4); }

    // A limb segment with its outline.
    void Limb(Point a, Point b, int radius, uint8_t ink) const {
        const int r = Size(radius);
        // The outline goes down first, one pixel wider, and the fill then covers all but a
        // one-pixel rim. Swapping the order would hide the fill.
        FillCapsule(canvas, X(a.x), Y(a.y), X(b.x), Y(b.y), r + 1, inks.outline);
        FillCapsule(canvas, X(a.x), Y(a.y), X(b.x), Y(b.y), r, ink);
    }
    // A capsule with both ends on one point is a disc.
    void Blob(Point c, int radius, uint8_t ink) const { Limb(c, c, radius, ink); }
    void Line(Point a, Point b, int radius, uint8_t ink) const {
        // Unlike Size, this allows radius 0, which the swing and energy lines use for one-pixel
        // strokes.
        FillCapsule(canvas, X(a.x), Y(a.y), X(b.x), Y(b.y), std::max(0, radius * place.quarters / 4), ink);
    }
    void Polygon(const Point* points, int count, uint8_t ink, bool outlined) const {
        // The fixed arrays hold 8 points, so `count` must not exceed 8. The callers here pass 3 or
        // 4. The edges are outlined first, so the fill covers their inner half.
        int xs[8], ys[8];
        for (int i = 0; i < count; ++i) xs[i] = X(points[i].x), ys[i] = Y(points[i].y);
        if (outlined) {
            for (int i = 0; i < count; ++i)
                FillCapsule(canvas, xs[i], ys[i], xs[(i + 1) % count], ys[(i + 1) % count], 1, inks.outline);
        }
        FillConvex(canvas, xs, ys, count, ink);
    }
    // An ellipse given by its centre and radii in units.
    void Oval(Point c, int rx, int ry, uint8_t ink, bool outlined) const {
        // `w` and `h` are pixel diameters. The outline ellipse is two pixels larger each way and
        // is drawn beneath.
        const int w = std::max(1, 2 * rx * place.quarters / 4), h = std::max(1, 2 * ry * place.quarters / 4);
        if (outlined) FillEllipse(canvas, X(c.x) - w / 2 - 1, Y(c.y) - h / 2 - 1, w + 2, h + 2, inks.outline);
        FillEllipse(canvas, X(c.x) - w / 2, Y(c.y) - h / 2, w, h, ink);
    }
    void Ring(Point c, int rx, int ry, int thickness, uint8_t ink) const {
        const int w = std::max(1, 2 * rx * place.quarters / 4), h = std::max(1, 2 * ry * place.quarters / 4);
        FillRing(canvas, X(c.x) - w / 2, Y(c.y) - h / 2, w, h, Size(thickness), ink);
    }
};

// A band across a limb or body, perpendicular to the segment a-b at a: the chest and hips.
void Quad(const Pen& pen, Point a, int halfA, Point b, int halfB, uint8_t ink) {
    // Each side point lies `half` units from its end along (-dy, dx), the perpendicular. The
    // corner order a+, a-, b-, b+ walks the band's edge without crossing. For example, a shoulder
    // at (0, -58) and a hip at (0, -36) with half 8 give corners (-8, -58) and (8, -58) at the
    // top.
    const int64_t dx = b.x - a.x, dy = b.y - a.y;
    const int length = std::max(1, IntSqrt(dx * dx + dy * dy));
    auto side = [&](Point p, int half, int sign) {
        return Point{p.x + sign * static_cast<int>(-dy * half / length),
                     p.y + sign * static_cast<int>(dx * half / length)};
    };
    const Point corners[4] = {side(a, halfA, 1), side(a, halfA, -1), side(b, halfB, -1), side(b, halfB, 1)};
    pen.Polygon(corners, 4, ink, true);
}

// Draws in layers: gear behind the head, then the face, then the gear on top, then the eye. Each
// later layer covers the earlier ones. `r` is the head radius in units.
void DrawHead(const Pen& pen, const FighterLook& look, Point c) {
    const int r = look.head;
    const FigureInks& k = pen.inks;
    // What lies behind the head first.
    switch (look.gear) {
        case GEAR_LONG:
            pen.Polygon(std::array<Point, 4>{Point{c.x - r - 1, c.y - r / 2}, Point{c.x + 1, c.y - r / 2},
                                             Point{c.x - 1, c.y + r + 7}, Point{c.x - r - 3, c.y + r + 7}}
                            .data(),
                        4, k.hair, true);
            break;
        case GEAR_TAIL:
            pen.Limb(Point{c.x - r, c.y - r / 2}, Point{c.x - r - 6, c.y + r}, 2, k.hair);
            break;
        case GEAR_HOOD:
            pen.Oval(Point{c.x - 1, c.y - 1}, r + 2, r + 2, k.main, true);
            break;
        case GEAR_BUN:
            pen.Blob(Point{c.x - r + 1, c.y - r}, 3, k.hair);
            break;
        case GEAR_BAND:
            pen.Limb(Point{c.x - r, c.y - r / 2}, Point{c.x - r - 6, c.y + 2}, 1, k.trim);
            break;
        default:
            break;
    }
    // The hood oval already stands in for the outlined head, so the face is a smaller oval without
    // an outline, shifted forward.
    if (look.gear == GEAR_HOOD) {
        pen.Oval(Point{c.x + 1, c.y + 1}, r - 2, r - 1, k.skin, false);  // the face in the hood
    } else {
        pen.Oval(c, r, r, k.skin, true);
    }
    // What sits on top.
    const Point capCentre{c.x - 1, c.y - r / 2};
    switch (look.gear) {
        case GEAR_LONG:
        case GEAR_TAIL:
        case GEAR_BUN:
        case GEAR_BAND:
        case GEAR_CROWN:
            // Gears that show hair get a cap over the top half of the head. Gears falling to the
            // default case draw no cap.
            pen.Oval(capCentre, r, r / 2 + 1, k.hair, false);
            break;
        case GEAR_SPIKES:
            // Three triangles at x offsets of -4, 0 and 4, rising 4 units above the crown. The cap
            // drawn after them covers their bases.
            for (int i = -1; i <= 1; ++i) {
                const Point spike[3] = {Point{c.x + 4 * i - 3, c.y - r / 2},
                                        Point{c.x + 4 * i + 3, c.y - r / 2},
                                        Point{c.x + 4 * i - 1, c.y - r - 4}};
                pen.Polygon(spike, 3, k.hair, true);
            }
            pen.Oval(capCentre, r, r / 2 + 1, k.hair, false);
            break;
        case GEAR_HELMET:
            pen.Oval(Point{c.x, c.y - 1}, r + 1, r, k.main, true);
            pen.Line(Point{c.x, c.y - 1}, Point{c.x + r, c.y - 1}, 1, k.trim);  // the visor
            break;
        case GEAR_HAT: {
            const Point crown[4] = {Point{c.x - r + 1, c.y - r + 1}, Point{c.x + r - 1, c.y - r + 1},
                                    Point{c.x + r - 2, c.y - r - 4}, Point{c.x - r + 2, c.y - r - 4}};
            pen.Polygon(crown, 4, k.trim, true);
            pen.Limb(Point{c.x - r - 3, c.y - r + 1}, Point{c.x + r + 4, c.y - r + 1}, 1, k.trim);
            break;
        }
        case GEAR_HORNS:
            for (int side : {-1, 1}) {
                const Point horn[3] = {Point{c.x + side * (r - 2) - 2, c.y - r + 2},
                                       Point{c.x + side * (r - 2) + 2, c.y - r + 1},
                                       Point{c.x + side * (r + 2), c.y - r - 5}};
                pen.Polygon(horn, 3, k.hair, true);
            }
            break;
        case GEAR_MOHAWK: {
            const Point fin[4] = {Point{c.x - r, c.y - 2}, Point{c.x - r + 2, c.y - r - 5},
                                  Point{c.x + r - 1, c.y - r - 3}, Point{c.x + r - 1, c.y - r + 2}};
            pen.Polygon(fin, 4, k.hair, true);
            break;
        }
        default:
            break;
    }
    // The band is drawn after the cap so that it lies across the hair.
    if (look.gear == GEAR_BAND) pen.Line(Point{c.x - r, c.y - r / 2}, Point{c.x + r, c.y - r / 2}, 1, k.trim);
    if (look.gear == GEAR_CROWN) {
        for (int i = -1; i <= 1; ++i) {
            const Point point[3] = {Point{c.x + 3 * i - 2, c.y - r + 1}, Point{c.x + 3 * i + 2, c.y - r + 1},
                                    Point{c.x + 3 * i, c.y - r - 4}};
            pen.Polygon(point, 3, k.trim, true);
        }
    }
    // The eye, on the side the figure faces.
    pen.Oval(Point{c.x + r / 2 + 1, c.y}, 1, 1, k.outline, false);
}

// The swing or energy of an attack, drawn behind the figure inside its box.
void DrawSwing(const Pen& pen, Swing swing, const HitBox& box, Point from) {
    // `from` is the reaching hand or foot. The across lines start at most 6 units behind it and
    // never left of the box. DrawFighterFigure calls this before any limb, so the figure covers
    // the swing.
    const int left = box.x - box.halfWidth, right = box.x + box.halfWidth;
    const int top = box.y - box.halfHeight, bottom = box.y + box.halfHeight;
    const uint8_t ink = pen.inks.effect, core = pen.inks.effectCore;
    switch (swing) {
        case SWING_ACROSS:
            for (int i = -1; i <= 1; ++i) {
                const int y = box.y + i * box.halfHeight / 2;
                pen.Line(Point{std::max(left, from.x - 6), y}, Point{right - 1, y}, 0, ink);
            }
            pen.Ring(Point{right - box.halfHeight, box.y}, box.halfHeight, box.halfHeight, 1, core);
            break;
        case SWING_UP:
        case SWING_DOWN:
            for (int i = -1; i <= 1; ++i) {
                const int x = box.x + i * box.halfWidth / 2;
                pen.Line(Point{x, top + 1}, Point{x, bottom - 1}, 0, ink);
            }
            // The ring sits inside the end the swing travels to, one half-width in from the top or
            // bottom edge.
            pen.Ring(Point{box.x, swing == SWING_UP ? top + box.halfWidth : bottom - box.halfWidth},
                     box.halfWidth, box.halfWidth, 1, core);
            break;
        case SWING_BURST:
            pen.Ring(Point{box.x, box.y}, box.halfWidth, box.halfHeight, 2, ink);
            pen.Ring(Point{box.x, box.y}, box.halfWidth * 2 / 3, box.halfHeight * 2 / 3, 1, core);
            for (int i = 0; i < 8; ++i) {
                static const int kRays[8][2] = {{4, 0},  {3, 3},   {0, 4},  {-3, 3},
                                                {-4, 0}, {-3, -3}, {0, -4}, {3, -3}};
                const Point c{box.x, box.y};
                // Each ray runs from 0.4 to 0.8 of the box's half-extent in its direction. For
                // example, {4, 0} with halfWidth 10 spans x + 4 to x + 8.
                pen.Line(
                    Point{c.x + kRays[i][0] * box.halfWidth / 10, c.y + kRays[i][1] * box.halfHeight / 10},
                    Point{c.x + kRays[i][0] * box.halfWidth / 5, c.y + kRays[i][1] * box.halfHeight / 5}, 0,
                    core);
            }
            break;
        default:
            break;
    }
}

// Energy objects: projectiles, pillars, rings and waves, each a shape of its own.
void DrawEnergy(const Pen& pen, ArtReach reach, const HitBox& box) {
    // `box` is the reach's box from the object template, and each shape is fitted to it.
    const Point c{box.x, box.y};
    const uint8_t ink = pen.inks.effect, core = pen.inks.effectCore;
    switch (reach) {
        case REACH_PROJECTILE:
            for (int i = -1; i <= 1; ++i)  // the trail
                pen.Line(Point{c.x - box.halfWidth, c.y + i * box.halfHeight / 2},
                         Point{c.x, c.y + i * box.halfHeight / 3}, 0, ink);
            pen.Oval(Point{c.x + box.halfWidth / 4, c.y}, box.halfWidth * 3 / 4, box.halfHeight, ink, true);
            pen.Oval(Point{c.x + box.halfWidth / 3, c.y}, box.halfWidth / 3, box.halfHeight / 2, core, false);
            break;
        case REACH_PILLAR: {
            // Ovals are stacked every `step` units between the box's ends, alternating in width.
            // With halfWidth 6 they are 6 and 4 in turn.
            const int step = std::max<int>(4, box.halfWidth);
            for (int y = box.y - box.halfHeight + step; y <= box.y + box.halfHeight - step; y += step) {
                const int half = box.halfWidth - ((y / step) % 2 != 0 ? box.halfWidth / 3 : 0);
                pen.Oval(Point{c.x, y}, half, step, ink, false);
            }
            pen.Line(Point{c.x, box.y - box.halfHeight + 2}, Point{c.x, box.y + box.halfHeight - 2},
                     std::max<int>(1, box.halfWidth / 3), core);
            break;
        }
        case REACH_RING:
            pen.Ring(c, box.halfWidth, box.halfHeight, 2, ink);
            pen.Oval(c, box.halfWidth / 3, box.halfHeight / 3, core, false);
            break;
        case REACH_SHOCKWAVE:
            // The ring is centred on the box's bottom edge and is twice the box's half-height
            // tall, so its upper half spans the box like a wave rising from the ground.
            pen.Ring(Point{c.x, c.y + box.halfHeight}, box.halfWidth, box.halfHeight * 2, 2, ink);
            pen.Ring(Point{c.x, c.y + box.halfHeight}, box.halfWidth * 2 / 3, box.halfHeight * 4 / 3, 1,
                     core);
            break;
        case REACH_METER:
        case REACH_POINTER: {
            // The right and bottom corners are one unit in, so the rectangle covers exactly the
            // box's width and height.
            const Point corners[4] = {Point{box.x - box.halfWidth, box.y - box.halfHeight},
                                      Point{box.x + box.halfWidth - 1, box.y - box.halfHeight},
                                      Point{box.x + box.halfWidth - 1, box.y + box.halfHeight - 1},
                                      Point{box.x - box.halfWidth, box.y + box.halfHeight - 1}};
            pen.Polygon(corners, 4, ink, true);
            break;
        }
        default:
            // Radii are floored at 2 and 1 so that tiny or zero-sized boxes still show a mark.
            pen.Oval(c, std::max<int>(2, box.halfWidth), std::max<int>(2, box.halfHeight), ink, true);
            pen.Oval(c, std::max<int>(1, box.halfWidth / 2), std::max<int>(1, box.halfHeight / 2), core,
                     false);
            break;
    }
}

// `table` holds 4 bytes per index in B, G, R order, matching HsvToBgr's output. Index 0 is skipped
// because it is the transparent background. Green weighs most in the distance. On a tie the lower
// index wins, because only a strictly smaller distance replaces the best. The -1 start makes the
// first index the initial best.
uint8_t NearestSceneInk(const uint8_t* table, Hsv colour) {
    uint8_t bgr[3];
    HsvToBgr(colour.h, colour.s, colour.v, bgr);
    int best = 1;
    int64_t bestDistance = -1;
    for (int i = 1; i < 256; ++i) {
        const int64_t db = table[4 * i] - bgr[0], dg = table[4 * i + 1] - bgr[1],
                      dr = table[4 * i + 2] - bgr[2];
        const int64_t distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (bestDistance < 0 || distance < bestDistance) bestDistance = distance, best = i;
    }
    return static_cast<uint8_t>(best);
}

}  // namespace

// Index 0 stays zero. Indices 1 to 8 hold the figure colours in FigureInks order, which
// FighterSpriteInks relies on. The ramp runs from 24 at index 9 to 24 + 246 * 231 / 246 = 255 at
// index 255. The fourth byte of each entry stays zero.
void FighterFigureColours(int slot, int variant, uint8_t* table) {
    std::fill(table, table + COLOUR_TABLE_SIZE, 0);
    Hsv colours[FIGURE_COLOURS];
    FigureColours(slot, variant, colours);
    for (int i = 0; i < FIGURE_COLOURS; ++i)
        HsvToBgr(colours[i].h, colours[i].s, colours[i].v, table + 4 * (i + 1));
    // Every other index: a grey ramp, so nothing drawn by mistake is black (transparent).
    for (int i = FIGURE_COLOURS + 1; i < 256; ++i) {
        const uint8_t v =
            static_cast<uint8_t>(24 + (i - FIGURE_COLOURS - 1) * 231 / (255 - FIGURE_COLOURS - 1));
        table[4 * i] = table[4 * i + 1] = table[4 * i + 2] = v;
    }
}

// These indices point at the slots FighterFigureColours fills, so one sprite shows in any
// variant's colours by switching tables.
FigureInks FighterSpriteInks() {
    return FigureInks{1, 2, 3, 4, 5, 6, 7, 8};
}

// Only variant 0 is matched. Two figure colours can land on the same scene ink when the scene
// table has no closer entries.
FigureInks FighterSceneInks(int slot) {
    uint8_t table[COLOUR_TABLE_SIZE];
    SceneColourTable(table);
    Hsv colours[FIGURE_COLOURS];
    FigureColours(slot, 0, colours);
    uint8_t inks[FIGURE_COLOURS];
    for (int i = 0; i < FIGURE_COLOURS; ++i) inks[i] = NearestSceneInk(table, colours[i]);
    return FigureInks{inks[0], inks[1], inks[2], inks[3], inks[4], inks[5], inks[6], inks[7]};
}

void DrawFighterFigure(int slot, ArtPosture posture, ArtReach reach, const FigurePlace& place,
                       const FigureInks& inks, Canvas* canvas) {
    const Pen pen{canvas, place, inks};
    // Objects draw only energy. A reach that only shows, or has none, draws the default oval over
    // the body box. Any other reach draws its own shape in the attack box.
    if (posture == POSTURE_OBJECT || posture == POSTURE_EMPTY) {
        const FrameBoxes set = TemplateBoxes(POSTURE_OBJECT, reach);
        const bool shows = reach == REACH_NONE || reach == REACH_SHOW_ONLY;
        DrawEnergy(pen, shows ? REACH_NONE : reach,
                   shows ? set.boxes[BOX_BODY_FIRST] : set.boxes[BOX_ATTACK_FIRST]);
        return;
    }
    const FighterLook& look = LookOf(slot);
    Pose pose = BasePose(posture);
    ApplyHeight(posture, look.height, &pose);
    const HitBox box = ReachOf(posture, reach);
    const AttackPose attack = AttackFor(reach, box);
    ApplyAttack(posture, attack, look.limb, &pose);
    // The swing is drawn first, from the limb that reaches, so everything after it lies on top.
    DrawSwing(pen, attack.swing, box, attack.leg ? pose.footF : pose.handF);
    // Sleeves colour only the front arm in clothes. The back arm takes the shade instead.
    const uint8_t armInk = look.sleeves ? inks.main : inks.skin;
    // Legs are one unit thicker than arms.
    const int arm = look.limb, leg = look.limb + 1;
    if (look.dress == DRESS_CAPE) {
        // The cape falls from the shoulders to below the hip, past the back of the waist. It is
        // drawn before every limb, so the whole figure covers it.
        const Point cape[4] = {Point{pose.shoulder.x + 2, pose.shoulder.y - 1},
                               Point{pose.shoulder.x - look.shoulder, pose.shoulder.y},
                               Point{pose.hip.x - look.waist - 8, (pose.footB.y + pose.hip.y) / 2 + 8},
                               Point{pose.hip.x, (pose.footB.y + pose.hip.y) / 2 + 10}};
        pen.Polygon(cape, 4, inks.hair, true);
    }
    // Far limbs in the shade, then the body, then the near limbs and the head.
    pen.Limb(pose.shoulder, pose.elbowB, arm, look.sleeves ? inks.mainShade : inks.skin);
    pen.Limb(pose.elbowB, pose.handB, arm, look.sleeves ? inks.mainShade : inks.skin);
    pen.Blob(pose.handB, arm + 1, inks.trim);
    pen.Limb(pose.hip, pose.kneeB, leg, inks.mainShade);
    pen.Limb(pose.kneeB, pose.footB, leg, inks.mainShade);
    pen.Blob(pose.footB, leg, inks.trim);
    pen.Limb(pose.hip, pose.kneeF, leg, inks.main);
    pen.Limb(pose.kneeF, pose.footF, leg, inks.main);
    pen.Blob(pose.footF, leg, inks.trim);
    if (look.dress == DRESS_SKIRT || look.dress == DRESS_ROBE) {
        const Point knees = Mid(pose.kneeF, pose.kneeB);
        // A skirt ends at the knees and a robe halfway from the knees to the feet. Both widen by 4
        // units toward the hem.
        const Point hem = look.dress == DRESS_ROBE ? Mid(knees, Mid(pose.footF, pose.footB)) : knees;
        Quad(pen, pose.hip, look.waist, hem, look.waist + 4, inks.main);
    }
    Quad(pen, pose.shoulder, look.shoulder, pose.hip, look.waist, inks.main);
    pen.Line(Point{pose.hip.x - look.waist + 1, pose.hip.y - 2},
             Point{pose.hip.x + look.waist - 1, pose.hip.y - 2}, 1,
             inks.trim);  // the belt
    DrawHead(pen, look, pose.head);
    // The front arm is drawn last, so a punch crosses over the chest and the head.
    pen.Limb(pose.shoulder, pose.elbowF, arm, armInk);
    pen.Limb(pose.elbowF, pose.handF, arm, armInk);
    pen.Blob(pose.handF, arm + 1, inks.trim);
}

void DrawFighterCard(int x, int y, int w, int h, const FigureInks& inks, Canvas* canvas) {
    // Stripes run along diagonals where col + row is constant, each `stripe` pixels wide. A
    // 320-pixel card gets 32-pixel stripes and an 8-pixel frame.
    const int stripe = std::max(4, h / 10);
    for (int row = std::max(y, 0); row < std::min(y + h, canvas->height); ++row) {
        for (int col = std::max(x, 0); col < std::min(x + w, canvas->width); ++col) {
            const bool light = ((col - x + row - y) / stripe) % 2 == 0;
            canvas->pixels[static_cast<size_t>(row) * canvas->width + col] =
                light ? inks.mainShade : inks.outline;
        }
    }
    OutlineRect(canvas, x, y, w, h, std::max(1, h / 40), inks.trim);
}

void DrawFighterBust(int slot, int x, int y, int w, int h, const FigureInks& inks, Canvas* canvas) {
    // Small pictures show the head and shoulders (about 26 units), larger ones down to the hips.
    const bool small = h < 100;
    // The scale fits 26 by 24 units when small and 56 by 32 otherwise, with at least 2 quarters.
    // For example, a 512 by 320 cut-in gets min(22, 64) = 22 quarters, and its head sits at y =
    // 96.
    const int quarters =
        std::max(2, small ? std::min(h * 4 / 26, w * 4 / 24) : std::min(h * 4 / 56, w * 4 / 32));
    const FighterLook& look = LookOf(slot);
    Pose pose = BasePose(POSTURE_STAND);
    ApplyHeight(POSTURE_STAND, look.height, &pose);
    const int headY = y + (small ? h * 2 / 5 : h * 3 / 10);
    // The origin puts the head's unit point at the rectangle's centre column and at headY.
    const FigurePlace place{x + w / 2 - pose.head.x * quarters / 4, headY - pose.head.y * quarters / 4,
                            quarters};
    Canvas figure;
    // The scratch canvas matches the target, so the figure can spill past the rectangle. The copy
    // below then cuts it off, and zero pixels leave the card underneath showing.
    CanvasInit(&figure, canvas->width, canvas->height, 0);
    DrawFighterFigure(slot, POSTURE_STAND, REACH_NONE, place, inks, &figure);
    // Kept within the rectangle.
    for (int row = std::max(y, 0); row < std::min(y + h, canvas->height); ++row) {
        for (int col = std::max(x, 0); col < std::min(x + w, canvas->width); ++col) {
            const uint8_t ink = figure.pixels[static_cast<size_t>(row) * figure.width + col];
            if (ink != 0) canvas->pixels[static_cast<size_t>(row) * canvas->width + col] = ink;
        }
    }
}
