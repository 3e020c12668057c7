// quelvar-pack: packs BMP and WAV files into the game's archives, lists them and takes them
// apart again through the game's own reader code.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/archive_writer.h"
#include "assets/byte_io.h"
#include "platform/files.h"

namespace {

// Returns 2 rather than `Fail`'s 1, so a script can tell a wrong command line from a run that
// failed. Every command returns it at once on a wrong argument count.
int Usage() {
    std::fprintf(
        stderr,
        "usage:\n"
        "  quelvar-pack image PREFIX [--palettes FILE] FILE.bmp...   writes PREFIX.bin, .dat and .pal\n"
        "      FILE holds 1 to 12 BMP colour tables of 1024 bytes (B, G, R, 0 per colour);\n"
        "      without it the palette is the colour table of the first 8-bit image\n"
        "  quelvar-pack sound PREFIX FILE.wav...                     writes PREFIX.bin and .dat\n"
        "  quelvar-pack list PREFIX                                  one line per entry\n"
        "  quelvar-pack extract PREFIX DIR [--palette N]             every entry as BMP or WAV\n"
        "An archive with a PREFIX.pal file is an image archive, one without a sound archive.\n");
    return 2;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "quelvar-pack: %s\n", message.c_str());
    return 1;
}

// The largest inputs an archive can take, so an endless or huge file is refused before it is read:
// a picture expands into at most one entry's buffer, a sound lies whole in the sound data file, and
// the archive files are smaller than the game's buffers for them.
constexpr size_t MAX_BMP_BYTES = IMAGE_EXPANDED_LIMIT;
// A `_LIMIT` minus one is the largest size taken: a file of exactly the limit is refused.
constexpr size_t MAX_WAV_BYTES = SOUND_BIN_LIMIT - 1;
constexpr size_t MAX_PALETTE_BYTES = IMAGE_PAL_LIMIT - 1;

// Reads one input whole; on failure the message says which file and why.
bool ReadInput(const std::string& path, size_t maxBytes, std::vector<uint8_t>* out, std::string* error) {
    // A file that is too large gets its own message naming the limit. Every other failure passes
    // on the reader's reason text.
    FileFailure failure;
    if (ReadRegularFile(path, out, maxBytes, &failure)) return true;
    if (failure.tooLarge) {
        *error = path + " is larger than the game's archives take (at most " + std::to_string(maxBytes) +
                 " bytes)";
    } else {
        *error = "cannot read " + path + " (" + failure.reason + ")";
    }
    return false;
}

// The three files of one archive, each read whole. `pal` stays empty for a sound archive, and
// `isImage` is set by `LoadArchive`.
struct Archive {
    std::vector<uint8_t> bin, dat, pal;
    bool isImage = false;
};

// An archive with a .pal file is an image archive; its files are held to the image limits.
bool LoadArchive(const std::string& prefix, Archive* archive, std::string* error) {
    FileFailure failure;
    // Reading the .pal also decides the archive's kind. A missing .pal means a sound archive; any
    // other failure goes through `ReadInput`, which words the error for the caller.
    archive->isImage = ReadRegularFile(prefix + ".pal", &archive->pal, IMAGE_PAL_LIMIT - 1, &failure);
    if (!archive->isImage && !failure.missing) {
        return ReadInput(prefix + ".pal", IMAGE_PAL_LIMIT - 1, &archive->pal, error);
    }
    // The limits depend on the kind, so the .pal must be read first.
    const size_t binLimit = (archive->isImage ? IMAGE_BIN_LIMIT : SOUND_BIN_LIMIT) - 1;
    const size_t datLimit = (archive->isImage ? IMAGE_DAT_LIMIT : SOUND_DAT_LIMIT) - 1;
    // The .dat is not read when the .bin fails, so `error` holds the first failure.
    return ReadInput(prefix + ".bin", binLimit, &archive->bin, error) &&
           ReadInput(prefix + ".dat", datLimit, &archive->dat, error);
}

// The view points into the vector without owning it. It is valid only while the `Archive` lives
// and its vectors are not resized, as holds for the whole of `ListArchive` and `ExtractArchive`.
ArchiveFileImage View(const std::vector<uint8_t>& bytes) {
    return ArchiveFileImage{bytes.data(), bytes.size()};
}

