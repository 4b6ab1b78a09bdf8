#include "services/options/NewsfeedManager.h"  // seen by no other file, and the scene needs the classes registered
