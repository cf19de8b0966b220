#pragma once

#include <QString>
#include <vector>

#include "client/session/binding/EntityView.h"
#include "platform/lockstep/math/FixedQuaternion.h"

namespace zovu::client {

/// The root of a player's or a bot's view. Its object is inactive from a death or a finish to the next respawn.
class CharacterView : public EntityView {
    Q_OBJECT

public:
    void Respawn() const;
    void SetRespawnPosition(const lockstep::FixedVector3& position, const lockstep::FixedQuaternion& rotation) const;

    QString GetNickName(const lockstep::SimFrame& frame) const;
    /// Both as of the verified frame.
    std::vector<lockstep::FixedVector3> GetVisitedRespawnPositions() const;
    lockstep::FixedVector3 GetCurrentRespawnPosition() const;

signals:
    void OnDeath();
    void OnFinish();
    void OnRespawn();

protected:
    void OnCreate() override;
    void OnStart() override;

    virtual void OnCharacterDeath();
    virtual void OnCharacterFinished();
    virtual void OnCharacterRespawn();
};

class BotView : public CharacterView {};

}  // namespace zovu::client
