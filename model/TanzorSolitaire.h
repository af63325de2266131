#pragma once

#include "base/DateTime.h"
#include "base/Event.h"
#include "model/Arrangement.h"
#include "model/MatchEventArgs.h"

#include <optional>

namespace Korvanel::Games::Quillory::Model {

// One game on one arrangement, without any display: taps become selections and matches,
// and listeners hear what happened. After a match they hear Matched, then Completed or
// GameOver (or neither), then Selected for the cleared selection.
class TanzorSolitaire {
public:
    explicit TanzorSolitaire(Arrangement arrangement);

    // Records the start; only from now on can the game be completed or over.
    void Start();
    // A tap on a piece that lies on the board.
    void Select(const TilePtr& tile);
    // Puts the latest pair back; nothing when there is none.
    void Undo();
    void Hint() { SetCurrentHint(arrangement.Hint()); }
    void ResetHint() { SetCurrentHint(nullptr); }
    void Unselect() { SetCurrentSelection(nullptr); }
    // Takes the pair off without raising anything.
    void Match(const MatchPtr& match) { arrangement.Match(match); }

    [[nodiscard]] Arrangement& CurrentArrangement() { return arrangement; }
    [[nodiscard]] const Arrangement& CurrentArrangement() const { return arrangement; }
    [[nodiscard]] const TilePtr& CurrentSelection() const { return selection; }
    // Raises Selected unless `tile` is the very piece already selected.
    void SetCurrentSelection(const TilePtr& tile);
    [[nodiscard]] const MatchPtr& CurrentHint() const { return hint; }
    // Raises Hinted unless `match` is the very match object already hinted.
    void SetCurrentHint(const MatchPtr& match);

    [[nodiscard]] bool IsStarted() const { return startTime.has_value(); }
    [[nodiscard]] bool IsCompleted() const { return IsStarted() && arrangement.IsEmpty(); }
    [[nodiscard]] bool IsOver() const { return IsStarted() && arrangement.IsBlocked(); }
    [[nodiscard]] bool IsHintAvailable() const { return IsStarted() && !IsCompleted() && !IsOver(); }
    [[nodiscard]] bool IsUndoAvailable() const { return !IsCompleted() && arrangement.IsUndoAvailable(); }

    Base::Event<Base::EventArgs>& Selected() { return selected; }
    Base::Event<MatchEventArgs>& Hinted() { return hinted; }
    Base::Event<MatchEventArgs>& Matched() { return matched; }
    Base::Event<MatchEventArgs>& Undone() { return undone; }
    Base::Event<Base::EventArgs>& Completed() { return completed; }
    Base::Event<Base::EventArgs>& GameOver() { return gameOver; }

    void OnSelected(const Base::EventArgs& e) { selected.Raise(this, e); }
    void OnHinted(const MatchEventArgs& e) { hinted.Raise(this, e); }
    void OnMatched(const MatchEventArgs& e) { matched.Raise(this, e); }
    void OnUndone(const MatchEventArgs& e) { undone.Raise(this, e); }
    void OnGameCompleted(const Base::EventArgs& e) { completed.Raise(this, e); }
    void OnGameOver(const Base::EventArgs& e) { gameOver.Raise(this, e); }

private:
    // The position of this very piece, if it lies on the board.
    [[nodiscard]] std::optional<Position> PositionOf(const TilePtr& tile) const;

    Arrangement arrangement;
    TilePtr selection;
    MatchPtr hint;
    std::optional<Base::DateTime> startTime;

    Base::Event<Base::EventArgs> selected;
    Base::Event<MatchEventArgs> hinted;
    Base::Event<MatchEventArgs> matched;
    Base::Event<MatchEventArgs> undone;
    Base::Event<Base::EventArgs> completed;
    Base::Event<Base::EventArgs> gameOver;
};

} // namespace Korvanel::Games::Quillory::Model
