/*
 * Words the notice for the kind of ranking and handles its two buttons. Only the close button
 * closes it, so the panel stays up after the landing page has been opened.
 */
#include "shell/ui/boxes/PanelPopupNewVersion.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"
#include "shell/sound/SoundManager.h"
#include "shell/startup/UrlData.h"
#include "shell/ui/boxes/OpenPage.h"

void PanelPopupNewVersion::SetData(Enum_RankingType type) {
  // Challenge uses the plain terms, any other type those ending in 2, such as NewVersion_Title2.
  const std::string variant = type == Enum_RankingType::Challenge ? "" : "2";
  labelTitle->SetTerm("NewVersion_Title" + variant);
  labelText->SetTerm("NewVersion_Info" + variant);
  labelButton->SetTerm("NewVersion_BtnUpdate" + variant);
}

void PanelPopupNewVersion::OnAwake() {
  Super::OnAwake();
  for (SceneObject* button : {btnClose, btnDownload}) {
    TouchArea::Of(*button).onClick = {this, &PanelPopupNewVersion::OnClickBtn};
  }
}

void PanelPopupNewVersion::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(nullptr);
  if (&button == btnClose) return Out();
  OpenPage(UrlData::GetLandingPage());
}
