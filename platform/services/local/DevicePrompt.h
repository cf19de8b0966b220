#pragma once

#include "platform/engine/async/Task.h"
#include "platform/engine/ui/View.h"

namespace zovu::services {

struct PromptChoice {
    Q_GADGET
    ZOVU_CELL_FIELD(engine::Term, Text)
};

/// The device's own dialog, in which a local service asks the player to choose.
class DevicePrompt : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(engine::Term, Title)
    ZOVU_PROPERTY(engine::Term, Text)
    ZOVU_LIST(PromptChoice, Choices)

public:
    DevicePrompt() : View(engine::UiLayer::Overlay) {}

    /// Gives the index of the choice, or nothing when the player closes the dialog.
    static engine::Task<std::optional<int>> Ask(engine::Term title, engine::Term text,
                                                std::vector<engine::Term> choices);

signals:
    /// -1 for none.
    void OnChosen(int index);
};

}  // namespace zovu::services
