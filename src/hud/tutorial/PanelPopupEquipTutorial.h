#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Fields.h"
#include "shell/ui/UIPopupPanel.h"

class WidgetPanel;

// The step-by-step overlay of the equipment screen. Each step lifts the widgets that it points at above the overlay,
// and the last one records the lesson as done.
class PanelPopupEquipTutorial final : public UIPopupPanel {
 public:
  NESTED_ENUM(Command, None, UpdateDepth, AttachPosTo, UpdateText);

  struct CommandData {
    Command command = Command::None;
    std::string argument;
    OptionalRef<SceneObject> target;
    std::map<std::string, int> prevdata;  // each lifted widget's former depth, by name

    FIELDS(command, argument, target);
  };

  struct StepData {
    Ref<SceneObject> objRoot;
    OptionalRef<SceneObject> btnNext;
    OptionalRef<SceneObject> btnCancel;
    std::vector<CommandData> commandData;

    FIELDS(objRoot, btnNext, btnCancel, commandData);
  };

  // The equipment screen names the objects to lift before it shows the overlay.
  void SetData(const std::vector<SceneObject*>& objects);
  // The player has done what the step asked.
  void SetNext();
  void OnClickBtn(bool is_ok);

  int StepIndex() const { return m_stepindex; }

 private:
  void OnCreate() override;
  void OnIn(bool isFirstCall) override;
  void OnOut() override;
  void OnEventEscape() override;

  bool IsLastStep() const { return m_stepindex + 1 >= std::ssize(stepData); }
  void SetNextStep();
  void ClearSteps();
  void ClearCurrStep();
  void RunCommand(CommandData& command);
  void LiftDepth(CommandData& command, SceneObject& object);
  void Finish();

  std::vector<StepData> stepData;
  Ref<WidgetPanel> selfPanel;
  StepData* m_activatedStep = nullptr;
  std::map<std::string, Ref<SceneObject>> m_dicTargetData;
  std::vector<Ref<WidgetPanel>> m_addedPanels;
  int m_stepindex = -1;

  COMPONENT(PanelPopupEquipTutorial, UIPopupPanel, stepData, selfPanel);
};
