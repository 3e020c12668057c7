// Fuzzes the image side of the archive readers: an index entry, its run streams and the BMP
// they expand to, and the BMP decoder on raw bytes. Nothing may read or write outside a buffer.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 + 2 * IMAGE_ENTRY_SIZE) return 0;
    // Two palettes the 8-bit images can take.
    static std::vector<uint8_t> palettes = [] {
        std::vector<uint8_t> p(2 * PALETTE_SIZE);
        for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<uint8_t>(i * 13);
        return p;
    }();
    const int index = data[0] & 1;
    const int palette = (data[0] >> 1) & 3;  // 2 and 3 lie past the palette file
    const ArchiveFileImage dat{data + 1, 2 * IMAGE_ENTRY_SIZE};
    const ArchiveFileImage bin{data + 1 + 2 * IMAGE_ENTRY_SIZE, size - 1 - 2 * IMAGE_ENTRY_SIZE};
    const ArchiveFileImage pal{palettes.data(), palettes.size()};
    DecodedBitmap bitmap;
    DecodeImageEntry(&bin, &dat, &pal, index, palette, &bitmap);

    // The decoder alone, and the run expansion alone, on the same bytes.
    CreateDIBGraphToMem(data, size, &bitmap);
    const int handle = CreateGraphFromBmpImage(data, size, nullptr, "fuzz");  // as the loaders use it
    if (handle >= 0) DeleteGraph(handle);
    std::vector<uint8_t> expanded;
    ExpandImageRuns(data, size / 2, data + size / 2, size - size / 2, &expanded);
    return 0;
}
