/*
 * Renders a position as compact text: i = 1, j = -2, k = 0 gives (1,-2,0).
 */
#include "model/Position.h"

namespace Korvanel::Games::Quillory::Model {

std::string Position::ToString() const
{
    return "(" + std::to_string(i) + "," + std::to_string(j) + "," + std::to_string(k) + ")";
}

} // namespace Korvanel::Games::Quillory::Model
