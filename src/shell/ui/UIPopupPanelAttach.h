#pragma once

#include <map>
#include <string>

#include "shell/ui/UINetPopupPanel.h"

// A panel that builds shared bars inside itself:  <attachedData transTarget="top" objTemplate="UI/ItemBarMain"/>
class UIPopupPanelAttach : public UINetPopupPanel {
 public:
  struct AttachData {
    Ref<SceneObject> transTarget;
    OptionalRef<SceneObject> objTemplate;
    FIELDS(transTarget, objTemplate);
  };

  // By the template's name; null for an unknown one.
  SceneObject* GetAttachedObject(std::string_view name) const;
  template <class T>
  T* GetAttachedScript(std::string_view name) const {
    const SceneObject* object = GetAttachedObject(name);
    return object ? object->GetComponent<T>() : nullptr;
  }

 protected:
  void OnAwake() override;

 private:
  std::vector<AttachData> attachedData;
  std::map<std::string, Ref<SceneObject>, std::less<>> m_dicAttached;

  COMPONENT(UIPopupPanelAttach, UINetPopupPanel, attachedData);
};
