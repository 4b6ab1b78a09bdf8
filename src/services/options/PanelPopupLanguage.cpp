/*
 * Builds a button for each released language and applies the choice when OK is pressed.
 * BuildButtons fills btnLanguages and listLanguages with matching indexes, OnClickLanguage uses
 * them to turn a pressed button into a name, and OnClickBtn hands that name to Localization. Close
 * and Escape leave without applying it.
 */
#include "services/options/PanelPopupLanguage.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/TouchArea.h"
#include "shell/sound/SoundManager.h"

namespace {

constexpr std::string_view kReleaseTerm = "Release_Local";
constexpr std::string_view kOwnNameTerm = "Option_GameOption_CurrentLanguage";

// A language counts as released unless its text for the release term contains "off"; if the term
// does not exist, every language does.
bool IsReleased(std::string_view language) {
  return !Localization::Has(kReleaseTerm) || !Text::Contains(Localization::Get(kReleaseTerm, language), "off");
}

}  // namespace

void PanelPopupLanguage::OnCreate() {
  Super::OnCreate();
  for (SceneObject* button : {btnOk.Get(), btnClose.Get()}) {
    TouchArea::Of(*button).onClick = {this, &PanelPopupLanguage::OnClickBtn};
  }
  BuildButtons();
}

void PanelPopupLanguage::BuildButtons() {
  strSelectLanguage = Localization::Language();
  listLanguages = Localization::Languages();
  btnLanguage->SetActive(false);
  for (size_t i = 0; i < listLanguages.size(); ++i) {
    if (!IsReleased(listLanguages[i])) {
      // An empty entry keeps btnLanguages in step with listLanguages, which OnClickLanguage relies
      // on.
      btnLanguages.emplace_back();
      continue;
    }
    // Language 0 uses the template itself. If it is off, the template stays hidden and the others
    // are still copied from it.
    SceneObject& button = i == 0 ? *btnLanguage : btnLanguage->Instantiate(grid);
    button.name = std::to_string(i);
    button.SetActive(true);
    for (Label* label : button.GetComponentsInChildren<Label>(Include::Inactive)) {
      label->SetText(Localization::Get(kOwnNameTerm, listLanguages[i]));
    }
    TouchArea::Of(button).onClick = {this, &PanelPopupLanguage::OnClickLanguage};
    btnLanguages.emplace_back(&button);
  }
  // The front entry is empty when language 0 is off.
  if (!btnLanguages.empty() && btnLanguages.front()) {
    if (auto* toggle = btnLanguages.front()->GetComponent<Toggle>()) toggle->SetOn(true);
  }
}

// Each button chooses its own language; the choice takes effect with OK.
void PanelPopupLanguage::OnClickLanguage(SceneObject& button) {
  const auto found = std::ranges::find(btnLanguages, &button, [](const Ref<SceneObject>& each) { return each.Get(); });
  if (found == btnLanguages.end()) return;
  strSelectLanguage = listLanguages[found - btnLanguages.begin()];
}

void PanelPopupLanguage::OnClickBtn(SceneObject& button) {
  if (&button == btnOk && strSelectLanguage != Localization::Language()) {
    const std::vector<std::string> known = Localization::Languages();
    if (std::ranges::find(known, strSelectLanguage) != known.end()) Localization::SetLanguage(strSelectLanguage);
  }
  SoundManager::Instance().PlayBtnSE(button);
  Out();
}

void PanelPopupLanguage::OnEventEscape() {
  if (btnClose->IsActiveInHierarchy()) OnClickBtn(*btnClose);
}
