/*
 * Stores typed values as text in Preferences under keys made from a DataType, and reads them back
 * after a restart; a value that is absent or unreadable yields the caller's default.
 */
#include "core/LocalData.h"

#include <gtest/gtest.h>

#include "base/Preferences.h"
#include "support/base/TemporaryHome.h"

namespace {

using namespace LocalData;
using enum DataType;

TEST(LocalDataTest, StoresTextThatSurvivesARestart) {
  TemporaryHome home;
  SaveBool(Vibration, false);
  SaveInt(PlayCount_Rush, 4);
  // This is beyond 2^53, so a detour through a double would lose the final 1.
  SaveInt64(TotalPlayTime, 639'000'000'000'000'001);
  SaveFloat(DelayTime_Rush, 6.39e17f);
  home.Restart();

  EXPECT_EQ(Preferences::GetString("LocalData_Vibration"), "False");
  EXPECT_EQ(Preferences::GetString("LocalData_PlayCount_Rush"), "4");
  EXPECT_FALSE(LoadBool(Vibration, true));
  EXPECT_EQ(LoadInt64(TotalPlayTime), 639'000'000'000'000'001);
  EXPECT_EQ(LoadFloat(DelayTime_Rush), 6.39e17f);
}

TEST(LocalDataTest, WhatIsAbsentOrUnreadableGivesTheDefault) {
  const TemporaryHome home;
  EXPECT_TRUE(LoadBool(LobbyMusic, true));
  SaveString(PlayCount_Rush, "abc");
  EXPECT_EQ(LoadInt(PlayCount_Rush, 7), 7);
  SaveString(PlayerKey, "");
  // An empty text counts as stored, so the default is not used.
  EXPECT_EQ(LoadString(PlayerKey, "default"), "");
  EXPECT_EQ(TypeToKey(static_cast<DataType>(99)), "LocalData_");
}

TEST(LocalDataTest, RecordListsMatchWholeEntries) {
  const TemporaryHome home;
  for (const int value : {12, 2, 21, 2}) SaveRecord("seen", value);
  EXPECT_EQ(Load("seen"), "12,2,21,");
  // Removing 2 must leave 12 and 21 alone, and 1 is not in the list.
  for (const int value : {2, 2, 1}) RemoveRecord("seen", value);
  EXPECT_EQ(Load("seen"), "12,21,");
}

}  // namespace
