#include "shell/visual/RenderTextureAspectCtrl.h"

#include "engine/widgets/Picture.h"

void RenderTextureAspectCtrl::OnStart() {
  Picture* picture = GetComponent<Picture>();
  if (!picture || picture->Height() <= 0) return;
  const float aspect = picture->Width() / picture->Height();
  picture->SetUvRect({(1 - aspect) / 2, picture->UvRect().y, aspect, picture->UvRect().height});
}
