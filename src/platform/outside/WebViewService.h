#pragma once

#include <memory>
#include <string>

class SceneObject;

// Shows a web page inside the game. The stand-in shows the address, and a button that opens it in the system's browser.
class WebViewService {
 public:
  static std::shared_ptr<WebViewService> MakeStandIn();
  virtual ~WebViewService() = default;

  // Covers the widget `area`, in place of any page shown before.
  virtual void Show(const std::string& url, SceneObject& area) = 0;
  virtual void Close() = 0;
};
