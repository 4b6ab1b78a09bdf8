#pragma once

#include <chrono>
#include <filesystem>

#include "engine/render/Image.h"

class Camera;

// Draws what the cameras see. Nothing else in the engine needs a graphics context, and without a window this makes
// one of its own, so any frame of a test can be looked at.
namespace Graphics {

struct Cost {
  int drawCalls = 0;
  int triangles = 0;
  bool drawsWorld = false;  // a camera that starts the picture drew things of its own, which the frame budget weighs
};

// Draws with the context that is current, which must outlive the run. Call it before anything else here.
void UseCurrentContext();

// Every active camera, at the real size of the screen.
Cost DrawFrame();
// One camera, active or not, into its target texture. For use while a frame is drawn.
void Draw(const Camera& camera);

// What the screen that comes next is likely to show of the one that is left.
enum class NextScreen {
  Alike,  // the pictures that the last two screens both showed, such as the sheet of the lobby's interface
  Apart,  // none: a stage's field and its interface draw from pictures of their own
};

// Keeps the last frame on the screen, drawing nothing new, until ReleaseFrame or for at most that long: for while the
// next screen is built in one go, so that the large pictures that only the screen being left showed can leave the
// card before the next one's come. Without a frame yet, frames are drawn as usual.
void HoldFrame(std::chrono::milliseconds atMost, NextScreen next = NextScreen::Alike);
void ReleaseFrame();

// Shows the last frame in the window.
void Present(glm::ivec2 windowSize);
// The last frame took so long, from its start to the picture in the window. Frames that draw the world are kept
// within 60 a second by drawing it with less while they miss (FrameBudget).
void FrameTook(std::chrono::duration<double, std::milli> frame);
// How the world is drawn now: its smoothing, if the quality level asks for it, and its size.
bool SmoothsWorld();
float WorldScale();
// What the card holds for pictures, in bytes.
size_t PictureBytes();
void WaitUntilDrawn();

// These draw a frame first.
Image Capture();
void SavePng(const std::filesystem::path& path);

}  // namespace Graphics
