#pragma once

namespace Korvanel::Games::Quillory::App {

// Plays a small pyramid by itself in the terminal: deals it, then takes pairs by hints
// until the board is clear or blocked, printing each pair and the end.
class SelfPlay {
public:
    static int Run();
};

} // namespace Korvanel::Games::Quillory::App
