#include "base/HttpTransfer.h"

#include <atomic>
#include <stdexcept>
#include <thread>

struct HttpTransfer::State {
  void Run(const std::stop_token& stop) {
    try {
      response = Http::Send(request, stop, [this](float fraction) { progress = fraction; });
    } catch (const std::exception& exception) {
      response = {.error = exception.what()};
    }
    progress = 1;
    isDone = true;
  }

  HttpRequest request;
  HttpResponse response;
  std::atomic<float> progress = 0;
  std::atomic<bool> isDone = false;
  std::jthread thread;  // last, so that it is stopped before the rest goes
};

HttpTransfer::HttpTransfer(HttpRequest request) : m_state(std::make_unique<State>()) {
  m_state->request = std::move(request);
  if (Http::IsWebAddress(Url())) {
    m_state->thread = std::jthread([state = m_state.get()](const std::stop_token& stop) { state->Run(stop); });
  } else {
    m_state->Run({});
  }
}

HttpTransfer::HttpTransfer(HttpTransfer&&) noexcept = default;
HttpTransfer& HttpTransfer::operator=(HttpTransfer&&) noexcept = default;
HttpTransfer::~HttpTransfer() = default;

const std::string& HttpTransfer::Url() const { return m_state->request.url; }
bool HttpTransfer::IsDone() const { return m_state->isDone; }
float HttpTransfer::Progress() const { return m_state->progress; }

const HttpResponse& HttpTransfer::Response() const {
  if (!IsDone()) throw std::logic_error("The transfer is still running");
  return m_state->response;
}
