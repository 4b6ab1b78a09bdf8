#pragma once

#include "engine/scene/Component.h"

// The place of a news board. This version of the game has none, so its settings are never fetched.
class NewsfeedManager : public Component {
 public:
  virtual void Game_GetSettings() {}

  COMPONENT(NewsfeedManager, Component);
};

class GameNewsfeed final : public NewsfeedManager {
 public:
  static constexpr bool LOGS_ARE_ENABLED = false;

  static inline Ref<GameNewsfeed> instance;            // never set: there is no board
  static inline Delegate<void()> delegateBoardReaded;  // the lobby's, for a board that was read

  void Game_GetSettings() override {}
  void Log(std::string_view /*message*/) const {}

  COMPONENT(GameNewsfeed, NewsfeedManager);
};
