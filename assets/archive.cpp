// The image and sound archive readers: single entries from the files, single entries from files
// held in memory, and the whole-archive loaders the scenes call.
#include "assets/archive.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "app/game_state.h"
#include "assets/byte_io.h"
#include "assets/game_data.h"
#include "assets/scramble.h"
#include "platform/files.h"

namespace {

struct FileCloser {
    void operator()(FILE* f) const {
        if (f != nullptr) std::fclose(f);
    }
};
using FileHandle = std::unique_ptr<FILE, FileCloser>;

// The size of an open file, or -1.
int64_t FileSize(FILE* f) {
    if (std::fseek(f, 0, SEEK_END) != 0) return -1;
    const long size = std::ftell(f);
    if (size < 0) return -1;
    return size;
}

// Reads `length` bytes at `offset` of a file, only when they all lie within it.
bool ReadFileRange(const char* path, uint64_t offset, uint64_t length, std::vector<uint8_t>* out) {
    if (path == nullptr) return false;
    FileHandle f(OpenGameFile(path, "rb"));
    if (!f) return false;
    const int64_t size = FileSize(f.get());
    if (size < 0 || offset > static_cast<uint64_t>(size) || length > static_cast<uint64_t>(size) - offset) {
        return false;
    }
    if (std::fseek(f.get(), static_cast<long>(offset), SEEK_SET) != 0) return false;
    out->resize(static_cast<size_t>(length));
    return length == 0 || std::fread(out->data(), 1, out->size(), f.get()) == out->size();
}

// A whole archive file in memory; its bytes are read straight in, never zeroed first.
struct WholeFile {
    std::unique_ptr<uint8_t[]> bytes;
    size_t size = 0;
    ArchiveFileImage Image() const { return ArchiveFileImage{bytes.get(), size}; }
};

// Reads a whole archive file that must be smaller than its work buffer. Every failure is a
// FatalCheck and leaves the file empty, so no entry is read from it.
bool ReadWholeArchiveFile(const char* path, size_t limit, WholeFile* out) {
    *out = WholeFile{};
    FileFailure failure;
    FileHandle f(path != nullptr ? OpenGameFile(path, "rb", &failure) : nullptr);
    if (!f) {
        FatalCheckTellPlayer(1, "%s cannot be read (%s); %s", failure.path.c_str(), failure.reason.c_str(),
                             REBUILD_DATA_ADVICE);
        return false;
    }
    const std::string name = ResolveGamePath(path);
    const int64_t size = FileSize(f.get());
    if (size < 0 || std::fseek(f.get(), 0, SEEK_SET) != 0) {
        FatalCheckTellPlayer(1, "%s cannot be read (no size); %s", name.c_str(), REBUILD_DATA_ADVICE);
        return false;
    }
    if (static_cast<uint64_t>(size) >= limit) {
        FatalCheckTellPlayer(
            1, "%s is damaged: too large for an archive file (%lld bytes; it must be below %zu); %s",
            name.c_str(), static_cast<long long>(size), limit, REBUILD_DATA_ADVICE);
        return false;
    }
    std::unique_ptr<uint8_t[]> bytes(new uint8_t[static_cast<size_t>(size) + 1]);  // + 1: never a null array
    if (size > 0 &&
        std::fread(bytes.get(), 1, static_cast<size_t>(size), f.get()) != static_cast<size_t>(size)) {
        FatalCheckTellPlayer(1, "%s cannot be read (a read error); %s", name.c_str(), REBUILD_DATA_ADVICE);
        return false;
    }
    out->bytes = std::move(bytes);
    out->size = static_cast<size_t>(size);
    return true;
}

// Every entry that gave -1 is a failed check; one line names them all, not one line an entry.
// Called only when the files were read: a file that failed has been named already.
void CheckEntriesLoaded(const int* handles, int count, const char* binPath, const char* what) {
    int failed = 0;
    int first = -1;
    for (int i = 0; i < count; ++i) {
        if (handles[i] != -1) continue;
        if (failed++ == 0) first = i;
    }
    if (failed == 0) return;
    std::string archive = binPath != nullptr ? ResolveGamePath(binPath) : std::string("(no archive)");
    const size_t dot = archive.find_last_of('.');
    if (dot != std::string::npos && archive.find('/', dot) == std::string::npos) archive.resize(dot);
    FatalCheckTellPlayer(1,
                         "%s: %d of %d %s did not load (the first is entry %d): the archive is damaged; %s",
                         archive.c_str(), failed, count, what, first, REBUILD_DATA_ADVICE);
}

// Entry 0 always starts at offset 0, whatever its stored offset says.
ImageEntryIndex UnscrambleImageEntry(const uint8_t* p, int index) {
    ImageEntryIndex entry;
    entry.dataOffset = index == 0 ? 0 : ReadLE32(p) ^ ImageOffsetKey;
    entry.countsLength = ReadLE32(p + 4) ^ ImageCountsKey;
    entry.runCount = ReadLE32(p + 8) ^ ImageRunsKey;
    return entry;
}

SoundEntryIndex UnscrambleSoundEntry(const uint8_t* p, int index) {
    SoundEntryIndex entry;
    entry.dataOffset = index == 0 ? 0 : ReadLE32(p) ^ SoundIndexKey;
    entry.length = ReadLE32(p + 4) ^ SoundIndexKey;
    return entry;
}

// Stored sound bytes to WAV bytes, eight at a time; `in` may be `out`.
void UnmaskSound(const uint8_t* in, uint8_t* out, size_t length) {
    constexpr uint64_t mask = SoundByteMask * uint64_t{0x0101010101010101};
    size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        uint64_t v;
        std::memcpy(&v, in + i, 8);
        v ^= mask;
        std::memcpy(out + i, &v, 8);
    }
    for (; i < length; ++i) out[i] = in[i] ^ SoundByteMask;
}

