/*
 * Plain records that GoogleAnalytics::Add turns into requests. A default GALevel takes the name of
 * the scene that is active when it is built.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Scenes.h"

// What GoogleAnalytics reports.

struct GALevel {
  std::string pageName = Scenes::ActiveName();
};

struct GAEvent {
  // Marks a missing value, so 0 can be reported but -1 can't.
  static constexpr int kNoValue = -1;

  std::string category;
  std::string action;
  std::string label = {};
  int value = kNoValue;
  bool isNonInteraction = false;
  std::optional<GALevel> level = {};
};

struct GAPurchaseItem {
  std::string sku;
  std::string productName;
  double price = 0;
  int quantity = 1;
  std::string category = {};
};

struct GAUserTimer {
  std::string category;
  std::string variable;
  std::string label = {};
  int64_t startTime = 0;  // seconds since 1970; 0 while not set
  int64_t stopTime = 0;
  std::optional<GALevel> level = {};
};
