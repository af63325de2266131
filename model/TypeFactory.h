#pragma once

#include "model/Type.h"

#include <vector>

namespace Korvanel::Games::Quillory::Model {

class TypeFactory {
public:
    // The 42 faces of the game in their fixed order; a face's place in this list is also
    // the index of its picture in a theme's tile set.
    static std::vector<Type> MakeAll();
};

} // namespace Korvanel::Games::Quillory::Model
