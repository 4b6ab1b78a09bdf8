/*
 * Starts the game and steps it through its first screens by tapping them, or sets up an empty
 * scene without that start-up.
 */
#include "support/game/GameDriver.h"

#include "app/Game.h"
#include "core/account/AccountManager.h"
#include "engine/archives/Resources.h"
#include "engine/scene/Scenes.h"
#include "support/core/TestTables.h"

void GameDriver::Launch() {
  Game::Start();
  Step();
}

void GameDriver::StartOffline() {
  Launch();
  AcceptTerms();
  WaitFor("Title/btnOffline");
  Tap("Title/btnOffline");
  WaitForMainScene();
}

void GameDriver::StartSignedIn() {
  Launch();
  // Without an account the terms have to be accepted first; with one, waiting for their panel
  // would hold up the start.
  if (AccountManager::Instance().PID() == 0) AcceptTerms();
  WaitForMainScene();
}

void GameDriver::AcceptTerms() {
  WaitFor("PanelPopupTerms");
  Tap("_tosCheckButton");
  Tap("_ppCheckButton");
  Tap("_enableOKButton");
}

void GameDriver::WaitForMainScene() {
  if (!RunUntil([] { return Scenes::ActiveName() == "Main"; })) throw std::runtime_error("The start-up is stuck");
}

void GameDriver::StartEmpty() {
  Game::PlugPorts();
  TestTables::LoadShipped();
  Resources::Add("Scenes/Empty.xml", "<Scene><UIRoot/></Scene>");
  Scenes::Load("Empty");
  Step();
}
