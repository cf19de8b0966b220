#include "client/shell/assets/RegisterAssets.h"

#include <QQmlEngine>

#include "client/shell/assets/AddressableImage.h"

namespace zovu::client {

void RegisterAssets() {
    // QML types belong to the process, not to one application.
    [[maybe_unused]] static const int kTypeId =
        qmlRegisterType<AddressableImage>("Zovu.Assets", 1, 0, "AddressableImage");
}

}  // namespace zovu::client
