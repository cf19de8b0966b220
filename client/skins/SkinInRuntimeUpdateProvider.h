#pragma once

#include "client/skins/PartList.h"
#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// Changes the saved character during a match.
class SkinInRuntimeUpdateProvider : public engine::Component {
    Q_OBJECT

public:
    /// Puts the skin on and saves. Does nothing for a variant that is not one of the part database's own.
    void SetNewPart(const VariantData& variantData);

signals:
    /// The saved character is the one that the other players should see now.
    void OnChanged();

private:
    PartList parts_;
};

}  // namespace zovu::client
