/*
 * Logs a requested pattern when both flags are set; the vibration setting defaults to on.
 */
#include "shell/sound/HapticManager.h"

#include "core/Debug.h"
#include "core/LocalData.h"

void HapticManager::CheckEnabled() { m_enabled = LocalData::LoadBool(LocalData::DataType::Vibration, true); }

void HapticManager::Play(Type type) const {
  if (m_initialized && m_enabled) Debug::Log("Haptic Play : " + EnumName(type));
}
