/*
 * Holds the strings that name the messages and fields of the chat protocol, so that code building
 * or reading a message shares one spelling. The secrets are split in two: the constants give the
 * field names, and the functions at the end fetch the values from the settings.
 */
#pragma once

#include <string>

#include "base/Settings.h"

// The vocabulary of the studio's chat protocol.
namespace ZelmoCommon::ZelmoChatting {

// These are character arrays, so == between two of them compares addresses. Compare through
// std::string or std::string_view instead.
inline constexpr char Notify_Secretkey[] = "notify_secretkey";
inline constexpr char ChattingServerMgr_Secretkey[] = "chattingservermgr_secretkey";
inline constexpr char Server_To_Client_Notify[] = "server_to_client_notify";
inline constexpr char Server_To_Client_Notify_Ack[] = "server_to_client_notify_ack";
inline constexpr char ProtocolName[] = "protocolname";
inline constexpr char Connection_ACK[] = "connection_ack";
// The constant's suffix is not always part of the text: this request has none, while
// ChattingServerMgr_Join_REQ does end in "_req". Take the string from the constant rather than
// deriving it from the name.
inline constexpr char Public_Channel_Join_REQ[] = "public_channel_join";
inline constexpr char Public_Channel_Join_ACK[] = "public_channel_join_ack";
inline constexpr char Public_Channel_Chatting_REQ[] = "public_channel_chatting";
inline constexpr char Public_Channel_Chatting_ACK[] = "public_channel_chatting_ack";
inline constexpr char Get_Online_User_Cnt_REQ[] = "get_online_user_cnt";
inline constexpr char Get_Online_User_Cnt_ACK[] = "get_online_user_cnt_ack";
inline constexpr char Public_Channel_Message[] = "public_channel_message";
inline constexpr char Notify[] = "notify";
inline constexpr char ChattingServerMgr_Join_REQ[] = "chattingserver_manager_join_req";
inline constexpr char ChattingServerMgr_Join_ACK[] = "chattingserver_manager_join_ack";
inline constexpr char User_OnLine_Notify[] = "user_online_notify";
inline constexpr char User_OffLine_Notify[] = "user_offline_notify";
inline constexpr char Args[] = "args";
inline constexpr char Result[] = "result";
inline constexpr char ErrorCode[] = "errorcode";
inline constexpr char Channel[] = "channel";
inline constexpr char Message[] = "message";
inline constexpr char NotifyID[] = "notifyid";
inline constexpr char NotifyBody[] = "notifybody";
inline constexpr char UserKey[] = "userkey";
inline constexpr char OnlineUserCnt[] = "onlineusercnt";
inline constexpr char ArrUserKey[] = "arruserkey";

// Goes under the field named by Notify_Secretkey. It is a function because the value comes from
// the settings at run time.
inline std::string Notify_Secretkey_Value() { return Settings::Get("chat_notify_secret"); }
inline std::string ChattingServerMgr_Secretkey_Value() { return Settings::Get("chat_manager_secret"); }

}  // namespace ZelmoCommon::ZelmoChatting
