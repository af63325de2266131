/*
 * Deals a fixed layered board and plays it through the game's own hints. Each turn asks for a hint
 * and selects its two tiles; event handlers print the pair and set the flag that ends the loop.
 */
#include "app/SelfPlay.h"

#include "model/Arrangement.h"
#include "model/TanzorSolitaire.h"

#include <cstdio>
#include <string>

namespace Korvanel::Games::Quillory::App {

using namespace Korvanel::Games::Quillory::Model;

namespace {

// The layers hold 24, 8 and 2 positions, 34 in all, so the tiles divide into 17 pairs. The top two
// lie at j = 3, midway between rows 2 and 4 of the layer below.
Configuration Pyramid()
{
    Configuration layout;
    for (int j = 0; j <= 6; j += 2)
        for (int i = 0; i <= 10; i += 2)
            layout.Add(Position(i, j, 0));
    for (int j = 2; j <= 4; j += 2)
        for (int i = 2; i <= 8; i += 2)
            layout.Add(Position(i, j, 1));
    layout.Add(Position(4, 3, 2));
    layout.Add(Position(6, 3, 2));
    return layout;
}

std::string Describe(const Match& m)
{
    return m.Type().Name() + " at " + m.P1().ToString() + " and " + m.P2().ToString();
}

} // namespace

int SelfPlay::Run()
{
    Arrangement board(Pyramid());
    board.Shuffle();
    TanzorSolitaire game(std::move(board));
    bool finished = false;
    // The handlers are attached before Start, so events raised from there on reach them.
    auto matched = game.Matched().Subscribe([](const void*, const MatchEventArgs& e) {
        std::printf("took %s\n", Describe(*e.Match).c_str());
    });
    auto completed = game.Completed().Subscribe([&](const void*, const Base::EventArgs&) {
        std::puts("Completed: the board is clear.");
        finished = true;
    });
    auto over = game.GameOver().Subscribe([&](const void*, const Base::EventArgs&) {
        std::puts("Game over: no two free tiles match.");
        finished = true;
    });
    game.Start();
    std::printf("dealt %zu tiles\n", game.CurrentArrangement().Tiles().size());

    while (!finished) {
        game.Hint();
        const MatchPtr hint = game.CurrentHint();
        // Without a hint there is nothing to select, so the loop ends even if no event has set the
        // flag.
        if (!hint)
            break;
        const auto& map = game.CurrentArrangement().Mapping();
        // Both tiles are looked up before the first Select, while the board is as the hint found
        // it.
        const TilePtr first = *map.find(hint->P1());
        const TilePtr second = *map.find(hint->P2());
        game.Select(first);
        game.Select(second);
    }
    game.Matched().Unsubscribe(matched);
    game.Completed().Unsubscribe(completed);
    game.GameOver().Unsubscribe(over);
    return 0;
}

} // namespace Korvanel::Games::Quillory::App
