#include "platform/services/Store.h"

#include "moc_Store.cpp"
