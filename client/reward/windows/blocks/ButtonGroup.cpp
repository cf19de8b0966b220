/*
 * Builds a row of buttons from data and keeps at most one selected. A tap enters at the button's
 * Click, passes to the group's SelectButton, and comes back as SetIsSelected on the old and the
 * new button, which repaints them; the group then announces the id.
 */
#include "client/reward/windows/blocks/ButtonGroup.h"

namespace zovu::client::reward::windows {

// Applies the default colours. Colours assigned later show only after the next UpdateVisualState.
SelectableButton::SelectableButton() {
    UpdateVisualState();
}

void SelectableButton::Initialize(const QString& buttonId, ButtonGroup* group) {
    id_ = buttonId;
    parentGroup_ = group;
}

void SelectableButton::SetupButton(const QString& label, const QString& icon) {
    SetText(label);
    SetIcon(icon);
    SetIsIconShown(!icon.isEmpty());
    UpdateVisualState();
}

void SelectableButton::SetText(const QString& text) {
    if (!text.isEmpty()) SetLabel(text);
}

void SelectableButton::SetIsSelected(bool selected) {
    isSelected_ = selected;
    UpdateVisualState();
}

void SelectableButton::UpdateVisualState() {
    SetIsHighlightShown(isSelected_);
    SetTextColor(isSelected_ ? selectedTextColor : normalTextColor);
    SetBackgroundColor(isSelected_ ? selectedBackgroundColor : normalBackgroundColor);
}

void SelectableButton::Click() {
    // The group decides, so tapping the button that is already selected raises no event.
    if (parentGroup_) return parentGroup_->SelectButton(this);
    SetIsSelected(true);
    emit OnButtonSelected(id_);
}

void ButtonGroup::CreateButtons(const std::vector<ButtonData>& data) {
    ClearButtons();
    for (const ButtonData& record : data) CreateButton(record);
    // Raised before the selection, so listeners know the new buttons when the first id is
    // announced.
    emit ButtonsChanged();
    if (autoSelectFirstButton && !buttons_.empty()) SelectButton(buttons_.front());
}

SelectableButton* ButtonGroup::CreateButton(const ButtonData& data) {
    auto* button = new SelectableButton;
    button->setParent(this);
    button->Initialize(data.id, this);
    button->SetupButton(data.label, data.icon);
    buttons_.push_back(button);
    return button;
}

void ButtonGroup::ClearButtons() {
    selectedButton_ = nullptr;
    // Deletion is deferred because a listener may rebuild the group while a button's own Click is
    // still running.
    for (SelectableButton* button : buttons_) button->deleteLater();
    const bool had = !buttons_.empty();
    buttons_.clear();
    if (had) emit ButtonsChanged();
}

void ButtonGroup::SelectButton(SelectableButton* button) {
    if (button == selectedButton_) return;
    if (selectedButton_) selectedButton_->SetIsSelected(false);
    // Stored before the event, so a listener that asks SelectedButtonID gets the new id. Passing
    // null just clears the selection.
    selectedButton_ = button;
    if (!button) return;
    button->SetIsSelected(true);
    emit OnButtonSelected(button->ID());
}

void ButtonGroup::SelectButtonById(const QString& id) {
    for (SelectableButton* button : buttons_) {
        if (button->ID() == id) return SelectButton(button);
    }
}

}  // namespace zovu::client::reward::windows

#include "moc_ButtonGroup.cpp"
