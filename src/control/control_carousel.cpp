// The job carousel on the screen: both bars, the timer and the slide between two jobs.
#include <QTimer>

#include <cmath>
#include <limits>

#include "platform/environment.h"
#include "platform/error.h"
#include "shared/global_settings.h"
#include "shared/reporting.h"
#include "control/control_private.h"

namespace spc {
namespace {

// The timer's first ticks come quickly, so that the first step follows the period it waits.
constexpr int kFirstTicks = 100;
constexpr int kSlideFrame = 15;
constexpr qint64 kSlideMilliseconds = 400;

}  // namespace

void OcxControlChart::Private::ConnectCarousel() {
  TmrAutoScroll = new QTimer(&control);
  TmrAutoScroll->setObjectName("TmrAutoScroll");
  QObject::connect(TmrAutoScroll, &QTimer::timeout, &control, [this] { CarouselTick(); });
  slide.frames = new QTimer(&control);
  slide.frames->setObjectName("TmrSlide");
  slide.frames->setInterval(kSlideFrame);
  QObject::connect(slide.frames, &QTimer::timeout, &control, [this] { SlideFrame(); });
  for (CarouselBar* bar : {&screen.autoscroll, &screen.dup_autoscroll}) {
    const auto page = [this, bar](QPushButton* button, const char* procedure, auto target) {
      QObject::connect(button, &QPushButton::clicked, &control, [this, procedure, target] {
        if (!CarouselBusy()) PageCarousel((carousel.*target)(), procedure);
      });
    };
    const bool dup = bar == &screen.dup_autoscroll;
    page(bar->first, dup ? "cmdDupFirst_Click()" : "cmdFirst_Click()", &JobCarousel::First);
    page(bar->previous, dup ? "cmdDupPrevious_Click()" : "cmdPrevious_Click()",
         &JobCarousel::Previous);
    page(bar->next, dup ? "CmdDupChartNext_Click()" : "CmdChartNext_Click()", &JobCarousel::Next);
    page(bar->last, dup ? "cmdDupLast_Click()" : "cmdLast_Click()", &JobCarousel::Last);
    QObject::connect(bar->automatic, &QCheckBox::toggled, &control,
                     [this](bool on) { SetAutomaticPaging(on); });
    QObject::connect(bar->frequency, &QLineEdit::textEdited, &control,
                     [this](const QString& text) { SetPagingFrequency(text); });
  }
  QObject::connect(screen.CmdDupRefresh, &QPushButton::clicked, &control,
                   [this] { WhenJobsFree([this] { Refresh(); }); });
}

// Called by the host's last setting: the host's job is the list's first.
void OcxControlChart::Private::ShowCarousel() {
  carousel.MoveTo(0);
  ShowCarouselBars();
  const QStringList malformed = carousel.TakeMalformed();
  if (!malformed.isEmpty()) {
    ShowErrorMessage(static_cast<int>(ErrorNumber::kTypeMismatch),
                     "These jobs of the list are not a job number and parameter codes, and are "
                     "passed over: " +
                         malformed.join(", "),
                     "ForAutoScrollJobs()");
  }
}

void OcxControlChart::Private::ShowCarouselBars() {
  for (CarouselBar* bar : {&screen.autoscroll, &screen.dup_autoscroll}) bar->Show(carousel);
}

// The carousel waits while the jobs are in use or changes of them wait: a refresh may open a
// message box, whose own event loop would let the timer in again.
bool OcxControlChart::Private::CarouselBusy() const { return JobsInUse() || ChangesWait(); }

void OcxControlChart::Private::PageCarousel(std::optional<int> target, const char* procedure) {
  if (!target) return;
  Reporting(procedure, [&] { ShowCarouselEntry(*target); });
}

void OcxControlChart::Private::ShowCarouselEntry(int position) {
  const CarouselEntry& entry = carousel.Entry(position);
  Globals().JobSerialNo = entry.JobSerialNo;
  Globals().ParameterCodes = entry.ParameterCodes;
  carousel.MoveTo(position);
  ShowCarouselBars();
  Refresh();
  // Its loss has been reported; a monitor goes on with the jobs it can show.
  if (CurrentJob() == nullptr) carousel.PassOver(position);
}

void OcxControlChart::Private::SetAutomaticPaging(bool on) {
  for (CarouselBar* bar : {&screen.autoscroll, &screen.dup_autoscroll}) {
    const QSignalBlocker quiet(bar->automatic);
    bar->automatic->setChecked(on);
  }
  if (!on) {
    TmrAutoScroll->stop();
    return;
  }
  carousel.StartAutomatic();
  TmrAutoScroll->start(kFirstTicks);
}

void OcxControlChart::Private::SetPagingFrequency(const QString& text) {
  for (CarouselBar* bar : {&screen.autoscroll, &screen.dup_autoscroll}) {
    if (bar->frequency->text() != text) bar->frequency->setText(text);
  }
  if (!screen.autoscroll.automatic->isChecked()) return;
  Reporting("txtAutoscrollFreq_Change()", [&] {
    const double milliseconds = std::round(SecondsOf(text) * 1000);
    if (milliseconds < 0 || milliseconds > std::numeric_limits<int>::max()) {
      throw Error(ErrorNumber::kInvalidArgument, "Invalid property value");
    }
    // A period of 0 seconds never ticks.
    if (milliseconds == 0) {
      TmrAutoScroll->stop();
    } else {
      TmrAutoScroll->start(static_cast<int>(milliseconds));
    }
  });
}

void OcxControlChart::Private::CarouselTick() {
  if (CarouselBusy()) return;
  if (!carousel.Due(Now(), SecondsOf(screen.autoscroll.frequency->text()))) return;
  const std::optional<int> target = carousel.Automatic();
  if (!target) return;
  slide.target = *target;
  slide.started = Now();
  slide.home = screen.fraMain->pos();
  slide.leftward = *target > carousel.Position();
  slide.frames->start();
}

// The body of the screen leaves sideways, the next job comes in its place.
void OcxControlChart::Private::SlideFrame() {
  const qint64 elapsed = slide.started.msecsTo(Now());
  if (elapsed < kSlideMilliseconds) {
    const int width = screen.fraMain->width();
    const auto offset = static_cast<int>(width * std::max<qint64>(elapsed, 0) / kSlideMilliseconds);
    screen.fraMain->move(slide.home.x() + (slide.leftward ? -offset : offset), slide.home.y());
    return;
  }
  slide.frames->stop();
  screen.fraMain->move(slide.home);
  // What the operator began during the slide is finished on the job it was begun on; the host's
  // changes handed in during it follow the step.
  FirstWhenJobsFree([this, target = slide.target] {
    Reporting("TmrAutoScroll_Timer()", [&] { ShowCarouselEntry(target); });
    carousel.Stepped(Now());
  });
}

}  // namespace spc
