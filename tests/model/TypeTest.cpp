/*
 * Checks that tile types compare and hash without their names, that tiles of equal type remain
 * separate objects, and that the factory lists its 42 faces in a fixed order with distinct hashes.
 */
#include "model/Tile.h"
#include "model/TypeFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace Korvanel::Games::Quillory::Model;

TEST(Type, EqualityIgnoresTheName)
{
    EXPECT_EQ(Type(12, 0, "Dots 2"), Type(12, 0, "Something else"));
    // Seasons share group 34, so the subtile alone tells them apart.
    EXPECT_NE(Type(34, 0, "Spring Season"), Type(34, 1, "Summer Season"));
    EXPECT_EQ(Type(12, 0, "a").GetHashCode(), Type(12, 0, "b").GetHashCode());

    const auto piece = std::make_shared<Tile>(Type(1, 0, "Bamboo 1"));
    const auto other = std::make_shared<Tile>(Type(1, 0, "Bamboo 1"));
    // Compares the pointers, so two tiles with the same face still differ.
    EXPECT_NE(piece, other);
    EXPECT_EQ(piece->Type(), other->Type());
}

TEST(TypeFactory, ListsTheFortyTwoFacesInTheirFixedOrder)
{
    const auto all = TypeFactory::MakeAll();
    ASSERT_EQ(all.size(), 42U);
    // An index is not a group: Dots 1 stands at index 12 with group 11, after the three dragons
    // and nine Bamboo faces.
    struct Case {
        std::size_t index;
        int group, subtile;
        const char* name;
    };
    for (const Case& c : { Case { 0, 0, 0, "Red Dragon" }, Case { 1, 10, 0, "Green Dragon" },
             Case { 2, 20, 0, "White Dragon" }, Case { 3, 1, 0, "Bamboo 1" }, Case { 11, 9, 0, "Bamboo 9" },
             Case { 12, 11, 0, "Dots 1" }, Case { 20, 19, 0, "Dots 9" }, Case { 21, 21, 0, "Characters 1" },
             Case { 29, 29, 0, "Characters 9" }, Case { 30, 30, 0, "East Wind" }, Case { 33, 33, 0, "North Wind" },
             Case { 34, 34, 0, "Spring Season" }, Case { 37, 34, 3, "Winter Season" },
             Case { 38, 35, 0, "Plum Flower" }, Case { 40, 35, 2, "Chrysanthemum Flower" },
             Case { 41, 35, 3, "Bamboo Flower" } }) {
        EXPECT_EQ(all[c.index].GroupId(), c.group) << c.index;
        EXPECT_EQ(all[c.index].SubtileId(), c.subtile) << c.index;
        EXPECT_EQ(all[c.index].Name(), c.name) << c.index;
    }
    const auto at = std::find(all.begin(), all.end(), Type(12, 0, "Dots 2"));
    // Group 12 is Dots 2, one place after Dots 1 at index 12.
    EXPECT_EQ(at - all.begin(), 13);

    std::set<int> hashes;
    for (const auto& t : all)
        hashes.insert(t.GetHashCode());
    // The set drops duplicates, so a size of 42 means no two faces share a hash.
    EXPECT_EQ(hashes.size(), 42U);
    EXPECT_EQ(TypeFactory::MakeAll(), all);
}
