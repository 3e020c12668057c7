// Writing our image and sound archives: the exact inverse of the readers in archive.h. The
// packing tool and the stand-in asset generator build their archives with this, and refuse
// anything the readers would not load.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/archive.h"

// Encodes a byte stream as run-length streams, already scrambled: one count stream (how many
// more times each value repeats) and one value stream.
void EncodeImageRuns(const uint8_t* data, size_t size, std::vector<uint8_t>* counts,
                     std::vector<uint8_t>* values);

struct ImageArchiveBuilder {
    std::vector<uint8_t> bin;
    std::vector<uint8_t> dat;
    std::vector<uint8_t> pal;  // palettes in the archive's own layout (see ColourTableToPalette)
    int entryCount = 0;
    bool hasPalettes = false;
    std::vector<uint8_t> firstColourTable;  // of the first 8-bit image, the palette when none is given
};

// A BMP colour table (256 entries of B, G, R, 0) as an archive palette: the palette lands on
// image byte 53, one byte before the table, so its byte 0 is the last header byte.
void ColourTableToPalette(const uint8_t* table, uint8_t* palette);
void PaletteToColourTable(const uint8_t* palette, uint8_t* table);

// Sets the archive's palettes from `count` BMP colour tables of 1024 bytes each.
bool SetArchivePalettes(ImageArchiveBuilder* builder, const uint8_t* tables, size_t count,
                        std::string* error);
// Adds one BMP file image as the next entry. 8-bit images are laid out the way the reader places
// palettes (40-byte header, 256-entry table). False, with a reason, for anything the reader
// would not decode or that passes a reader limit.
bool AddImageEntry(ImageArchiveBuilder* builder, const uint8_t* bmp, size_t size, std::string* error);
// Completes the palette file and checks the whole-archive limits.
bool FinishImageArchive(ImageArchiveBuilder* builder, std::string* error);

struct SoundArchiveBuilder {
    std::vector<uint8_t> bin;
    std::vector<uint8_t> dat;
    int entryCount = 0;
};
// Adds one WAV file image as the next entry; false, with a reason, when the reader would refuse it.
bool AddSoundEntry(SoundArchiveBuilder* builder, const uint8_t* wav, size_t size, std::string* error);
bool FinishSoundArchive(const SoundArchiveBuilder* builder, std::string* error);

// Writes PREFIX.bin, PREFIX.dat (and PREFIX.pal) whole, through a temporary file each.
bool WriteImageArchive(const std::string& prefix, const ImageArchiveBuilder& builder, std::string* error);
bool WriteSoundArchive(const std::string& prefix, const SoundArchiveBuilder& builder, std::string* error);

// File images of the formats the game reads.
void MakeBmp8(int width, int height, const uint8_t* indices, const uint8_t* colourTable,
              std::vector<uint8_t>* out);
void MakeBmp24(const DecodedBitmap& bitmap, std::vector<uint8_t>* out);
void MakeWav(const WaveFormat& format, const uint8_t* samples, size_t length, std::vector<uint8_t>* out);

// A whole regular file (never a FIFO or device), refused when larger than maxBytes.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* out, size_t maxBytes = SIZE_MAX);
