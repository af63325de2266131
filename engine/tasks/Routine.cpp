/*
 * Destroys the owned coroutine when its Routine ends or is overwritten; assigning to itself
 * changes nothing.
 */
#include "engine/tasks/Routine.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (handle)
            handle.destroy();
        handle = other.Release();
    }
    return *this;
}

Routine::~Routine()
{
    if (handle)
        handle.destroy();
}

} // namespace Engine
