// Readers of the game's own image and sound archives, and the WAV decoding behind them (BMP
// images are read by the platform's one BMP reader).
//
// An image archive is three files: <code>.dat (12-byte entries), <code>.bin (the run-length
// streams of every entry) and <code>.pal (1024-byte palettes). A sound archive is two files:
// <code>.dat (8-byte entries) and <code>.bin (masked WAV images). Everything read from them is
// checked against the data actually present: a bad entry gives -1, never a read outside a buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/platform.h"

// Sizes of the work buffers of the original reader. Files loaded whole must be smaller, and
// an expanded image must fit.
constexpr size_t IMAGE_BIN_LIMIT = 48000000;
constexpr size_t IMAGE_DAT_LIMIT = 12800;
constexpr size_t IMAGE_PAL_LIMIT = 12800;
constexpr size_t IMAGE_EXPANDED_LIMIT = 10000000;
constexpr size_t SOUND_BIN_LIMIT = 20000000;
constexpr size_t SOUND_DAT_LIMIT = 5000;

constexpr size_t IMAGE_ENTRY_SIZE = 12;
constexpr size_t SOUND_ENTRY_SIZE = 8;
constexpr size_t PALETTE_SIZE = 1024;
constexpr size_t PALETTE_IMAGE_OFFSET = 53;  // where a palette lands in an 8-bit image

// Names the handles of whole-archive loads carry (the source of the mask-file lookup).
constexpr const char* PACK_IMAGE_TAG = "kelo_pac";
constexpr const char* PACK_SOUND_TAG = "wav_pac";

// One archive file held whole in memory.
struct ArchiveFileImage {
    const uint8_t* data = nullptr;
    size_t size = 0;
};

// ---- the readers ----------------------------------------------------------------------------

// One image entry read from the archive files; -1 on any failure.
int LoadPackGraph(const char* binPath, const char* datPath, const char* palPath, int imageIndex,
                  int paletteIndex);
// The same from the three files held in memory; the handle is named PACK_IMAGE_TAG.
int LoadPackGraphToMem(const ArchiveFileImage* bin, const ArchiveFileImage* dat, const ArchiveFileImage* pal,
                       int imageIndex, int paletteIndex);
// One sound entry read from the archive files; -1 on any failure.
int LoadPackSoundMem(const char* binPath, const char* datPath, int index);
// The same from the two files held in memory; the handle is named PACK_SOUND_TAG.
int LoadPackSoundMemToMem(const ArchiveFileImage* bin, const ArchiveFileImage* dat, int index);

// Whole archives: the files are read once, then entries 0 to count - 1 go into handles[].
// Every failure (a missing or too large file, an entry that gives -1) is a FatalCheck; entries
// not loaded stay -1. A count below 1 does nothing and opens no file.
void LoadImageArchive(int* handles, const char* binPath, const char* datPath, const char* palPath, int count,
                      int paletteIndex);
void LoadSoundArchive(int* handles, const char* binPath, const char* datPath, int count);

// ---- decoding stages, usable without a platform (tools, tests, fuzzing) --------------------

struct ImageEntryIndex {
    uint32_t dataOffset = 0;
    uint32_t countsLength = 0;
    uint32_t runCount = 0;
};
struct SoundEntryIndex {
    uint32_t dataOffset = 0;
    uint32_t length = 0;
};

// Unscrambles index entry `index` from a .dat image; -1 when it does not lie within the data.
int ReadImageEntryIndex(const ArchiveFileImage* dat, int index, ImageEntryIndex* out);
int ReadSoundEntryIndex(const ArchiveFileImage* dat, int index, SoundEntryIndex* out);

// Expands decoded run streams into a BMP file image (bytes 0-1 still as expanded). Fails when
// the counts run out or the result would pass IMAGE_EXPANDED_LIMIT.
int ExpandImageRuns(const uint8_t* counts, size_t countsLength, const uint8_t* values, size_t runCount,
                    std::vector<uint8_t>* out);

// Turns the stored streams of one entry (still scrambled, counts then values) into the BMP file
// image the game decodes: expanded, "BM" written, the palette placed for 8-bit images, and zero
// filled as far as the header asks (the original expanded into a zero-filled 10 MB buffer).
// `pal` may be empty when the image is not 8-bit.
int BuildImageEntry(const uint8_t* stored, size_t storedLength, uint32_t countsLength,
                    const ArchiveFileImage* pal, int paletteIndex, std::vector<uint8_t>* out);

// A decoded picture: 24-bit, top-down, rows of width * 3 bytes in B, G, R order.
struct DecodedBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

// Decodes a BMP file image (1, 4, 8, 16, 24 or 32 bits, uncompressed or bit fields, either
// row order) into a top-down 24-bit bitmap. 0, or -1 for anything else or any lie in the header.
// It is the platform's BMP reader (DecodeBmpImage); the loaders hand the BMP image straight to
// CreateGraphFromBmpImage instead.
int CreateDIBGraphToMem(const uint8_t* image, size_t size, DecodedBitmap* out);

// Decodes image entry `index` of an archive held in memory into a bitmap: everything the
// reader does short of making a platform handle.
int DecodeImageEntry(const ArchiveFileImage* bin, const ArchiveFileImage* dat, const ArchiveFileImage* pal,
                     int imageIndex, int paletteIndex, DecodedBitmap* out);
// The unmasked WAV image of sound entry `index` ("RIFF" and "WAVE" written).
int DecodeSoundEntry(const ArchiveFileImage* bin, const ArchiveFileImage* dat, int index,
                     std::vector<uint8_t>* out);

// The samples of a WAV file image: they point into the image, which must outlive the result.
struct WaveImage {
    WaveFormat format;
    const uint8_t* samples = nullptr;
    size_t length = 0;
};
// Parses a PCM WAV file image; 0, or -1 when it is not one we can play.
int ReadWaveImage(const char* name, const uint8_t* image, size_t size, WaveImage* out);
// Makes a sound handle from a WAV file image; -1 without a sound device or on a bad image.
int AddSoundData(const char* name, const uint8_t* image, size_t size);

// The mask file name of an image source: "_a" inserted before the first ".", or appended.
void MaskFileName(const char* source, char* out, size_t outSize);
