/*
 * Builds the game's image and sound archives in memory and writes them out as .bin, .dat and .pal
 * files. An image goes through AddImageEntry: the game's decoder must accept it, an 8-bit image is
 * re-laid with a full colour table whose palette bytes are zeroed, and the result is run-length
 * encoded into a scrambled count stream and a value stream appended to bin, with an XOR-keyed
 * index record appended to dat. A sound is checked by the WAV reader and stored byte-masked in bin
 * with its own index record. Callers add every entry, then call the matching Finish function, then
 * the Write function; the Make helpers build BMP and WAV file images to feed those calls.
 */
#include "assets/archive_writer.h"

#include <cstdio>
#include <cstring>

#include "assets/byte_io.h"
#include "assets/scramble.h"
#include "platform/files.h"

namespace {

// A 14-byte file header plus a 40-byte info header; every BMP this file writes starts its colour
// table here, or its pixels when it is 24-bit.
constexpr size_t COLOUR_TABLE_OFFSET = 54;
// Pixels follow a full PALETTE_SIZE-byte colour table, so every 8-bit image written here has this
// same pixel offset.
constexpr size_t CANONICAL_PIXEL_OFFSET = COLOUR_TABLE_OFFSET + PALETTE_SIZE;

std::string Describe(const char* what, size_t value) {
    return std::string(what) + " " + std::to_string(value);
}

// How many more times a run's value repeats: below 100 one byte, else 100 + k and k base-100
// digits, least significant first.
void EncodeRepeat(uint32_t n, std::vector<uint8_t>* counts) {
    if (n < 100) {
        counts->push_back(EncodeCountByte(static_cast<uint8_t>(n)));
        return;
    }
    // A uint32_t has at most five base-100 digits, so eight slots are enough.
    uint8_t digits[8];
    int k = 0;
    // Example: n = 12345 gives digits 45, 23, 1 and k = 3, so the bytes pushed are 103, 45, 23, 1
    // before scrambling.
    while (n > 0) {
        digits[k++] = static_cast<uint8_t>(n % 100);
        n /= 100;
    }
    counts->push_back(EncodeCountByte(static_cast<uint8_t>(100 + k)));
    for (int i = 0; i < k; ++i) counts->push_back(EncodeCountByte(digits[i]));
}

// The file header and the 40-byte info header of an uncompressed BMP.
void WriteBmpHeader(uint8_t* p, size_t fileSize, size_t pixelOffset, int32_t width, int32_t height,
                    uint16_t bitCount, size_t imageSize) {
    // Only the fields below are set. The reserved bytes, compression (0, uncompressed), resolution
    // and colour-count fields rely on the caller passing a zero-filled buffer of at least 54
    // bytes.
    p[0] = 'B';
    p[1] = 'M';
    WriteLE32(p + 2, static_cast<uint32_t>(fileSize));
    WriteLE32(p + 10, static_cast<uint32_t>(pixelOffset));
    WriteLE32(p + 14, 40);
    WriteLE32(p + 18, static_cast<uint32_t>(width));
    WriteLE32(p + 22, static_cast<uint32_t>(height));
    WriteLE16(p + 26, 1);
    WriteLE16(p + 28, bitCount);
    WriteLE32(p + 34, static_cast<uint32_t>(imageSize));
}

// An 8-bit BMP re-laid with a 40-byte header and a full 256-entry colour table behind it, the
// layout the reader's palette placement assumes. The input has been decoded, so its sizes hold.
void CanonicalBmp8(const uint8_t* bmp, size_t size, std::vector<uint8_t>* out) {
    const uint32_t pixelOffset = ReadLE32(bmp + 10);
    const uint32_t headerSize = ReadLE32(bmp + 14);
    const int32_t width = static_cast<int32_t>(ReadLE32(bmp + 18));
    const int32_t height = static_cast<int32_t>(ReadLE32(bmp + 22));
    // Rows are padded to a multiple of 4 bytes: width 13 gives (104 + 31) / 32 = 4 words, a
    // 16-byte stride.
    const size_t stride = ((static_cast<size_t>(width) * 8 + 31) / 32) * 4;
    // A negative height marks a top-down BMP. The row count takes its magnitude while the header
    // below keeps the sign, so the row order is unchanged.
    const size_t rows = static_cast<size_t>(height < 0 ? -static_cast<int64_t>(height) : height);
    // The zero fill matters: header fields WriteBmpHeader skips, and any colour-table entries the
    // input lacks, stay 0.
    out->assign(CANONICAL_PIXEL_OFFSET + stride * rows, 0);
    uint8_t* p = out->data();
    WriteBmpHeader(p, out->size(), CANONICAL_PIXEL_OFFSET, width, height, 8, stride * rows);
    // The source table starts right after the source info header, whatever its size. The copy
    // stops at the end of the input, so a short table leaves its missing entries zero.
    const size_t tableStart = 14 + static_cast<size_t>(headerSize);
    for (size_t i = 0; i < PALETTE_SIZE && tableStart + i < size; ++i)
        p[COLOUR_TABLE_OFFSET + i] = bmp[tableStart + i];
    // The pixel block is copied unchanged from the source pixel offset; only the header and the
    // table move.
    std::memcpy(p + CANONICAL_PIXEL_OFFSET, bmp + pixelOffset, stride * rows);
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
    if (WriteGameFileAtomic(path.c_str(), bytes.data(), bytes.size())) return true;
    *error = "cannot write " + path;
    return false;
}

}  // namespace