uint32_t PaletteNumber(int paletteIndex) {
    return static_cast<uint32_t>(paletteIndex) & 0xFFFFFFu;
}

// Work buffers of the decoding. A whole-archive load keeps one set for all its entries, so
// they are not allocated again for every picture; all are freed when the load returns.
struct DecodeScratch {
    std::vector<uint8_t> decoded;
    std::vector<uint32_t> repeats;
    std::vector<uint8_t> image;
};

int ExpandRuns(const uint8_t* counts, size_t countsLength, const uint8_t* values, size_t runCount,
               std::vector<uint32_t>* repeats, std::vector<uint8_t>* out) {
    if (runCount > IMAGE_EXPANDED_LIMIT) return -1;  // every run writes at least one byte
    // First pass: how long the image will be, with every count checked.
    repeats->resize(runCount);
    uint64_t total = 0;
    size_t pos = 0;
    for (size_t r = 0; r < runCount; ++r) {
        if (pos >= countsLength) return -1;
        const uint8_t c = counts[pos];
        uint64_t n = c;
        if (c >= 100) {
            // Base-100 digits, least significant first.
            const size_t k = c % 100;
            if (k > countsLength - pos - 1) return -1;
            n = 0;
            uint64_t weight = 1;
            for (size_t j = 0; j < k; ++j) {
                const uint8_t digit = counts[pos + 1 + j];
                if (digit != 0) {
                    if (weight > IMAGE_EXPANDED_LIMIT) return -1;
                    n += digit * weight;
                    if (n > IMAGE_EXPANDED_LIMIT) return -1;
                }
                if (weight <= IMAGE_EXPANDED_LIMIT) weight *= 100;
            }
            pos += k;
        }
        pos += 1;
        total += 1 + n;
        if (total > IMAGE_EXPANDED_LIMIT) return -1;
        (*repeats)[r] = static_cast<uint32_t>(n);
    }
    out->resize(static_cast<size_t>(total));
    uint8_t* dst = out->data();
    uint8_t* const end = dst + total;
    for (size_t r = 0; r < runCount; ++r) {
        const size_t n = 1 + static_cast<size_t>((*repeats)[r]);
        if (n <= 16 && end - dst >= 16) {
            // Most runs are short: two 8-byte stores, the bytes past the run rewritten by the
            // runs after it, instead of a call.
            const uint64_t pattern = values[r] * uint64_t{0x0101010101010101};
            std::memcpy(dst, &pattern, 8);
            std::memcpy(dst + 8, &pattern, 8);
        } else {
            std::memset(dst, values[r], n);
        }
        dst += n;
    }
    return 0;
}

