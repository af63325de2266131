/*
 * Keeps a cycle of integers in its own deque, with the current value at the front.
 */
#include "common/utils/ReadOnlyCircularList.h"

#include <stdexcept>

namespace Korvanel::Common::Utils {

ReadOnlyCircularList::ReadOnlyCircularList(const std::vector<int>* array)
{
    if (array == nullptr)
        throw std::invalid_argument("array");
    // GetCurrentValue reads the front unchecked, so an empty cycle must never be built.
    if (array->empty())
        throw std::invalid_argument("'array' length must be bigger than '0'.");
    queue.assign(array->begin(), array->end());
}

void ReadOnlyCircularList::SetNextValue()
{
    // From 1, 2, 3 a step leaves 2, 3, 1.
    queue.push_back(queue.front());
    queue.pop_front();
}

} // namespace Korvanel::Common::Utils
