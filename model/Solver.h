#pragma once

#include "model/Arrangement.h"
#include "model/DeadPositionTable.h"
#include "model/Match.h"
#include "model/SolverBoard.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

namespace Korvanel::Games::Quillory::Model {

enum class SolverVerdict {
    // Not decided: the search is unfinished (or the board is too large to search).
    Unknown,
    Clearable,
    CannotBeCleared,
};

// Decides whether a board can still be cleared, exactly, by a depth-first search over the
// pairs that can be taken. The search is deterministic: the same board, with its tiles in
// the same map order, always takes the same path and gives the same answer and winning
// order. It runs in slices: Step searches at most a given number of positions (nodes) and
// returns, and the next Step goes on where it stopped, so a caller can spread one search
// over frames (a node takes a few microseconds), or run it on another thread: the
// solver copies what it needs of the board when it is made, on the board's thread, and
// shares nothing with it afterwards; one thread at a time may step it. Once running it
// allocates only when its table of dead positions grows.
//
// What keeps the search small:
// - pairs that cannot be wrong are taken without branching: every remaining tile of a
//   face free (which tiles pair up then does not matter), and a face with four tiles left,
//   three of them free and one of those blocking nothing: the other two free tiles go,
//   since the one kept can stand in for either;
// - so every choice splits a face of four, and the two tiles left become a fixed pair; a
//   fixed pair where one lies on the other, or a ring of fixed pairs each lying on the
//   next, can never be taken, and choices leading there are not tried;
// - a position is dead when even a loose game cannot clear it, one where a tile may go
//   whenever it is free and another tile of its face is free or gone;
// - positions found dead are remembered by a Zobrist hash of the tiles left (compared whole
//   on a hit, so never confused with another);
// - pairs are tried in the order of how many tiles they take (with the pairs that then
//   cannot be wrong) and free;
// - a run that has not finished after a while starts again from the top with the pairs
//   in another (fixed, pseudo-random) order, keeping what it learnt about dead
//   positions; runs grow longer by the Luby sequence, so one finally runs to the end.
class Solver {
public:
    // Larger boards are not searched: their verdict is Unknown at once.
    static constexpr int MaxTiles = 1024;

    explicit Solver(const Arrangement& board);

    // Searches at most `nodes` more positions; returns the verdict, Unknown while the
    // search is unfinished. Once finished it returns the verdict at once.
    SolverVerdict Step(std::uint64_t nodes);
    // As Step, but also pauses once `limit` has passed (checked every few dozen nodes).
    // The clock only decides where the search pauses, never its path: a definite verdict
    // and its winning order are the same with or without a limit.
    SolverVerdict StepFor(std::uint64_t nodes, std::chrono::steady_clock::duration limit);

    [[nodiscard]] SolverVerdict Verdict() const { return verdict; }
    [[nodiscard]] bool IsFinished() const { return finished; }
    // Positions searched so far.
    [[nodiscard]] std::uint64_t Nodes() const { return nodes; }
    // For a clearable board, the pairs in an order that clears it (each a new Match with
    // the face); empty otherwise.
    [[nodiscard]] std::vector<MatchPtr> WinningOrder() const;

private:
    struct Move {
        std::int32_t a;
        std::int32_t b;
        std::int64_t order;
    };

    // One position on the search path: the trail lengths on entering it and after its
    // forced pairs, and its untried pairs.
    struct Frame {
        std::size_t entryMark;
        std::size_t stateMark;
        std::size_t movesBegin;
        std::size_t movesEnd;
        std::size_t next;
    };

    enum class Entered { Cleared, Dead, Expanded };

    [[nodiscard]] bool IsOn(int tile) const { return (onBoard[Word(tile)] >> Bit(tile) & 1U) != 0; }
    [[nodiscard]] bool IsFree(int tile) const { return free[Index(tile)] != 0; }
    [[nodiscard]] bool FreeByCounts(int tile) const;
    // Blocks no tile on the board, so it stays free once free and taking it frees nothing.
    [[nodiscard]] bool IsInert(int tile) const { return blocking[Index(tile)] == 0; }
    void Take(int tile);
    void PutBack(int tile);
    void TakePair(int a, int b);
    void UndoTo(std::size_t mark);
    void MarkPending(int face);

    [[nodiscard]] bool RootCanBeCleared();
    // Enters the position the trail leads to: takes its forced pairs and, unless that
    // clears the board or it is dead, pushes a frame with its pairs to try.
    [[nodiscard]] Entered Enter();
    void Restart();
    // Takes the pairs that cannot be wrong, on the faces marked pending; false when that
    // leaves a dead position.
    [[nodiscard]] bool TakeForcedPairs();
    void AddMoves(int face);
    // Whether a loose game could clear the position: false proves it dead.
    [[nodiscard]] bool LooseClearing();
    // Whether leaving exactly `c` and `d` of `face` on the board can still be cleared, as
    // far as the covering of tiles tells.
    [[nodiscard]] bool CanLeavePair(int face, int c, int d);
    [[nodiscard]] bool CanPair(int c, int d) const;
    void Finish(SolverVerdict result);

    static std::size_t Index(int n) { return static_cast<std::size_t>(n); }
    static std::size_t Word(int tile) { return Index(tile) / 64; }
    static unsigned Bit(int tile) { return static_cast<unsigned>(tile) % 64U; }

    SolverBoard board;
    std::vector<std::uint64_t> zobrist;
    // The position: tiles on the board as bits, and its hash.
    std::vector<std::uint64_t> onBoard;
    std::uint64_t hash = 0;
    int tilesLeft = 0;
    // Per tile: blockers still on the board above it and against each side; tiles on the
    // board it blocks; whether it is on the board and free.
    std::vector<std::int16_t> aboveCount;
    std::vector<std::int16_t> leftCount;
    std::vector<std::int16_t> rightCount;
    std::vector<std::int32_t> blocking;
    std::vector<std::uint8_t> free;
    // Per face: tiles on the board, and how many of them are free.
    std::vector<std::int32_t> faceLeft;
    std::vector<std::int32_t> faceFree;
    // Faces changed since their forced pairs were last looked for.
    std::vector<std::int32_t> pendingFaces;
    std::vector<std::uint8_t> pending;
    // Tiles taken, two by two, in the order taken.
    std::vector<std::int32_t> trail;
    std::vector<Frame> frames;
    std::vector<Move> moves;
    // Tiles that became free in Take since this was last reset.
    int freed = 0;

    // Scratch, kept so that searching allocates nothing once it runs.
    std::vector<int> freeScratch;
    std::vector<int> heldScratch;
    std::vector<std::array<std::int32_t, 3>> fixedPairs;
    std::vector<std::uint64_t> reach;
    std::vector<std::int16_t> looseAbove;
    std::vector<std::int16_t> looseLeft;
    std::vector<std::int16_t> looseRight;
    std::vector<std::uint8_t> looseState;
    std::vector<std::int32_t> looseReady;
    std::vector<std::int32_t> looseWork;

    DeadPositionTable dead;
    std::uint64_t nodes = 0;
    std::uint64_t restarts = 0;
    std::uint64_t runEnd = 0;
    SolverVerdict verdict = SolverVerdict::Unknown;
    bool started = false;
    bool finished = false;
};

} // namespace Korvanel::Games::Quillory::Model
