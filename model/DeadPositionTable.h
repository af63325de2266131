#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Korvanel::Games::Quillory::Model {

// The solver's memory of positions it has searched to the end without clearing them. A
// position is the set of tiles still on the board, one bit per tile; it is found by its
// hash and then compared whole, so a hash collision can never make a clearable position
// pass for a dead one. The table grows to a fixed size and then overwrites, which costs
// only repeated work: every answer it gives is still exact.
class DeadPositionTable {
public:
    // About 16 MiB at a 144-tile board.
    static constexpr std::size_t MaxEntries = std::size_t { 1 } << 19;

    // `words`: 64-bit words per position.
    explicit DeadPositionTable(int words);

    [[nodiscard]] bool Contains(std::uint64_t hash, const std::uint64_t* position) const;
    void Insert(std::uint64_t hash, const std::uint64_t* position);
    [[nodiscard]] std::size_t Size() const { return size; }

private:
    // Slots looked at from a hash's home slot before a full table overwrites.
    static constexpr std::size_t Probes = 8;
    static constexpr std::size_t FirstEntries = std::size_t { 1 } << 12;

    // The lowest bit is left out: it is the one forced on in stored hashes.
    [[nodiscard]] std::size_t Home(std::uint64_t hash) const { return static_cast<std::size_t>(hash >> 1U) & (hashes.size() - 1); }
    [[nodiscard]] bool SameAt(std::size_t slot, const std::uint64_t* position) const;
    void Store(std::size_t slot, std::uint64_t hash, const std::uint64_t* position);
    void Grow();

    std::size_t words;
    // 0 marks an empty slot; stored hashes always have their lowest bit set.
    std::vector<std::uint64_t> hashes;
    std::vector<std::uint64_t> keys;
    std::size_t size = 0;
};

} // namespace Korvanel::Games::Quillory::Model
