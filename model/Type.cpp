/*
 * Builds a face from its two identifiers and a name it takes over.
 */
#include "model/Type.h"

#include <utility>

namespace Korvanel::Games::Quillory::Model {

Type::Type(std::int32_t groupId, std::int32_t subtileId, std::string name)
    : groupId(groupId)
    , subtileId(subtileId)
    , name(std::move(name))
{
}

} // namespace Korvanel::Games::Quillory::Model
