#pragma once

#include <cstdint>
#include <functional>

struct JSONSaga;

// Uploads the saga record to the saga web API. WWWManager answers it.
struct SagaServerPort {
  std::function<void(std::int64_t pid, const JSONSaga& record)> RequestUpdateSaga = [](std::int64_t, const JSONSaga&) {
  };
};
