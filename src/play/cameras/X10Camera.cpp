/*
 * Turns to the target as soon as it is set, then again at each update.
 */
#include "play/cameras/X10Camera.h"

#include "engine/render/Camera.h"

void X10Camera::SetTarget(SceneObject& targetTrans) {
  m_camera->SetEnabled(true);
  m_targetTrans = targetTrans;
  OnUpdate();
}

void X10Camera::OnUpdate() {
  if (m_targetTrans) Node().LookAt(m_targetTrans->Position());
}
