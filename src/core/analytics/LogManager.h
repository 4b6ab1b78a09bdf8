#pragma once

#include <string>

#include "base/Enum.h"
#include "base/Format.h"

// Reports game events to the analytics dashboard. Most go out once for each device.
namespace LogManager {

// The dashboard knows the events by these names, as they are spelt. "_n_" stands for the stage number.
ENUM(eEventType, None, ad_click, ad_impression, ad_reward, AdsReview, _App_Start, LoadingScreen, Login_selection,
     Login_with_Google_Play_Account, Login_with_guest_play, ImportantTermsandConditions, Select_single_mode,
     Select_equipment, SkipTtorial, Tutorial_enter, Tutorial_Text_1, Tutorial_Text_2, Deploy_1, Tutorial_Text_3,
     Depoly_2, Depoly_3, Depoly_4, Tutorial_text_4, Tutorial_text_5, Deploy_6, Deploy_7, Deploy_8, Deploy_9, Deploy_10,
     Deploy_11, Tutorial_Text_6, Tutorial_Text_7, Deploy_12, Ttorial_Text_8, Ttorial_Text_9, Ttorial_Text_10, Deploy_13,
     Tutorial_Text_11, Tutorial_Text_12, Deploy_14, Tutorial_Text_13, Deploy_15, Select_Challenge, Gotosurvey,
     Stage_clear_total, Stage_fail_total, Stage_n_Select, Stage_n_Press_Play_Button, Stage_n_Close_Popup,
     Stage_n_Complete, Stage_n_Complete_total, Stage_n_Complete_Bronze, Stage_n_Complete_Silver, Stage_n_Complete_Gold,
     Stage_n_fail, Stage_n_fail_total, Stage_n_Press_Menu, Stage_n_Press_Next, Purchase_bow, Purchase_bow_total,
     Purchase_arrow, Purchase_arrow_total, Purchase_gear, Purchase_gear_total, Purchase_scope, Purchase_scope_total,
     Repair_bow, Repair_bow_total, Refill_arrows, Equip_1, Equip_2, Equip_3, Equip_4, DAU, NRU, Day01, Day03, Day07,
     e10Min, ADSImpressionsCnt, AvgADSViews, ADSCallSuccessRatio, AdViewerRatio, AdViewerAdCount, eCPM, Tutorial);

void SendLog(eEventType type, const FormatArg& parm = "");
// Sends an event by its final name, without the once-only rule.
void TrySendLog(const std::string& eventName, bool everySend, const std::string& parm);
// To be called after every attempt to log the account in.
void Login();

}  // namespace LogManager
