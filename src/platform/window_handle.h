// The handle through which records addressed to a control's window reach the control. The handle
// is guarded: once the control is closed or destroyed it leads nowhere.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace spc {

// One string received from an instrument, as its listener hands it on.
struct DataRecord {
  QString PortNo;
  QString StationNo;
  QString DateTime;        // ISO 8601, as the gatherer stamped it.
  QString ChannelNo;       // May be empty.
  QStringList ReadingArr;  // The pieces between the "#"s; the last piece is no value.
};

using WindowHandle = std::uint64_t;
using RecordReceiver = std::function<void(const DataRecord& record)>;

// A new handle that leads records to `receive` while `owner` lives. Never 0.
WindowHandle AttachControl(QObject& owner, RecordReceiver receive);
// The handle leads nowhere any more.
void DetachControl(WindowHandle handle);
// Hands the record to the handle's control; a record for a handle without one is dropped.
bool DeliverRecord(WindowHandle handle, const DataRecord& record);

}  // namespace spc
