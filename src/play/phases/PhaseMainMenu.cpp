#include "play/phases/PhaseMainMenu.h"  // seen by no other file, and the scene needs the class registered
