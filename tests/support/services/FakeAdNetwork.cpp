/*
 * Plays an ad's life by signals: `Load` answers in a later frame, and `Show` fills `Showing`,
 * which `Finish`, `Skip` and `FailToDisplay` need; without an ad there, `value()` throws.
 */
#include "tests/support/services/FakeAdNetwork.h"

namespace zovu::services {

void FakeAdNetwork::Initialize() {
    Later([this] {
        if (BecomesReady) emit Initialized();
    });
}

void FakeAdNetwork::Load(AdFormat format, const QString&) {
    Loads.push_back(format);
    Later([this, format] {
        if (!HasAds) return emit LoadFailed(format);
        Ready.insert(format);
        emit Loaded(format);
    });
}

void FakeAdNetwork::Show(AdFormat format, const QString&) {
    Ready.erase(format);
    Showing = format;
}

void FakeAdNetwork::Finish() {
    emit RevenuePaid(Showing.value(), Ad);
    if (Showing == AdFormat::Rewarded) emit RewardReceived();
    Skip();
}

void FakeAdNetwork::Skip() {
    // `Showing` is emptied before the signal goes out, so a handler may show the next ad.
    emit Hidden(TakeShowing());
}
void FakeAdNetwork::FailToDisplay() {
    emit DisplayFailed(TakeShowing());
}

}  // namespace zovu::services
