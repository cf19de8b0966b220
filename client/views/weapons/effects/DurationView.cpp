#include "client/views/weapons/effects/DurationView.h"

#include "moc_DurationView.cpp"
