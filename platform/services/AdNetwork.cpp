#include "platform/services/AdNetwork.h"

#include "moc_AdNetwork.cpp"
