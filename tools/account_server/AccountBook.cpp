/*
 * Keeps the players' accounts and items in a database and answers the requests that read or change
 * them. Handle looks up the kind of record, checks the request against it and runs Apply in one
 * transaction. Login and ChangeDevice have code of their own; the other kinds run the statement
 * stored beside their members. Accounts are found by an owner worked out from the request, and
 * other than at login the PID sent must also match before anything is written.
 */
#include "account_server/AccountBook.h"

#include <algorithm>
#include <limits>

namespace {

// The columns are named as the members of a login's answer.
constexpr char kAccountsTable[] = R"(CREATE TABLE IF NOT EXISTS accounts (
  PID INTEGER PRIMARY KEY AUTOINCREMENT, Owner TEXT NOT NULL UNIQUE, GoogleID TEXT NOT NULL, DeviceID TEXT DEFAULT '',
  EquipBow DEFAULT 0, EquipArrow DEFAULT 0, EquipScope DEFAULT 0, EquipGear DEFAULT 0, TutorialStep DEFAULT 0,
  Cash NOT NULL, Chip NOT NULL, IsResearchReward DEFAULT 0, AdSeqCount DEFAULT 0, LastAdTime DEFAULT 0,
  StageID DEFAULT 0))";
// The key over both columns allows one row per account and item, which is what lets BuyItem
// replace a count in place. SQLite follows the cascade only while foreign keys are switched on for
// the connection.
constexpr char kItemsTable[] = R"(CREATE TABLE IF NOT EXISTS items (
  PID NOT NULL REFERENCES accounts ON DELETE CASCADE, ItemID NOT NULL, ItemCount NOT NULL, PRIMARY KEY (PID, ItemID)))";

constexpr int kFirstItems[] = {1, 501, 1001, 1501};  // the plain bow, arrow, scope and arm guard
// Counted in bytes, so a text outside ASCII reaches it with fewer characters.
constexpr size_t kMaxTextLength = 256;
constexpr int64_t kLastFileTime = 2'650'467'743'999'999'999;

// Accepts whole numbers from 0 to max, both included. The type is tested first, so AsInt64 is not
// asked of a text or a fraction.
bool IsUpTo(const Json& value, int64_t max) {
  return value.IsInteger() && value.AsInt64() >= 0 && value.AsInt64() <= max;
}
bool IsInt(const Json& value) { return IsUpTo(value, std::numeric_limits<int32_t>::max()); }
bool IsLong(const Json& value) { return IsUpTo(value, std::numeric_limits<int64_t>::max()); }
bool IsFileTime(const Json& value) { return IsUpTo(value, kLastFileTime); }
bool IsFlag(const Json& value) { return value.IsBool(); }
bool IsText(const Json& value) { return value.IsString() && value.AsString().size() <= kMaxTextLength; }
// Required of the device id, which has to identify the account when there is no sign-in id.
bool IsName(const Json& value) { return IsText(value) && !value.AsString().empty(); }

// An account belongs to a sign-in id or, when nobody is signed in, to the device.
std::string OwnerOf(const Json& request) {
  // The prefix keeps the two sorts of id apart: a device and a sign-in id that are both "abc" give
  // "device:abc" and "user:abc". With a sign-in id the device plays no part, so the same account
  // is found from another device.
  const std::string signInId = request["GoogleID"].AsString();
  return signInId.empty() ? "device:" + request["DeviceID"].AsString() : "user:" + signInId;
}

// An empty DeviceID means that the account is not tied to a device yet, as after Create, and any
// device may use it.
bool IsLinkedElsewhere(const Json& account, const Json& request) {
  return account["DeviceID"] != Json("") && account["DeviceID"] != request["DeviceID"];
}

}  // namespace

// One of the eleven records.
struct AccountBook::Kind {
  struct Member {
    std::string_view name;
    bool (*isValid)(const Json&);
  };

