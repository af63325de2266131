/*
 * Exercises a map that is walked in the order in which its keys were first inserted and whose
 * lookups must stay right when entries move or leave.
 */
#include "base/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(OrderedMap, WalksInFirstInsertionOrderAndAppendsKeysThatReturn)
{
    Base::OrderedMap<std::string, int> map;
    map.set("c", 1);
    map.set("a", 2);
    map.set("b", 3);
    map.set("a", 20); // an update keeps its place
    EXPECT_TRUE(map.erase("c"));
    EXPECT_FALSE(map.erase("c"));
    map.set("c", 10);

    std::vector<std::string> keys;
    for (const auto& [key, value] : map)
        keys.push_back(key + "=" + std::to_string(value));
    // The inserts gave c, a, b. Erasing c loses its place, so setting it again appends it after b.
    EXPECT_EQ(keys, (std::vector<std::string> { "a=20", "b=3", "c=10" }));
    // A missing key gives a null pointer, so this must hold before the next line dereferences the
    // result.
    ASSERT_NE(map.find("b"), nullptr);
    EXPECT_EQ(*map.find("b"), 3);
    EXPECT_EQ(map.find("z"), nullptr);
    EXPECT_EQ(map.size(), 3U);
    // The index follows the entries that moved up after an erase.
    EXPECT_TRUE(map.erase("a"));
    EXPECT_EQ(*map.find("b"), 3);
    EXPECT_EQ(*map.find("c"), 10);
}

TEST(OrderedMap, ReleaseHandsOverTheEntriesInOrderAndEmptiesTheMap)
{
    Base::OrderedMap<std::string, int> map;
    map.set("b", 1);
    map.set("a", 2);
    const auto entries = map.release();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0], (std::pair<std::string, int> { "b", 1 }));
    EXPECT_EQ(entries[1], (std::pair<std::string, int> { "a", 2 }));
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(map.contains("b"));
    // A released key must be stored afresh, so the lookup index has to be emptied along with the
    // entries.
    map.set("a", 3);
    EXPECT_EQ(*map.find("a"), 3);
}
