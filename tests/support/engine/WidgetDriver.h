#pragma once

#include "engine/widgets/UIRoot.h"
#include "engine/widgets/Widget.h"
#include "support/engine/Driver.h"

// The driver, for a test that writes out a few widgets of its own.
class WidgetDriver : public Driver {
 protected:
  // Puts them under a new root and lets a frame pass.
  UIRoot& Show(std::string_view xml);

  // Active or not.
  SceneObject& Object(std::string_view name) const { return *Ref(m_root->Node().FindDescendant(name)); }
  template <class T>
  T& Get(std::string_view name) const {
    return *Ref<T>(Object(name).GetComponent<T>());
  }

  // In UI units around the middle of the screen, to the nearest one.
  Rect RectOf(std::string_view name) const;

  Ref<UIRoot> m_root;
};

void PrintTo(const Rect& rect, std::ostream* out);
