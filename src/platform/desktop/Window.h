#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/Math.h"

struct SDL_Window;
union SDL_Event;

// The game's window and its graphics context. It turns what the desktop reports into the engine's input: the left
// mouse button is a finger, the right one a second finger, and Escape the back key.
class Window {
 public:
  // Throws when there is no display, or none that can draw the game.
  explicit Window(const std::string& title);

  // How the events waiting now came: as the player saw each frame, or while a frame held the game up. Input of a
  // freeze was made on a screen that did not answer, so it is dropped, and a finger still down starts a fresh touch.
  enum class Arrived { Live, WhileFrozen };

  void TakeEvents(Arrived arrived = Arrived::Live);
  void WaitForEvent();
  bool IsMinimised() const;

  // Shows the frame that was drawn last.
  void Present();

  void Rumble(int milliseconds);
  // A box of the system's own over the window, with one button to quit; returns when it is closed.
  void Alert(std::string_view title, std::string_view message);

 private:
  void OnEvent(const SDL_Event& event);
  void OnWindowEvent(int what);
  void OnMouseEvent(const SDL_Event& event);
  void OnFingerEvent(const SDL_Event& event);
  void OnKeyEvent(const SDL_Event& event);
  void TouchAgainWhatIsHeld();
  void FollowDeviceRequests();
  void ReportSize();

  glm::ivec2 PixelSize() const;
  Vec2 ToScreen(int x, int y) const;

  std::shared_ptr<void> m_video;
  std::shared_ptr<SDL_Window> m_window;
  std::shared_ptr<void> m_context;
  std::shared_ptr<void> m_controller;
};
