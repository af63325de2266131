#include "engine/platform/AnalyticsSink.h"

#include "engine/core/InstalledService.h"

namespace Engine {

namespace {

// Until the app installs its sink, events have nowhere to go.
class NullAnalyticsSink final : public IAnalyticsSink {
public:
    void LogCustomEvent(std::string_view, const AnalyticsParameters&) override { }
};

} // namespace

IAnalyticsSink& AnalyticsSink::Current()
{
    static NullAnalyticsSink builtIn;
    return InstalledService<IAnalyticsSink>::Or(builtIn);
}

IAnalyticsSink* AnalyticsSink::SetCurrent(IAnalyticsSink* sink)
{
    return InstalledService<IAnalyticsSink>::Install(sink);
}

} // namespace Engine
