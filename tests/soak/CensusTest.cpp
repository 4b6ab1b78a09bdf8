/*
 * Feeds made-up curves to the trend and checks that steady, levelling and alternating counts pass,
 * while a straight climb is reported for objects and for heap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "soak/Census.h"

namespace {

// Ten hours, a sample a minute, of objects and heap that follow `shape` over the hours.
CensusTrend Over(const std::function<double(double)>& shape) {
  CensusTrend trend;
  for (int minute = 0; minute <= 600; ++minute) {
    const double hour = minute / 60.0;
    const double level = shape(hour);
    trend.Add(hour, {.objects = static_cast<int>(1000 * level), .heapBytes = static_cast<size_t>(level * (64 << 20))},
              "Main");
  }
  return trend;
}

TEST(CensusTrendTest, OnlyARiseThatGoesOnThroughTheRunFails) {
  EXPECT_EQ(Over([](double) { return 1.0; }).Rising(), "");
  EXPECT_EQ(Over([](double hour) { return 2 - std::exp(-hour); }).Rising(), "") << "it levels off";
  EXPECT_EQ(Over([](double hour) { return std::fmod(hour, 1) < 0.5 ? 1 : 3; }).Rising(), "") << "screens come and go";
  // The peaks of the thirds are 4983, 7983 and 11000 objects; the limits to pass are about 5781
  // and 9081, so both steps count as rises.
  EXPECT_NE(Over([](double hour) { return 1 + hour; }).Rising().find("objects keep rising"), std::string::npos);
  EXPECT_NE(Over([](double hour) { return 1 + hour; }).Rising().find("heap bytes keep rising"), std::string::npos);
}

}  // namespace
