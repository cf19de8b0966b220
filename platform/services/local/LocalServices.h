#pragma once

#include "platform/services/local/LocalSettings.h"

namespace zovu::services {

/// Reads content/resources/LocalServices.json. Throws JsonError.
LocalSettings LoadLocalSettings();

/// Gives the application HTTPS, and every port in a form that works on one machine and moves no money.
void ProvideLocalServices(const LocalSettings& settings);

}  // namespace zovu::services