void EncodeImageRuns(const uint8_t* data, size_t size, std::vector<uint8_t>* counts,
                     std::vector<uint8_t>* values) {
    // Each pass takes one maximal run of equal bytes and emits one value byte plus the run length
    // minus one. Example: 7 7 7 2 gives values 7, 2 and counts 2, 0; empty input adds nothing.
    size_t i = 0;
    while (i < size) {
        size_t j = i + 1;
        while (j < size && data[j] == data[i]) ++j;
        values->push_back(EncodeValueByte(data[i]));
        // The streams grow at different rates once a value repeats 100 or more times, so their
        // lengths are recorded separately.
        EncodeRepeat(static_cast<uint32_t>(j - i - 1), counts);
        i = j;
    }
}

// The palette is the table shifted one byte later: palette byte 0 is zero, and the table's last
// byte, the reserved byte of entry 255, is dropped.
void ColourTableToPalette(const uint8_t* table, uint8_t* palette) {
    palette[0] = 0;  // the high byte of the info header's last field
    std::memcpy(palette + 1, table, PALETTE_SIZE - 1);
}

// Inverse of ColourTableToPalette. The dropped reserved byte comes back as 0, so a round trip is
// exact only when that byte was 0.
void PaletteToColourTable(const uint8_t* palette, uint8_t* table) {
    std::memcpy(table, palette + 1, PALETTE_SIZE - 1);
    table[PALETTE_SIZE - 1] = 0;
}

bool SetArchivePalettes(ImageArchiveBuilder* builder, const uint8_t* tables, size_t count,
                        std::string* error) {
    // The limit is strict, so count * PALETTE_SIZE must stay below IMAGE_PAL_LIMIT; zero palettes
    // are refused too.
    if (count == 0 || count * PALETTE_SIZE >= IMAGE_PAL_LIMIT) {
        *error = Describe("palette count must be 1 to 12, not", count);
        return false;
    }
    // This replaces any palettes set before, and hasPalettes stops FinishImageArchive from adding
    // a default one.
    builder->pal.assign(count * PALETTE_SIZE, 0);
    for (size_t p = 0; p < count; ++p) {
        ColourTableToPalette(tables + p * PALETTE_SIZE, builder->pal.data() + p * PALETTE_SIZE);
    }
    builder->hasPalettes = true;
    return true;
}

