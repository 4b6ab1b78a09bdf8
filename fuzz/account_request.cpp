// A request to the stand-in account server, as its bytes come off the socket, cut anywhere.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "account_server/RequestReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr RequestReader::Limits kLimits{.headBytes = 512, .bodyBytes = 64};
  FuzzInput input(data, size);
  const size_t cut = input.Byte();  // the bytes come in pieces of this size, or whole
  const std::string_view bytes = input.Rest();

  RequestReader whole(kLimits);
  whole.Feed(bytes);
  RequestReader pieces(kLimits);
  for (size_t start = 0; cut > 0 && start < bytes.size(); start += cut) pieces.Feed(bytes.substr(start, cut));
  if (cut == 0) pieces.Feed(bytes);

  // However they are cut, the same bytes read the same, and never past the limits.
  using enum RequestReader::State;
  if (whole.GetState() != pieces.GetState() || whole.FailureStatus() != pieces.FailureStatus()) __builtin_trap();
  if (whole.GetState() == Done && (whole.Body() != pieces.Body() || whole.Method().empty())) __builtin_trap();
  if (whole.Body().size() > kLimits.bodyBytes || pieces.Body().size() > kLimits.bodyBytes) __builtin_trap();
  if ((whole.GetState() == Failed) != (whole.FailureStatus() != 0)) __builtin_trap();
  return 0;
}
