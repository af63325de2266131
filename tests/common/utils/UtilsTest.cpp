/*
 * Checks small helpers that share no state: case conversion of names, reordering and printing of
 * lists, calling a function that may be empty, a list that cycles, and an undo stack. The stack is
 * handed the current value on each call and returns the new one, so the test carries the value
 * from step to step.
 */
#include "common/utils/ActionExtensions.h"
#include "common/utils/ListExtensions.h"
#include "common/utils/ReadOnlyCircularList.h"
#include "common/utils/StringExtensions.h"
#include "common/utils/UndoRedoStack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Korvanel::Common::Utils;

TEST(StringExtensions, CaseConversions)
{
    struct Case {
        const char* in;
        const char* lowerFirst;
        const char* snake;
    };
    // An underscore goes before a capital that follows a small letter or a digit. "level2Stars" is
    // thus split before the S but not before the 2, and the run of capitals in "GUIList" stays
    // whole.
    for (const Case& c : {
             Case { "LogEvent", "logEvent", "log_event" },
             Case { "logEvent", "logEvent", "log_event" },
             Case { "", "", "" },
             Case { "ShowGameOver2Times", "showGameOver2Times", "show_game_over2_times" },
             Case { "GUIList", "gUIList", "guilist" },
             Case { "level2Stars", "level2Stars", "level2_stars" },
             Case { "already_snake", "already_snake", "already_snake" },
             Case { "X", "x", "x" },
         }) {
        EXPECT_EQ(StringExtensions::FirstCharacterToLower(c.in), c.lowerFirst) << c.in;
        EXPECT_EQ(StringExtensions::PascalCaseOrCamelCaseToLowerSnakeCase(c.in), c.snake) << c.in;
    }
}

TEST(ListExtensions, ReorderingHelpers)
{
    std::vector<int> list { 0, 1, 2, 3, 4 };
    // Swap returns the list it was given and not a copy, so calls can be chained.
    EXPECT_EQ(&ListExtensions::Swap(list, 0, 4), &list);
    EXPECT_EQ(list, (std::vector<int> { 4, 1, 2, 3, 0 }));
    // The item is taken out and put in front, and those before it move back one place. A swap with
    // the front would have given 3, 1, 2, 4, 0.
    ListExtensions::MoveItemAtIndexToFront(list, 3);
    EXPECT_EQ(list, (std::vector<int> { 3, 4, 1, 2, 0 }));
    EXPECT_EQ(ListExtensions::Print(std::vector<std::string> { "a", "b" }), "\ta\n\tb\n");
    EXPECT_EQ(ListExtensions::Print(std::vector<int> {}), "");

    std::vector<int> big(50);
    for (int n = 0; n < 50; ++n)
        big[static_cast<std::size_t>(n)] = n;
    std::vector<int> shuffled = big;
    ListExtensions::Shuffle(shuffled);
    EXPECT_NE(shuffled, big); // 1 in 50! to fail by chance
    // Sorting undoes any order, so equality afterwards proves that no item was lost or doubled.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, big);
    std::vector<int> one { 7 };
    // With a single item there is nothing to exchange, and the list must come back unchanged.
    ListExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int> { 7 });
}

TEST(ActionExtensions, InvokesOnlyWhenSet)
{
    int sum = 0;
    ActionExtensions::InvokeSafely(std::function<void(int, int)>([&](int a, int b) { sum += a + b; }), 2, 3);
    ActionExtensions::InvokeSafely(std::function<void(int, int)> {}, 2, 3);
    ActionExtensions::InvokeSafely(std::function<void()>([&] { ++sum; }));
    // 2 + 3 from the first call, nothing from the empty function, and 1 from the last.
    EXPECT_EQ(sum, 6);
}

TEST(ReadOnlyCircularList, CyclesAndRejectsMissingOrEmptyArrays)
{
    ReadOnlyCircularList list(std::vector<int> { 1, 2, 3 });
    std::vector<int> seen;
    // Five reads of three values: after the third the position wraps, so the fourth read gives 1
    // again.
    for (int n = 0; n < 5; ++n) {
        seen.push_back(list.GetCurrentValue());
        list.SetNextValue();
    }
    EXPECT_EQ(seen, (std::vector<int> { 1, 2, 3, 1, 2 }));

    // Turns the outcome of construction into text. The array is passed by pointer, so a missing
    // one can be told from an empty one.
    const auto message = [](const std::vector<int>* array) -> std::string {
        try {
            ReadOnlyCircularList rejected(array);
        } catch (const std::invalid_argument& e) {
            return e.what();
        }
        return "accepted";
    };
    const std::vector<int> empty;
    EXPECT_EQ(message(nullptr), "array");
    EXPECT_EQ(message(&empty), "'array' length must be bigger than '0'.");
}

namespace {
// Undo must reverse Do exactly, since the stack gets an earlier value back by calling it: 1
// becomes 3, and 3 becomes 1.
struct Add final : ICommand<int> {
    explicit Add(int amount)
        : amount(amount)
    {
    }
    int Do(int input) override { return input + amount; }
    int Undo(int input) override { return input - amount; }
    int amount;
};
} // namespace

TEST(UndoRedoStack, DoUndoRedo)
{
    UndoRedoStack<int> stack;
    // With nothing to undo or redo, the value comes back as it was given.
    EXPECT_EQ(stack.Undo(5), 5);
    EXPECT_EQ(stack.Redo(5), 5);
    EXPECT_EQ(stack.UndoPeek(), nullptr);

    auto plus2 = std::make_shared<Add>(2);
    int value = stack.Do(plus2, 1);
    EXPECT_EQ(value, 3);
    value = stack.Undo(value);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(stack.RedoCount(), 1U);
    value = stack.Redo(value);
    EXPECT_EQ(value, 3);
    value = stack.Undo(value);
    // The undo before this brought the value back to 1, so adding 10 gives 11. A new command also
    // discards what could have been redone.
    value = stack.Do(std::make_shared<Add>(10), value);
    EXPECT_EQ(value, 11);
    EXPECT_EQ(stack.RedoCount(), 0U);
    EXPECT_EQ(stack.UndoCount(), 1U);
    // The undone command is gone from the top; the new one has taken its place.
    EXPECT_NE(stack.UndoPeek(), plus2);
    stack.Reset();
    EXPECT_EQ(stack.UndoCount(), 0U);
}
