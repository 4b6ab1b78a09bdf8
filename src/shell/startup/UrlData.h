#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Enum.h"

// The servers' addresses. Each host is a setting; an address whose host is not set is empty.
namespace UrlData {

ENUM(ServerType, DEV, orvane, ZM_QA, BW_QA, REVIEW, LIVE, MAX);

// While the store reviews the game, several endpoints move to their test hosts.
void SetReviewServer(bool toReview);
bool IsReviewServer();
// The ServerType last chosen through VServerURL, or the list position of an extra line.
int ActiveServerIndex();

std::string GetCheckReviewUrl();
std::string GetMaintenanceUrl();
std::string GetLocalVersionUrl();
std::string GetLocalFileUrl(int targetVersion);
std::string GetGCMUrl();
std::string GetExceptionServer();
std::string GetSagaServer();
std::string GetHotdealUrl();
std::string GetFirstPurchaseUrl();
std::string GetBrackwellInfoUrl();
std::string GetBrackwellPolicyUrl();
std::string GetBrackwellTermsUrl();
std::string GetBrackwellUrl_MoreGames();
std::string GetBrackwellDefaultUrl();
std::string GetVantisUrl(int64_t id);
std::string GetLandingPage();

// The server types by name, then the lines of the resource "server".
std::vector<std::string> MakeServerList();
// MAX for an extra line; an empty name stands for the live or the review server.
ServerType GetServerType(std::string_view serverName);
// Chooses a server and gives the address of its connection info. An extra line is its own address.
std::string VServerURL(const std::string& name = {}, int index = 0);
std::string VServerAlternativeURL();

// A number for a query, so that no cache on the way answers.
int CacheBuster();

}  // namespace UrlData