// Expands the stored streams of one entry and writes "BM"; zero filled to a whole info header.
int ExpandStoredImage(const uint8_t* stored, size_t storedLength, uint32_t countsLength,
                      DecodeScratch* scratch, std::vector<uint8_t>* out) {
    if (stored == nullptr && storedLength != 0) return -1;
    if (countsLength > storedLength) return -1;
    std::vector<uint8_t>& decoded = scratch->decoded;
    decoded.resize(storedLength);
    for (size_t i = 0; i < countsLength; ++i) decoded[i] = DecodeCountByte(stored[i]);
    for (size_t i = countsLength; i < storedLength; ++i) decoded[i] = DecodeValueByte(stored[i]);
    if (ExpandRuns(decoded.data(), countsLength, decoded.data() + countsLength, storedLength - countsLength,
                   &scratch->repeats, out) != 0) {
        return -1;
    }
    if (out->size() < 54) out->resize(54, 0);
    (*out)[0] = 'B';
    (*out)[1] = 'M';
    return 0;
}

bool NeedsPalette(const std::vector<uint8_t>& image) {
    return image[28] == 8;
}

// The palette lands one byte before the colour table: the palette files are laid out for it.
void PlacePalette(std::vector<uint8_t>* image, const uint8_t* palette) {
    if (image->size() < PALETTE_IMAGE_OFFSET + PALETTE_SIZE)
        image->resize(PALETTE_IMAGE_OFFSET + PALETTE_SIZE, 0);
    std::memcpy(image->data() + PALETTE_IMAGE_OFFSET, palette, PALETTE_SIZE);
}

// The original expanded into a zero-filled buffer, so a header may ask for bytes the streams
// never wrote; they read as zero, as long as they stay within that buffer.
void ZeroFillToHeader(std::vector<uint8_t>* image) {
    const uint8_t* p = image->data();
    const uint64_t pixelOffset = ReadLE32(p + 10);
    const uint64_t headerSize = ReadLE32(p + 14);
    const int32_t width = static_cast<int32_t>(ReadLE32(p + 18));
    const int32_t height = static_cast<int32_t>(ReadLE32(p + 22));
    const uint16_t bitCount = ReadLE16(p + 28);
    if (width <= 0 || height == 0 || height == INT32_MIN || bitCount == 0 || bitCount > 32) return;
    const uint64_t absHeight = height < 0 ? static_cast<uint64_t>(-static_cast<int64_t>(height)) : height;
    const uint64_t stride = ((static_cast<uint64_t>(width) * bitCount + 31u) / 32u) * 4u;
    uint64_t needed = pixelOffset + stride * absHeight;
    if (bitCount <= 8) needed = std::max<uint64_t>(needed, 14 + headerSize + (4u << bitCount));
    if (needed < 66) needed = 66;
    if (needed > image->size() && needed <= IMAGE_EXPANDED_LIMIT)
        image->resize(static_cast<size_t>(needed), 0);
}

int BuildEntry(const uint8_t* stored, size_t storedLength, uint32_t countsLength, const ArchiveFileImage* pal,
               int paletteIndex, DecodeScratch* scratch, std::vector<uint8_t>* out) {
    if (ExpandStoredImage(stored, storedLength, countsLength, scratch, out) != 0) return -1;
    if (NeedsPalette(*out)) {
        const uint64_t at = static_cast<uint64_t>(PaletteNumber(paletteIndex)) * PALETTE_SIZE;
        if (pal == nullptr || at + PALETTE_SIZE > pal->size) return -1;
        PlacePalette(out, pal->data + at);
    }
    ZeroFillToHeader(out);
    return 0;
}

