/*
 * Opens an SDL window with an OpenGL ES 3 context and carries events from SDL's queue to Input,
 * Screen and Engine. TakeEvents is the way in: it first applies what the Device asks for, then
 * hands each event to OnEvent, which sorts it by kind. Mouse and touch positions take different
 * routes to drawable pixels before Screen::FromWindow converts them. Present ends a frame by
 * swapping the buffers. Everything here relies on the constructor having set up video, window and
 * context, in that order.
 */
#include "platform/desktop/Window.h"

#include <SDL.h>

#include <stdexcept>

#include "base/Format.h"
#include "base/Log.h"
#include "engine/input/Device.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"

namespace {

constexpr int kLeftButtonFinger = 0;
constexpr int kRightButtonFinger = 1;
// Touch fingers are numbered from 2, so finger id 0 becomes 2 and cannot be mistaken for a mouse
// button.
constexpr int kFirstRealFinger = 2;
constexpr glm::ivec2 kLargestFirstSize{720, 1280};
constexpr glm::ivec2 kSmallestSize{225, 400};
constexpr float kShareOfDesktop = 0.9f;

// Sorts out what is dropped after a freeze. Quit and window events are not in the list, so closing
// or resizing during a freeze still counts.
bool IsInput(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT: return true;
    default: return false;
  }
}

// Call it straight after the SDL call that failed, since another call could replace the error
// text.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

std::shared_ptr<void> StartVideo() {
  // Hints must be set before the video starts. Without this one SDL would also report a touch as a
  // mouse event, and one finger would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a press in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Left to choose, SDL falls back on drivers that show nothing. The environment still overrides this.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to play on: start the game from a desktop");
  // There is no object to hold, only a duty to quit: a shared_ptr runs its deleter even for a null
  // pointer, which a unique_ptr would not.
  return {nullptr, [](void*) { SDL_QuitSubSystem(SDL_INIT_VIDEO); }};
}

glm::ivec2 FirstSize() {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kLargestFirstSize / 2;
  // Only the height is fitted, and the window is never enlarged. A usable height of 1000 gives 900
  // / 1280 = 0.703, so the window opens at 506 x 900.
  const float fit = kShareOfDesktop * static_cast<float>(desktop.h) / kLargestFirstSize.y;
  return glm::round(Vec2(kLargestFirstSize) * std::min(fit, 1.f));
}

}  // namespace

// m_video is the first member, so it is destroyed last, after the context and the window. This
// also holds when a later step throws, as the members built so far are still released.
Window::Window(const std::string& title) : m_video(StartVideo()) {
  // The attributes describe the context to come, so they must be set before the window is created.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);

  const glm::ivec2 size = FirstSize();
  m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                 SDL_DestroyWindow);
  if (!m_window) Fail("Cannot open a window");
  SDL_SetWindowMinimumSize(m_window.get(), kSmallestSize.x, kSmallestSize.y);
  m_context.reset(SDL_GL_CreateContext(m_window.get()), SDL_GL_DeleteContext);
  if (!m_context) Fail("The graphics driver does not offer OpenGL ES 3");
  // Swaps wait for the display's refresh. This needs a current context, which SDL_GL_CreateContext
  // has just made so.
  SDL_GL_SetSwapInterval(1);

  Graphics::UseCurrentContext();
  // Later reports come only with a size change, so the first size is reported here.
  ReportSize();
}

void Window::TakeEvents(Arrived arrived) {
  FollowDeviceRequests();
  if (arrived == Arrived::Live) {
    for (SDL_Event event; SDL_PollEvent(&event);) OnEvent(event);
    return;
  }
  // Old touches end before the queue is read, and what is still held is pressed again only once
  // the queue is empty. Pressing earlier would use positions that the polling has yet to update.
  Input::CancelTouches();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (!IsInput(event)) OnEvent(event);
  }
  TouchAgainWhatIsHeld();
}

// After a freeze, from where the pointer and the fingers are now.
void Window::TouchAgainWhatIsHeld() {
  glm::ivec2 mouse;
  const Uint32 buttons = SDL_GetMouseState(&mouse.x, &mouse.y);
  if (buttons & SDL_BUTTON_LMASK) Input::Press(kLeftButtonFinger, ToScreen(mouse.x, mouse.y));
  if (buttons & SDL_BUTTON_RMASK) Input::Press(kRightButtonFinger, ToScreen(mouse.x, mouse.y));
  for (int device = 0; device < SDL_GetNumTouchDevices(); ++device) {
    const SDL_TouchID id = SDL_GetTouchDevice(device);
    for (int index = 0; index < SDL_GetNumTouchFingers(id); ++index) {
      if (const SDL_Finger* finger = SDL_GetTouchFinger(id, index)) {
        // The number must be made as in OnFingerEvent, or later moves and the release would belong
        // to another finger.
        Input::Press(kFirstRealFinger + static_cast<uint16_t>(finger->id),
                     Screen::FromWindow(Vec2(finger->x, finger->y) * Vec2(PixelSize())));
      }
    }
  }
}

// With a null argument the event stays in the queue, for the next TakeEvents to handle.
void Window::WaitForEvent() { SDL_WaitEvent(nullptr); }

bool Window::IsMinimised() const { return SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_MINIMIZED; }

void Window::Present() {
  Graphics::Present(PixelSize());
  SDL_GL_SwapWindow(m_window.get());
}

