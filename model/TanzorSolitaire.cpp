/*
 * Plays a game by turning taps into a selection or a match. Select finds the tapped piece on the
 * board, decides what the selection becomes and takes a matching pair off before raising events,
 * so listeners see the board already changed. Changes of selection and hint pass through their
 * setters, which raise an event only when the pointer differs.
 */
#include "model/TanzorSolitaire.h"

#include <utility>

namespace Korvanel::Games::Quillory::Model {

TanzorSolitaire::TanzorSolitaire(Arrangement arrangement)
    : arrangement(std::move(arrangement))
{
}

void TanzorSolitaire::Start()
{
    startTime = Base::DateTime::UtcNow();
}

std::optional<Position> TanzorSolitaire::PositionOf(const TilePtr& tile) const
{
    for (const auto& [position, piece] : arrangement.Mapping()) {
        if (piece == tile)
            return position;
    }
    return std::nullopt;
}

void TanzorSolitaire::Select(const TilePtr& tile)
{
    const std::optional<Position> tapped = PositionOf(tile);
    if (!tapped || !arrangement.CurrentConfiguration().IsAvailable(*tapped))
        return;

    TilePtr next;
    // Tested first, since a piece has its own face and would otherwise be matched with itself.
    if (tile == selection) {
        next = nullptr;
    } else if (selection && !(selection->Type() == tile->Type())) {
        next = tile;
    } else if (selection) {
        // The selected piece is looked up again, as Match can take pairs off without touching the
        // selection.
        const std::optional<Position> selected = PositionOf(selection);
        if (selected) {
            auto match = std::make_shared<Model::Match>(*selected, *tapped, selection->Type());
            arrangement.Match(match);
            OnMatched(MatchEventArgs(match));
            if (IsCompleted())
                OnGameCompleted(Base::EventArgs::Empty);
            else if (IsOver())
                OnGameOver(Base::EventArgs::Empty);
        }
        next = nullptr;
    } else {
        next = tile;
    }
    SetCurrentSelection(next);
}

void TanzorSolitaire::Undo()
{
    if (!arrangement.IsUndoAvailable())
        return;
    // Listeners hear the selection go before the pair returns.
    SetCurrentSelection(nullptr);
    MatchPtr match = arrangement.Undo();
    OnUndone(MatchEventArgs(match));
}

void TanzorSolitaire::SetCurrentSelection(const TilePtr& tile)
{
    if (tile == selection)
        return;
    selection = tile;
    OnSelected(Base::EventArgs::Empty);
}

void TanzorSolitaire::SetCurrentHint(const MatchPtr& match)
{
    if (match == hint)
        return;
    hint = match;
    OnHinted(MatchEventArgs(hint));
}

} // namespace Korvanel::Games::Quillory::Model
