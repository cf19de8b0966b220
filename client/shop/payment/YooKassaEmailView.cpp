/*
 * Fills the address field from storage when shown, checks it again after each finished edit and
 * purchase press, and stores it on hiding if it is valid.
 */
#include "client/shop/payment/YooKassaEmailView.h"

#include <QRegularExpression>

#include "client/shop/payment/YookassaEmailProvider.h"

namespace zovu::client {

bool YooKassaEmailView::IsValidEmail(const QString& email) {
    static const QRegularExpression kEmailRegex(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)",
                                                QRegularExpression::UseUnicodePropertiesOption);
    // Blank text passes as no address; anything else needs one at sign with a dot somewhere after
    // it, and no spaces.
    return email.trimmed().isEmpty() || kEmailRegex.match(email).hasMatch();
}

void YooKassaEmailView::ToggleVisibility(bool visible) {
    if (visible) {
        SetShown(true);
        SetEmail(YookassaEmailProvider::GetEmail());
        SetShowsNotValid(false);
        UpdateUI();
        return;
    }
    SetShown(false);
    if (IsValidEmail(Email())) YookassaEmailProvider::SetEmail(Email().trimmed());
}

void YooKassaEmailView::OnEmailEndEdit(const QString& text) {
    SetEmail(text);
    UpdateUI();
}

void YooKassaEmailView::OnPurchaseButtonClick() {
    if (IsValidEmail(Email())) emit OnEmailSet(Email().trimmed());
    // Also after a refused press, so that the not-valid message appears.
    UpdateUI();
}

void YooKassaEmailView::UpdateUI() {
    SetIsValid(IsValidEmail(Email()));
    SetShowsNotValid(!IsValid());
}

}  // namespace zovu::client

#include "moc_YooKassaEmailView.cpp"
