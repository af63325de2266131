#pragma once

#include "model/Type.h"

#include <string>

namespace Korvanel::Games::Quillory::Tools::Assets {

enum class Suit { Dragon, Bamboo, Dots, Characters, Wind, Season, Flower };

// What a tile face shows, read from its type: a suit and a rank. Ranks are 1..9 for the
// three numbered suits and 0..3 for the rest (dragons red, green, white; winds east,
// south, west, north; seasons spring..winter; flowers plum, orchid, chrysanthemum, bamboo).
struct TileFace {
    Suit suit;
    int rank;

    static TileFace Of(const Model::Type& type);
    // File name stem of the picture: the list index (so name order is list order) and the
    // face's name without spaces, e.g. "00-RedDragon".
    static std::string FileStem(int index, const Model::Type& type);
};

} // namespace Korvanel::Games::Quillory::Tools::Assets
