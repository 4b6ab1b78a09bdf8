/*
 * Wraps plain values, singly, in small groups or as lists, so that they can be message bodies. The
 * records have no behaviour of their own: FIELDS names the members that PacketConverter walks, and
 * its order is the order of the bytes. Reordering, inserting or removing an entry therefore
 * changes the body for both sides.
 */
#pragma once

// Message bodies of no particular subject.

#include <cstdint>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Fields.h"
#include "core/messages/ErrCode.h"

struct Pack_String {
  std::string str{};
  FIELDS(str);
};

struct Pack_String2 {
  std::string str1{};
  std::string str2{};
  FIELDS(str1, str2);
};

struct Pack_String3 {
  std::string str1{};
  std::string str2{};
  std::string str3{};
  FIELDS(str1, str2, str3);
};

struct Pack_ErrCode {
  ErrCode errCode = ErrCode::ErrorNone;
  FIELDS(errCode);
};

// The body takes 12 bytes, 4 for the code and 8 for bigInt; padding that the struct has in memory
// does not travel.
struct Pack_ErrCodeAndInt64 {
  ErrCode errCode = ErrCode::ErrorNone;
  std::int64_t bigInt = 0;
  FIELDS(errCode, bigInt);
};

struct Pack_ErroCodeInt32 {
  ErrCode errCode = ErrCode::ErrorNone;
  int tableId = 0;
  FIELDS(errCode, tableId);
};

struct Pack_Int16 {
  std::int16_t i16Value = 0;
  FIELDS(i16Value);
};

struct Pack_Int32 {
  int integer = 0;
  FIELDS(integer);
};

struct Pack_Int64 {
  std::int64_t bigInt = 0;
  FIELDS(bigInt);
};

struct Pack_Byte {
  std::uint8_t tinyInt = 0;
  FIELDS(tinyInt);
};

struct Pack_Bool {
  bool flag = false;
  FIELDS(flag);
};

struct Pack_ListInt32 {
  std::vector<int> list{};
  FIELDS(list);
};

struct Pack_ListInt64 {
  std::vector<std::int64_t> listInt64{};
  FIELDS(listInt64);
};

// An empty string still costs its 4-byte count, so a list of "ab" and "" takes 4 + 6 + 4 = 14
// bytes.
struct Pack_ListString {
  std::vector<std::string> listString{};
  FIELDS(listString);
};

struct TestDateTime {
  DateTime time{};
  FIELDS(time);
};
