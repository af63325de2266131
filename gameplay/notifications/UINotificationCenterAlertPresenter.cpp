#include "gameplay/notifications/UINotificationCenterAlertPresenter.h"

#include <cstddef>
#include <vector>

namespace Korvanel::Games::Quillory::UseCases::NotificationCenter::Impl {

namespace {

// The byte offsets where the characters of a UTF-8 text begin, and its end; a stray byte
// counts as one character.
std::vector<std::size_t> CharacterStarts(std::string_view text)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U || starts.empty())
            starts.push_back(i);
    }
    starts.push_back(text.size());
    return starts;
}

bool IsWhiteSpace(std::string_view character)
{
    return character.size() == 1 && (character[0] == ' ' || (character[0] >= '\t' && character[0] <= '\r'));
}

} // namespace

// Each run of 1 to n characters (line breaks excluded), as long as possible, that is
// followed by white space or the end gets a line break in place of that white space; where
// no such run starts, the character is kept and the search moves on by one. The final line
// break goes.
std::string UINotificationCenterAlertPresenter::Utils::SplitToLines(std::string_view stringToSplit, int maximumLineLength)
{
    const std::vector<std::size_t> starts = CharacterStarts(stringToSplit);
    const std::size_t count = starts.size() - 1;
    const auto character = [&](std::size_t index) {
        return stringToSplit.substr(starts[index], starts[index + 1] - starts[index]);
    };
    const std::size_t limit = maximumLineLength > 0 ? static_cast<std::size_t>(maximumLineLength) : 0;

    std::string result;
    result.reserve(stringToSplit.size() + stringToSplit.size() / 8 + 1);
    std::size_t resultCharacters = 0;
    std::size_t at = 0;
    while (at < count) {
        // How far a line may reach from here: up to the limit, never over a line break.
        std::size_t run = 0;
        while (run < limit && at + run < count && character(at + run) != "\n")
            ++run;
        std::size_t length = run;
        while (length > 0 && at + length < count && !IsWhiteSpace(character(at + length)))
            --length;
        if (length == 0) {
            result += character(at);
            ++resultCharacters;
            ++at;
            continue;
        }
        result.append(stringToSplit.substr(starts[at], starts[at + length] - starts[at]));
        result += '\n';
        resultCharacters += length + 1;
        at += length + (at + length < count ? 1 : 0);
    }
    if (resultCharacters >= 2)
        result.erase(CharacterStarts(result)[resultCharacters - 1]);
    return result;
}

void UINotificationCenterAlertPresenter::Show(std::string title, std::string message, float delayInSeconds,
    float durationInSeconds, std::optional<std::string> dismissButtonTitle, std::function<void()> onShown,
    std::function<void()> onCompletion)
{
    UINotificationCenterPresenterBase::Show(std::move(title), Utils::SplitToLines(message, MaximumLineLength),
        delayInSeconds, durationInSeconds, std::move(dismissButtonTitle), std::move(onShown), std::move(onCompletion));
}

} // namespace Korvanel::Games::Quillory::UseCases::NotificationCenter::Impl
