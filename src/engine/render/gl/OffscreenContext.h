#pragma once

// An OpenGL ES 3 context that needs no window and no display, current for as long as it lives.
class OffscreenContext {
 public:
  // Throws when the machine has no driver for it.
  OffscreenContext();
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

 private:
  void* m_display = nullptr;
  void* m_context = nullptr;
};
