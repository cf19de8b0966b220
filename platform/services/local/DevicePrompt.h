#pragma once

#include "platform/engine/async/Task.h"
#include "platform/engine/ui/View.h"

namespace zovu::services {

struct PromptChoice {
    Q_GADGET
    ZOVU_CELL_FIELD(engine::Term, Text)
};

/// The device's own dialog, in which a local service asks the player to choose, or to type a secret.
class DevicePrompt : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(engine::Term, Title)
    ZOVU_PROPERTY(engine::Term, Text)
    ZOVU_LIST(PromptChoice, Choices)
    ZOVU_PROPERTY(bool, AsksSecret)
    ZOVU_PROPERTY(QString, Secret)
    ZOVU_PROPERTY(engine::Term, Error)
    ZOVU_PROPERTY(bool, IsErrorShown)

public:
    DevicePrompt() : View(engine::UiLayer::Overlay) {}

    /// Gives the index of the choice, or nothing when the player closes the dialog.
    static engine::Task<std::optional<int>> Ask(engine::Term title, engine::Term text,
                                                std::vector<engine::Term> choices);

    /// Asks for a secret, such as a password, which the field hides as it is typed. Gives nothing when the player
    /// closes the dialog. `error`, when not empty, says what was wrong with the last one.
    static engine::Task<std::optional<QString>> AskSecret(engine::Term title, engine::Term text, engine::Term error,
                                                          engine::Term confirm);

    Q_INVOKABLE void TypeSecret(const QString& text) { SetSecret(text); }
    /// Return in the secret's field: its one button.
    Q_INVOKABLE void SubmitSecret() {
        if (AsksSecret()) emit OnChosen(0);
    }

signals:
    /// -1 for none.
    void OnChosen(int index);
};

}  // namespace zovu::services
