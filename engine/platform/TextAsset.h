#pragma once

#include <string>

namespace Engine {

// The contents of a text resource (.json or .txt), as UTF-8 without a byte-order mark.
class TextAsset {
public:
    TextAsset(std::string name, std::string text) : name(std::move(name)), text(std::move(text)) { }

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] const std::string& Text() const { return text; }

private:
    std::string name;
    std::string text;
};

} // namespace Engine