int PackImages(int argc, char** argv) {
    // "image out a.bmp" is the shortest call: argc 4.
    if (argc < 4) return Usage();
    const std::string prefix = argv[2];
    ImageArchiveBuilder builder;
    std::string error;
    int first = 3;
    // `--palettes` is an option only as the first argument after the prefix; anywhere later it is
    // taken as a BMP path.
    if (std::strcmp(argv[3], "--palettes") == 0) {
        // The option needs its FILE and at least one BMP after it: argc 6.
        if (argc < 6) return Usage();
        std::vector<uint8_t> tables;
        if (!ReadInput(argv[4], MAX_PALETTE_BYTES, &tables, &error)) return Fail(error);
        // 2048 bytes give two tables. A file of 1500 bytes, or an empty one, is refused before the
        // builder sees it.
        if (tables.empty() || tables.size() % PALETTE_SIZE != 0) {
            return Fail(std::string(argv[4]) + ": a palette file holds whole 1024-byte colour tables");
        }
        if (!SetArchivePalettes(&builder, tables.data(), tables.size() / PALETTE_SIZE, &error)) {
            return Fail(std::string(argv[4]) + ": " + error);
        }
        first = 5;
    }
    std::vector<uint8_t> bmp;
    for (int i = first; i < argc; ++i) {
        if (!ReadInput(argv[i], MAX_BMP_BYTES, &bmp, &error)) return Fail(error);
        if (!AddImageEntry(&builder, bmp.data(), bmp.size(), &error))
            return Fail(std::string(argv[i]) + ": " + error);
    }
    // Finishing must come before writing. If finishing fails, nothing is written.
    if (!FinishImageArchive(&builder, &error) || !WriteImageArchive(prefix, builder, &error))
        return Fail(error);
    std::printf("%s: %d images, %zu palettes, %zu bytes of data\n", prefix.c_str(), builder.entryCount,
                builder.pal.size() / PALETTE_SIZE, builder.bin.size());
    return 0;
}

int PackSounds(int argc, char** argv) {
    if (argc < 4) return Usage();
    const std::string prefix = argv[2];
    SoundArchiveBuilder builder;
    std::string error;
    std::vector<uint8_t> wav;
    for (int i = 3; i < argc; ++i) {
        if (!ReadInput(argv[i], MAX_WAV_BYTES, &wav, &error)) return Fail(error);
        if (!AddSoundEntry(&builder, wav.data(), wav.size(), &error))
            return Fail(std::string(argv[i]) + ": " + error);
    }
    if (!FinishSoundArchive(&builder, &error) || !WriteSoundArchive(prefix, builder, &error))
        return Fail(error);
    std::printf("%s: %d sounds, %zu bytes of data\n", prefix.c_str(), builder.entryCount, builder.bin.size());
    return 0;
}

// Every entry is checked through the game's reader code. The exit is 1 if any entry or the index
// itself is bad, so the command also serves as a check.
int ListArchive(int argc, char** argv) {
    if (argc != 3) return Usage();
    Archive archive;
    std::string error;
    if (!LoadArchive(argv[2], &archive, &error)) return Fail(error);
    const ArchiveFileImage bin = View(archive.bin), dat = View(archive.dat), pal = View(archive.pal);
    const size_t entrySize = archive.isImage ? IMAGE_ENTRY_SIZE : SOUND_ENTRY_SIZE;
    int bad = 0;
    // A trailing part-entry is reported and counted as bad, but the whole entries before it are
    // still listed.
    if (archive.dat.size() % entrySize != 0) {
        std::printf("index of %zu bytes is not a whole number of %zu-byte entries\n", archive.dat.size(),
                    entrySize);
        ++bad;
    }
    // The count rounds down: with 16-byte entries, a 40-byte index lists 2 entries and leaves 8
    // bytes over.
    const int count = static_cast<int>(archive.dat.size() / entrySize);
    for (int i = 0; i < count; ++i) {
        if (archive.isImage) {
            ImageEntryIndex entry;
            ReadImageEntryIndex(&dat, i, &entry);
            std::printf("%4d  offset %9u  counts %8u  runs %8u", i, entry.dataOffset, entry.countsLength,
                        entry.runCount);
            // The sum is taken in 64 bits so it cannot wrap: an offset of 0xFFFFFFF0 plus 0x20
            // would come to 0x10 in 32 bits and pass the check below.
            const uint64_t end =
                static_cast<uint64_t>(entry.dataOffset) + entry.countsLength + entry.runCount;
            std::vector<uint8_t> image;
            DecodedBitmap decoded;
            // This check comes before any pointer is formed into `bin`. The slice holds the counts
            // followed by the runs, and palette 0 is used for the expansion.
            if (end > archive.bin.size()) {
                std::printf("  ends at %llu, past the data\n", static_cast<unsigned long long>(end));
                ++bad;
            } else if (BuildImageEntry(archive.bin.data() + entry.dataOffset,
                                       static_cast<size_t>(end - entry.dataOffset), entry.countsLength, &pal,
                                       0, &image) != 0) {
                std::printf("  does not expand\n");
                ++bad;
            } else if (CreateDIBGraphToMem(image.data(), image.size(), &decoded) != 0) {
                // The game would get -1 for it: the runs are sound but they do not make a picture.
                std::printf("  expands to %zu bytes but does not decode as a picture\n", image.size());
                ++bad;
            } else {
                // BMP header fields: width at byte 18, height at 22 (signed, as a top-down picture
                // has a negative height), bits per pixel at 28.
                std::printf("  %d x %d, %u bits\n", static_cast<int32_t>(ReadLE32(image.data() + 18)),
                            static_cast<int32_t>(ReadLE32(image.data() + 22)), ReadLE16(image.data() + 28));
            }
        } else {
            SoundEntryIndex entry;
            ReadSoundEntryIndex(&dat, i, &entry);
            std::printf("%4d  offset %9u  length %8u", i, entry.dataOffset, entry.length);
            std::vector<uint8_t> wave;
            WaveImage parsed;
            // The same 64-bit bounds check as for pictures.
            if (static_cast<uint64_t>(entry.dataOffset) + entry.length > archive.bin.size()) {
                std::printf("  past the data\n");
                ++bad;
            } else if (DecodeSoundEntry(&bin, &dat, i, &wave) != 0 ||
                       ReadWaveImage("list", wave.data(), wave.size(), &parsed) != 0) {
                std::printf("  not a WAV the game plays\n");
                ++bad;
            } else {
                std::printf("  %u Hz, %u channels, %u bits, %zu sample bytes\n", parsed.format.samplesPerSec,
                            parsed.format.channels, parsed.format.bitsPerSample, parsed.length);
            }
        }
    }
    return bad == 0 ? 0 : 1;
}

