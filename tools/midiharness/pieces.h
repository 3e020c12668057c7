// Music pieces for the harness: the game's own, hand-made ones that once locked the synthesiser,
// and mutations of the game's own, each made again from its number alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace harness {

using Bytes = std::vector<uint8_t>;

struct Piece {
    std::string kind;  // "original", "hand-made", "bytes", "structure", "chunk"
    std::string what;  // the mutation, in a few words
    Bytes smf;
};

// Piece number `index` of a run over `originals`: the originals first, then the hand-made
// pieces, then mutations of the originals chosen by the seed and the number.
Piece MakePiece(const std::vector<Bytes>& originals, uint64_t seed, uint64_t index);

// How many pieces come before the mutations.
uint64_t FixedPieceCount(const std::vector<Bytes>& originals);

}  // namespace harness
