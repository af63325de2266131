#pragma once

#include "common/context/IApplication.h"
#include "common/localization/LocaleHelper.h"

namespace Korvanel::Common::App {

// The base of an app's descriptor: the version is the installed package's, multi-touch is
// off and feedback goes to the maker's support address.
class BaseApplication : public IApplication {
public:
    // Throws Base::ArgumentNullException("localeHelper") for none. The helper must outlive
    // the descriptor.
    explicit BaseApplication(Localization::LocaleHelper* localeHelper);

    [[nodiscard]] Localization::LocaleHelper& LocaleHelper() const { return *localeHelper; }

    [[nodiscard]] std::string Version() const override;
    [[nodiscard]] std::string ContactEmailAddress() const override;
    [[nodiscard]] bool IsMultiTouchEnabled() const override { return false; }

    // "[BaseApplication: ApplicationName=Framework Tour]".
    [[nodiscard]] std::string ToString() const;

private:
    Localization::LocaleHelper* localeHelper;
};

} // namespace Korvanel::Common::App
