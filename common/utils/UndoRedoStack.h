/*
 * Moves shared commands between two stacks while the caller keeps the value itself: each call
 * takes the current value and returns the new one. Do and Redo leave their command on the undo
 * stack, and Undo leaves it on the redo stack.
 */
#pragma once

#include "common/utils/ICommand.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// Undo and redo of commands over a value; doing a new command drops what could be redone.
template <typename T>
class UndoRedoStack {
public:
    using CommandPtr = std::shared_ptr<ICommand<T>>;

    void Reset()
    {
        undoStack.clear();
        redoStack.clear();
    }

    // The command must not be null. It runs before either stack changes, so if it throws, the
    // history stays as it was.
    T Do(const CommandPtr& cmd, T input)
    {
        T result = cmd->Do(std::move(input));
        undoStack.push_back(cmd);
        redoStack.clear();
        return result;
    }

    T Undo(T input)
    {
        // With nothing to undo, the value comes back unchanged.
        if (undoStack.empty())
            return input;
        CommandPtr cmd = std::move(undoStack.back());
        undoStack.pop_back();
        T result = cmd->Undo(std::move(input));
        redoStack.push_back(std::move(cmd));
        return result;
    }

    T Redo(T input)
    {
        if (redoStack.empty())
            return input;
        CommandPtr cmd = std::move(redoStack.back());
        redoStack.pop_back();
        T result = cmd->Do(std::move(input));
        // Unlike Do, this leaves the rest of the redo stack alone, so after undoing B and then A,
        // two calls redo A and then B.
        undoStack.push_back(std::move(cmd));
        return result;
    }

    [[nodiscard]] std::size_t UndoCount() const { return undoStack.size(); }
    [[nodiscard]] std::size_t RedoCount() const { return redoStack.size(); }
    // The command on top of the undo stack, or nullptr.
    [[nodiscard]] CommandPtr UndoPeek() const { return undoStack.empty() ? nullptr : undoStack.back(); }

private:
    std::vector<CommandPtr> undoStack;
    std::vector<CommandPtr> redoStack;
};
