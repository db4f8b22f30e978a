// While the loaded jobs are in use, nothing loads others: a box or an instrument's pass of the
// event loop would otherwise let the carousel or the host free the records that the open action
// reads, and what the operator confirmed would land on another job.
#include <QLineEdit>
#include <QTableWidget>

#include <algorithm>

#include "platform/dialogs.h"
#include "control/control_private.h"

namespace spc {
namespace {

constexpr int kLookAgainMilliseconds = 50;

}  // namespace

void OcxControlChart::Private::ConnectJobChanges() {
  TmrJobChange = new QTimer(&control);
  TmrJobChange->setObjectName("TmrJobChange");
  TmrJobChange->setInterval(kLookAgainMilliseconds);
  QObject::connect(TmrJobChange, &QTimer::timeout, &control, [this] { RunWaitingChanges(); });
}

// A reading counts as typed while the grid's editor holds a key of it; an editor that has been
// left is hidden until it goes. The carousel's slide holds the jobs too: its step lands on an
// entry of the list it set out in. So do the e-mail panel and the red lining while they are open:
// a load would give the grid the keys typed for the mail or a comment, and take them as a reading.
bool OcxControlChart::Private::JobsInUse() const {
  const auto editors = screen.grdReading->findChildren<QLineEdit*>("txtReadingEditor");
  const bool typing = std::ranges::any_of(editors, [](const QLineEdit* editor) {
    return !editor->isHidden() && !editor->text().isEmpty();
  });
  return typing || BoxOpen() || actions_in_hand > 0 || chart_menu->isVisible() ||
         slide.frames->isActive() || !mail.FraEmail->isHidden() || !markup.FraTlb->isHidden();
}

// Changes that wait keep their order: a later one does not overtake them.
void OcxControlChart::Private::WhenJobsFree(std::function<void()> change) {
  if (!JobsInUse() && waiting_changes.empty()) {
    change();
    return;
  }
  waiting_changes.push_back(std::move(change));
  TmrJobChange->start();
}

// The end of something begun before the changes that wait for it: it goes ahead of them.
void OcxControlChart::Private::FirstWhenJobsFree(std::function<void()> change) {
  if (!JobsInUse()) {
    change();
    return;
  }
  waiting_changes.push_front(std::move(change));
  TmrJobChange->start();
}

void OcxControlChart::Private::WorkRecordsWhenJobsFree(void (InstrumentRoad::*step)()) {
  WhenJobsFree([this, step] {
    const ActionInHand action(*this);
    (road.*step)();
  });
}

// A change may itself open a box, or hand the jobs to an action again.
void OcxControlChart::Private::RunWaitingChanges() {
  while (!waiting_changes.empty() && !JobsInUse()) {
    const std::function<void()> change = std::move(waiting_changes.front());
    waiting_changes.pop_front();
    change();
  }
  if (waiting_changes.empty()) TmrJobChange->stop();
}

void OcxControlChart::Private::DrainRecords() {
  const ActionInHand action(*this);
  road.StartDrain();
}

}  // namespace spc
