#include "platform/core/spans.h"

#include <cstring>

// The kernels are written on 16-lane vectors; where the compiler can, it also builds AVX2 and
// AVX-512 copies picked at load time, since these loops are where a battle frame spends its
// drawing. (Wider vectors were tried: spans are short, and they were no quicker.)
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
#define QUELVAR_SPAN_TARGETS __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define QUELVAR_SPAN_TARGETS
#endif
#define QUELVAR_INLINE __attribute__((always_inline)) inline
#define QUELVAR_LAMBDA_INLINE __attribute__((always_inline))
// The 32-byte vectors never cross a call boundary (everything below is inlined), so the
// note about their calling convention does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace platform {
namespace {

constexpr int LANES = 16;
typedef uint16_t Vec __attribute__((vector_size(32)));

struct Factors {
    uint16_t r, g, b;  // brightness per channel
    uint16_t a, na;    // blend value and 255 - value
};

template <typename T>
QUELVAR_INLINE T Splat(uint32_t v) {
    if constexpr (sizeof(T) == sizeof(Vec)) {
        return Vec{} + static_cast<uint16_t>(v);
    } else {
        return static_cast<T>(v);
    }
}

// Exact x / 255 for 0 <= x < 65535.
template <typename T>
QUELVAR_INLINE T Div255(T x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// What an additive source pixel adds: brightness, then the blend value, per channel.
template <bool Bright, typename T>
QUELVAR_INLINE T Added(T s, const Factors& f) {
    T r = s >> 11, g = (s >> 5) & 63, b = s & 31;
    if constexpr (Bright) {
        r = Div255(r * f.r + 127);
        g = Div255(g * f.g + 127);
        b = Div255(b * f.b + 127);
    }
    return (Div255(r * f.a + 127) << 11) | (Div255(g * f.a + 127) << 5) | Div255(b * f.a + 127);
}

// d + c per channel, each sum held at its channel's top.
template <typename T>
QUELVAR_INLINE T AddClamped(T d, T c) {
    T r = (d >> 11) + (c >> 11), g = ((d >> 5) & 63) + ((c >> 5) & 63), b = (d & 31) + (c & 31);
    r = r > 31 ? Splat<T>(31) : r;
    g = g > 63 ? Splat<T>(63) : g;
    b = b > 31 ? Splat<T>(31) : b;
    return (r << 11) | (g << 5) | b;
}

// An alpha blend whose source is black after brightness (a black box, a shadow): only what
// is under it counts.
constexpr int BLEND_DARKEN = -1;

template <bool Trans, bool Bright, int Mode, typename T>
QUELVAR_INLINE T Pixel(T s, T d, const Factors& f) {
    T out;
    if constexpr (!Bright && Mode == DX_BLENDMODE_NOBLEND) {
        out = s;
    } else if constexpr (Mode == BLEND_DARKEN) {
        out = (Div255((d >> 11) * f.na + 127) << 11) | (Div255(((d >> 5) & 63) * f.na + 127) << 5) |
              Div255((d & 31) * f.na + 127);
    } else if constexpr (Mode == DX_BLENDMODE_ADD) {
        out = AddClamped(d, Added<Bright>(s, f));
    } else {
        T r = s >> 11, g = (s >> 5) & 63, b = s & 31;
        if constexpr (Bright) {
            r = Div255(r * f.r + 127);
            g = Div255(g * f.g + 127);
            b = Div255(b * f.b + 127);
        }
        if constexpr (Mode == DX_BLENDMODE_ALPHA) {
            T dr = d >> 11, dg = (d >> 5) & 63, db = d & 31;
            r = Div255(r * f.a + dr * f.na + 127);
            g = Div255(g * f.a + dg * f.na + 127);
            b = Div255(b * f.a + db * f.na + 127);
        }
        out = (r << 11) | (g << 5) | b;
    }
    if constexpr (Trans) {
        out = s == 0 ? d : out;
    }
    return out;
}

QUELVAR_INLINE Vec Load(const uint16_t* p) {
    Vec v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

QUELVAR_INLINE void Store(uint16_t* p, Vec v) {
    std::memcpy(p, &v, sizeof v);
}

// Runs op(source vector, destination vector) over n pixels of dst and writes its results back;
// src == nullptr gives op no source. A ragged end is one more vector ending at pixel n: its
// result, worked out from the pixels as they were, is stored last, over pixels the loop wrote
// with the same values. Each pixel's result depends on that pixel alone, so src may be dst.
// A span shorter than a vector goes through a scratch vector.
template <typename Op>
QUELVAR_INLINE void Lanes(uint16_t* dst, const uint16_t* src, int n, Op op) {
    if (n >= LANES) {
        const int tail = n - LANES;
        const Vec last = op(src != nullptr ? Load(src + tail) : Vec{}, Load(dst + tail));
        for (int i = 0; i < tail; i += LANES)
            Store(dst + i, op(src != nullptr ? Load(src + i) : Vec{}, Load(dst + i)));
        Store(dst + tail, last);
        return;
    }
    uint16_t s[LANES] = {}, d[LANES] = {};
    const size_t bytes = static_cast<size_t>(n) * sizeof *dst;
    std::memcpy(d, dst, bytes);
    if (src != nullptr) std::memcpy(s, src, bytes);
    Store(d, op(Load(s), Load(d)));
    std::memcpy(dst, d, bytes);
}

// src == nullptr: every source pixel is colour.
template <bool Trans, bool Bright, int Mode>
QUELVAR_INLINE void Run(uint16_t* dst, const uint16_t* src, uint16_t colour, int n, const Factors& f) {
    if (src == nullptr) {
        const Vec s = Splat<Vec>(colour);
        Lanes(dst, nullptr, n,
              [&](Vec, Vec d) QUELVAR_LAMBDA_INLINE { return Pixel<Trans, Bright, Mode>(s, d, f); });
    } else {
        Lanes(dst, src, n,
              [&](Vec s, Vec d) QUELVAR_LAMBDA_INLINE { return Pixel<Trans, Bright, Mode>(s, d, f); });
    }
}

template <bool Trans, bool Bright>
QUELVAR_INLINE void ByMode(uint16_t* dst, const uint16_t* src, uint16_t colour, int n, int mode,
                           const Factors& f) {
    switch (mode) {
        case DX_BLENDMODE_ALPHA:
            Run<Trans, Bright, DX_BLENDMODE_ALPHA>(dst, src, colour, n, f);
            break;
        case DX_BLENDMODE_ADD:
            Run<Trans, Bright, DX_BLENDMODE_ADD>(dst, src, colour, n, f);
            break;
        default:
            Run<Trans, Bright, DX_BLENDMODE_NOBLEND>(dst, src, colour, n, f);
            break;
    }
}

Factors FactorsOf(const SpanPipe& pipe) {
    return Factors{static_cast<uint16_t>(pipe.brightR), static_cast<uint16_t>(pipe.brightG),
                   static_cast<uint16_t>(pipe.brightB), static_cast<uint16_t>(pipe.alpha),
                   static_cast<uint16_t>(255 - pipe.alpha)};
}

template <bool Bright>
QUELVAR_INLINE void AddedRun(uint16_t* pixels, int n, const Factors& f) {
    Lanes(pixels, pixels, n, [&](Vec s, Vec) QUELVAR_LAMBDA_INLINE { return Added<Bright>(s, f); });
}

QUELVAR_SPAN_TARGETS
void AddedDispatch(uint16_t* pixels, int n, const SpanPipe& pipe) {
    const Factors f = FactorsOf(pipe);
    if (pipe.bright) {
        AddedRun<true>(pixels, n, f);
    } else {
        AddedRun<false>(pixels, n, f);
    }
}

QUELVAR_SPAN_TARGETS
void AddDispatch(uint16_t* dst, const uint16_t* add, int n) {
    Lanes(dst, add, n, [](Vec c, Vec d) QUELVAR_LAMBDA_INLINE { return AddClamped(d, c); });
}

typedef uint16_t Vec8 __attribute__((vector_size(16)));
typedef uint64_t Vec4x64 __attribute__((vector_size(32)));

// 16 screen pixels from the texels from src on (16 for k = 1, 8 for 2, 4 for 4), each repeated
// k times, in the order they lie or, mirrored, the other way round.
template <int K, bool Mirrored>
QUELVAR_INLINE Vec Widen(const uint16_t* src) {
    if constexpr (K == 1) {
        const Vec v = Load(src);
        return __builtin_shufflevector(v, v, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
    } else if constexpr (K == 2) {
        Vec8 v;
        std::memcpy(&v, src, sizeof v);
        if constexpr (Mirrored) {
            return __builtin_shufflevector(v, v, 7, 7, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0, 0);
        } else {
            return __builtin_shufflevector(v, v, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7);
        }
    } else {
        // The four texels broadcast across the vector, so they reach it without a round trip
        // through memory.
        uint64_t four;
        std::memcpy(&four, src, sizeof four);
        const Vec v = reinterpret_cast<Vec>(Vec4x64{four, four, four, four});
        if constexpr (Mirrored) {
            return __builtin_shufflevector(v, v, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0);
        } else {
            return __builtin_shufflevector(v, v, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3);
        }
    }
}

// Pixel j of out takes texel c + (j + skip) / K of src, or c - (j + skip) / K mirrored.
template <int K, bool Mirrored>
QUELVAR_INLINE void Expand(uint16_t* out, const uint16_t* src, int c, int skip, int n) {
    if constexpr (K == 1 && !Mirrored) {
        std::memcpy(out, src + c, static_cast<size_t>(n) * sizeof *out);
    } else {
        const auto texel = [&](int j) { return Mirrored ? c - (j + skip) / K : c + (j + skip) / K; };
        int j = 0;
        for (; j < n && (j + skip) % K != 0; ++j) out[j] = src[texel(j)];
        // Whole vectors from the start of a texel's run on; the texels they take lie in the row.
        for (; j + LANES <= n; j += LANES) {
            Store(out + j, Widen<K, Mirrored>(src + (Mirrored ? texel(j) - (LANES / K - 1) : texel(j))));
        }
        for (; j < n; ++j) out[j] = src[texel(j)];
    }
}

QUELVAR_SPAN_TARGETS
void ExpandDispatch(uint16_t* out, const uint16_t* src, int c, int skip, int n, int k, bool mirrored) {
    switch (k * 2 + (mirrored ? 1 : 0)) {
        case 2:
            Expand<1, false>(out, src, c, skip, n);
            break;
        case 3:
            Expand<1, true>(out, src, c, skip, n);
            break;
        case 4:
            Expand<2, false>(out, src, c, skip, n);
            break;
        case 5:
            Expand<2, true>(out, src, c, skip, n);
            break;
        case 8:
            Expand<4, false>(out, src, c, skip, n);
            break;
        default:
            Expand<4, true>(out, src, c, skip, n);
            break;
    }
}

QUELVAR_SPAN_TARGETS
void SpanDispatch(uint16_t* dst, const uint16_t* src, uint16_t colour, int n, bool trans,
                  const SpanPipe& pipe) {
    const Factors f = FactorsOf(pipe);
    const bool blackSource = src == nullptr
                                 ? colour == 0 && !pipe.bright
                                 : pipe.bright && (pipe.brightR | pipe.brightG | pipe.brightB) == 0;
    if (pipe.blendMode == DX_BLENDMODE_ALPHA && blackSource) {
        if (trans) {
            Run<true, false, BLEND_DARKEN>(dst, src, colour, n, f);
        } else {
            Run<false, false, BLEND_DARKEN>(dst, src, colour, n, f);
        }
        return;
    }
    if (trans) {
        if (pipe.bright) {
            ByMode<true, true>(dst, src, colour, n, pipe.blendMode, f);
        } else {
            ByMode<true, false>(dst, src, colour, n, pipe.blendMode, f);
        }
    } else if (pipe.bright) {
        ByMode<false, true>(dst, src, colour, n, pipe.blendMode, f);
    } else {
        ByMode<false, false>(dst, src, colour, n, pipe.blendMode, f);
    }
}

}  // namespace

void ImageSpan(uint16_t* dst, const uint16_t* src, int n, bool transparent, const SpanPipe& pipe) {
    if (n <= 0) return;
    if (!transparent && !pipe.bright && pipe.blendMode == DX_BLENDMODE_NOBLEND) {
        std::memcpy(dst, src, static_cast<size_t>(n) * sizeof *dst);
        return;
    }
    SpanDispatch(dst, src, 0, n, transparent, pipe);
}

void ColourSpan(uint16_t* dst, uint16_t colour, int n, const SpanPipe& pipe) {
    if (n <= 0) return;
    SpanDispatch(dst, nullptr, colour, n, false, pipe);
}

bool ExpandsWhole(int k) {
    return k == 1 || k == 2 || k == 4;
}

void ExpandTexels(uint16_t* out, const uint16_t* src, int c, int skip, int n, int k, bool mirrored) {
    if (n > 0) ExpandDispatch(out, src, c, skip, n, k, mirrored);
}

void AdditiveSources(uint16_t* pixels, int n, const SpanPipe& pipe) {
    if (n > 0) AddedDispatch(pixels, n, pipe);
}

void AddSpan(uint16_t* dst, const uint16_t* add, int n) {
    if (n > 0) AddDispatch(dst, add, n);
}

}  // namespace platform
