/*
 * Builds the list of faces, giving each a group and subtile number that together tell it from the
 * others.
 */
#include "model/TypeFactory.h"

#include <string>

namespace Korvanel::Games::Quillory::Model {

std::vector<Type> TypeFactory::MakeAll()
{
    std::vector<Type> all;
    // 3 dragons, 3 suits of 9, 4 winds, 4 seasons and 4 flowers: 3 + 27 + 4 + 8 = 42.
    all.reserve(42);
    all.emplace_back(0, 0, "Red Dragon");
    all.emplace_back(10, 0, "Green Dragon");
    all.emplace_back(20, 0, "White Dragon");
    // The suits sit at 1-9, 11-19 and 21-29 by rank, the dragons in the gaps.
    for (int rank = 1; rank <= 9; ++rank)
        all.emplace_back(rank, 0, "Bamboo " + std::to_string(rank));
    for (int rank = 1; rank <= 9; ++rank)
        all.emplace_back(10 + rank, 0, "Dots " + std::to_string(rank));
    for (int rank = 1; rank <= 9; ++rank)
        all.emplace_back(20 + rank, 0, "Characters " + std::to_string(rank));
    all.emplace_back(30, 0, "East Wind");
    all.emplace_back(31, 0, "South Wind");
    all.emplace_back(32, 0, "West Wind");
    all.emplace_back(33, 0, "North Wind");
    // The four seasons share group 34, as the flowers below share 35, and differ only in subtile,
    // so Type's equality treats them as different faces.
    all.emplace_back(34, 0, "Spring Season");
    all.emplace_back(34, 1, "Summer Season");
    all.emplace_back(34, 2, "Autumn Season");
    all.emplace_back(34, 3, "Winter Season");
    all.emplace_back(35, 0, "Plum Flower");
    all.emplace_back(35, 1, "Orchid Flower");
    all.emplace_back(35, 2, "Chrysanthemum Flower");
    all.emplace_back(35, 3, "Bamboo Flower");
    return all;
}

} // namespace Korvanel::Games::Quillory::Model
