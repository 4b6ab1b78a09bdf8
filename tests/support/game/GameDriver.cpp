#include "support/game/GameDriver.h"

#include "app/Game.h"
#include "engine/archives/Resources.h"
#include "engine/scene/Scenes.h"
#include "support/core/TestTables.h"

void GameDriver::Launch() {
  Game::Start();
  Step();
}

void GameDriver::StartEmpty() {
  Game::PlugPorts();
  TestTables::LoadShipped();
  Resources::Add("Scenes/Empty.xml", "<Scene><UIRoot/></Scene>");
  Scenes::Load("Empty");
  Step();
}
