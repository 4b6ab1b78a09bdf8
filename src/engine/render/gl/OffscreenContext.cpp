/*
 * Makes an OpenGL ES 3 context current with no surface at all, on Mesa's surfaceless platform, and
 * releases it on destruction.
 */
#include "engine/render/gl/OffscreenContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

OffscreenContext::OffscreenContext()
    : m_display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
  constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  if (eglInitialize(m_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
    m_context = eglCreateContext(m_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
  }
  // With no surface there is no default framebuffer to draw to; drawing needs a framebuffer
  // object.
  if (!m_context || !eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context)) {
    throw std::runtime_error("Cannot draw without a window: no driver offers a surfaceless OpenGL ES 3 context");
  }
}

// The display stays initialised: it belongs to the process, and loading its driver again is slow.
OffscreenContext::~OffscreenContext() {
  // A context that is still current would outlive its destruction.
  eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(m_display, m_context);
}