int ExtractArchive(int argc, char** argv) {
    // Either "extract PREFIX DIR" or that call with "--palette N" after it, exactly there.
    if (argc != 4 && argc != 6) return Usage();
    int palette = 0;
    if (argc == 6) {
        if (std::strcmp(argv[4], "--palette") != 0) return Usage();
        // `atoi` gives 0 for text that is not a number, and the value goes to `DecodeImageEntry`
        // unchecked.
        palette = std::atoi(argv[5]);
    }
    Archive archive;
    std::string error;
    if (!LoadArchive(argv[2], &archive, &error)) return Fail(error);
    const std::string dir = argv[3];
    std::error_code ec;
    // A failure here is not reported. It shows later as "cannot write" on the first entry, and a
    // folder that already exists is fine.
    std::filesystem::create_directories(dir, ec);
    const ArchiveFileImage bin = View(archive.bin), dat = View(archive.dat), pal = View(archive.pal);
    const size_t entrySize = archive.isImage ? IMAGE_ENTRY_SIZE : SOUND_ENTRY_SIZE;
    // Unlike `list`, a trailing part-entry is dropped here without a word.
    const int count = static_cast<int>(archive.dat.size() / entrySize);
    int failed = 0;
    std::vector<uint8_t> out;
    for (int i = 0; i < count; ++i) {
        // "%04d" pads to four digits but does not cut: entry 7 is "/0007.bmp", entry 12345 is
        // "/12345.bmp", both well within 32 bytes.
        char name[32];
        bool ok = false;
        if (archive.isImage) {
            DecodedBitmap bitmap;
            if (DecodeImageEntry(&bin, &dat, &pal, i, palette, &bitmap) == 0) {
                MakeBmp24(bitmap, &out);
                ok = true;
            }
            std::snprintf(name, sizeof name, "/%04d.bmp", i);
        } else {
            std::vector<uint8_t> wave;
            WaveImage parsed;
            if (DecodeSoundEntry(&bin, &dat, i, &wave) == 0 &&
                ReadWaveImage("extract", wave.data(), wave.size(), &parsed) == 0) {
                MakeWav(parsed.format, parsed.samples, parsed.length, &out);
                ok = true;
            }
            std::snprintf(name, sizeof name, "/%04d.wav", i);
        }
        // An entry that does not decode is counted and skipped, and the run goes on. A failed
        // write ends the whole run at once.
        if (!ok) {
            std::printf("entry %d failed to decode\n", i);
            ++failed;
            continue;
        }
        const std::string path = dir + name;
        if (!WriteGameFileAtomic(path.c_str(), out.data(), out.size())) return Fail("cannot write " + path);
    }
    std::printf("%d of %d entries written to %s\n", count - failed, count, dir.c_str());
    // The exit is 1 when any entry failed, even though the others were written.
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Every command needs at least a prefix after its name. An unknown command also gets the usage
    // text.
    if (argc < 3) return Usage();
    const std::string command = argv[1];
    if (command == "image") return PackImages(argc, argv);
    if (command == "sound") return PackSounds(argc, argv);
    if (command == "list") return ListArchive(argc, argv);
    if (command == "extract") return ExtractArchive(argc, argv);
    return Usage();
}
