/*
 * Stores the markup and parses it at once, keeping text, runs and revision in step.
 */
#include "engine/ui/Text.h"

#include <utility>

namespace Engine {

void Text::SetText(std::string value)
{
    text = std::move(value);
    runs = RichText::Parse(text);
    ++revision;
}

} // namespace Engine
