#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <vector>

#include "platform/engine/ui/Properties.h"

namespace zovu::client::reward::windows {

class ButtonGroup;

/// What one button of a group is made from.
struct ButtonData {
    QString id;
    QString label;
    /// An icon's name, or empty.
    QString icon;
};

/// A button that is either selected or not, and looks it. In a group a tap goes to the group, which keeps one
/// selected; a free-standing button selects itself and never deselects. ButtonGroup.qml draws it.
class SelectableButton : public QObject {
    Q_OBJECT
    ZOVU_PROPERTY(QString, Label)
    ZOVU_PROPERTY(QString, Icon)
    ZOVU_PROPERTY(bool, IsIconShown)
    /// The look that follows `IsSelected`.
    ZOVU_PROPERTY(bool, IsHighlightShown)
    ZOVU_PROPERTY(QColor, TextColor)
    ZOVU_PROPERTY(QColor, BackgroundColor)
    Q_PROPERTY(QString Id READ ID CONSTANT)
    Q_PROPERTY(bool Selected READ IsSelected NOTIFY IsHighlightShownChanged)

public:
    SelectableButton();

    void Initialize(const QString& buttonId, ButtonGroup* group);
    void SetupButton(const QString& label, const QString& icon);
    /// An empty label leaves the old text.
    void SetText(const QString& text);
    QString GetText() const { return Label(); }

    QString ID() const { return id_; }
    void SetId(const QString& newId) { id_ = newId; }
    bool IsSelected() const { return isSelected_; }
    void SetIsSelected(bool selected);
    void UpdateVisualState();

    Q_INVOKABLE void Click();

    QColor normalTextColor = QColor::fromRgbF(0, 0, 0, 1);
    QColor selectedTextColor = QColor::fromRgbF(1, 1, 1, 1);
    QColor normalBackgroundColor = QColor::fromRgbF(1, 1, 1, 1);
    QColor selectedBackgroundColor = QColor::fromRgbF(0, 0, 1, 1);

signals:
    /// Raised by a free-standing button only.
    void OnButtonSelected(const QString& id);

private:
    QString id_;
    bool isSelected_ = false;
    QPointer<ButtonGroup> parentGroup_;
};

/// A row of buttons of which exactly one is selected once any is; it announces the id of each new selection.
class ButtonGroup : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> Buttons READ ButtonObjects NOTIFY ButtonsChanged)

public:
    /// Replaces the buttons; with `autoSelectFirstButton` the first ends selected and is announced.
    void CreateButtons(const std::vector<ButtonData>& data);
    SelectableButton* CreateButton(const ButtonData& data);
    /// Forgets the selection without an event.
    void ClearButtons();
    void SelectButton(SelectableButton* button);
    /// The first button of exactly that id; none does nothing.
    void SelectButtonById(const QString& id);

    QString SelectedButtonID() const { return selectedButton_ ? selectedButton_->ID() : QString(); }
    SelectableButton* GetSelectedButton() const { return selectedButton_; }
    const std::vector<SelectableButton*>& Buttons() const { return buttons_; }

    bool autoSelectFirstButton = true;

signals:
    void OnButtonSelected(const QString& id);
    void ButtonsChanged();

private:
    QList<QObject*> ButtonObjects() const { return {buttons_.begin(), buttons_.end()}; }

    std::vector<SelectableButton*> buttons_;
    QPointer<SelectableButton> selectedButton_;
};

}  // namespace zovu::client::reward::windows
