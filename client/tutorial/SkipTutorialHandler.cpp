/*
 * Merges the skip button's click and a polled key press into one signal, which
 * StealTutorialManager acts on.
 */
#include "client/tutorial/SkipTutorialHandler.h"

#include "client/session/input/UI_Controls.h"
#include "platform/engine/ui/input/DeviceInput.h"

namespace zovu::client {

using namespace engine;

void SkipTutorialHandler::OnCreate() {
    // The controls must exist by now for the click to be connected, while the key check looks them
    // up every frame.
    if (UI_Controls* controls = UI_Controls::Instance()) {
        connect(controls, &UI_Controls::OnSkipTutorialClicked, this, &SkipTutorialHandler::OnSkipTutorial);
    }
}

void SkipTutorialHandler::OnUpdate() {
    const UI_Controls* controls = UI_Controls::Instance();
    if (controls && controls->IsSkipTutorialShown() && DeviceInput::Instance().WasKeyPressed(kSkipKey)) {
        emit OnSkipTutorial();
    }
}

}  // namespace zovu::client

#include "moc_SkipTutorialHandler.cpp"
