#pragma once

#include "platform/engine/async/Task.h"
#include "platform/engine/scene/Component.h"

namespace zovu::client::reward::windows {

/// On an install's first launch, asks once for the link that the game was installed through, keeps a friend's code
/// that it carries, and offers the sign-in; on later launches only hands the kept code on.
class ReferrerManager : public engine::Component {
    Q_OBJECT

public:
    static constexpr const char* kReferralCodeKey = "ReferralCode";
    static constexpr const char* kReferralRequestedKey = "ReferralRequested";

    /// Taken whole: a code with "&", "=" or "-" is no code.
    static bool IsValidCode(const QString& code);

private:
    void OnCreate() override;
    engine::Task<> RequestDeepLink();
    void Handle(const QString& code);
    engine::Task<> OfferSignIn();
};

}  // namespace zovu::client::reward::windows
