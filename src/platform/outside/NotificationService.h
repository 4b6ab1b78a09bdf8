#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/DateTime.h"

// The device's own reminders. As it stands it is the stand-in, which keeps what it is asked and shows nothing.
class NotificationService {
 public:
  // Without badge, lights, vibration or a way past do-not-disturb.
  struct Channel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
  };

  struct Notification {
    std::string channelId;
    std::string title;
    std::string text;
    DateTime fireTime;  // local
    std::string smallIcon;
    std::string largeIcon;
  };

  static constexpr int kImportanceHigh = 4;

  static std::shared_ptr<NotificationService> MakeStandIn() { return std::make_shared<NotificationService>(); }
  virtual ~NotificationService() = default;

  virtual void RegisterChannel(const Channel& channel) { channels[channel.id] = channel; }
  virtual void Schedule(int id, const Notification& notification) { scheduled[id] = notification; }
  virtual void CancelAll() { scheduled.clear(); }

  std::map<std::string, Channel> channels;
  std::map<int, Notification> scheduled;
};
