#pragma once

// A reversible step over a value: Undo(Do(x)) gives x back.
template <typename T>
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual T Do(T input) = 0;
    virtual T Undo(T input) = 0;
};
