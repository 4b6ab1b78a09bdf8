/*
 * Hands out the Device kept by PerRun, by reference, so changes reach later callers.
 */
#include "engine/input/Device.h"

#include "base/PerRun.h"

Device& Device::Current() { return PerRun<Device>(); }
