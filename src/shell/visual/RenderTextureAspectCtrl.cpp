/*
 * Recentres the picture's horizontal UV range whenever its size changes.
 */
#include "shell/visual/RenderTextureAspectCtrl.h"

#include "engine/widgets/Picture.h"

void RenderTextureAspectCtrl::Fit() {
  Picture* picture = GetComponent<Picture>();
  if (!picture || picture->Height() <= 0 || picture->Size() == m_fitted) return;
  m_fitted = picture->Size();
  // A picture of 300 by 400 gives 0.75, so u runs from 0.125 to 0.875.
  const float aspect = picture->Width() / picture->Height();
  picture->SetUvRect({(1 - aspect) / 2, picture->UvRect().y, aspect, picture->UvRect().height});
}