bool AddImageEntry(ImageArchiveBuilder* builder, const uint8_t* bmp, size_t size, std::string* error) {
    if (size > IMAGE_EXPANDED_LIMIT) {
        *error = Describe("a BMP image of", size) + " bytes passes the 10,000,000-byte limit of one entry";
        return false;
    }
    // The test is strict: the end of the new index record must stay below IMAGE_DAT_LIMIT.
    if (static_cast<size_t>(builder->entryCount + 1) * IMAGE_ENTRY_SIZE >= IMAGE_DAT_LIMIT) {
        *error = "an image archive holds at most 1066 entries";
        return false;
    }
    DecodedBitmap check;
    // The decoded bitmap is only a check and is discarded. What gets stored is the file image
    // itself, re-laid first if it is 8-bit.
    if (CreateDIBGraphToMem(bmp, size, &check) != 0) {
        *error =
            "not a BMP image the game can decode (1, 4, 8, 16, 24 or 32 bits, uncompressed or bit fields)";
        return false;
    }

    std::vector<uint8_t> image(bmp, bmp + size);
    // This is the bit count at offset 28 of the info header. Reading it stays in range because
    // decoding has already succeeded.
    if (ReadLE16(bmp + 28) == 8) {
        CanonicalBmp8(bmp, size, &image);
        // Only the first 8-bit image's table is kept. It is taken from the canonical copy, so it
        // is always PALETTE_SIZE bytes.
        if (builder->firstColourTable.empty()) {
            builder->firstColourTable.assign(image.begin() + COLOUR_TABLE_OFFSET,
                                             image.begin() + CANONICAL_PIXEL_OFFSET);
        }
        if (image.size() > IMAGE_EXPANDED_LIMIT) {
            *error = "the 8-bit image with a full colour table passes the 10,000,000-byte limit of one entry";
            return false;
        }
        // The reader puts the palette over these bytes; the last table byte keeps the stream's.
        std::memset(image.data() + PALETTE_IMAGE_OFFSET, 0, PALETTE_SIZE);
    }

    std::vector<uint8_t> counts, values;
    EncodeImageRuns(image.data(), image.size(), &counts, &values);
    // Every check comes before dat, bin or entryCount change, so a refused image leaves all three
    // as they were.
    const size_t offset = builder->bin.size();
    if (offset + counts.size() + values.size() >= IMAGE_BIN_LIMIT) {
        *error = "the image archive's data would pass its 48,000,000-byte limit";
        return false;
    }
    // The index record holds the bin offset, the count-stream length and the value-stream length,
    // each XORed with its own key. The counts are stored at the offset and the values right after
    // them.
    uint8_t entry[IMAGE_ENTRY_SIZE];
    WriteLE32(entry, static_cast<uint32_t>(offset) ^ ImageOffsetKey);
    WriteLE32(entry + 4, static_cast<uint32_t>(counts.size()) ^ ImageCountsKey);
    WriteLE32(entry + 8, static_cast<uint32_t>(values.size()) ^ ImageRunsKey);
    builder->dat.insert(builder->dat.end(), entry, entry + IMAGE_ENTRY_SIZE);
    builder->bin.insert(builder->bin.end(), counts.begin(), counts.end());
    builder->bin.insert(builder->bin.end(), values.begin(), values.end());
    builder->entryCount += 1;
    return true;
}

bool FinishImageArchive(ImageArchiveBuilder* builder, std::string* error) {
    if (!builder->hasPalettes) {
        // The whole-archive loader opens the palette file even when no image is 8-bit.
        std::vector<uint8_t> table(PALETTE_SIZE, 0);
        if (!builder->firstColourTable.empty()) {
            table = builder->firstColourTable;
        } else {
            // A grey ramp: entry i gets blue, green and red all equal to i and a zero fourth byte.
            for (int i = 0; i < 256; ++i) std::memset(table.data() + 4 * i, i, 3);
        }
        if (!SetArchivePalettes(builder, table.data(), 1, error)) return false;
    }
    if (builder->dat.size() >= IMAGE_DAT_LIMIT || builder->pal.size() >= IMAGE_PAL_LIMIT ||
        builder->bin.size() >= IMAGE_BIN_LIMIT) {
        *error = "the image archive passes a whole-archive limit";
        return false;
    }
    return true;
}

bool AddSoundEntry(SoundArchiveBuilder* builder, const uint8_t* wav, size_t size, std::string* error) {
    WaveImage wave;
    // Validation runs on a copy, so the tags can be patched without touching the caller's buffer.
    std::vector<uint8_t> image(wav, wav + size);
    if (size >= 12) {
        // The reader writes these two tags itself.
        std::memcpy(image.data(), "RIFF", 4);
        std::memcpy(image.data() + 8, "WAVE", 4);
    }
    // A file shorter than 12 bytes is checked without patching.
    if (ReadWaveImage("pack", image.data(), image.size(), &wave) != 0) {
        *error = "not a WAV image the game can play (PCM, 8 or 16 bits, mono or stereo, with a data chunk)";
        return false;
    }
    if (static_cast<size_t>(builder->entryCount + 1) * SOUND_ENTRY_SIZE >= SOUND_DAT_LIMIT) {
        *error = "a sound archive holds at most 624 entries";
        return false;
    }
    const size_t offset = builder->bin.size();
    // Both limits are strict, as in the image checks.
    if (offset + size >= SOUND_BIN_LIMIT) {
        *error = "the sound archive's data would pass its 20,000,000-byte limit";
        return false;
    }
    uint8_t entry[SOUND_ENTRY_SIZE];
    // The index record holds the bin offset and the byte length, both XORed with the same key.
    WriteLE32(entry, static_cast<uint32_t>(offset) ^ SoundIndexKey);
    WriteLE32(entry + 4, static_cast<uint32_t>(size) ^ SoundIndexKey);
    builder->dat.insert(builder->dat.end(), entry, entry + SOUND_ENTRY_SIZE);
    // The stored bytes are the caller's original ones, masked, not the tag-patched copy.
    for (size_t i = 0; i < size; ++i) builder->bin.push_back(wav[i] ^ SoundByteMask);
    builder->entryCount += 1;
    return true;
}

