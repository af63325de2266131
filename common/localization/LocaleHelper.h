#pragma once

#include "common/localization/DeviceLanguage.h"
#include "common/localization/ILocaleHelper.h"
#include "common/localization/ISystemLanguageProvider.h"

#include <functional>
#include <map>
#include <string>

namespace Korvanel::Common::Localization {

// The app's texts in the device's language, loaded once at construction from the text
// resource "Strings/<language name>" (a JSON object of key to text; members that are not
// texts are skipped with a warning). When the device's language has no resource, the
// problem is logged and English is used; when English has none either, construction
// throws LocalizedFileNotFoundException.
class LocaleHelper final : public ILocaleHelper, public ISystemLanguageProvider {
public:
    static constexpr DeviceLanguage DefaultLanguage = DeviceLanguage::English;

    // The language the device reports (DeviceLanguages::Current).
    LocaleHelper();
    explicit LocaleHelper(DeviceLanguage deviceLanguage);

    [[nodiscard]] std::string GetText(std::string_view str) const override;
    // A malformed format, or one asking for more arguments than given, is logged and the
    // translated format comes back unfilled.
    [[nodiscard]] std::string Format(std::string_view fmt, const std::vector<std::string>& args) const override;

    [[nodiscard]] DeviceLanguage CurrentSystemLanguage() const override { return currentSystemLanguage; }
    // The name of CurrentSystemLanguage.
    [[nodiscard]] const std::string& CurrentLanguage() const { return currentLanguage; }

private:
    void SetCurrentSystemLanguage(DeviceLanguage language);
    // Throws LocalizedFileNotFoundException when the resource is missing.
    void LoadLanguage(const std::string& name);

    std::map<std::string, std::string, std::less<>> localizedStrings;
    DeviceLanguage currentSystemLanguage = DefaultLanguage;
    std::string currentLanguage;
};

} // namespace Korvanel::Common::Localization
