#pragma once

#include <memory>

#include "base/Http.h"

// A request that runs in the background; look at it once a frame. Destroying it abandons the request at once.
// A local file and an endpoint that is off are done from the start.
class HttpTransfer {
 public:
  explicit HttpTransfer(HttpRequest request);
  HttpTransfer(HttpTransfer&&) noexcept;
  HttpTransfer& operator=(HttpTransfer&&) noexcept;
  ~HttpTransfer();

  const std::string& Url() const;
  bool IsDone() const;
  // From 0 to 1.
  float Progress() const;
  // Throws std::logic_error before the transfer is done.
  const HttpResponse& Response() const;

 private:
  struct State;
  std::unique_ptr<State> m_state;
};
