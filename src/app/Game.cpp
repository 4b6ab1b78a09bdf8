#include "app/Game.h"

#include "engine/scene/Scenes.h"

namespace Game {

void PlugPorts() {}

void Start() {
  PlugPorts();
  Scenes::Load("PreSplash");
}

}  // namespace Game
