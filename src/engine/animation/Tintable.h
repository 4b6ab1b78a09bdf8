#pragma once

#include "base/Math.h"

// A component whose colour, alpha or fill a clip or a tween can drive.
class Tintable {
 public:
  virtual Color GetColor() const = 0;
  virtual void SetColor(const Color& color) = 0;
  virtual float FillAmount() const { return 1; }
  virtual void SetFillAmount(float /*amount*/) {}

  float Alpha() const { return GetColor().a; }
  void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

 protected:
  ~Tintable() = default;
};
