#pragma once

#include "base/Enum.h"

// The peer that a transport error is about.
ENUM(HostID, HostID_None, HostID_Server, HostID_Last);
