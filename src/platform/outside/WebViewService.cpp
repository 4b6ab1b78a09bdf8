/*
 * Puts a placeholder page into the given area and switches its parts by whether the address is a
 * web address. One page exists at a time, held in m_page.
 */
#include "platform/outside/WebViewService.h"

#include "base/Http.h"
#include "engine/archives/Resources.h"
#include "engine/input/Device.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"

namespace {

class LocalWebView final : public WebViewService {
 public:
  void Show(const std::string& url, SceneObject& area) override {
    Close();
    m_page = Resources::Load<Template>("UI/WebPagePlaceholder")->Instantiate(&area);

    const bool exists = Http::IsWebAddress(url);
    Part("objPage").SetActive(exists);
    Part("objNoPage").SetActive(!exists);
    Part("labelAddress").GetComponent<Label>()->SetText(url);
    // Holds a copy of the address, since the click comes after Show has returned.
    TouchArea::Of(Part("btnBrowser")).onClick = [url](SceneObject&) { Device::Current().openLink(url); };
  }

  void Close() override {
    if (m_page) m_page->Destroy();
    // Cleared so that another Close, or the one that opens Show, does nothing.
    m_page = nullptr;
  }

 private:
  // Needs a page, so Show calls it only after setting m_page.
  SceneObject& Part(std::string_view name) const { return *Ref(m_page->FindDescendant(name)); }

  Ref<SceneObject> m_page;
};

}  // namespace

std::shared_ptr<WebViewService> WebViewService::MakeStandIn() { return std::make_shared<LocalWebView>(); }
