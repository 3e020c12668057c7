// The renderer's hot primitives side by side with SDL2's own software blitter doing the same
// work on RGB565 surfaces. After the runs, prints ours / SDL's per primitive (goals: stretches
// at most 0.7, the others at most 1.0).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

// The stretch tests draw this picture at twice its size, 192 by 320.
constexpr int SPRITE_W = 96;
constexpr int SPRITE_H = 160;

// A sprite-like picture: coloured blocks with transparent (0) gaps, runs of 16 pixels.
uint16_t Pattern(int x, int y) {
    // The picture is a checkerboard of 16-pixel squares, and a square is transparent when x/16 +
    // y/16 is odd; for example, x 16 to 31 on rows 0 to 15 is transparent.
    if (((x / 16) + (y / 16)) % 2) return 0;
    // The sum runs from 0x0841 to 0xFFFF without wrapping, so a coloured pixel never equals the
    // transparent key 0.
    return static_cast<uint16_t>(0x0841 + ((x * 7 + y * 13) & 0xF7BE));
}

int MakeImage(int w, int h) {
    Bitmap24 bitmap;
    AllocBitmap24(&bitmap, w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint16_t p = Pattern(x, y);
            // The bitmap holds three bytes per pixel in rows with no padding, so pixel (x, y)
            // starts at byte (y * w + x) * 3.
            unsigned char* o = bitmap.pixels + (y * w + x) * 3;
            // Widens each RGB565 field to 8 bits by shifting: the low 5 bits go to byte 0 shifted
            // by 3, the middle 6 bits by 2, and the top 5 bits to byte 2 by 3. For example, 0xFFFF
            // becomes 248, 252, 248.
            o[0] = static_cast<unsigned char>((p & 31) << 3);
            o[1] = static_cast<unsigned char>(((p >> 5) & 63) << 2);
            o[2] = static_cast<unsigned char>((p >> 11) << 3);
        }
    }
    const int handle = CreateGraphFromBitmap(&bitmap, nullptr, "bench");
    DeleteBitmap24(&bitmap);
    return handle;
}

SDL_Surface* MakeSurface(int w, int h, bool pattern) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 16, SDL_PIXELFORMAT_RGB565);
    for (int y = 0; y < h; ++y) {
        // Rows are addressed through pitch, which can exceed w * 2 bytes.
        uint16_t* row = reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) row[x] = pattern ? Pattern(x, y) : 0x1234;
    }
    return s;
}

// Holds the renderer's graph handles and the SDL surfaces that draw the same pictures, so both
// sides of each pair work on equal data.
struct Fixture {
    int screenImage = -1;
    int sprite = -1;
    SDL_Surface* screen = nullptr;
    SDL_Surface* screenPicture = nullptr;
    SDL_Surface* spritePicture = nullptr;
    SDL_Surface* spriteOpaque = nullptr;
    SDL_Surface* overlay = nullptr;

