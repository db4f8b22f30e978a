/*
 * Checks how numbers become text and text becomes numbers, in general, fixed, patterned and
 * angular form. Most tests are tables of values and exact texts. The German test sets the default
 * locale before any call, as separators for both writing and reading follow from it.
 */
#include "platform/number_text.h"

#include <cmath>
#include <limits>

#include "support/sandbox.h"

namespace spc {
namespace {

using NumberTextTest = SandboxTest;

TEST_F(NumberTextTest, GeneralTextHasFifteenDigitsAndNoTrailingZeros) {
  struct Case {
    double value;
    const char* text;
  };
  // Negative zero loses its sign, and an exponent has a sign and at least two digits.
  for (const Case& c :
       {Case{10.25, "10.25"}, Case{1e-5, "1E-05"}, Case{1.0 / 3, "0.333333333333333"},
        Case{-0.0, "0"}, Case{1234567, "1234567"}, Case{-2.5e20, "-2.5E+20"}}) {
    EXPECT_EQ(GeneralText(c.value), c.text) << c.value;
  }
  // Widened to double, 0.1F is about 0.10000000149, so fifteen digits would show the error; a
  // float needs fewer.
  EXPECT_EQ(GeneralText(0.1F), "0.1");
}

TEST_F(NumberTextTest, FixedDecimalsRoundHalvesAwayFromZero) {
  EXPECT_EQ(FormatNumber(1234.5, 2), "1,234.50");
  // The double nearest 2.675 lies slightly below the half, yet it must round as the decimal it
  // reads as.
  EXPECT_EQ(FormatNumber(-2.675, 2), "-2.68");
  EXPECT_EQ(FormatNumber(0.5, 0), "1");
  EXPECT_EQ(FormatNumber(-0.001, 2), "0.00");
  EXPECT_EQ(FormatFixed(1234567.125, 2), "1234567.13");
}

TEST_F(NumberTextTest, PatternsWriteOnlyTheDigitsTheyAskFor) {
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  };
  // A 0 in the pattern forces a digit and a # writes one only if needed, so 12 keeps a bare point
  // under ###0.#### and 0.5 has no leading zero under #.##.
  for (const Case& c : {Case{12, "###0.####", "12."}, Case{12.345678, "###0.####", "12.3457"},
                        Case{12, "###0.0###", "12.0"}, Case{12.30001, "###0.0###", "12.3"},
                        Case{2.675, "0.00", "2.68"}, Case{0.5, "#.##", ".5"}, Case{-7.5, "0", "-8"},
                        Case{1234.5, "#,##0.0", "1,234.5"}, Case{3, "000", "003"}}) {
    EXPECT_EQ(FormatPattern(c.value, QString::fromLatin1(c.pattern)), c.text)
        << c.value << " " << c.pattern;
  }
}

TEST_F(NumberTextTest, ParsingRefusesGroupingAndAnythingButANumber) {
  EXPECT_EQ(ParseNumber(u" 12.5 "), 12.5);
  EXPECT_EQ(ParseNumber(u"-3e2"), -300);
  // 1e400 is beyond the range of a double and is refused rather than read as infinity.
  for (const char* text : {"1,500", "", "12 mm", "abc", "1e400", "nan", "inf"}) {
    EXPECT_EQ(ParseNumber(QString::fromLatin1(text)), std::nullopt) << text;
  }
  EXPECT_EQ(LeadingNumber("12.5 mm"), 12.5);
  EXPECT_EQ(LeadingNumber(" -3e2x"), -300);
  // Without a number at the start the result is 0, not an empty optional.
  EXPECT_EQ(LeadingNumber("mm 12"), 0);
}

TEST_F(NumberTextTest, AGermanLocaleWritesAndReadsTheDecimalComma) {
  QLocale::setDefault(QLocale("de_DE"));
  EXPECT_EQ(DecimalSeparator(), u',');
  EXPECT_EQ(GeneralText(10.25), "10,25");
  EXPECT_EQ(FormatNumber(1234.5, 2), "1.234,50");
  EXPECT_EQ(FormatPattern(12.5, u"###0.0###"), "12,5");
  EXPECT_EQ(ParseNumber(u"1,5"), 1.5);
  // The point groups digits in German, so 1.500 is refused instead of being taken for 1.5 or 1500.
  EXPECT_EQ(ParseNumber(u"1.500"), std::nullopt);
  EXPECT_EQ(ConvertCommaToPoint(GeneralText(-0.125)), "-0.125");
}

TEST_F(NumberTextTest, AnglesShowDegreesMinutesAndSeconds) {
  struct Case {
    double degrees;
    const char* text;
  };
  // Seconds are rounded after the minutes are cut, so 60 can appear.
  for (const Case& c :
       {Case{12.5, " 12° 30' 0\""}, Case{10.2575, " 10° 15' 27\""}, Case{0.999999, " 0° 59' 60\""},
        Case{-1.5, " -1° 30' 0\""}, Case{-0.5, " -0° 30' 0\""}}) {
    // For 10.2575 the rest of 0.2575 degrees is 15.45 minutes, cut to 15, and 0.45 minutes is 27
    // seconds. At -0.5 the minus must stay although the degrees are 0.
    EXPECT_EQ(ConvertToDegMinSec(c.degrees), QString::fromUtf8(c.text)) << c.degrees;
  }
  EXPECT_EQ(ConvertToDegMinSec(std::nan("")), "");
  EXPECT_EQ(ConvertToDegMinSec(std::numeric_limits<double>::infinity()), "");
}

}  // namespace
}  // namespace spc