  // The number in the body must agree with the name the kind was found by: a request for
  // UpdateChip has to carry UserLogType 5. The ids common to all kinds are checked before the
  // kind's own members.
  bool Accepts(const Json& request) const {
    const auto isThere = [&](const Member& member) { return member.isValid(request[member.name]); };
    return request["UserLogType"] == Json(number) && IsLong(request["PID"]) && IsText(request["GoogleID"]) &&
           IsName(request["DeviceID"]) && std::ranges::all_of(members, isThere);
  }

  int number;
  std::string_view name;
  // Their order is the order of the question marks in sql, so the two must change together.
  std::vector<Member> members;
  std::string_view sql{};  // of a plain write: its parameters are the members, then the PID
};

// Returns null for an unknown name, and otherwise a pointer into a static table, which stays
// valid. Names must match exactly, including case. ClearStage keeps the highest stage: with 12
// stored, clearing 7 leaves 12.
const AccountBook::Kind* AccountBook::FindKind(std::string_view name) {
  // clang-format off
  static const Kind kKinds[] = {
      {1, "Login", {{"ClientVersion", IsText}}},
      {2, "ChangeDevice", {{"IsChangeDevice", IsFlag}}},
      {3, "ChangeTutorialStep", {{"TutorialStep", IsInt}}, "UPDATE accounts SET TutorialStep = ? WHERE PID = ?"},
      {4, "BuyItem", {{"ItemID", IsInt}, {"ItemCount", IsInt}},
       "REPLACE INTO items (ItemID, ItemCount, PID) VALUES (?, ?, ?)"},
      {5, "UpdateChip", {{"Chip", IsLong}}, "UPDATE accounts SET Chip = ? WHERE PID = ?"},
      {6, "UpdateCash", {{"Cash", IsLong}}, "UPDATE accounts SET Cash = ? WHERE PID = ?"},
      {7, "UpdateResearchReward", {{"IsResearchReward", IsFlag}},
       "UPDATE accounts SET IsResearchReward = ? WHERE PID = ?"},
      {8, "UpdateAdSeqCount", {{"AdSeqCount", IsInt}, {"LastAdTime", IsFileTime}},
       "UPDATE accounts SET AdSeqCount = ?, LastAdTime = ? WHERE PID = ?"},
      {9, "EquipItem", {{"EquipBow", IsInt}, {"EquipArrow", IsInt}, {"EquipScope", IsInt}, {"EquipGear", IsInt}},
       "UPDATE accounts SET EquipBow = ?, EquipArrow = ?, EquipScope = ?, EquipGear = ? WHERE PID = ?"},
      {10, "ClearStage", {{"StageID", IsInt}}, "UPDATE accounts SET StageID = max(StageID, ?) WHERE PID = ?"},
      {11, "DeleteAccount", {}, "DELETE FROM accounts WHERE PID = ?"},
  };
  // clang-format on
  const Kind* found = std::ranges::find(kKinds, name, &Kind::name);
  return found == std::end(kKinds) ? nullptr : found;
}

// ResponseData is a string that itself holds JSON text, not a nested object, and is empty when
// there is no data.
std::string AccountBook::Answer::ToString() const {
  const Json envelope =
      Json::Object{{"ErrorCode", static_cast<int>(code)}, {"ResponseData", data.IsNull() ? "" : data.ToString()}};
  return envelope.ToString();
}

AccountBook::AccountBook(const std::filesystem::path& file) : m_database(file) {
  // Existing tables are left as they are, so opening the same file again keeps its accounts.
  m_database.Run(kAccountsTable);
  m_database.Run(kItemsTable);
}

AccountBook::Answer AccountBook::Handle(std::string_view kindName, std::string_view body) {
  const Kind* kind = FindKind(kindName);
  const std::optional<Json> request = Json::TryParse(body);
  // The kind and the parsed body are tested before they are used. An unknown kind, broken JSON and
  // a bad member get the same code, and the database is not touched.
  if (!kind || !request || !kind->Accepts(*request)) return {Code::Invalid};
  // A first login writes an account and four items, which must be stored together or not at all.
  return m_database.Transact([&] { return Apply(*kind, *request); });
}

