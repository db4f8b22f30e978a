// Reads the dates and times of consecutive rows, which mostly repeat, without parsing each again.
#pragma once

#include <QDate>
#include <QTime>

#include <string>
#include <string_view>

#include "platform/database/row.h"
#include "platform/date_text.h"

namespace spc {

// Remembers the last text and its parsed value, and parses again only when the text differs. Each
// column needs its own object, or alternating texts would defeat the memory.
template <typename Value, Value (*kParse)(std::string_view)>
class RepeatedText {
 public:
  Value operator()(const Field& field) {
    const std::string_view text = field.IsNull() ? std::string_view() : Text(field);
    if (text != last_text_) {
      last_text_ = text;
      last_value_ = kParse(text);
    }
    return last_value_;
  }

 private:
  static std::string_view Text(const Field& field) {
    const auto* text = std::get_if<std::string_view>(&field.value());
    return text ? *text : std::string_view();
  }

  // An own copy, as the field's view need not outlive its row.
  std::string last_text_;
  // Matches the empty last_text_, so a leading NULL gets the right value.
  Value last_value_ = kParse({});
};

using RepeatedDate = RepeatedText<QDate, ParseStoredDate>;
using RepeatedTime = RepeatedText<QTime, ParseStoredTime>;

}  // namespace spc