bool FinishSoundArchive(const SoundArchiveBuilder* builder, std::string* error) {
    if (builder->dat.size() >= SOUND_DAT_LIMIT || builder->bin.size() >= SOUND_BIN_LIMIT) {
        *error = "the sound archive passes a whole-archive limit";
        return false;
    }
    return true;
}

bool WriteImageArchive(const std::string& prefix, const ImageArchiveBuilder& builder, std::string* error) {
    // The files are written in bin, dat, pal order. The chain stops at the first failure, so later
    // files are not attempted and error names the path that failed.
    return WriteFile(prefix + ".bin", builder.bin, error) && WriteFile(prefix + ".dat", builder.dat, error) &&
           WriteFile(prefix + ".pal", builder.pal, error);
}

bool WriteSoundArchive(const std::string& prefix, const SoundArchiveBuilder& builder, std::string* error) {
    return WriteFile(prefix + ".bin", builder.bin, error) && WriteFile(prefix + ".dat", builder.dat, error);
}

void MakeBmp8(int width, int height, const uint8_t* indices, const uint8_t* colourTable,
              std::vector<uint8_t>* out) {
    // The stride is the width rounded up to a multiple of 4: width 13 gives 16, and the 3 padding
    // bytes stay zero.
    const size_t stride = (static_cast<size_t>(width) + 3) & ~static_cast<size_t>(3);
    out->assign(CANONICAL_PIXEL_OFFSET + stride * static_cast<size_t>(height), 0);
    uint8_t* p = out->data();
    WriteBmpHeader(p, out->size(), CANONICAL_PIXEL_OFFSET, width, height, 8,
                   stride * static_cast<size_t>(height));
    // colourTable must hold PALETTE_SIZE bytes.
    std::memcpy(p + COLOUR_TABLE_OFFSET, colourTable, PALETTE_SIZE);
    // indices is top-down, width bytes a row with no padding. With a positive height, row y lands
    // at stored row height - 1 - y.
    for (int y = 0; y < height; ++y) {  // bottom-up rows
        std::memcpy(p + CANONICAL_PIXEL_OFFSET + stride * static_cast<size_t>(height - 1 - y),
                    indices + static_cast<size_t>(y) * static_cast<size_t>(width),
                    static_cast<size_t>(width));
    }
}

void MakeBmp24(const DecodedBitmap& bitmap, std::vector<uint8_t>* out) {
    // Pixels are taken as packed 3-byte groups in top-down rows and copied byte for byte. There is
    // no colour table, so the pixels start at byte 54.
    const size_t rowBytes = static_cast<size_t>(bitmap.width) * 3;
    const size_t stride = (rowBytes + 3) & ~static_cast<size_t>(3);
    out->assign(COLOUR_TABLE_OFFSET + stride * static_cast<size_t>(bitmap.height), 0);
    uint8_t* p = out->data();
    WriteBmpHeader(p, out->size(), COLOUR_TABLE_OFFSET, bitmap.width, bitmap.height, 24,
                   stride * static_cast<size_t>(bitmap.height));
    for (int y = 0; y < bitmap.height; ++y) {
        std::memcpy(p + COLOUR_TABLE_OFFSET + stride * static_cast<size_t>(bitmap.height - 1 - y),
                    bitmap.pixels.data() + rowBytes * static_cast<size_t>(y), rowBytes);
    }
}

void MakeWav(const WaveFormat& format, const uint8_t* samples, size_t length, std::vector<uint8_t>* out) {
    out->clear();
    out->insert(out->end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts everything after its own field: 4 for WAVE, 24 for the fmt chunk and 8
    // for the data chunk header, plus the samples and a pad byte when the length is odd. Example:
    // 1001 sample bytes give 36 + 1001 + 1 = 1038.
    AppendLE32(out, static_cast<uint32_t>(36 + length + (length & 1)));
    out->insert(out->end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    // A 16-byte fmt chunk with no extension.
    AppendLE32(out, 16);
    AppendLE16(out, format.formatTag);
    AppendLE16(out, format.channels);
    AppendLE32(out, format.samplesPerSec);
    AppendLE32(out, format.avgBytesPerSec);
    AppendLE16(out, format.blockAlign);
    AppendLE16(out, format.bitsPerSample);
    out->insert(out->end(), {'d', 'a', 't', 'a'});
    // The data chunk size is the unpadded length; the pad byte after the samples keeps the chunk
    // word-aligned.
    AppendLE32(out, static_cast<uint32_t>(length));
    out->insert(out->end(), samples, samples + length);
    if (length & 1) out->push_back(0);
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* out, size_t maxBytes) {
    return ReadRegularFile(path, out, maxBytes);
}