// Looking for game pads is slow, so it waits until the first rumble.
void Window::Rumble(int milliseconds) {
  if (!SDL_WasInit(SDL_INIT_JOYSTICK) && SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
  const auto pad = [&] { return static_cast<SDL_Joystick*>(m_controller.get()); };
  // A pad that was unplugged is replaced by the first one now present; with none, the request is
  // dropped.
  if (!pad() || !SDL_JoystickGetAttached(pad())) {
    if (SDL_NumJoysticks() <= 0) return;
    m_controller.reset(SDL_JoystickOpen(0), SDL_JoystickClose);
  }
  constexpr Uint16 kStrength = 0xA000;
  // Both motors run at the same strength. A negative time is raised to 0, since -1 as a Uint32
  // would be more than four billion milliseconds.
  if (pad()) SDL_JoystickRumble(pad(), kStrength, kStrength, static_cast<Uint32>(std::max(milliseconds, 0)));
}

void Window::Alert(std::string_view title, std::string_view message) {
  // SDL needs terminated strings, which a view does not promise, and the copies must last until
  // the box closes.
  const std::string titleText(title);
  const std::string messageText(message);
  const SDL_MessageBoxButtonData quit{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                                      0, "Quit"};
  SDL_MessageBoxData box{
      SDL_MESSAGEBOX_ERROR, m_window.get(), titleText.c_str(), messageText.c_str(), 1, &quit, nullptr};
  int pressed = 0;
  if (SDL_ShowMessageBox(&box, &pressed) == 0) return;
  // The message still reaches the log when no box can be shown.
  Log::Error(Format("The box cannot be shown ({0}): {1}", SDL_GetError(), messageText));
}

void Window::OnEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return Engine::Quit();
    case SDL_WINDOWEVENT: return OnWindowEvent(event.window.event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: return OnMouseEvent(event);
    case SDL_MOUSEWHEEL: return Input::TurnWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return OnFingerEvent(event);
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT: return OnKeyEvent(event);
    default: return;
  }
}

void Window::OnWindowEvent(int what) {
  switch (what) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return ReportSize();
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Engine::SetFocused(true);
    // A release made while another window has the focus may not arrive here, so a held touch would
    // otherwise stay down.
    case SDL_WINDOWEVENT_FOCUS_LOST: Input::CancelTouches(); return Engine::SetFocused(false);
    default: return;
  }
}

void Window::OnMouseEvent(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    const Vec2 position = ToScreen(event.motion.x, event.motion.y);
    // The pointer hovers with or without a button, but a finger moves only while its button is
    // held. With both held, both fingers go to the same place.
    Input::Hover(position);
    if (event.motion.state & SDL_BUTTON_LMASK) Input::Move(kLeftButtonFinger, position);
    if (event.motion.state & SDL_BUTTON_RMASK) Input::Move(kRightButtonFinger, position);
    return;
  }
  if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) return;
  const int finger = event.button.button == SDL_BUTTON_LEFT ? kLeftButtonFinger : kRightButtonFinger;
  if (event.type == SDL_MOUSEBUTTONUP) return Input::Release(finger);
  Input::Press(finger, ToScreen(event.button.x, event.button.y));
}

void Window::OnFingerEvent(const SDL_Event& event) {
  const int finger = kFirstRealFinger + static_cast<uint16_t>(event.tfinger.fingerId);
  // SDL gives touch positions as shares of the window: (0.5, 0.5) on 720 x 1280 pixels is (360,
  // 640).
  const Vec2 position = Screen::FromWindow(Vec2(event.tfinger.x, event.tfinger.y) * Vec2(PixelSize()));
  if (event.type == SDL_FINGERDOWN) return Input::Press(finger, position);
  // A lifted finger is moved first, because Release takes no position and the touch should end
  // where the finger left.
  Input::Move(finger, position);
  if (event.type == SDL_FINGERUP) Input::Release(finger);
}

void Window::OnKeyEvent(const SDL_Event& event) {
  if (event.type == SDL_TEXTINPUT) return Input::Type(event.text.text);
  switch (event.key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      // Holding the key goes back only once; Backspace and Enter below do repeat.
      if (!event.key.repeat) Input::PressBack();
      return;
    // SDL sends no text for Backspace and Enter, so they are typed as control characters.
    case SDLK_BACKSPACE: return Input::Type("\b");
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Input::Type("\n");
    default: return;
  }
}

void Window::FollowDeviceRequests() {
  const Device& device = Device::Current();
  // Text input is switched only when the request differs from SDL's state, not on every call.
  if (device.isTyping != bool(SDL_IsTextInputActive())) device.isTyping ? SDL_StartTextInput() : SDL_StopTextInput();
  device.keepsScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::ReportSize() { Screen::Resize(PixelSize().x, PixelSize().y); }

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(m_window.get(), &size.x, &size.y);
  return size;
}

Vec2 Window::ToScreen(int x, int y) const {
  glm::ivec2 points;
  SDL_GetWindowSize(m_window.get(), &points.x, &points.y);
  // Mouse positions are in window units, which differ from pixels on a dense display. With a
  // window of 360 x 640 over 720 x 1280 pixels, (90, 160) becomes (180, 320).
  return Screen::FromWindow(Vec2(x, y) * Vec2(PixelSize()) / Vec2(points));
}