// Expands image entry `imageIndex` into scratch->image: the BMP file image the game decodes.
int BuildEntryImage(const ArchiveFileImage* bin, const ArchiveFileImage* dat, const ArchiveFileImage* pal,
                    int imageIndex, int paletteIndex, DecodeScratch* scratch) {
    ImageEntryIndex entry;
    if (bin == nullptr || ReadImageEntryIndex(dat, imageIndex, &entry) != 0) return -1;
    const uint64_t length = static_cast<uint64_t>(entry.countsLength) + entry.runCount;
    if (entry.dataOffset > bin->size || length > bin->size - entry.dataOffset) return -1;
    return BuildEntry(bin->data + entry.dataOffset, static_cast<size_t>(length), entry.countsLength, pal,
                      paletteIndex, scratch, &scratch->image);
}

// Asks the platform's image-file loader for the mask of a source; normally there is none.
bool LoadMask(const char* source, Bitmap24* mask) {
    char name[1024];
    MaskFileName(source, name, sizeof name);
    return CreateDIBGraph(name, mask) == 0;
}

int LoadPackGraphWithMask(const ArchiveFileImage* bin, const ArchiveFileImage* dat,
                          const ArchiveFileImage* pal, int imageIndex, int paletteIndex, const Bitmap24* mask,
                          DecodeScratch* scratch) {
    if (BuildEntryImage(bin, dat, pal, imageIndex, paletteIndex, scratch) != 0) return -1;
    return CreateGraphFromBmpImage(scratch->image.data(), scratch->image.size(), mask, PACK_IMAGE_TAG);
}

int LoadPackSoundWithScratch(const ArchiveFileImage* bin, const ArchiveFileImage* dat, int index,
                             std::vector<uint8_t>* wave) {
    if (DecodeSoundEntry(bin, dat, index, wave) != 0) return -1;
    return AddSoundData(PACK_SOUND_TAG, wave->data(), wave->size());
}

}  // namespace

int ReadImageEntryIndex(const ArchiveFileImage* dat, int index, ImageEntryIndex* out) {
    if (dat == nullptr || index < 0) return -1;
    const uint64_t at = static_cast<uint64_t>(index) * IMAGE_ENTRY_SIZE;
    if (at + IMAGE_ENTRY_SIZE > dat->size) return -1;
    *out = UnscrambleImageEntry(dat->data + at, index);
    return 0;
}

int ReadSoundEntryIndex(const ArchiveFileImage* dat, int index, SoundEntryIndex* out) {
    if (dat == nullptr || index < 0) return -1;
    const uint64_t at = static_cast<uint64_t>(index) * SOUND_ENTRY_SIZE;
    if (at + SOUND_ENTRY_SIZE > dat->size) return -1;
    *out = UnscrambleSoundEntry(dat->data + at, index);
    return 0;
}

int ExpandImageRuns(const uint8_t* counts, size_t countsLength, const uint8_t* values, size_t runCount,
                    std::vector<uint8_t>* out) {
    std::vector<uint32_t> repeats;
    return ExpandRuns(counts, countsLength, values, runCount, &repeats, out);
}

int BuildImageEntry(const uint8_t* stored, size_t storedLength, uint32_t countsLength,
                    const ArchiveFileImage* pal, int paletteIndex, std::vector<uint8_t>* out) {
    DecodeScratch scratch;
    return BuildEntry(stored, storedLength, countsLength, pal, paletteIndex, &scratch, out);
}

int DecodeImageEntry(const ArchiveFileImage* bin, const ArchiveFileImage* dat, const ArchiveFileImage* pal,
                     int imageIndex, int paletteIndex, DecodedBitmap* out) {
    DecodeScratch scratch;
    if (BuildEntryImage(bin, dat, pal, imageIndex, paletteIndex, &scratch) != 0) return -1;
    return CreateDIBGraphToMem(scratch.image.data(), scratch.image.size(), out);
}

int DecodeSoundEntry(const ArchiveFileImage* bin, const ArchiveFileImage* dat, int index,
                     std::vector<uint8_t>* out) {
    SoundEntryIndex entry;
    if (bin == nullptr || ReadSoundEntryIndex(dat, index, &entry) != 0) return -1;
    if (entry.dataOffset > bin->size || entry.length > bin->size - entry.dataOffset) return -1;
    if (entry.length < 12) return -1;  // too short to hold the two tags written below
    out->resize(entry.length);
    UnmaskSound(bin->data + entry.dataOffset, out->data(), entry.length);
    std::memcpy(out->data(), "RIFF", 4);
    std::memcpy(out->data() + 8, "WAVE", 4);
    return 0;
}

