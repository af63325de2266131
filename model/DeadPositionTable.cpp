/*
 * Remembers positions in an open-addressed hash table whose keys lie in one flat array beside the
 * hashes. A hit is exact because the whole key is compared, but a miss proves nothing: once the
 * table stops growing, new positions may overwrite old ones.
 */
#include "model/DeadPositionTable.h"

#include <algorithm>

namespace Korvanel::Games::Quillory::Model {

DeadPositionTable::DeadPositionTable(int words)
    : words(static_cast<std::size_t>(words))
    , hashes(FirstEntries, 0)
    , keys(FirstEntries * this->words, 0)
{
}

bool DeadPositionTable::Contains(std::uint64_t hash, const std::uint64_t* position) const
{
    // Zero marks an empty slot, so the low bit is set in every stored hash. Hashes 6 and 7 both
    // become 7, and the key comparison tells them apart.
    const std::uint64_t stored = hash | 1U;
    const std::size_t mask = hashes.size() - 1;
    for (std::size_t n = 0, slot = Home(hash); n < Probes; ++n, slot = (slot + 1) & mask) {
        // Slots are never emptied and Insert takes the first empty one, so the position cannot lie
        // further on.
        if (hashes[slot] == 0)
            return false;
        if (hashes[slot] == stored && SameAt(slot, position))
            return true;
    }
    return false;
}

void DeadPositionTable::Insert(std::uint64_t hash, const std::uint64_t* position)
{
    // Must come before the mask and home slot are worked out, as growing changes both.
    if (size * 2 >= hashes.size() && hashes.size() < MaxEntries)
        Grow();
    const std::uint64_t stored = hash | 1U;
    const std::size_t mask = hashes.size() - 1;
    for (std::size_t n = 0, slot = Home(hash); n < Probes; ++n, slot = (slot + 1) & mask) {
        if (hashes[slot] == 0) {
            Store(slot, stored, position);
            ++size;
            return;
        }
        if (hashes[slot] == stored && SameAt(slot, position))
            return;
    }
    // Full around its home: the newest position replaces the one at home.
    Store(Home(hash), stored, position);
}

bool DeadPositionTable::SameAt(std::size_t slot, const std::uint64_t* position) const
{
    return std::equal(position, position + words, keys.begin() + static_cast<std::ptrdiff_t>(slot * words));
}

void DeadPositionTable::Store(std::size_t slot, std::uint64_t hash, const std::uint64_t* position)
{
    hashes[slot] = hash;
    std::copy(position, position + words, keys.begin() + static_cast<std::ptrdiff_t>(slot * words));
}

// Doubling keeps the size a power of two, as the mask requires. Entries return under their stored
// hash, so Home must give the same slot whether or not the low bit is set.
void DeadPositionTable::Grow()
{
    std::vector<std::uint64_t> oldHashes(hashes.size() * 2, 0);
    std::vector<std::uint64_t> oldKeys(oldHashes.size() * words, 0);
    oldHashes.swap(hashes);
    oldKeys.swap(keys);
    // Insert counts the entries again as they return.
    size = 0;
    for (std::size_t slot = 0; slot < oldHashes.size(); ++slot) {
        if (oldHashes[slot] != 0)
            Insert(oldHashes[slot], &oldKeys[slot * words]);
    }
}

} // namespace Korvanel::Games::Quillory::Model
