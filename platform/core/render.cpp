// The software renderer: one 640 x 480 RGB565 back buffer, clipped drawing of boxes, lines and
// images. Positions may lie far outside the screen, so extents are worked out in 64 bits (or
// doubles for slanted shapes) and clipped before any pixel is touched.
#include "platform/core/render.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/backend.h"
#include "platform/core/images.h"
#include "platform/core/spans.h"
#include "platform/platform.h"

namespace platform {
namespace {

constexpr int W = SCREEN_WIDTH;
constexpr int H = SCREEN_HEIGHT;

// Two buffers: one being drawn, the other holding the picture last presented, which stays
// unchanged for the backend to read until the next flip. The draw buffer's pixels are brought
// up to date only when they are first drawn on or read: after a flip it takes the presented
// picture, after a clear it is blacked out, unless its first drawing covers it anyway.
uint16_t g_buffers[2][W * H];
int g_drawBuffer = 0;
enum class Pending { NOTHING, PRESENTED, BLACK };
Pending g_pending = Pending::NOTHING;

uint16_t* DrawPixels() {
    uint16_t* pixels = g_buffers[g_drawBuffer];
    if (g_pending == Pending::PRESENTED) {
        std::memcpy(pixels, g_buffers[1 - g_drawBuffer], sizeof g_buffers[0]);
    } else if (g_pending == Pending::BLACK) {
        std::memset(pixels, 0, sizeof g_buffers[0]);
    }
    g_pending = Pending::NOTHING;
    return pixels;
}

struct DrawState {
    int clipX1 = 0, clipY1 = 0, clipX2 = W, clipY2 = H;  // right and bottom left out
    int blendMode = DX_BLENDMODE_NOBLEND;
    int blendParam = 255;
    int brightR = 255, brightG = 255, brightB = 255;
};
DrawState g_state;

// Scratch row for mirrored and stretched sources.
uint16_t g_row[W];
int g_texelColumn[W];

int ClampByte(int v) {
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

// The pipe of the current draw settings; false when nothing would change on screen.
bool CurrentPipe(SpanPipe* pipe) {
    pipe->blendMode = g_state.blendMode;
    pipe->alpha = g_state.blendParam;
    if (pipe->blendMode == DX_BLENDMODE_ALPHA && pipe->alpha == 255) pipe->blendMode = DX_BLENDMODE_NOBLEND;
    if (pipe->blendMode != DX_BLENDMODE_NOBLEND && pipe->alpha == 0) return false;
    pipe->brightR = g_state.brightR;
    pipe->brightG = g_state.brightG;
    pipe->brightB = g_state.brightB;
    pipe->bright = (g_state.brightR & g_state.brightG & g_state.brightB) != 255;
    return g_state.clipX1 < g_state.clipX2 && g_state.clipY1 < g_state.clipY2;
}

uint16_t* Target(int x, int y) {
    return DrawPixels() + static_cast<ptrdiff_t>(y) * W + x;
}

// Fills [l, r) x [t, b), clipped.
void FillRect(int64_t l, int64_t t, int64_t r, int64_t b, uint16_t colour, const SpanPipe& pipe) {
    l = std::max<int64_t>(l, g_state.clipX1);
    t = std::max<int64_t>(t, g_state.clipY1);
    r = std::min<int64_t>(r, g_state.clipX2);
    b = std::min<int64_t>(b, g_state.clipY2);
    if (l >= r || t >= b) return;
    for (int64_t y = t; y < b; ++y) {
        ColourSpan(Target(static_cast<int>(l), static_cast<int>(y)), colour, static_cast<int>(r - l), pipe);
    }
}

// floor(num / den) for den > 0.
int64_t FloorDiv(__int128 num, __int128 den) {
    __int128 q = num / den;
    if (num % den != 0 && num < 0) --q;
    return static_cast<int64_t>(q);
}

// Texel indices of the screen pixels p, p + 1, p + 2 ... when texel 0 starts at edge a and
// texel `size` at edge b (b < a mirrors): the texel under each pixel's centre. Steps by whole
// numbers from one pixel to the next, so a stretched row costs no division per pixel.
class TexelWalk {
  public:
    TexelWalk(int64_t p, int64_t a, int64_t b, int size) : last_(size - 1) {
        int64_t num = (2 * (p - a) + 1) * size;
        int64_t step = 2 * int64_t{size};
        den_ = 2 * (b - a);
        if (den_ < 0) {
            num = -num;
            step = -step;
            den_ = -den_;
        }
        // Floor quotients with remainders in [0, den): a quotient below 0 is clamped to
        // texel 0 whichever way it is rounded.
        quotient_ = FloorDiv(num, den_);
        remainder_ = num - quotient_ * den_;
        stepQuotient_ = FloorDiv(step, den_);
        stepRemainder_ = step - stepQuotient_ * den_;
    }
    int Texel() const { return static_cast<int>(std::clamp<int64_t>(quotient_, 0, last_)); }
    void Next() {
        quotient_ += stepQuotient_;
        remainder_ += stepRemainder_;
        if (remainder_ >= den_) {
            remainder_ -= den_;
            ++quotient_;
        }
    }

  private:
    int64_t last_;
    int64_t den_;
    int64_t quotient_, remainder_;
    int64_t stepQuotient_, stepRemainder_;
};

// The first drawing of a frame, a plain picture 1:1 over the cleared screen (the stage): its
// pixels are copied, transparent ones being as black as what they would leave, and only the
// rest of the screen is blacked out.
void CopyOverBlack(const uint16_t* first, int w, TexelWalk rows, int64_t l, int64_t t, int64_t r, int64_t b) {
    uint16_t* pixels = g_buffers[g_drawBuffer];
    g_pending = Pending::NOTHING;
    const size_t left = static_cast<size_t>(l), width = static_cast<size_t>(r - l),
                 right = W - static_cast<size_t>(r);
    std::memset(pixels, 0, static_cast<size_t>(t) * W * sizeof *pixels);
    for (int64_t y = t; y < b; ++y, rows.Next()) {
        uint16_t* row = pixels + y * W;
        std::memset(row, 0, left * sizeof *row);
        std::memcpy(row + left, first + static_cast<size_t>(rows.Texel()) * w, width * sizeof *row);
        std::memset(row + r, 0, right * sizeof *row);
    }
    std::memset(pixels + b * W, 0, static_cast<size_t>(H - b) * W * sizeof *pixels);
}

// Where the texels of a row begin on the screen: columns are monotonic, so with key k the
// column (or w - column, mirrored), g_firstPixel[k] is the first of the n pixels whose key is k
// or more (k from 0 to w + 1).
int g_firstPixel[MAX_IMAGE_SIDE + 2];

void FirstPixels(const int* columns, int n, int w, bool mirrored) {
    int k = 0;
    for (int i = 0; i < n; ++i) {
        const int key = mirrored ? w - columns[i] : columns[i];
        for (; k <= key; ++k) g_firstPixel[k] = i;
    }
    for (; k <= w + 1; ++k) g_firstPixel[k] = n;
}

// The screen pixels (from, to) whose texels lie in columns first to end - 1.
void PixelsOfColumns(int first, int end, int w, bool mirrored, int* from, int* to) {
    // Mirrored, a texel below c has a key above w - c.
    *from = mirrored ? g_firstPixel[w - end + 1] : g_firstPixel[first];
    *to = mirrored ? g_firstPixel[w - first + 1] : g_firstPixel[end];
}

// A stretched row cut into pieces: stretches of whole runs of k pixels per texel, texels one
// after the other, that ExpandTexels repeats, and the rest, looked up pixel by pixel. The game
// draws its pictures a pixel wider than a whole factor, so most runs are k long and a few k + 1.
struct RowPiece {
    int start, end;
    bool expand;
};
RowPiece g_pieces[W];

int SplitRow(const int* columns, int n, int k, bool mirrored, RowPiece* pieces) {
    constexpr int SHORTEST_STRETCH = 16;  // below this the lookups are as quick
    const int step = mirrored ? -1 : 1;
    int count = 0;
    int lookupFrom = 0;    // the pixels from here to the open stretch are looked up
    int stretchFrom = -1;  // the open stretch, -1 none
    const auto close = [&](int end) {
        if (stretchFrom >= 0 && end - stretchFrom >= SHORTEST_STRETCH) {
            if (lookupFrom < stretchFrom) pieces[count++] = {lookupFrom, stretchFrom, false};
            pieces[count++] = {stretchFrom, end, true};
            lookupFrom = end;
        }
        stretchFrom = -1;
    };
    for (int i = 0; i < n;) {
        int j = i + 1;
        while (j < n && columns[j] == columns[i]) ++j;
        if (j - i != k) {
            close(i);
        } else if (stretchFrom < 0 || columns[i] != columns[i - 1] + step) {
            close(i);
            stretchFrom = i;
        }
        i = j;
    }
    close(n);
    if (lookupFrom < n) pieces[count++] = {lookupFrom, n, false};
    return count;
}

// An image stretched onto the axis-aligned rectangle between x edges xa (texel column 0) and
// xb, and y edges ya (texel row 0) and yb. Exact 1:1 when the sizes match.
void DrawImageRect(const Image& image, int64_t xa, int64_t ya, int64_t xb, int64_t yb, bool trans,
                   const SpanPipe& pipe) {
    const int64_t l = std::max<int64_t>(std::min(xa, xb), g_state.clipX1);
    const int64_t r = std::min<int64_t>(std::max(xa, xb), g_state.clipX2);
    const int64_t t = std::max<int64_t>(std::min(ya, yb), g_state.clipY1);
    const int64_t b = std::min<int64_t>(std::max(ya, yb), g_state.clipY2);
    if (l >= r || t >= b) return;
    const int n = static_cast<int>(r - l);
    const int w = image.width;
    const uint16_t* pixels = image.pixels.data();
    const bool additive = pipe.blendMode == DX_BLENDMODE_ADD;
    // A pixel of value 0 changes nothing when it is transparent, or added: only the span of a
    // row between its first and last other pixel is drawn.
    const RowSpan* spans = trans || additive ? NonZeroSpans(image) : nullptr;
    TexelWalk rows(t, ya, yb, image.height);

    // A straight 1:1 span reads the image row in place.
    if (xb - xa == w) {
        if (g_pending == Pending::BLACK && pipe.blendMode == DX_BLENDMODE_NOBLEND && !pipe.bright) {
            CopyOverBlack(pixels + (l - xa), w, rows, l, t, r, b);
            return;
        }
        for (int64_t y = t; y < b; ++y, rows.Next()) {
            const int row = rows.Texel();
            int64_t from = l, to = r;
            if (spans != nullptr) {
                from = std::max(from, xa + spans[row].first);
                to = std::min(to, xa + spans[row].end);
                if (from >= to) continue;
            }
            const uint16_t* src = pixels + static_cast<size_t>(row) * w + (from - xa);
            ImageSpan(Target(static_cast<int>(from), static_cast<int>(y)), src, static_cast<int>(to - from),
                      trans, pipe);
        }
        return;
    }
    // Anything else is gathered into g_row, once for each texel row: a picture stretched to
    // k times its height repeats each gathered row k times. An additive draw turns the row
    // into what each pixel adds just as often.
    TexelWalk columns(l, xa, xb, w);
    for (int i = 0; i < n; ++i, columns.Next()) g_texelColumn[i] = columns.Texel();
    const bool mirrored = xb < xa;
    if (spans != nullptr) FirstPixels(g_texelColumn, n, w, mirrored);
    // Stretches of k pixels per texel are repeated without a lookup per pixel.
    const int64_t across = mirrored ? xa - xb : xb - xa;
    const int k = across / w <= 4 ? static_cast<int>(across / w) : 0;
    const int pieceCount = ExpandsWhole(k) ? SplitRow(g_texelColumn, n, k, mirrored, g_pieces) : 0;
    int gathered = -1;
    int from = 0, to = n;
    for (int64_t y = t; y < b; ++y, rows.Next()) {
        const int row = rows.Texel();
        if (row != gathered) {
            gathered = row;
            if (spans != nullptr) {
                PixelsOfColumns(spans[row].first, spans[row].end, w, mirrored, &from, &to);
            }
            const uint16_t* src = pixels + static_cast<size_t>(row) * w;
            if (pieceCount == 0) {
                for (int i = from; i < to; ++i) g_row[i] = src[g_texelColumn[i]];
            }
            for (int p = 0; p < pieceCount; ++p) {
                const RowPiece& piece = g_pieces[p];
                const int start = std::max(piece.start, from), end = std::min(piece.end, to);
                if (start >= end) continue;
                if (piece.expand) {
                    ExpandTexels(g_row + start, src, g_texelColumn[start], (start - piece.start) % k,
                                 end - start, k, mirrored);
                } else {
                    for (int i = start; i < end; ++i) g_row[i] = src[g_texelColumn[i]];
                }
            }
            if (additive) AdditiveSources(g_row + from, to - from, pipe);
        }
        if (from >= to) continue;
        uint16_t* dst = Target(static_cast<int>(l) + from, static_cast<int>(y));
        if (additive) {
            AddSpan(dst, g_row + from, to - from);
        } else {
            ImageSpan(dst, g_row + from, to - from, trans, pipe);
        }
    }
}

// Texture coordinates as an affine function of the screen position: (u, v) at the screen
// point (ox, oy) plus the changes per pixel to the right and per pixel down.
struct Affine {
    double ox, oy, u0, v0, dudx, dvdx, dudy, dvdy;
};

// The affine map taking point a to texel (ua, va), a + e1 to (ua + du1, va + dv1) and
// a + e2 to (ua + du2, va + dv2). False when the three points are collinear.
bool MakeAffine(double ax, double ay, double e1x, double e1y, double e2x, double e2y, double ua, double va,
                double du1, double dv1, double du2, double dv2, Affine* out) {
    const double det = e1x * e2y - e1y * e2x;
    if (det == 0.0) return false;
    // Screen deltas to (s, t) in the basis (e1, e2), then to texels.
    const double sdx = e2y / det, sdy = -e2x / det;
    const double tdx = -e1y / det, tdy = e1x / det;
    *out = Affine{ax,
                  ay,
                  ua,
                  va,
                  du1 * sdx + du2 * tdx,
                  dv1 * sdx + dv2 * tdx,
                  du1 * sdy + du2 * tdy,
                  dv1 * sdy + dv2 * tdy};
    return true;
}

constexpr double TEXEL_LIMIT = 1 << 20;  // keeps fixed-point texel steps inside 64 bits

int64_t ToFixed(double texels) {
    return static_cast<int64_t>(std::clamp(texels, -TEXEL_LIMIT, TEXEL_LIMIT) * 4294967296.0);
}

// Samples one row span [xs, xe) of screen row y through the affine map (nearest texel).
void SampleRow(const Image& image, const Affine& map, int xs, int xe, int y, bool trans,
               const SpanPipe& pipe) {
    const double px = xs + 0.5 - map.ox;
    const double py = y + 0.5 - map.oy;
    int64_t u = ToFixed(map.u0 + px * map.dudx + py * map.dudy);
    int64_t v = ToFixed(map.v0 + px * map.dvdx + py * map.dvdy);
    const int64_t du = ToFixed(map.dudx);
    const int64_t dv = ToFixed(map.dvdx);
    const int64_t maxU = image.width - 1, maxV = image.height - 1;
    const uint16_t* tex = image.pixels.data();
    const int n = xe - xs;
    // The texel steps are even, so when both ends of the row fall inside the image every pixel
    // between them does, and none needs clamping.
    const auto inside = [](int64_t at, int64_t max) { return (at >> 32) >= 0 && (at >> 32) <= max; };
    const int64_t uLast = u + du * (n - 1), vLast = v + dv * (n - 1);
    if (inside(u, maxU) && inside(uLast, maxU) && inside(v, maxV) && inside(vLast, maxV)) {
        if (dv == 0) {
            const uint16_t* row = tex + (v >> 32) * image.width;
            for (int i = 0; i < n; ++i, u += du) g_row[i] = row[u >> 32];
        } else {
            for (int i = 0; i < n; ++i, u += du, v += dv) g_row[i] = tex[(v >> 32) * image.width + (u >> 32)];
        }
    } else {
        for (int i = 0; i < n; ++i, u += du, v += dv) {
            const int64_t tu = std::clamp<int64_t>(u >> 32, 0, maxU);
            const int64_t tv = std::clamp<int64_t>(v >> 32, 0, maxV);
            g_row[i] = tex[tv * image.width + tu];
        }
    }
    // A pixel of value 0 changes nothing when it is transparent or added: a turned or scaled
    // effect's clear border is left out of the blend.
    int from = 0, to = n;
    if (trans || pipe.blendMode == DX_BLENDMODE_ADD) {
        while (from < to && g_row[from] == 0) ++from;
        while (to > from && g_row[to - 1] == 0) --to;
    }
    if (from < to) ImageSpan(Target(xs + from, y), g_row + from, to - from, trans, pipe);
}

struct Point {
    double x, y;
};

// Pixels whose centres lie inside the convex polygon, row by row; the left edge counts as
// inside and the right one not, so shapes sharing an edge neither overlap nor leave a gap.
template <typename RowFn>
void ScanPolygon(const Point* pts, int count, RowFn&& row) {
    double ymin = pts[0].y, ymax = pts[0].y;
    for (int i = 1; i < count; ++i) {
        ymin = std::min(ymin, pts[i].y);
        ymax = std::max(ymax, pts[i].y);
    }
    const int y0 = static_cast<int>(std::max<double>(std::ceil(ymin - 0.5), g_state.clipY1));
    const int y1 = static_cast<int>(std::min<double>(std::ceil(ymax - 0.5), g_state.clipY2));
    for (int y = y0; y < y1; ++y) {
        const double yc = y + 0.5;
        double lo = 0, hi = 0;
        int hits = 0;
        for (int i = 0; i < count; ++i) {
            Point a = pts[i], b = pts[(i + 1) % count];
            if (a.y == b.y) continue;
            if (a.y > b.y) std::swap(a, b);
            if (yc < a.y || yc >= b.y) continue;
            const double x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
            lo = hits ? std::min(lo, x) : x;
            hi = hits ? std::max(hi, x) : x;
            ++hits;
        }
        if (hits < 2) continue;
        const int xs = static_cast<int>(std::max<double>(std::ceil(lo - 0.5), g_state.clipX1));
        const int xe = static_cast<int>(std::min<double>(std::ceil(hi - 0.5), g_state.clipX2));
        if (xs < xe) row(y, xs, xe);
    }
}

void DrawAffinePolygon(const Image& image, const Point* pts, int count, const Affine& map, bool trans,
                       const SpanPipe& pipe) {
    ScanPolygon(pts, count, [&](int y, int xs, int xe) { SampleRow(image, map, xs, xe, y, trans, pipe); });
}

// A strip whose top and bottom run level: each row maps across from the 1-4 edge to the
// 2-3 edge, so slanted strips keep straight texel columns.
void DrawLevelStrip(const Image& image, const Point* c, bool trans, const SpanPipe& pipe) {
    const double height = c[3].y - c[0].y;
    const double top = std::min(c[0].y, c[3].y), bottom = std::max(c[0].y, c[3].y);
    const int y0 = static_cast<int>(std::max<double>(std::ceil(top - 0.5), g_state.clipY1));
    const int y1 = static_cast<int>(std::min<double>(std::ceil(bottom - 0.5), g_state.clipY2));
    for (int y = y0; y < y1; ++y) {
        const double f = (y + 0.5 - c[0].y) / height;
        const double xl = c[0].x + f * (c[3].x - c[0].x);
        const double xr = c[1].x + f * (c[2].x - c[1].x);
        if (xl == xr) continue;
        const int xs = static_cast<int>(std::max<double>(std::ceil(std::min(xl, xr) - 0.5), g_state.clipX1));
        const int xe = static_cast<int>(std::min<double>(std::ceil(std::max(xl, xr) - 0.5), g_state.clipX2));
        if (xs >= xe) continue;
        const Affine row{xl, c[0].y, 0, 0, image.width / (xr - xl), 0, 0, image.height / height};
        SampleRow(image, row, xs, xe, y, trans, pipe);
    }
}

void DrawLinePixel(int64_t x, int64_t y, uint16_t colour, const SpanPipe& pipe) {
    ColourSpan(Target(static_cast<int>(x), static_cast<int>(y)), colour, 1, pipe);
}

}  // namespace

void ResetDrawState() {
    g_state = DrawState{};
}

void ClearBackBuffer() {
    g_pending = Pending::BLACK;
}

void ClearBothBuffers() {
    std::memset(g_buffers, 0, sizeof g_buffers);
    g_pending = Pending::NOTHING;
}

const uint16_t* BackBuffer() {
    return DrawPixels();
}

const uint16_t* FlipBackBuffer() {
    const uint16_t* finished = DrawPixels();
    g_drawBuffer = 1 - g_drawBuffer;
    g_pending = Pending::PRESENTED;
    return finished;
}

void DrawColourRun(int x, int y, int n, uint16_t colour) {
    SpanPipe pipe;
    if (!CurrentPipe(&pipe)) return;
    FillRect(x, y, int64_t{x} + n, int64_t{y} + 1, colour, pipe);
}

}  // namespace platform

using platform::g_state;

int SetDrawScreen(int screen) {
    if (screen != DX_SCREEN_BACK && screen != DX_SCREEN_FRONT) return -1;
    // Both screens draw into the back buffer; choosing one resets the draw area.
    g_state.clipX1 = 0;
    g_state.clipY1 = 0;
    g_state.clipX2 = platform::W;
    g_state.clipY2 = platform::H;
    return 0;
}

int SetDrawArea(int x1, int y1, int x2, int y2) {
    g_state.clipX1 = std::clamp(std::min(x1, x2), 0, platform::W);
    g_state.clipY1 = std::clamp(std::min(y1, y2), 0, platform::H);
    g_state.clipX2 = std::clamp(std::max(x1, x2), 0, platform::W);
    g_state.clipY2 = std::clamp(std::max(y1, y2), 0, platform::H);
    return 0;
}

int ClearDrawScreen() {
    platform::ClearBackBuffer();
    return 0;
}

unsigned int GetColor(int r, int g, int b) {
    return platform::Rgb565(platform::ClampByte(r), platform::ClampByte(g), platform::ClampByte(b));
}

int SetDrawBlendMode(int mode, int param) {
    if (mode != DX_BLENDMODE_NOBLEND && mode != DX_BLENDMODE_ALPHA && mode != DX_BLENDMODE_ADD) return -1;
    g_state.blendMode = mode;
    g_state.blendParam = platform::ClampByte(param);
    return 0;
}

int SetDrawBright(int r, int g, int b) {
    g_state.brightR = platform::ClampByte(r);
    g_state.brightG = platform::ClampByte(g);
    g_state.brightB = platform::ClampByte(b);
    return 0;
}

int DrawBox(int x1, int y1, int x2, int y2, unsigned int colour, int fill) {
    platform::SpanPipe pipe;
    if (!platform::CurrentPipe(&pipe)) return 0;
    const int64_t l = std::min(x1, x2), r = std::max(x1, x2);
    const int64_t t = std::min(y1, y2), b = std::max(y1, y2);
    if (l == r || t == b) return 0;
    const uint16_t c = static_cast<uint16_t>(colour);
    if (fill) {
        platform::FillRect(l, t, r, b, c, pipe);
        return 0;
    }
    // Outline: every edge pixel once, so a blended outline has no darker corners.
    platform::FillRect(l, t, r, t + 1, c, pipe);
    if (b - 1 > t) platform::FillRect(l, b - 1, r, b, c, pipe);
    if (b - t > 2) {
        platform::FillRect(l, t + 1, l + 1, b - 1, c, pipe);
        if (r - 1 > l) platform::FillRect(r - 1, t + 1, r, b - 1, c, pipe);
    }
    return 0;
}

// Bresenham from (x1, y1) towards (x2, y2), the end point left out. Step i of the long axis
// moves the short axis by floor((2 i d + D) / 2D): only the steps inside the draw area are
// visited, however far away the ends lie.
int DrawLine(int x1, int y1, int x2, int y2, unsigned int colour) {
    platform::SpanPipe pipe;
    if (!platform::CurrentPipe(&pipe)) return 0;
    const uint16_t c = static_cast<uint16_t>(colour);
    const int64_t dx = int64_t{x2} - x1, dy = int64_t{y2} - y1;
    if (dx == 0 && dy == 0) return 0;
    if (dy == 0) {
        platform::FillRect(dx > 0 ? x1 : int64_t{x2} + 1, y1, dx > 0 ? x2 : int64_t{x1} + 1, int64_t{y1} + 1,
                           c, pipe);
        return 0;
    }
    if (dx == 0) {
        platform::FillRect(x1, dy > 0 ? y1 : int64_t{y2} + 1, int64_t{x1} + 1, dy > 0 ? y2 : int64_t{y1} + 1,
                           c, pipe);
        return 0;
    }
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const int64_t major = xMajor ? std::abs(dx) : std::abs(dy);
    const int64_t minor = xMajor ? std::abs(dy) : std::abs(dx);
    const int64_t majorStart = xMajor ? x1 : y1, minorStart = xMajor ? y1 : x1;
    const int64_t majorSign = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int64_t minorSign = (xMajor ? dy : dx) > 0 ? 1 : -1;
    const int64_t majorLo = xMajor ? g_state.clipX1 : g_state.clipY1,
                  majorHi = xMajor ? g_state.clipX2 : g_state.clipY2;
    const int64_t minorLo = xMajor ? g_state.clipY1 : g_state.clipX1,
                  minorHi = xMajor ? g_state.clipY2 : g_state.clipX2;

    // Steps whose offset o along an axis starting at s with sign g lands in [lo, hi).
    auto offsetRange = [](int64_t s, int64_t g, int64_t lo, int64_t hi, int64_t* first, int64_t* last) {
        *first = g > 0 ? lo - s : s - hi + 1;
        *last = g > 0 ? hi - s : s - lo + 1;
    };
    int64_t iFirst, iLast;
    offsetRange(majorStart, majorSign, majorLo, majorHi, &iFirst, &iLast);
    iFirst = std::max<int64_t>(iFirst, 0);
    iLast = std::min(iLast, major);
    int64_t qFirst, qLast;
    offsetRange(minorStart, minorSign, minorLo, minorHi, &qFirst, &qLast);

    auto minorOffset = [&](int64_t i) {
        return platform::FloorDiv(__int128{2} * i * minor + major, __int128{2} * major);
    };
    // First step in [lo, hi) whose minor offset reaches q (offsets never decrease).
    auto firstReaching = [&](int64_t q, int64_t lo, int64_t hi) {
        while (lo < hi) {
            const int64_t mid = lo + (hi - lo) / 2;
            if (minorOffset(mid) >= q)
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    };
    const int64_t start = firstReaching(qFirst, iFirst, iLast);
    const int64_t end = firstReaching(qLast, start, iLast);
    if (start >= end) return 0;

    int64_t q = minorOffset(start);
    // The remainder of the division above, below 2 * major.
    int64_t err = static_cast<int64_t>(__int128{2} * start * minor + major - __int128{2} * q * major);
    for (int64_t i = start; i < end; ++i) {
        const int64_t a = majorStart + majorSign * i, m = minorStart + minorSign * q;
        if (xMajor)
            platform::DrawLinePixel(a, m, c, pipe);
        else
            platform::DrawLinePixel(m, a, c, pipe);
        err += 2 * minor;
        while (err >= 2 * major) {
            err -= 2 * major;
            ++q;
        }
    }
    return 0;
}

int DrawGraph(int x, int y, int handle, int transFlag) {
    const platform::Image* image = platform::FindImage(handle);
    if (image == nullptr) return -1;
    platform::SpanPipe pipe;
    if (!platform::CurrentPipe(&pipe)) return 0;
    platform::DrawImageRect(*image, x, y, int64_t{x} + image->width, int64_t{y} + image->height,
                            transFlag != 0, pipe);
    return 0;
}

int DrawTurnGraph(int x, int y, int handle, int transFlag) {
    const platform::Image* image = platform::FindImage(handle);
    if (image == nullptr) return -1;
    platform::SpanPipe pipe;
    if (!platform::CurrentPipe(&pipe)) return 0;
    platform::DrawImageRect(*image, int64_t{x} + image->width, y, x, int64_t{y} + image->height,
                            transFlag != 0, pipe);
    return 0;
}

// Corners top-left, top-right, bottom-right, bottom-left of the image; the right column and
// bottom row of the covered area are left out. Rectangles (mirrored or flipped too) map
// texels 1:1 exactly; level-topped strips map row by row; any other shape is two triangles.
int DrawModiGraph(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int handle, int transFlag) {
    const platform::Image* image = platform::FindImage(handle);
    if (image == nullptr) return -1;
    platform::SpanPipe pipe;
    if (!platform::CurrentPipe(&pipe)) return 0;
    const bool trans = transFlag != 0;
    if (y1 == y2 && y3 == y4 && x1 == x4 && x2 == x3) {
        platform::DrawImageRect(*image, x1, y1, x2, y4, trans, pipe);
        return 0;
    }
    using platform::Point;
    const Point c[4] = {{double(x1), double(y1)},
                        {double(x2), double(y2)},
                        {double(x3), double(y3)},
                        {double(x4), double(y4)}};
    const double w = image->width, h = image->height;
    if (y1 == y2 && y3 == y4) {
        if (y1 != y4) platform::DrawLevelStrip(*image, c, trans, pipe);
        return 0;
    }
    platform::Affine map;
    if (int64_t{x1} + x3 == int64_t{x2} + x4 && int64_t{y1} + y3 == int64_t{y2} + y4) {
        if (platform::MakeAffine(c[0].x, c[0].y, c[1].x - c[0].x, c[1].y - c[0].y, c[3].x - c[0].x,
                                 c[3].y - c[0].y, 0, 0, w, 0, 0, h, &map)) {
            platform::DrawAffinePolygon(*image, c, 4, map, trans, pipe);
        }
        return 0;
    }
    const Point upper[3] = {c[0], c[1], c[2]};
    if (platform::MakeAffine(c[0].x, c[0].y, c[1].x - c[0].x, c[1].y - c[0].y, c[2].x - c[0].x,
                             c[2].y - c[0].y, 0, 0, w, 0, w, h, &map)) {
        platform::DrawAffinePolygon(*image, upper, 3, map, trans, pipe);
    }
    const Point lower[3] = {c[0], c[2], c[3]};
    if (platform::MakeAffine(c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y, c[3].x - c[0].x,
                             c[3].y - c[0].y, 0, 0, w, h, 0, h, &map)) {
        platform::DrawAffinePolygon(*image, lower, 3, map, trans, pipe);
    }
    return 0;
}