int CreateDIBGraphToMem(const uint8_t* image, size_t size, DecodedBitmap* out) {
    Bitmap24 bitmap;
    if (out == nullptr || DecodeBmpImage(image, size, &bitmap) != 0) return -1;
    out->width = bitmap.width;
    out->height = bitmap.height;
    out->pixels.assign(bitmap.pixels, bitmap.pixels + static_cast<size_t>(bitmap.width) * bitmap.height * 3);
    DeleteBitmap24(&bitmap);
    return 0;
}

void MaskFileName(const char* source, char* out, size_t outSize) {
    if (outSize == 0) return;
    const char* dot = std::strchr(source, '.');
    if (dot == nullptr) {
        std::snprintf(out, outSize, "%s_a", source);
    } else {
        std::snprintf(out, outSize, "%.*s_a%s", static_cast<int>(dot - source), source, dot);
    }
}

namespace {

// A single entry that did not load is kept by its scene as -1 and drawn as nothing (or ends the
// run when played). The player is told once per archive, with the first entry that failed: a
// damaged archive fails many entries, scene after scene.
void ReportEntryNotLoaded(const char* binPath, const char* what, int index) {
    static std::set<std::string> reported;
    const std::string archive = binPath != nullptr ? ResolveGamePath(binPath) : std::string("(no archive)");
    if (!reported.insert(archive).second) return;
    std::fprintf(stderr,
                 "quelvar: %s: %s %d did not load, and others of it may not (the archive is missing, "
                 "damaged or incomplete); %s\n",
                 archive.c_str(), what, index, REBUILD_DATA_ADVICE);
}

int ReadPackGraph(const char* binPath, const char* datPath, const char* palPath, int imageIndex,
                  int paletteIndex) {
    std::vector<uint8_t> indexBytes;
    if (!ReadFileRange(datPath, static_cast<uint64_t>(imageIndex) * IMAGE_ENTRY_SIZE, IMAGE_ENTRY_SIZE,
                       &indexBytes)) {
        return -1;
    }
    const ImageEntryIndex entry = UnscrambleImageEntry(indexBytes.data(), imageIndex);

    std::vector<uint8_t> stored;
    const uint64_t length = static_cast<uint64_t>(entry.countsLength) + entry.runCount;
    if (!ReadFileRange(binPath, entry.dataOffset, length, &stored)) return -1;

    DecodeScratch scratch;
    std::vector<uint8_t>& image = scratch.image;
    if (ExpandStoredImage(stored.data(), stored.size(), entry.countsLength, &scratch, &image) != 0) return -1;
    if (NeedsPalette(image)) {
        std::vector<uint8_t> palette;
        if (!ReadFileRange(palPath, static_cast<uint64_t>(PaletteNumber(paletteIndex)) * PALETTE_SIZE,
                           PALETTE_SIZE, &palette)) {
            return -1;
        }
        PlacePalette(&image, palette.data());
    }

    Bitmap24 mask;
    const bool hasMask = LoadMask(binPath, &mask);
    ZeroFillToHeader(&image);
    const int handle =
        CreateGraphFromBmpImage(image.data(), image.size(), hasMask ? &mask : nullptr, binPath);
    if (hasMask) DeleteBitmap24(&mask);
    return handle;
}

int ReadPackSound(const char* binPath, const char* datPath, int index) {
    std::vector<uint8_t> indexBytes;
    if (!ReadFileRange(datPath, static_cast<uint64_t>(index) * SOUND_ENTRY_SIZE, SOUND_ENTRY_SIZE,
                       &indexBytes)) {
        return -1;
    }
    const SoundEntryIndex entry = UnscrambleSoundEntry(indexBytes.data(), index);
    std::vector<uint8_t> wave;
    if (entry.length < 12 || !ReadFileRange(binPath, entry.dataOffset, entry.length, &wave)) return -1;
    UnmaskSound(wave.data(), wave.data(), wave.size());
    std::memcpy(wave.data(), "RIFF", 4);
    std::memcpy(wave.data() + 8, "WAVE", 4);
    return AddSoundData(binPath, wave.data(), wave.size());
}

}  // namespace

