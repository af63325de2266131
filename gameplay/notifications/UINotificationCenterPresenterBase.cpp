#include "gameplay/notifications/UINotificationCenterPresenterBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace Korvanel::Games::Quillory::UseCases::NotificationCenter::Impl {

namespace {

// Titles are Latin text; other bytes (UTF-8 sequences) are kept as they are.
std::string UpperCase(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

void Trigger(Engine::Animator* target, const char* clear, const char* set)
{
    if (target == nullptr)
        return;
    target->ResetTrigger(clear);
    target->SetTrigger(set);
}

} // namespace

void UINotificationCenterPresenterBase::Show(std::string title, std::string messageText, float delayInSeconds,
    float durationInSeconds, std::optional<std::string> dismissButtonText, std::function<void()> onShown,
    std::function<void()> onCompletion)
{
    queue.emplace_back(std::move(title), std::move(messageText), delayInSeconds, durationInSeconds,
        std::move(dismissButtonText), std::move(onShown), std::move(onCompletion));
    // A notice still waiting out its delay holds the presenter as a showing one does, so a
    // second notice of the same frame waits its turn instead of replacing the first.
    if (!IsBusy() && queue.size() == 1)
        TakeNext();
}

void UINotificationCenterPresenterBase::TakeNext()
{
    currentNotification = std::move(queue.front());
    queue.pop_front();
    Invoke(ShowAnimationName, currentNotification->DelayInSeconds, [this] { ShowAnimation(); });
}

void UINotificationCenterPresenterBase::ShowAnimation()
{
    const Notification& notice = *currentNotification;
    if (message != nullptr) {
        const std::string title = UpperCase(notice.Title);
        message->SetText(notice.Message.empty() ? title : "<b>" + title + "</b>\n" + notice.Message);
    }
    if (notice.DismissButtonTitle) {
        if (dismissButton != nullptr)
            dismissButton->SetActive(true);
        if (dismissButtonTitle != nullptr)
            dismissButtonTitle->SetText(*notice.DismissButtonTitle);
        Trigger(overlayAnimator, "Hide", "Show");
    } else {
        if (dismissButton != nullptr)
            dismissButton->SetActive(false);
        if (dismissButtonTitle != nullptr)
            dismissButtonTitle->SetText("");
    }
    showing = true;
    Trigger(animator, "Hide", "Show");
}

void UINotificationCenterPresenterBase::HandleNotificationShown()
{
    if (!showing || !currentNotification)
        return;
    if (currentNotification->OnShown)
        currentNotification->OnShown();
    // OnShown may have hidden the notice already.
    if (currentNotification && currentNotification->DurationInSeconds > 0.0F && !IsInvoking(HideAnimationName))
        Invoke(HideAnimationName, currentNotification->DurationInSeconds, [this] { HideAnimation(); });
}

void UINotificationCenterPresenterBase::Hide()
{
    if (IsInvoking(ShowAnimationName)) {
        CancelInvoke(ShowAnimationName);
        currentNotification.reset();
        // The dropped notice held the others back; the next one goes on.
        if (!queue.empty())
            TakeNext();
        return;
    }
    if (showing && currentNotification && std::fabs(currentNotification->DurationInSeconds) < 0.001F
        && !IsInvoking(HideAnimationName))
        Invoke(HideAnimationName, 0.0F, [this] { HideAnimation(); });
}

void UINotificationCenterPresenterBase::HideAnimation()
{
    Trigger(animator, "Show", "Hide");
    if (currentNotification && currentNotification->DismissButtonTitle)
        Trigger(overlayAnimator, "Show", "Hide");
}

void UINotificationCenterPresenterBase::HandleNotificationHidden()
{
    // Only the end of a hide that a notice started counts (not the panel settling at
    // rest when it is first enabled).
    if (!showing || !currentNotification)
        return;
    // A copy: the callback may queue the next notice.
    const std::function<void()> onCompletion = currentNotification->OnCompletion;
    if (onCompletion)
        onCompletion();
    showing = false;
    currentNotification.reset();
    if (!queue.empty())
        TakeNext();
}

} // namespace Korvanel::Games::Quillory::UseCases::NotificationCenter::Impl
