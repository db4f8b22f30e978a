// While the loaded jobs are in use, nothing loads others: a box or an instrument's pass of the
// event loop would otherwise let the carousel or the host free the records that the open action
// reads, and what the operator confirmed would land on another job.
#include <QLineEdit>
#include <QTableWidget>

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include "platform/dialogs.h"
#include "control/control_private.h"
#include "control/thread_changes.h"

namespace spc {
namespace {

constexpr int kLookAgainMilliseconds = 50;

using Control = OcxControlChart::Private;

struct WaitingChange {
  const void* owner;
  std::function<void()> change;
};

std::vector<const Control*>& ControlsOfThread() {
  thread_local std::vector<const Control*> controls;
  return controls;
}

std::deque<WaitingChange>& ChangesOfThread() {
  thread_local std::deque<WaitingChange> changes;
  return changes;
}

}  // namespace

void OcxControlChart::Private::ConnectJobChanges() {
  TmrJobChange = new QTimer(&control);
  TmrJobChange->setObjectName("TmrJobChange");
  TmrJobChange->setInterval(kLookAgainMilliseconds);
  QObject::connect(TmrJobChange, &QTimer::timeout, &control, [this] { RunWaitingChanges(); });
  ControlsOfThread().push_back(this);
}

// The last control to leave lets the engines' changes go: nothing holds them any more.
void OcxControlChart::Private::LeaveThread() {
  std::erase(ControlsOfThread(), this);
  ForgetThreadChanges(this);
  if (ControlsOfThread().empty()) RunWaitingChanges();
}

void ForgetThreadChanges(const void* owner) {
  std::erase_if(ChangesOfThread(),
                [owner](const WaitingChange& waiting) { return waiting.owner == owner; });
}

// Every control of the thread looks for the moment the jobs are free; the first to find it runs
// the change.
void WhenThreadJobsFree(const void* owner, std::function<void()> change) {
  if (!Control::AnyJobsInUse() && !Control::ChangesWait()) {
    change();
    return;
  }
  ChangesOfThread().push_back({owner, std::move(change)});
  for (const Control* control : ControlsOfThread()) control->TmrJobChange->start();
}

bool OcxControlChart::Private::AnyJobsInUse() {
  return std::ranges::any_of(ControlsOfThread(),
                             [](const Control* control) { return control->JobsInUse(); });
}

bool OcxControlChart::Private::ChangesWait() { return !ChangesOfThread().empty(); }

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
  WhenThreadJobsFree(this, std::move(change));
}

// The end of something begun before the changes that wait for it: it goes ahead of them.
void OcxControlChart::Private::FirstWhenJobsFree(std::function<void()> change) {
  if (!JobsInUse()) {
    change();
    return;
  }
  ChangesOfThread().push_front({this, std::move(change)});
  TmrJobChange->start();
}

void OcxControlChart::Private::WorkRecordsWhenJobsFree(void (InstrumentRoad::*step)()) {
  WhenJobsFree([this, step] {
    const ActionInHand action(*this);
    (road.*step)();
  });
}

// A change may itself open a box, or hand the jobs to an action again. Every control that has
// changes waiting looks, and the first to find the thread free runs them all.
void OcxControlChart::Private::RunWaitingChanges() {
  std::deque<WaitingChange>& waiting = ChangesOfThread();
  while (!waiting.empty() && !AnyJobsInUse()) {
    const std::function<void()> change = std::move(waiting.front().change);
    waiting.pop_front();
    change();
  }
  if (waiting.empty()) TmrJobChange->stop();
}

void OcxControlChart::Private::DrainRecords() {
  const ActionInHand action(*this);
  road.StartDrain();
}

}  // namespace spc