int LoadPackGraph(const char* binPath, const char* datPath, const char* palPath, int imageIndex,
                  int paletteIndex) {
    if (imageIndex < 0) return -1;
    const int handle = ReadPackGraph(binPath, datPath, palPath, imageIndex, paletteIndex);
    if (handle == -1) ReportEntryNotLoaded(binPath, "picture", imageIndex);
    return handle;
}

int LoadPackGraphToMem(const ArchiveFileImage* bin, const ArchiveFileImage* dat, const ArchiveFileImage* pal,
                       int imageIndex, int paletteIndex) {
    Bitmap24 mask;
    const bool hasMask = LoadMask(PACK_IMAGE_TAG, &mask);
    DecodeScratch scratch;
    const int handle =
        LoadPackGraphWithMask(bin, dat, pal, imageIndex, paletteIndex, hasMask ? &mask : nullptr, &scratch);
    if (hasMask) DeleteBitmap24(&mask);
    return handle;
}

int LoadPackSoundMem(const char* binPath, const char* datPath, int index) {
    // Without a sound device no sound loads, whatever its archive holds: nothing to report.
    if (index < 0 || !SoundDeviceAvailable()) return -1;
    const int handle = ReadPackSound(binPath, datPath, index);
    if (handle == -1) ReportEntryNotLoaded(binPath, "sound", index);
    return handle;
}

int LoadPackSoundMemToMem(const ArchiveFileImage* bin, const ArchiveFileImage* dat, int index) {
    std::vector<uint8_t> wave;
    return LoadPackSoundWithScratch(bin, dat, index, &wave);
}

void LoadImageArchive(int* handles, const char* binPath, const char* datPath, const char* palPath, int count,
                      int paletteIndex) {
    if (count < 1 || handles == nullptr) return;
    for (int i = 0; i < count; ++i) handles[i] = -1;
    WholeFile bin, dat, pal;
    // Every file is tried, so each failure is named; not `&&`.
    const bool read = ReadWholeArchiveFile(binPath, IMAGE_BIN_LIMIT, &bin) &
                      ReadWholeArchiveFile(datPath, IMAGE_DAT_LIMIT, &dat) &
                      ReadWholeArchiveFile(palPath, IMAGE_PAL_LIMIT, &pal);
    const ArchiveFileImage binImage = bin.Image(), datImage = dat.Image(), palImage = pal.Image();
    // Every entry of one load has the same source name, so the mask file is looked up once.
    Bitmap24 mask;
    const bool hasMask = LoadMask(PACK_IMAGE_TAG, &mask);
    DecodeScratch scratch;
    for (int i = 0; i < count; ++i) {
        handles[i] = LoadPackGraphWithMask(&binImage, &datImage, &palImage, i, paletteIndex,
                                           hasMask ? &mask : nullptr, &scratch);
    }
    if (hasMask) DeleteBitmap24(&mask);
    if (read) CheckEntriesLoaded(handles, count, binPath, "images");
}

void LoadSoundArchive(int* handles, const char* binPath, const char* datPath, int count) {
    if (count < 1 || handles == nullptr) return;
    for (int i = 0; i < count; ++i) handles[i] = -1;
    WholeFile bin, dat;
    const bool read = ReadWholeArchiveFile(binPath, SOUND_BIN_LIMIT, &bin) &
                      ReadWholeArchiveFile(datPath, SOUND_DAT_LIMIT, &dat);
    const ArchiveFileImage binImage = bin.Image(), datImage = dat.Image();
    std::vector<uint8_t> wave;
    for (int i = 0; i < count; ++i) handles[i] = LoadPackSoundWithScratch(&binImage, &datImage, i, &wave);
    if (read) CheckEntriesLoaded(handles, count, binPath, "sounds");
}
