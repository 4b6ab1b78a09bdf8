#pragma once

#include <string>

#include "engine/widgets/TouchArea.h"

class Label;

// One line that the player types. A tap starts the typing; return, or a touch anywhere else, ends it.
class TextInput final : public TouchArea {
 public:
  const std::string& Value() const { return m_value; }
  void SetValue(std::string_view value);
  bool IsTyping() const { return m_isTyping; }
  void SetTyping(bool isTyping);

  void OnClick() override;

  Event<void(const std::string& value)> submitted;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override { SetTyping(false); }
  void Type(char32_t character);
  void Show();

  Ref<Label> label;
  std::string m_value;
  std::string m_placeholder;  // a text, or "$Term"
  int m_maxLength = 0;        // in characters; 0: any
  std::string m_submit;
  bool m_isTyping = false;

  COMPONENT(TextInput, TouchArea, label, m_value, m_placeholder, m_maxLength, m_submit);
};
