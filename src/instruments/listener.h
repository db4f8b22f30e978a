// One listener per instrument port, and one for the acknowledgement device: it owns a gatherer,
// forwards commands to it, drops the error records that it receives and hands every good record
// to the control behind its window handle.
#pragma once

#include <QString>

#include <memory>

#include "platform/gatherer/gatherer.h"
#include "platform/window_handle.h"

namespace spc {

// No values, or a "0E" that does not stand at the second character: 0E12 is one, 10E5 is not.
bool IsErrorRecord(const QString& reading, int no_of_param);

class clsListner {
 public:
  // Throws when the gatherer cannot be created.
  clsListner();
  ~clsListner();  // Shuts the gatherer down.
  clsListner(const clsListner&) = delete;
  clsListner& operator=(const clsListner&) = delete;

  void CallExe(const GathererCommand& command);
  void GetData();
  void SendData();
  void StopData();
  void SetCommandInst(const QString& command);
  void SetCommandAddress(const QString& address);
  void AckThSerialPort(const QString& mode, const QString& kind, const QString& port,
                       const QString& channel, const QString& message);
  void SetWindowHandle(WindowHandle handle);

  // The gatherer's event; public so that a record can be handed in without a port.
  void objData_DataRecd(GathererEvent& event);

 private:
  std::unique_ptr<Gatherer> gatherer_;
  QString command_inst_;
  QString command_address_;
  WindowHandle window_ = 0;
};

// Hands the record to the control behind the window; a window without one drops it.
void PassReadingToControl(const DataRecord& record, WindowHandle window);

}  // namespace spc
