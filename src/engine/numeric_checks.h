// Checks of what is typed into a numeric field. Each tells the user why it refuses.
#pragma once

#include <QString>

namespace spc {

// Whether to take the key: digits, Backspace, Enter, a leading minus sign where negatives are
// allowed, and one decimal separator where decimals are.
bool NumericCheckValidation(int key, const QString& text, const QString& field_name,
                            bool allow_negative, bool allow_decimals);
// The text holds no decimal separator yet.
bool ValidFloat(const QString& text);
// Like NumericCheckValidation, without looking at the text.
bool NumericCheck(int key, bool allow_decimals);
// The trimmed text is shorter than the maximum.
bool MaxLengthCheck(const QString& text, int maximum_length);
// Blanks only. Says nothing.
bool NullCheck(const QString& text);

}  // namespace spc
