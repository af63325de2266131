#pragma once

#include "common/lifecycle/AppSession.h"
#include "common/lifecycle/IAppLifecycleManager.h"
#include "engine/core/Component.h"

namespace Korvanel::Common::Lifecycle::Impl {

// Turns the engine's hooks into the app's lifecycle events: AppStarted on its first frame,
// then AppPaused and AppResumed when the app goes to the background and comes back, and
// AppQuit when it quits. Notifications before the first frame are dropped. Every start
// and every resume begins a new session (its StartTime is the UTC time of that moment).
//
// As with the frame hub, the events belong to the process and the first manager created
// is the process's (another one stays silent); when it is destroyed its subscribers are
// dropped.
class AppLifecycleManager : public Engine::Component, public API::IAppLifecycleManager {
public:
    static constexpr const char* ObjectName = "AppLifecycleManager";

    // The process's manager; when there is none, a new object "AppLifecycleManager"
    // carrying one.
    static AppLifecycleManager& Make();

    Base::Event<>& AppStarted() override;
    Base::Event<>& AppResumed() override;
    Base::Event<>& AppPaused() override;
    Base::Event<>& AppQuit() override;
    [[nodiscard]] const API::IAppSession& Session() const override { return session; }

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    virtual void OnAppStarted();
    virtual void OnAppResumed();
    virtual void OnAppPaused();
    virtual void OnAppQuit();

private:
    [[nodiscard]] bool IsProcessManager() const { return instance == this; }

    AppSession session;
    bool started = false;

    static inline AppLifecycleManager* instance = nullptr;
};

} // namespace Korvanel::Common::Lifecycle::Impl
