#pragma once

#include "platform/engine/ui/View.h"

namespace zovu::client {

/// The dialog that asks for the receipt address. No address at all is valid too: the default one is taken then.
class YooKassaEmailView : public engine::View {
    Q_OBJECT
    /// What the field shows.
    ZOVU_PROPERTY(QString, Email)
    /// Whether the address can be used; the purchase button and the not-valid message follow it.
    ZOVU_PROPERTY(bool, IsValid)
    ZOVU_PROPERTY(bool, ShowsNotValid)

public:
    YooKassaEmailView() : View(engine::UiLayer::Dialog) {}

    static bool IsValidEmail(const QString& email);

    /// Showing fills the field with the stored address; hiding stores a valid one.
    void ToggleVisibility(bool visible);

    Q_INVOKABLE void OnEmailEdited(const QString& text) { SetEmail(text); }
    Q_INVOKABLE void OnEmailEndEdit(const QString& text);
    Q_INVOKABLE void OnPurchaseButtonClick();
    Q_INVOKABLE void Close() { ToggleVisibility(false); }

signals:
    void OnEmailSet(const QString& email);

private:
    void UpdateUI();
};

}  // namespace zovu::client
