// A listener's verdict on each string the gatherer receives, and the day log of dropped ones, at
// a station whose numbers take a point and at one whose numbers take a decimal comma.
#include "instruments/listener.h"

#include <gmock/gmock.h>

#include "shared/global_settings.h"
#include "instruments/instrument_log.h"
#include "support/decimal_comma.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ListenerTest : public SandboxTest, public AtEitherStation {};

AT_POINT_AND_COMMA_STATIONS(ListenerTest);

// An 0E starting at the second character is accepted, so 10E5 passes, while 0E12, where it starts
// at the first, is an error. A count of 0 values makes even 12.5 an error, yet an empty reading
// counted as one value passes.
TEST(ErrorRecordTest, AZeroEThatDoesNotStandSecondMarksAnError) {
  const struct {
    const char* reading;
    int values;
    bool error;
  } cases[] = {{"12.5", 0, true},     {"10E5", 1, false}, {"0E12", 1, true},
               {"A0E#20E", 2, false}, {"0E", 1, true},    {"12.5#13.1#", 2, false},
               {"", 1, false}};
  for (const auto& c : cases) EXPECT_EQ(IsErrorRecord(c.reading, c.values), c.error) << c.reading;
}

TEST_P(ListenerTest, AnErrorRecordIsLoggedAndNeverReachesTheControl) {
  QObject control;
  std::vector<DataRecord> received;
  // The callback holds a reference to the local vector, so the window is detached again before the
  // test ends.
  const WindowHandle window =
      AttachControl(control, [&](const DataRecord& record) { received.push_back(record); });
  clsListner listener;
  listener.SetWindowHandle(window);
  GathererEvent error{"COM1", "ST1", "T", "0E12", 1, "2"};
  listener.objData_DataRecd(error);
  EXPECT_THAT(received, IsEmpty());
  // The file name is day, month and year without leading zeros: 5 March 2026 gives 532026.
  EXPECT_EQ(ReadFile(Path("LogFiles/532026.txt")),
            "PortNO = COM1 : Station No =ST1 : DateTime=T : Reading = 0E12 : NOOFParam = 1 : "
            "Channel No=2\r\n");

  GathererEvent good{"COM1", "ST1", "T", "12.5#13.1#", 2, ""};
  listener.objData_DataRecd(good);
  ASSERT_EQ(received.size(), 1u);
  // The # that ends the reading leaves an empty third piece, which stays in the array although the
  // record counts two values.
  EXPECT_THAT(received[0].ReadingArr, ElementsAre("12.5", "13.1", ""));
  EXPECT_EQ(received[0].ChannelNo, "");
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
  DetachControl(window);
}

TEST_P(ListenerTest, SingleLinesGoToTheCustomerFolderUnderItsOption) {
  Globals().CustomerLogFolder = true;
  AppendToLogFile("one");
  // An empty text still writes its line end, hence the second \r\n below.
  AppendToLogFile("");
  EXPECT_EQ(ReadFile(Path("CorvaleSData/LogFiles/532026.txt")), "one\r\n\r\n");
  // The customer folder option does not move the reading details file, which stays under LogFiles.
  EXPECT_EQ(ReadingDetailsFile(QDate(2026, 12, 19)), Path("LogFiles/Reading Details 19122026.txt"));
}

}  // namespace
}  // namespace spc
