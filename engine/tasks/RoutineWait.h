#pragma once

namespace Engine {

// What a suspended routine waits for. Every wait lasts at least until a later frame.
struct RoutineWait {
    enum class Kind { None, Frame, Seconds, Until };

    Kind kind = Kind::None;
    double seconds = 0.0;
    // For Kind::Until: a check over the awaiter, which lives in the suspended routine.
    bool (*check)(const void* predicate) = nullptr;
    const void* predicate = nullptr;

    // A deadline within this much of the clock counts as reached, so that a sum of fixed
    // frame steps (sixty steps of 1/60 s) meets a round wait (one second).
    static constexpr double Tolerance = 1e-6;
};

} // namespace Engine
