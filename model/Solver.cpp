#include "model/Solver.h"

#include "base/Random.h"

#include <algorithm>
#include <limits>

namespace Korvanel::Games::Quillory::Model {

namespace {

// Fixed, so that the table's layout, and with it the work done, is the same on every run.
constexpr std::uint64_t ZobristSeed = 0x51a7e5eedULL;
// How often StepFor looks at the clock: often enough to keep a slice of a frame within a
// small part of a millisecond, rarely enough that reading it costs nothing to speak of.
constexpr std::uint64_t NodesBetweenClockReads = 32;
// Positions searched in the shortest run; runs last this times the Luby sequence.
constexpr std::uint64_t RestartUnit = 100;
// A pair's score counts each tile it takes this much more than each tile it frees.
constexpr std::int64_t TakenWeight = 64;
// After a restart, a pseudo-random amount up to this is added to each score: more than
// any score, so each run tries the pairs in an order of its own.
constexpr std::uint64_t RestartJitter = std::uint64_t { 1 } << 20;

bool Has(const std::uint64_t* set, int tile)
{
    return (set[static_cast<std::size_t>(tile) / 64] >> (static_cast<unsigned>(tile) % 64U) & 1U) != 0;
}

std::uint64_t Saturated(std::uint64_t a, std::uint64_t b)
{
    return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

// 1 1 2 1 1 2 4 1 1 2 1 1 2 4 8 ... for n = 1, 2, ...: run lengths that waste at most a
// logarithmic factor against the best fixed length, whatever that is.
std::uint64_t Luby(std::uint64_t n)
{
    for (;;) {
        unsigned k = 1;
        while (k < 63 && (std::uint64_t { 1 } << k) - 1 < n)
            ++k;
        if ((std::uint64_t { 1 } << k) - 1 == n || k == 63)
            return std::uint64_t { 1 } << (k - 1);
        n -= (std::uint64_t { 1 } << (k - 1)) - 1;
    }
}

// A well-mixed 64-bit value of its input (the SplitMix64 finaliser).
std::uint64_t Mix(std::uint64_t x)
{
    x ^= x >> 30U;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27U;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31U;
    return x;
}

SolverBoard BoardWithin(const Arrangement& board, int maxTiles)
{
    if (board.Mapping().size() > static_cast<std::size_t>(maxTiles))
        return SolverBoard(Arrangement(TileMapping {}));
    return SolverBoard(board);
}

} // namespace

Solver::Solver(const Arrangement& arrangement)
    : board(BoardWithin(arrangement, MaxTiles))
    , dead(board.Words())
{
    if (arrangement.Mapping().size() > static_cast<std::size_t>(MaxTiles)) {
        finished = true;
        return;
    }
    const int count = board.TileCount();
    const int faces = board.FaceCount();
    Base::Random random(ZobristSeed);
    zobrist.resize(Index(count));
    onBoard.assign(Index(board.Words()), 0);
    for (int t = 0; t < count; ++t) {
        const std::uint64_t high = random.NextUInt32();
        zobrist[Index(t)] = high << 32U | random.NextUInt32();
        hash ^= zobrist[Index(t)];
        onBoard[Word(t)] |= std::uint64_t { 1 } << Bit(t);
    }
    tilesLeft = count;

    aboveCount.resize(Index(count));
    leftCount.resize(Index(count));
    rightCount.resize(Index(count));
    blocking.resize(Index(count));
    free.resize(Index(count));
    for (int t = 0; t < count; ++t) {
        aboveCount[Index(t)] = static_cast<std::int16_t>(board.Above(t).size());
        leftCount[Index(t)] = static_cast<std::int16_t>(board.Left(t).size());
        rightCount[Index(t)] = static_cast<std::int16_t>(board.Right(t).size());
        blocking[Index(t)] = static_cast<std::int32_t>(board.Blocks(t).size());
    }
    faceLeft.assign(Index(faces), 0);
    faceFree.assign(Index(faces), 0);
    std::size_t largestFace = 0;
    for (int t = 0; t < count; ++t) {
        const int face = board.FaceOf(t);
        ++faceLeft[Index(face)];
        free[Index(t)] = FreeByCounts(t) ? 1 : 0;
        faceFree[Index(face)] += free[Index(t)];
        largestFace = std::max(largestFace, static_cast<std::size_t>(faceLeft[Index(face)]));
    }
    pending.assign(Index(faces), 0);
    pendingFaces.reserve(Index(faces));

    trail.reserve(Index(count));
    frames.reserve(Index(count / 2 + 1));
    moves.reserve(Index(count) * 4);
    freeScratch.reserve(largestFace);
    heldScratch.reserve(largestFace);
    fixedPairs.reserve(Index(faces));
    reach.resize(Index(board.Words()));
    looseAbove.reserve(Index(count));
    looseLeft.reserve(Index(count));
    looseRight.reserve(Index(count));
    looseState.resize(Index(count));
    looseReady.resize(Index(faces));
    looseWork.reserve(Index(count));
}

SolverVerdict Solver::Step(std::uint64_t budget)
{
    if (finished || budget == 0)
        return verdict;
    const std::uint64_t stop = Saturated(nodes, budget);
    if (!started) {
        started = true;
        if (!RootCanBeCleared()) {
            Finish(SolverVerdict::CannotBeCleared);
            return verdict;
        }
        runEnd = RestartUnit;
        Restart();
    }
    while (!finished && nodes < stop) {
        if (nodes >= runEnd) {
            ++restarts;
            runEnd = Saturated(nodes, RestartUnit * Luby(restarts + 1));
            Restart();
            continue;
        }
        Frame& frame = frames.back();
        UndoTo(frame.stateMark);
        if (frame.next == frame.movesEnd) {
            // Every pair from here has been tried.
            dead.Insert(hash, onBoard.data());
            moves.resize(frame.movesBegin);
            UndoTo(frame.entryMark);
            frames.pop_back();
            if (frames.empty())
                Finish(SolverVerdict::CannotBeCleared);
            continue;
        }
        const Move move = moves[frame.next++];
        TakePair(move.a, move.b);
        if (Enter() == Entered::Cleared)
            Finish(SolverVerdict::Clearable);
    }
    return verdict;
}

SolverVerdict Solver::StepFor(std::uint64_t budget, std::chrono::steady_clock::duration limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    const std::uint64_t stop = Saturated(nodes, budget);
    // Every unfinished Step spends its whole slice, so this ends.
    while (!finished && nodes < stop) {
        Step(std::min(stop - nodes, NodesBetweenClockReads));
        if (std::chrono::steady_clock::now() >= deadline)
            break;
    }
    return verdict;
}

std::vector<MatchPtr> Solver::WinningOrder() const
{
    std::vector<MatchPtr> order;
    if (verdict != SolverVerdict::Clearable)
        return order;
    order.reserve(trail.size() / 2);
    for (std::size_t n = 0; n + 1 < trail.size(); n += 2) {
        const int a = trail[n];
        const int b = trail[n + 1];
        order.push_back(std::make_shared<Match>(board.PositionOf(a), board.PositionOf(b), board.FaceType(board.FaceOf(a))));
    }
    return order;
}

bool Solver::FreeByCounts(int tile) const
{
    const auto t = Index(tile);
    return aboveCount[t] == 0 && (leftCount[t] == 0 || rightCount[t] == 0);
}

void Solver::MarkPending(int face)
{
    if (pending[Index(face)] == 0) {
        pending[Index(face)] = 1;
        pendingFaces.push_back(face);
    }
}

void Solver::Take(int tile)
{
    const auto t = Index(tile);
    const int face = board.FaceOf(tile);
    onBoard[Word(tile)] &= ~(std::uint64_t { 1 } << Bit(tile));
    hash ^= zobrist[t];
    --tilesLeft;
    --faceLeft[Index(face)];
    if (free[t] != 0) {
        free[t] = 0;
        --faceFree[Index(face)];
    }
    MarkPending(face);
    for (const SolverBoard::Blocked& b : board.Blocks(tile)) {
        const auto other = Index(b.tile);
        switch (b.side) {
        case SolverBoard::Side::Above:
            --aboveCount[other];
            break;
        case SolverBoard::Side::Left:
            --leftCount[other];
            break;
        case SolverBoard::Side::Right:
            --rightCount[other];
            break;
        }
        if (free[other] == 0 && IsOn(b.tile) && FreeByCounts(b.tile)) {
            free[other] = 1;
            ++faceFree[Index(board.FaceOf(b.tile))];
            ++freed;
            MarkPending(board.FaceOf(b.tile));
        }
    }
    // A free tile that no longer blocks anything may make its face's pair forced.
    for (const std::int32_t by : board.Blockers(tile)) {
        if (--blocking[Index(by)] == 0 && free[Index(by)] != 0)
            MarkPending(board.FaceOf(by));
    }
}

void Solver::PutBack(int tile)
{
    const auto t = Index(tile);
    const auto face = Index(board.FaceOf(tile));
    for (const std::int32_t by : board.Blockers(tile))
        ++blocking[Index(by)];
    for (const SolverBoard::Blocked& b : board.Blocks(tile)) {
        const auto other = Index(b.tile);
        switch (b.side) {
        case SolverBoard::Side::Above:
            ++aboveCount[other];
            break;
        case SolverBoard::Side::Left:
            ++leftCount[other];
            break;
        case SolverBoard::Side::Right:
            ++rightCount[other];
            break;
        }
        if (free[other] != 0 && !FreeByCounts(b.tile)) {
            free[other] = 0;
            --faceFree[Index(board.FaceOf(b.tile))];
        }
    }
    onBoard[Word(tile)] |= std::uint64_t { 1 } << Bit(tile);
    hash ^= zobrist[t];
    ++tilesLeft;
    ++faceLeft[face];
    if (FreeByCounts(tile)) {
        free[t] = 1;
        ++faceFree[face];
    }
}

void Solver::TakePair(int a, int b)
{
    Take(a);
    Take(b);
    trail.push_back(a);
    trail.push_back(b);
}

void Solver::UndoTo(std::size_t mark)
{
    while (trail.size() > mark) {
        const int b = trail.back();
        trail.pop_back();
        const int a = trail.back();
        trail.pop_back();
        PutBack(b);
        PutBack(a);
    }
    // Every position undone to has had its forced pairs taken (or is about to be entered
    // afresh, which marks every face).
    for (const std::int32_t face : pendingFaces)
        pending[Index(face)] = 0;
    pendingFaces.clear();
}

bool Solver::CanPair(int c, int d) const { return !Has(board.Under(c), d) && !Has(board.Under(d), c); }

bool Solver::CanLeavePair(int face, int c, int d)
{
    if (!CanPair(c, d))
        return false;
    // Faces with exactly two tiles left are each taken in one go. If this pair must go
    // before such a face (it lies on one of its tiles), which must go before another, and
    // so on back to this pair, none of them can ever be taken.
    fixedPairs.clear();
    for (int g = 0; g < board.FaceCount(); ++g) {
        if (g == face || faceLeft[Index(g)] != 2)
            continue;
        std::array<std::int32_t, 3> pair { g, -1, -1 };
        for (const std::int32_t t : board.TilesOf(g)) {
            if (IsOn(t))
                pair[pair[1] < 0 ? 1 : 2] = t;
        }
        fixedPairs.push_back(pair);
    }
    const int words = board.Words();
    const std::uint64_t* underC = board.Under(c);
    const std::uint64_t* underD = board.Under(d);
    for (int w = 0; w < words; ++w)
        reach[Index(w)] = underC[w] | underD[w];
    for (bool grew = true; grew;) {
        grew = false;
        for (auto& pair : fixedPairs) {
            if (pair[0] < 0 || (!Has(reach.data(), pair[1]) && !Has(reach.data(), pair[2])))
                continue;
            pair[0] = -1;
            grew = true;
            const std::uint64_t* under1 = board.Under(pair[1]);
            const std::uint64_t* under2 = board.Under(pair[2]);
            for (int w = 0; w < words; ++w)
                reach[Index(w)] |= under1[w] | under2[w];
            if (Has(reach.data(), c) || Has(reach.data(), d))
                return false;
        }
    }
    return true;
}

bool Solver::RootCanBeCleared()
{
    for (int f = 0; f < board.FaceCount(); ++f) {
        const auto tiles = board.TilesOf(f);
        if (tiles.size() % 2 != 0)
            return false;
        if (tiles.size() == 2 && !CanLeavePair(f, tiles[0], tiles[1]))
            return false;
        if (tiles.size() == 4) {
            // Some way to split the four into two pairs must work: neither pair lying on
            // itself, and not each pair lying on the other.
            const auto lies = [this](int x, int y) { return Has(board.Under(x), y); };
            const auto before = [&](int p, int q, int r, int s) {
                return lies(p, r) || lies(p, s) || lies(q, r) || lies(q, s);
            };
            bool someSplit = false;
            const std::array<std::array<int, 4>, 3> splits { {
                { tiles[0], tiles[1], tiles[2], tiles[3] },
                { tiles[0], tiles[2], tiles[1], tiles[3] },
                { tiles[0], tiles[3], tiles[1], tiles[2] },
            } };
            for (const auto& [p, q, r, s] : splits) {
                if (CanPair(p, q) && CanPair(r, s) && !(before(p, q, r, s) && before(r, s, p, q)))
                    someSplit = true;
            }
            if (!someSplit)
                return false;
        }
    }
    return true;
}

void Solver::Restart()
{
    UndoTo(0);
    frames.clear();
    moves.clear();
    for (int f = 0; f < board.FaceCount(); ++f)
        MarkPending(f);
    switch (Enter()) {
    case Entered::Cleared:
        Finish(SolverVerdict::Clearable);
        break;
    case Entered::Dead:
        Finish(SolverVerdict::CannotBeCleared);
        break;
    case Entered::Expanded:
        break;
    }
}

Solver::Entered Solver::Enter()
{
    const std::size_t entry = trail.size();
    ++nodes;
    if (!TakeForcedPairs()) {
        UndoTo(entry);
        return Entered::Dead;
    }
    if (tilesLeft == 0)
        return Entered::Cleared;
    if (dead.Contains(hash, onBoard.data())) {
        UndoTo(entry);
        return Entered::Dead;
    }
    if (!LooseClearing()) {
        dead.Insert(hash, onBoard.data());
        UndoTo(entry);
        return Entered::Dead;
    }
    const std::size_t begin = moves.size();
    for (int f = 0; f < board.FaceCount(); ++f)
        AddMoves(f);
    if (moves.size() == begin) {
        dead.Insert(hash, onBoard.data());
        UndoTo(entry);
        return Entered::Dead;
    }
    std::sort(moves.begin() + static_cast<std::ptrdiff_t>(begin), moves.end(), [](const Move& x, const Move& y) {
        if (x.order != y.order)
            return x.order > y.order;
        return x.a != y.a ? x.a < y.a : x.b < y.b;
    });
    frames.push_back(Frame { entry, trail.size(), begin, moves.size(), begin });
    return Entered::Expanded;
}

bool Solver::TakeForcedPairs()
{
    while (!pendingFaces.empty()) {
        const int f = pendingFaces.back();
        pendingFaces.pop_back();
        pending[Index(f)] = 0;
        const int left = faceLeft[Index(f)];
        const int freeCount = faceFree[Index(f)];
        if (left == 0 || freeCount < 2)
            continue;
        if (freeCount == left) {
            // All free, and all stay free: any pairing of them is as good as any other.
            int first = -1;
            for (const std::int32_t t : board.TilesOf(f)) {
                if (!IsOn(t))
                    continue;
                if (first < 0) {
                    first = t;
                } else {
                    TakePair(first, t);
                    first = -1;
                }
            }
            continue;
        }
        if (left != 4 || freeCount != 3)
            continue;
        // Three free and one held: if a free one blocks nothing, keep it for the held one;
        // it can stand in for either of the others in any way to clear the board.
        std::array<int, 3> freeTiles {};
        std::size_t n = 0;
        int held = -1;
        int kept = -1;
        for (const std::int32_t t : board.TilesOf(f)) {
            if (!IsOn(t))
                continue;
            if (!IsFree(t)) {
                held = t;
                continue;
            }
            freeTiles[n++] = t;
            if (kept < 0 && IsInert(t))
                kept = t;
        }
        if (kept < 0)
            continue;
        if (!CanLeavePair(f, kept, held))
            return false;
        std::array<int, 2> taken {};
        std::size_t m = 0;
        for (const int t : freeTiles) {
            if (t != kept)
                taken[m++] = t;
        }
        TakePair(taken[0], taken[1]);
    }
    return true;
}

void Solver::AddMoves(int face)
{
    const int left = faceLeft[Index(face)];
    const int freeCount = faceFree[Index(face)];
    if (freeCount < 2 || freeCount == left)
        return;
    std::vector<int>& freeTiles = freeScratch;
    std::vector<int>& held = heldScratch;
    freeTiles.clear();
    held.clear();
    for (const std::int32_t t : board.TilesOf(face)) {
        if (IsOn(t))
            (IsFree(t) ? freeTiles : held).push_back(t);
    }
    for (std::size_t x = 0; x < freeTiles.size(); ++x) {
        for (std::size_t y = x + 1; y < freeTiles.size(); ++y) {
            const int a = freeTiles[x];
            const int b = freeTiles[y];
            if (left == 4) {
                // The two that stay become a pair of their own.
                const int stays = freeTiles.size() == 3 ? freeTiles[3 - x - y] : held[1];
                if (!CanLeavePair(face, stays, held[0]))
                    continue;
            }
            // Look one pair ahead, with the forced pairs it brings: that scores the pair,
            // and drops it when it leads to a position known dead.
            const std::size_t mark = trail.size();
            const int before = tilesLeft;
            freed = 0;
            TakePair(a, b);
            const bool alive = TakeForcedPairs() && (tilesLeft == 0 || !dead.Contains(hash, onBoard.data()));
            std::int64_t order = (before - tilesLeft) * TakenWeight + freed;
            UndoTo(mark);
            if (!alive)
                continue;
            if (restarts > 0) {
                const std::uint64_t key = Mix(restarts ^ Mix(static_cast<std::uint64_t>(a) << 32U | static_cast<std::uint64_t>(b)));
                order += static_cast<std::int64_t>(key % RestartJitter);
            }
            moves.push_back(Move { a, b, order });
        }
    }
}

bool Solver::LooseClearing()
{
    // Each tile on the board is held (0), free (1, counted in looseReady of its face) or
    // gone (2); tiles taken before are 3. A free tile goes once two of its face are free
    // or gone, and taking tiles only ever frees more, so the order they go in does not
    // matter and one pass to a fixed point decides.
    const int count = board.TileCount();
    looseAbove = aboveCount;
    looseLeft = leftCount;
    looseRight = rightCount;
    std::fill(looseReady.begin(), looseReady.end(), 0);
    looseWork.clear();
    for (int t = 0; t < count; ++t) {
        looseState[Index(t)] = IsOn(t) ? (IsFree(t) ? 1 : 0) : 3;
        if (IsFree(t))
            ++looseReady[Index(board.FaceOf(t))];
    }
    for (int t = 0; t < count; ++t) {
        if (looseState[Index(t)] == 1 && looseReady[Index(board.FaceOf(t))] >= 2)
            looseWork.push_back(t);
    }
    int gone = 0;
    while (!looseWork.empty()) {
        const int t = looseWork.back();
        looseWork.pop_back();
        if (looseState[Index(t)] != 1)
            continue;
        looseState[Index(t)] = 2;
        ++gone;
        for (const SolverBoard::Blocked& b : board.Blocks(t)) {
            const auto other = Index(b.tile);
            switch (b.side) {
            case SolverBoard::Side::Above:
                --looseAbove[other];
                break;
            case SolverBoard::Side::Left:
                --looseLeft[other];
                break;
            case SolverBoard::Side::Right:
                --looseRight[other];
                break;
            }
            if (looseState[other] != 0 || looseAbove[other] != 0 || (looseLeft[other] != 0 && looseRight[other] != 0))
                continue;
            looseState[other] = 1;
            const int face = board.FaceOf(b.tile);
            const int ready = ++looseReady[Index(face)];
            if (ready == 2) {
                for (const std::int32_t u : board.TilesOf(face)) {
                    if (looseState[Index(u)] == 1)
                        looseWork.push_back(u);
                }
            } else if (ready > 2) {
                looseWork.push_back(b.tile);
            }
        }
    }
    return gone == tilesLeft;
}

void Solver::Finish(SolverVerdict result)
{
    verdict = result;
    finished = true;
}

} // namespace Korvanel::Games::Quillory::Model
