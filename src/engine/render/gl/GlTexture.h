#pragma once

#include "engine/render/gl/GlObject.h"

class Texture;

// The graphics card's copy of a picture, premultiplied so that filtering leaves no fringes.
class GlTexture {
 public:
  // To the active texture unit.
  void Bind(const Texture& texture);

 private:
  GlTextureName m_name;
  bool m_isUploaded = false;
};
