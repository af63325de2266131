#include "engine/platform/AnalyticsSink.h"

namespace Engine {

namespace {

// Until the app installs its sink, events have nowhere to go.
class NullAnalyticsSink final : public IAnalyticsSink {
public:
    void LogCustomEvent(std::string_view, const AnalyticsParameters&) override { }
};

IAnalyticsSink* installed = nullptr;

} // namespace

IAnalyticsSink& AnalyticsSink::Current()
{
    static NullAnalyticsSink builtIn;
    return installed != nullptr ? *installed : builtIn;
}

IAnalyticsSink* AnalyticsSink::SetCurrent(IAnalyticsSink* sink)
{
    IAnalyticsSink* previous = installed;
    installed = sink;
    return previous;
}

} // namespace Engine
