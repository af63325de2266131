#pragma once

#include "engine/core/Component.h"
#include "gameplay/notifications/Notification.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace Engine {
class Animator;
class GameObject;
class Text;
} // namespace Engine

namespace Korvanel::Games::Quillory::UseCases::NotificationCenter::Impl {

// Shows queued notices one at a time over the current screen. A notice waits out its
// delay, plays the panel's "Show" animation, stays for its duration or until dismissed,
// plays "Hide", and only then does the next one start. The template binds the panel's
// animation-end events to HandleNotificationShown and HandleNotificationHidden and the
// dismiss button to HandleNotificationDismissButtonClicked.
class UINotificationCenterPresenterBase : public Engine::Component {
public:
    static constexpr const char* ShowAnimationName = "ShowAnimation";
    static constexpr const char* HideAnimationName = "HideAnimation";

    // Queues a notice; see Notification for the arguments.
    virtual void Show(std::string title, std::string message, float delayInSeconds, float durationInSeconds,
        std::optional<std::string> dismissButtonTitle = std::nullopt, std::function<void()> onShown = {},
        std::function<void()> onCompletion = {});
    // Ends the current notice early: one still waiting out its delay is dropped without
    // callbacks; one that waits for dismissal starts hiding; a timed one is left to go by
    // itself.
    void Hide();

    void HandleNotificationShown();
    void HandleNotificationHidden();
    void HandleNotificationDismissButtonClicked() { Hide(); }

    // Set in the template.
    void SetAnimator(Engine::Animator* value) { animator = value; }
    void SetMessage(Engine::Text* value) { message = value; }
    void SetDismissButtonTitle(Engine::Text* value) { dismissButtonTitle = value; }
    void SetDismissButton(Engine::GameObject* value) { dismissButton = value; }
    void SetOverlayAnimator(Engine::Animator* value) { overlayAnimator = value; }

    // From the start of a show animation to the end of its hide animation.
    [[nodiscard]] bool IsShowing() const { return showing; }
    // The notice being shown or waiting out its delay.
    [[nodiscard]] const std::optional<Notification>& CurrentNotification() const { return currentNotification; }
    [[nodiscard]] std::size_t QueuedCount() const { return queue.size(); }

private:
    // A notice is current from when it is taken from the queue until its hide animation
    // ends (or it is dropped while waiting).
    [[nodiscard]] bool IsBusy() const { return showing || IsInvoking(ShowAnimationName); }
    void TakeNext();
    void ShowAnimation();
    void HideAnimation();

    bool showing = false;
    std::deque<Notification> queue;
    std::optional<Notification> currentNotification;
    Engine::Animator* animator = nullptr;
    Engine::Text* message = nullptr;
    Engine::Text* dismissButtonTitle = nullptr;
    Engine::GameObject* dismissButton = nullptr;
    Engine::Animator* overlayAnimator = nullptr;
};

} // namespace Korvanel::Games::Quillory::UseCases::NotificationCenter::Impl
