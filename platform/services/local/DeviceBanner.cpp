#include "platform/services/local/DeviceBanner.h"

#include "moc_DeviceBanner.cpp"