    // The platform must be installed and initialised before MakeImage creates graphs. The keyed
    // surfaces use 0 as their colour key, matching Pattern's gaps, and the overlay blends at alpha
    // 128 to mirror AlphaBox_Ours.
    Fixture() {
        headless::Install();
        DxLib_Init();
        screenImage = MakeImage(640, 480);
        sprite = MakeImage(SPRITE_W, SPRITE_H);
        screen = MakeSurface(640, 480, false);
        screenPicture = MakeSurface(640, 480, true);
        SDL_SetColorKey(screenPicture, SDL_TRUE, 0);
        spritePicture = MakeSurface(SPRITE_W, SPRITE_H, true);
        SDL_SetColorKey(spritePicture, SDL_TRUE, 0);
        spriteOpaque = MakeSurface(SPRITE_W, SPRITE_H, true);
        overlay = MakeSurface(640, 480, false);
        SDL_SetSurfaceBlendMode(overlay, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceAlphaMod(overlay, 128);
    }
};

// The static object is built on the first call, by whichever benchmark runs first, and every
// benchmark after it shares the same one.
Fixture& F() {
    static Fixture fixture;
    return fixture;
}

// A clear is carried out when the screen is next drawn on: one pixel makes it happen.
void Clear_Ours(benchmark::State& state) {
    // Sets up the platform before the first clear, because the loop itself never touches the
    // fixture.
    F();
    for (auto _ : state) {
        ClearDrawScreen();
        DrawBox(0, 0, 1, 1, 0x1234, 1);
    }
}
void Clear_Sdl(benchmark::State& state) {
    // A null rectangle fills the whole surface.
    for (auto _ : state) SDL_FillRect(F().screen, nullptr, 0);
}

void KeyedBlit640_Ours(benchmark::State& state) {
    for (auto _ : state) DrawGraph(0, 0, F().screenImage, 1);
}
void KeyedBlit640_Sdl(benchmark::State& state) {
    for (auto _ : state) SDL_BlitSurface(F().screenPicture, nullptr, F().screen, nullptr);
}

void Stretch2xKeyed_Ours(benchmark::State& state) {
    // The corners span 192 by 320 from (100, 50), the same rectangle as the SDL side's
    // destination.
    for (auto _ : state) DrawModiGraph(100, 50, 292, 50, 292, 370, 100, 370, F().sprite, 1);
}
void Stretch2xKeyed_Sdl(benchmark::State& state) {
    SDL_Rect to{100, 50, SPRITE_W * 2, SPRITE_H * 2};
    for (auto _ : state) SDL_BlitScaled(F().spritePicture, nullptr, F().screen, &to);
}

// The game's own sprite quads are a pixel wider and taller than twice the picture.
void StretchSpriteQuad_Ours(benchmark::State& state) {
    // The corners give 193 by 321, matching SDL's destination of 2W+1 by 2H+1.
    for (auto _ : state) DrawModiGraph(100, 50, 293, 50, 293, 371, 100, 371, F().sprite, 1);
}
void StretchSpriteQuad_Sdl(benchmark::State& state) {
    SDL_Rect to{100, 50, SPRITE_W * 2 + 1, SPRITE_H * 2 + 1};
    for (auto _ : state) SDL_BlitScaled(F().spritePicture, nullptr, F().screen, &to);
}

// Without a colour key SDL takes its fastest stretcher: a harder comparison.
void Stretch2xOpaque_Ours(benchmark::State& state) {
    // Draws the same quad as Stretch2xKeyed_Ours with a last argument of 0 instead of 1, paired
    // with SDL's unkeyed surface.
    for (auto _ : state) DrawModiGraph(100, 50, 292, 50, 292, 370, 100, 370, F().sprite, 0);
}
void Stretch2xOpaque_Sdl(benchmark::State& state) {
    SDL_Rect to{100, 50, SPRITE_W * 2, SPRITE_H * 2};
    for (auto _ : state) SDL_BlitScaled(F().spriteOpaque, nullptr, F().screen, &to);
}

void AlphaBox_Ours(benchmark::State& state) {
    F();
    // The blend mode is set outside the timed loop and reset to no blending afterwards, so
    // benchmarks that run later draw unblended.
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 128);
    for (auto _ : state) DrawBox(0, 0, 640, 480, 0x1234, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 255);
}
void AlphaBox_Sdl(benchmark::State& state) {
    // The blend mode and alpha 128 set in Fixture make this a half-transparent full-screen blit.
    for (auto _ : state) SDL_BlitSurface(F().overlay, nullptr, F().screen, nullptr);
}

// Registered in _Ours and _Sdl pairs; PrintRatios pairs them by name, not by this order.
BENCHMARK(Clear_Ours);
BENCHMARK(Clear_Sdl);
BENCHMARK(KeyedBlit640_Ours);
BENCHMARK(KeyedBlit640_Sdl);
BENCHMARK(Stretch2xKeyed_Ours);
BENCHMARK(Stretch2xKeyed_Sdl);
BENCHMARK(StretchSpriteQuad_Ours);
BENCHMARK(StretchSpriteQuad_Sdl);
BENCHMARK(Stretch2xOpaque_Ours);
BENCHMARK(Stretch2xOpaque_Sdl);
BENCHMARK(AlphaBox_Ours);
BENCHMARK(AlphaBox_Sdl);

// Keeps each run's time per iteration to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Keeps only iteration runs with at least one iteration, so the aggregate rows such as means
    // are not stored; a repeated name overwrites the earlier time.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // For each name holding _Ours, looks up the same prefix with _Sdl and prints ours divided by
    // SDL, so 7000 ns against 10000 ns prints 0.70. A pair with no SDL time, or an SDL time of
    // zero, is skipped. Map order prints the pairs alphabetically.
    void PrintRatios() const {
        std::printf("\nours / SDL (goals: Stretch* <= 0.7, others <= 1.0)\n");
        for (const auto& [name, time] : times_) {
            const size_t cut = name.rfind("_Ours");
            if (cut == std::string::npos) continue;
            const auto sdl = times_.find(name.substr(0, cut) + "_Sdl");
            if (sdl == times_.end() || sdl->second <= 0) continue;
            std::printf("  %-18s %.2f\n", name.substr(0, cut).c_str(), time / sdl->second);
        }
    }

  private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Returns 1 when arguments that Initialize did not consume are left over.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Runs after every benchmark has reported, so times_ is complete.
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
