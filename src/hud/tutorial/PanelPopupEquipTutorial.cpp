/*
 * Runs the equipment lesson as a row of steps, each with a root object to show and commands to
 * carry out. SetData has to come before the panel is shown, because OnIn starts the first step at
 * once and its commands look up their objects by name in that map. Leaving a step puts the lifted
 * widgets' depths back and destroys the panels that were added, and only then does the next step
 * begin. A step ends through its own buttons or through SetNext from outside.
 */
#include "hud/tutorial/PanelPopupEquipTutorial.h"

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/WidgetPanel.h"
#include "play/phases/TutorialManager.h"
#include "shell/sound/SoundManager.h"

void PanelPopupEquipTutorial::OnCreate() {
  for (StepData& step : stepData) {
    if (step.btnNext) {
      TouchArea::Of(*step.btnNext).onClick = {this, [this](SceneObject& button) {
                                                SoundManager::Instance().PlayBtnSE(button);
                                                OnClickBtn(true);
                                              }};
    }
    if (step.btnCancel) {
      TouchArea::Of(*step.btnCancel).onClick = {this, [this](SceneObject& button) {
                                                  SoundManager::Instance().PlayBtnSE(button);
                                                  OnClickBtn(false);
                                                }};
    }
  }
}

// Objects are found later by name alone, so of two with the same name the last one wins. Null
// entries are skipped.
void PanelPopupEquipTutorial::SetData(const std::vector<SceneObject*>& objects) {
  m_dicTargetData.clear();
  for (SceneObject* object : objects) {
    if (object) m_dicTargetData[object->name] = object;
  }
}

void PanelPopupEquipTutorial::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  // Resets the index to -1, so that SetNextStep lands on step 0 each time the overlay opens.
  ClearSteps();
  SetNextStep();
}

void PanelPopupEquipTutorial::OnOut() {
  Super::OnOut();
  // Restoring depths looks the lifted objects up in m_dicTargetData, so the map may be emptied
  // only after this.
  ClearSteps();
  m_dicTargetData.clear();
}

void PanelPopupEquipTutorial::OnEventEscape() {
  // Escape acts as cancel only while the step's cancel button is visible; a step without one stays
  // open.
  if (m_activatedStep && m_activatedStep->btnCancel && m_activatedStep->btnCancel->IsActiveInHierarchy())
    OnClickBtn(false);
}

void PanelPopupEquipTutorial::SetNext() {
  if (m_activatedStep) SetNextStep();
}

// Cancel at any step ends the lesson just as next does on the last one, and both record it as
// completed.
void PanelPopupEquipTutorial::OnClickBtn(bool is_ok) {
  if (is_ok && !IsLastStep()) return SetNextStep();
  Finish();
}

void PanelPopupEquipTutorial::Finish() {
  TutorialManager::Instance().CompleteTutorial(TutorialManager::Type::Equipment);
  Out();
}

void PanelPopupEquipTutorial::SetNextStep() {
  // With three steps, index 2 gives 2 + 1 >= 3, so SetNext leaves the last step standing until a
  // button finishes it.
  if (m_activatedStep && IsLastStep()) return;
  ClearCurrStep();
  m_activatedStep = &stepData[++m_stepindex];
  m_activatedStep->objRoot->SetActive(true);
  for (CommandData& command : m_activatedStep->commandData) RunCommand(command);
}

void PanelPopupEquipTutorial::RunCommand(CommandData& command) {
  switch (command.command) {
    case Command::UpdateText: {
      Label* label = command.target ? command.target->GetComponent<Label>() : nullptr;
      if (!label) return;
      const std::string text = Localization::Get(command.argument);
      const bool namesTheItem = text.find("{0}") != std::string::npos;
      const std::string item = Localization::Get(TutorialManager::Instance().GetEquipTutorialItemName());
      return label->SetText(namesTheItem ? Format(text, item) : text);
    }
    case Command::UpdateDepth: {
      const auto found = m_dicTargetData.find(command.argument);
      if (found != m_dicTargetData.end() && found->second) LiftDepth(command, *found->second);
      return;
    }
    case Command::AttachPosTo:
    case Command::None: return;
  }
}

// A widget keeps its place in its own panel and rises within it; anything else gets a panel over the overlay. Panels
// are drawn by their own depth, so a widget of another screen's panel also gets one, or it would stay under the
// dimming and the finger could never reach it.
void PanelPopupEquipTutorial::LiftDepth(CommandData& command, SceneObject& object) {
  const int reference = selfPanel->Depth();
  if (Widget* widget = object.GetComponent<Widget>(); widget && !object.GetComponent<WidgetPanel>()) {
    // One shift for the whole subtree keeps its inner order: with the overlay at 50, a widget at
    // 10 gets a lift of 41 and lands on 51, and its child at 12 lands on 53.
    const int lift = reference - widget->Depth() + 1;
    for (Widget* each : object.GetComponentsInChildren<Widget>(Include::Inactive)) {
      command.prevdata[each->Node().name] = each->Depth();
      each->SetDepth(each->Depth() + lift);
    }
    if (widget->Panel() == selfPanel.Get()) return;
  }
  WidgetPanel* panel = object.GetComponent<WidgetPanel>();
  if (panel) {
    command.prevdata[object.name] = panel->Depth();
  } else {
    panel = &object.AddComponent<WidgetPanel>();
    // Remembered so that ClearCurrStep destroys only panels added here, not one that the object
    // already had.
    m_addedPanels.push_back(panel);
  }
  panel->SetDepth(reference + 1);
  object.SetActive(false);
  object.SetActive(true);
}

void PanelPopupEquipTutorial::ClearCurrStep() {
  if (!m_activatedStep) return;
  for (CommandData& command : m_activatedStep->commandData) {
    if (command.command != Command::UpdateDepth) continue;
    const auto found = m_dicTargetData.find(command.argument);
    SceneObject* object = found != m_dicTargetData.end() ? found->second.Get() : nullptr;
    if (object) {
      for (Widget* each : object->GetComponentsInChildren<Widget>(Include::Inactive)) {
        if (const auto depth = command.prevdata.find(each->Node().name); depth != command.prevdata.end())
          each->SetDepth(depth->second);
      }
    }
    command.prevdata.clear();
  }
  for (WidgetPanel* added : m_addedPanels) {
    if (added) added->DestroyComponent();
  }
  m_addedPanels.clear();
  m_activatedStep->objRoot->SetActive(false);
}

void PanelPopupEquipTutorial::ClearSteps() {
  // Must run while m_activatedStep is still set, since it returns at once without a step and the
  // lifted widgets would stay raised.
  ClearCurrStep();
  for (StepData& step : stepData) step.objRoot->SetActive(false);
  m_activatedStep = nullptr;
  m_stepindex = -1;
}
