#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "account_server/Database.h"

// The accounts, and what each request of the account web API does to them. For one thread at a time.
class AccountBook {
 public:
  enum class Code { Invalid = -100, DatabaseError = -98, DeviceMismatch = -96, Success = 0 };

  struct Answer {
    Code code = Code::Success;
    Json data{};

    // The envelope that travels.
    std::string ToString() const;
  };

  // A new player can afford one small upgrade.
  static constexpr int kFirstChips = 1000;
  static constexpr int kFirstCash = 10;

  explicit AccountBook(const std::filesystem::path& file);

  // A request that is not understood is answered with Code::Invalid. Throws Database::Error; nothing is changed then.
  Answer Handle(std::string_view kindName, std::string_view body);

 private:
  struct Kind;

  static const Kind* FindKind(std::string_view name);
  Answer Apply(const Kind& kind, const Json& request);
  Answer Login(const Json& request);
  void Create(const Json& request);
  // Null when there is none.
  Json Find(const Json& request);

  Database m_database;
};
