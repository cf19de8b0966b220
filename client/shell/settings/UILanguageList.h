/*
 * Declares the language picker and the cell it shows for each language. The cells are replaced as
 * a whole, not edited one by one.
 */
#pragma once

#include "platform/engine/ui/View.h"

namespace zovu::client {

// ShowLanguages fills the fields by position, so their order here must match the order there.
struct LanguageCell {
    Q_GADGET
    ZOVU_CELL_FIELD(QString, Code)
    ZOVU_CELL_FIELD(QString, Name)
    ZOVU_CELL_FIELD(QString, Flag)
    ZOVU_CELL_FIELD(bool, IsSelected)
};

/// The window in which the player picks the language.
class UILanguageList : public engine::View {
    Q_OBJECT
    ZOVU_LIST(LanguageCell, Languages)

public:
    UILanguageList() : View(engine::UiLayer::Dialog) {}

    Q_INVOKABLE void Choose(const QString& code);
    Q_INVOKABLE void Close() { SetShown(false); }

private:
    void OnCreate() override;
    void ShowLanguages();
};

}  // namespace zovu::client
