/*
 * Turns the dialog into an awaitable question. Ask and AskSecret take the same path: show a new
 * prompt, fill it, wait for OnChosen, destroy its object and turn a negative index into nothing.
 */
#include "platform/services/local/DevicePrompt.h"

#include "platform/engine/async/Wait.h"
#include "platform/services/local/DeviceView.h"

namespace zovu::services {

using namespace engine;

Task<std::optional<int>> DevicePrompt::Ask(Term title, Term text, std::vector<Term> choices) {
    auto& prompt = ShowDeviceView<DevicePrompt>();
    prompt.SetTitle(title);
    prompt.SetText(text);
    for (const Term& choice : choices) prompt.Choices().Append({.Text = choice});

    const int index = co_await Wait::Signal(&prompt, &DevicePrompt::OnChosen);
    prompt.Object().Destroy();
    co_return index < 0 ? std::nullopt : std::optional(index);
}

Task<std::optional<QString>> DevicePrompt::AskSecret(Term title, Term text, Term error, Term confirm) {
    auto& prompt = ShowDeviceView<DevicePrompt>();
    prompt.SetTitle(title);
    prompt.SetText(text);
    prompt.SetError(error);
    // An empty term means that there is no earlier mistake to report.
    prompt.SetIsErrorShown(!(error == Term()));
    prompt.SetAsksSecret(true);
    prompt.Choices().Append({.Text = confirm});

    const int index = co_await Wait::Signal(&prompt, &DevicePrompt::OnChosen);
    // Copied before Destroy, because the text belongs to the prompt.
    const QString secret = prompt.Secret();
    prompt.Object().Destroy();
    // A secret submitted empty still comes back as an empty text, apart from the nothing of a
    // closed dialog.
    co_return index < 0 ? std::nullopt : std::optional(secret);
}

}  // namespace zovu::services

#include "moc_DevicePrompt.cpp"