AccountBook::Answer AccountBook::Apply(const Kind& kind, const Json& request) {
  // Comes before the lookup because a login may be for an account that does not exist yet.
  if (kind.name == "Login") return Login(request);

  const Json account = Find(request);
  // The game takes this code for "deleted already".
  if (account.IsNull() && kind.name == "DeleteAccount") return {Code::DatabaseError};
  // The owner alone is not enough. AUTOINCREMENT does not reuse a PID, so after an account is
  // deleted and made anew, a late request with the old PID is refused here.
  if (account["PID"] != request["PID"]) return {Code::Invalid};

  // Must come before the device check below, since moving an account means asking from a device it
  // is not linked to.
  if (kind.name == "ChangeDevice") {
    m_database.Run("UPDATE accounts SET DeviceID = ? WHERE PID = ?", {request["DeviceID"], account["PID"]});
    return {Code::Success, Json::Object{{"IsChangeDevice", true}}};
  }
  if (IsLinkedElsewhere(account, request)) return {Code::DeviceMismatch};

  // Built in the order of the kind's members, with the PID last, as each stored statement expects.
  Json::Array parameters;
  for (const Kind::Member& member : kind.members) parameters.push_back(request[member.name]);
  parameters.push_back(account["PID"]);
  m_database.Run(kind.sql, parameters);
  return {};
}

AccountBook::Answer AccountBook::Login(const Json& request) {
  const bool isNew = Find(request).IsNull();
  if (isNew) Create(request);

  // Read again after Create, so that a new account shows the PID and the defaults that the
  // database filled in.
  Json account = Find(request);
  // Whoever asks from another device learns only whose the account is, so that the player can move it.
  if (IsLinkedElsewhere(account, request)) {
    return {Code::DeviceMismatch, Json::Object{{"PID", account["PID"]},
                                               {"GoogleID", account["GoogleID"]},
                                               {"DeviceID", account["DeviceID"]},
                                               {"IsNewPIDUser", false}}};
  }
  Json items = Json::Object{};
  for (const Json& item : m_database.Run("SELECT * FROM items WHERE PID = ? ORDER BY ItemID", {account["PID"]})) {
    // Items are keyed by their id, so a new account gets the keys 1, 501, 1001 and 1501, each with
    // the count 0.
    items.Set(item["ItemID"].AsString(), item["ItemCount"]);
  }
  account.Set("Items", std::move(items));
  // SQLite has no boolean type and stores 0 or 1, so the value is turned back into a flag for the
  // answer.
  account.Set("IsResearchReward", account["IsResearchReward"].AsBool());
  account.Set("IsNewPIDUser", isNew);
  return {Code::Success, account};
}

void AccountBook::Create(const Json& request) {
  m_database.Run("INSERT INTO accounts (Owner, GoogleID, Chip, Cash) VALUES (?, ?, ?, ?)",
                 {OwnerOf(request), request["GoogleID"], kFirstChips, kFirstCash});
  // The database hands out the PID, so it has to be read back before the items can refer to it.
  const Json pid = Find(request)["PID"];
  for (const int item : kFirstItems) m_database.Run("INSERT INTO items VALUES (?, ?, 0)", {pid, item});
}

// Owner is unique, so there is at most one row. The column names become members of the login
// answer, so a column added here is also sent to the game.
Json AccountBook::Find(const Json& request) {
  const std::vector<Json> rows = m_database.Run(
      "SELECT PID, GoogleID, DeviceID, EquipBow, EquipArrow, EquipScope, EquipGear, TutorialStep, Cash, Chip,"
      " IsResearchReward, AdSeqCount, LastAdTime, StageID FROM accounts WHERE Owner = ?",
      {OwnerOf(request)});
  return rows.empty() ? Json() : rows.front();
}
