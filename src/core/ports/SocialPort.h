#pragma once

#include <functional>
#include <string>

// Who is signed in where.
struct SocialPort {
  // The sign-in provider's user id, empty when nobody is signed in. SocialManager answers it.
  std::function<std::string()> UserID = [] { return std::string(); };
  // Whether the social network has a logged-in user. FacebookInterface answers it.
  std::function<bool()> IsLoggedIn = [] { return false; };
};
