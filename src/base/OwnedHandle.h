#pragma once

#include <memory>

template <auto Free>
struct FreeWith {
  void operator()(auto* handle) const { Free(handle); }
};

// Owns an object of a C library, given the function that frees it: OwnedHandle<CURL, curl_easy_cleanup>.
template <class T, auto Free>
using OwnedHandle = std::unique_ptr<T, FreeWith<Free>>;
