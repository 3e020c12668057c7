// quelvar-standin DIR: writes the complete stand-in asset set into DIR: dat/ and wav/ with every
// entry the asset table lists, music/ with the 49 pieces of the music table, and an empty
// replay/ folder. The output is the same on every run.
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/wrappers.h"
#include "assets/archive_writer.h"
#include "tools/standin/data_file.h"
#include "tools/standin/figure.h"
#include "tools/standin/standin.h"

namespace {

// A replaced link still counts as success, with only a note on stderr.
bool Write(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
    bool replacedLink = false;
    if (!WriteDataFile(path, bytes, error, &replacedLink)) return false;
    if (replacedLink) {
        std::fprintf(
            stderr,
            "quelvar-standin: %s was a link: replaced by the stand-in file, its target left as it is\n",
            path.c_str());
    }
    return true;
}

// A fighter archive (slot >= 0) gets one table per palette from FighterFigureColours, with the
// palette number as the variant. Other archives repeat the scene table in each palette. The tables
// lie end to end, COLOUR_TABLE_SIZE bytes each. Every entry reuses the one canvas and is turned
// into an 8-bit BMP with the first table. The three files are written only after the archive is
// finished, and the && chain stops at the first failed write.
bool BuildImages(int archive, const std::string& dir, std::string* error) {
    const ArchiveInfo* info = GetArchiveInfo(archive);
    const int slot = ArchiveRosterSlot(archive);
    std::vector<uint8_t> tables(static_cast<size_t>(info->paletteCount) * COLOUR_TABLE_SIZE);
    for (int p = 0; p < info->paletteCount; ++p) {
        uint8_t* table = tables.data() + static_cast<size_t>(p) * COLOUR_TABLE_SIZE;
        if (slot >= 0) {
            FighterFigureColours(slot, p, table);
        } else {
            SceneColourTable(table);
        }
    }
    ImageArchiveBuilder builder;
    if (!SetArchivePalettes(&builder, tables.data(), static_cast<size_t>(info->paletteCount), error))
        return false;
    Canvas canvas;
    std::vector<uint8_t> bmp;
    for (int entry = 0; entry < info->imageCount; ++entry) {
        ImageEntryInfo entryInfo;
        if (!DescribeImageEntry(archive, entry, &entryInfo)) {
            *error = "no table entry for image " + std::to_string(entry);
            return false;
        }
        if (slot >= 0) {
            DrawFighterPicture(slot, entry, &canvas);
        } else {
            DrawScenePicture(archive, entry, entryInfo, &canvas);
        }
        MakeBmp8(canvas.width, canvas.height, canvas.pixels.data(), tables.data(), &bmp);
        if (!AddImageEntry(&builder, bmp.data(), bmp.size(), error)) return false;
    }
    if (!FinishImageArchive(&builder, error)) return false;
    const std::string prefix = dir + "/dat/" + info->code;
    return Write(prefix + ".bin", builder.bin, error) && Write(prefix + ".dat", builder.dat, error) &&
           Write(prefix + ".pal", builder.pal, error);
}

bool BuildSounds(int archive, const std::string& dir, std::string* error) {
    const ArchiveInfo* info = GetArchiveInfo(archive);
    // An archive without sounds writes no wav files at all.
    if (info->soundCount == 0) return true;
    SoundArchiveBuilder builder;
    std::vector<uint8_t> wav;
    for (int entry = 0; entry < info->soundCount; ++entry) {
        SoundEntryInfo entryInfo;
        if (!DescribeSoundEntry(archive, entry, &entryInfo)) {
            *error = "no table entry for sound " + std::to_string(entry);
            return false;
        }
        MakeStandinSound(archive, entry, entryInfo, &wav);
        if (!AddSoundEntry(&builder, wav.data(), wav.size(), error)) return false;
    }
    if (!FinishSoundArchive(&builder, error)) return false;
    const std::string prefix = dir + "/wav/" + info->code;
    return Write(prefix + ".bin", builder.bin, error) && Write(prefix + ".dat", builder.dat, error);
}

// Every piece is tried, so one the tool may not replace leaves the others mended.
void BuildMusic(const std::string& dir, std::vector<std::string>* errors) {
    std::vector<uint8_t> smf;
    // Numbering starts at 1, so track 0 gets no file. Table names may use backslashes, which are
    // turned into forward slashes to make the path.
    for (int track = 1; track < MUSIC_TRACK_COUNT; ++track) {
        std::string name = MusicTrackFile(track);
        for (char& ch : name) {
            if (ch == '\\') ch = '/';
        }
        MakeMusicPiece(track, &smf);
        std::string error;
        if (!Write(dir + "/" + name, smf, &error)) errors->push_back("music: " + error);
    }
}

}  // namespace

// Returns 2 for wrong usage, 1 if any folder or file failed, and 0 otherwise. All four folders are
// tried before giving up, so every failing one is reported.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quelvar-standin DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    bool folders = true;
    for (const char* sub : {"dat", "wav", "music", "replay"}) {
        std::error_code ec;
        std::filesystem::create_directories(dir + "/" + sub, ec);
        if (ec) {
            std::fprintf(stderr, "quelvar-standin: cannot make the folder %s/%s (%s)\n", dir.c_str(), sub,
                         ec.message().c_str());
            folders = false;
        }
    }
    if (!folders) return 1;

    // Each archive is made on its own thread; each writes only its own files.
    std::vector<std::string> errors(ARCHIVE_COUNT);
    std::vector<std::thread> workers;
    for (int archive = 0; archive < ARCHIVE_COUNT; ++archive) {
        // `errors` has one string per archive, so each thread writes only its own slot. The lambda
        // takes everything by reference but `archive` by value. The music is built on the main
        // thread in the meantime, and the join comes before `errors` is read.
        workers.emplace_back([&, archive] {
            std::string error;
            // Sounds are built only if the images succeeded, so `error` holds the first failure.
            if (!BuildImages(archive, dir, &error) || !BuildSounds(archive, dir, &error)) {
                errors[archive] = std::string(GetArchiveInfo(archive)->code) + ": " + error;
            }
        });
    }
    std::vector<std::string> musicErrors;
    BuildMusic(dir, &musicErrors);
    for (std::thread& worker : workers) worker.join();
    errors.insert(errors.end(), musicErrors.begin(), musicErrors.end());

    int failures = 0;
    for (const std::string& error : errors) {
        if (error.empty()) continue;
        std::fprintf(stderr, "quelvar-standin: %s\n", error.c_str());
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
