// chart-host: places the control on a window, as a host application does, and shows one job.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QSysInfo>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include "controlchart/messages.h"
#include "controlchart/ocx_control_chart.h"
#include "sample_database.h"

namespace {

struct Options {
  QString connection;
  QString kind = "SQLITE";
  int job = 0;
  QString parameter;
  bool history = false;
  bool carousel = false;
  bool customer = false;
  bool automatic = false;
  QString snapshot;
  QSize size{1280, 800};
  bool size_given = false;  // Otherwise a page on screen takes the size of its window.
  // "WEAR": the instrument's wear page in place of the job's chart; a chart code: the chart form's
  // page of the job.
  QString chart;
  QString instrument = kSampleInstrument;
  QString pdf;
};

int Fail(const QString& text) {
  std::fprintf(stderr, "chart-host: %s\n", qUtf8Printable(text));
  return 2;
}

// A chart form's page on screen: a left click on the number of trends in its header shows their
// summary beside the click, a left click on a point shows its readout, and a click elsewhere
// hides both.
class PageWindow : public QLabel {
 public:
  explicit PageWindow(spc::OcxControlChart& chart) : chart_(chart), summary_(this), readout_(this) {
    // Clicks are read in the page's own pixels.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    summary_.setFrameShape(QFrame::Box);
    summary_.setAutoFillBackground(true);
    summary_.setWordWrap(true);
    summary_.setFixedWidth(kSummaryWidth);
    summary_.hide();
    readout_.setObjectName("lblReadingToolTip");
    readout_.setAutoFillBackground(true);
    readout_.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = readout_.palette();
    palette.setColor(QPalette::Window, QColor(255, 235, 255));
    palette.setColor(QPalette::WindowText, Qt::black);
    readout_.setPalette(palette);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(8.25);
    readout_.setFont(font);
    readout_.hide();
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    ShowSummary(at);
    ShowReadout(at, event->modifiers());
  }

 private:
  void ShowSummary(QPoint at) {
    QString summary;
    const std::optional<QPoint> place = chart_.ChartPageTrendSummaryAt(at, kSummaryWidth, summary);
    const bool shown = place && !summary.isEmpty();
    summary_.setVisible(shown);
    if (!shown) return;
    summary_.setText(summary);
    summary_.adjustSize();
    summary_.move(*place);
    summary_.raise();
  }

  // Beside the point, and within the page.
  void ShowReadout(QPoint at, Qt::KeyboardModifiers keys) {
    QString readout;
    const std::optional<QRect> box = chart_.ChartPageReadoutAt(at, keys, readout);
    readout_.setVisible(box.has_value());
    if (!box) return;
    readout_.setText(readout);
    const QSize size = box->size().expandedTo(readout_.sizeHint()).boundedTo(this->size());
    readout_.setGeometry(std::clamp(box->left(), 0, width() - size.width()),
                         std::clamp(box->top(), 0, height() - size.height()), size.width(),
                         size.height());
    readout_.raise();
  }

  static constexpr int kSummaryWidth = 320;
  spc::OcxControlChart& chart_;
  QLabel summary_;
  QLabel readout_;
};

// The window of a page: as large as the page where the screen has room, with scroll bars where it
// has not. A page of no given size is drawn again for each size of the window.
class PageFrame : public QScrollArea {
 public:
  PageFrame(PageWindow* page, std::function<QImage(QSize)> draw, bool fit)
      : page_(page), draw_(std::move(draw)), fit_(fit) {
    setWidget(page);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }

  void Open(QSize size) {
    Draw(size);
    const int frame = 2 * frameWidth();
    const QSize room = screen()->availableGeometry().size();
    resize(QSize(size.width() + frame, size.height() + frame).boundedTo(room));
    show();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QScrollArea::resizeEvent(event);
    if (fit_ && viewport()->size() != page_->size()) Draw(viewport()->size());
  }

 private:
  void Draw(QSize size) {
    page_->setPixmap(QPixmap::fromImage(draw_(size)));
    page_->resize(size);
  }

  PageWindow* page_;
  std::function<QImage(QSize)> draw_;
  bool fit_;
};

// The wear page or a chart form's page as a picture (a snapshot, or a window) and, when asked,
// printed to a PDF file.
int ShowPage(spc::OcxControlChart& chart, const Options& options) {
  const bool wear = options.chart == u"WEAR";
  const QString description =
      options.instrument == kSampleInstrument ? kSampleInstrumentDescription : QString();
  if (!options.pdf.isEmpty()) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(options.pdf);
    if (wear) {
      chart.PrintWearTrend(options.instrument, description, printer);
    } else {
      chart.PrintChartPage(options.chart, printer);
    }
  }
  const auto draw = [&](QSize size) {
    return wear ? chart.WearTrendImage(options.instrument, description, size)
                : chart.ChartPageImage(options.chart, size);
  };
  if (options.snapshot.isEmpty()) {
    PageFrame frame(new PageWindow(chart), draw, !options.size_given);
    frame.setWindowTitle(wear ? "Wear trend of " + options.instrument
                              : options.chart + " of job " + QString::number(options.job));
    frame.Open(options.size);
    return QApplication::exec();
  }
  const QImage page = draw(options.size);
  if (spc::MessagesSentToStandardError() > 0) return 1;
  if (!page.save(options.snapshot)) return Fail("cannot write " + options.snapshot);
  return 0;
}

QString SampleJobList() {
  QString list;
  for (const SampleJob& job : SampleJobs()) {
    list += QString("  --job %1 --parameter %2%3: %4, %5\n")
                .arg(job.job_serial_no)
                .arg(job.parameter)
                .arg(job.history ? " --history" : "")
                .arg(job.description)
                .arg(job.what);
  }
  return list;
}

// The job on show first, then the other sample jobs that are not archived.
QString CarouselJobs(int job, const QString& parameter) {
  QStringList entries{QString("%1;%2").arg(job).arg(parameter)};
  for (const SampleJob& sample : SampleJobs()) {
    if (sample.history || sample.job_serial_no == job) continue;
    entries.push_back(QString("%1;%2").arg(sample.job_serial_no).arg(sample.parameter));
  }
  return entries.join(',');
}

// What the host sets before the database kind.
void Configure(spc::OcxControlChart& chart, const Options& options) {
  chart.SetConnString(options.connection);
  chart.SetJobSerialNo(options.job);
  chart.SetParameterCodes(options.parameter);
  chart.SetCallingForm("frmMonitor");
  chart.SetHistoryJob(options.history);
  chart.SetLoggedInUser("OPERATOR");
  chart.SetRoleID("OPER");
  chart.SetFilterCount(20);
  chart.SetVisibleButton(true);
  if (options.carousel) {
    chart.SetForAutoScroll(true);
    chart.SetForAutoScrollJobs(CarouselJobs(options.job, options.parameter));
  }
  chart.SetControlLoad(true);
  chart.SetFennickFlag(options.customer);
}

// The name under which the control knows this computer as a station.
QString ThisStation() { return QSysInfo::machineHostName().section(u'.', 0, 0).left(15); }

// Without a display the host can still list its options and draw snapshots.
bool UseOffscreenWithoutDisplay() {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
      qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
    return false;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool offscreen = UseOffscreenWithoutDisplay();
  QApplication application(argc, argv);
  QApplication::setApplicationName("chart-host");
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Shows one job's control chart, readings and statistics.\n\nWithout --database or "
      "--connection it opens a sample database, created beside the program on first use, with "
      "these jobs:\n" +
      SampleJobList());
  parser.addHelpOption();
  parser.addOptions({
      {"database", "The embedded quality database FILE.", "FILE"},
      {"connection", "An ODBC connection STRING to a quality database server.", "STRING"},
      {"kind", "The server's KIND: SQLSERVER, ORACLE, DB2 or ACCESS.", "KIND"},
      {"job", "The job serial number N.", "N"},
      {"parameter", "The parameter CODE.", "CODE"},
      {"history", "The job is archived."},
      {"carousel", "Pages through the sample jobs that are not archived, by button or timer."},
      {"customer", "The customer's screen: logo, pictures and period capability."},
      {"automatic", "Listens to the instruments of the job's parameter and saves what they send."},
      {"snapshot", "Draws the job into FILE.png and ends.", "FILE.png"},
      {"size", "The window's size, such as 1024x700; with --chart the page's.", "WxH"},
      {"chart",
       "WEAR: the wear page of an instrument in place of the job's chart; XBARR, XBARS, XCHT, CP, "
       "CPK, PP, PPK, XMRCT, MEDN, PRECT, HIST or COMB: the chart form's page of the job.",
       "CODE"},
      {"instrument", "The instrument NO of the wear page; the sample micrometer by default.", "NO"},
      {"pdf", "Also prints the page of --chart to FILE.pdf.", "FILE.pdf"},
  });
  parser.process(application);

  Options options;
  options.history = parser.isSet("history");
  options.carousel = parser.isSet("carousel");
  options.customer = parser.isSet("customer");
  options.automatic = parser.isSet("automatic");
  options.snapshot = parser.value("snapshot");
  if (offscreen && options.snapshot.isEmpty()) {
    return Fail("there is no display; --snapshot FILE.png draws into a picture");
  }
  options.chart = parser.value("chart").toUpper();
  if (!options.chart.isEmpty() && options.chart != u"WEAR" &&
      !spc::OcxControlChart::HasChartPage(options.chart)) {
    return Fail("--chart takes WEAR or a chart code, see --help");
  }
  if (parser.isSet("instrument")) options.instrument = parser.value("instrument");
  options.pdf = parser.value("pdf");
  if (parser.isSet("size")) {
    const QStringList size = parser.value("size").split('x');
    if (size.size() != 2 || size[0].toInt() <= 0 || size[1].toInt() <= 0) {
      return Fail("--size takes a size such as 1024x700");
    }
    options.size = {size[0].toInt(), size[1].toInt()};
    options.size_given = true;
  }
  if (parser.isSet("connection")) {
    options.connection = parser.value("connection");
    options.kind = parser.value("kind");
  } else {
    QString file = parser.value("database");
    if (file.isEmpty()) {
      file = QDir(QCoreApplication::applicationDirPath()).filePath("sample-quality.db");
      try {
        CreateSampleDatabase(file, ThisStation());
      } catch (const QString& error) {
        return Fail(error);
      }
    }
    if (!QFileInfo::exists(file)) return Fail("there is no database " + file);
    options.connection = "Provider=SQLite;Data Source=" + file;
  }
  const SampleJob& first = SampleJobs().front();
  options.job = parser.isSet("job") ? parser.value("job").toInt() : first.job_serial_no;
  options.parameter = parser.isSet("parameter") ? parser.value("parameter") : first.parameter;
  if (options.job <= 0) return Fail("--job takes a job serial number");

  // Nobody answers a message box in a snapshot run.
  if (!options.snapshot.isEmpty()) spc::SendMessagesToStandardError();

  // In automatic mode the control loads as it is created, from what the thread's first control
  // was given, and then listens to the instruments; the first control keeps those settings.
  std::unique_ptr<spc::OcxControlChart> setup;
  if (options.automatic) {
    setup = std::make_unique<spc::OcxControlChart>();
    Configure(*setup, options);
    setup->SetAutomaticMode(true);
    setup->SetDatabase(options.kind);
  }
  spc::OcxControlChart chart;
  chart.setWindowTitle(QString("Job %1 %2").arg(options.job).arg(options.parameter));
  chart.resize(options.size);
  if (!options.automatic) Configure(chart, options);
  if (options.chart.isEmpty()) chart.show();
  if (!options.automatic) chart.SetDatabase(options.kind);
  if (!options.chart.isEmpty()) return ShowPage(chart, options);

  if (options.snapshot.isEmpty()) return QApplication::exec();
  QApplication::processEvents();
  if (spc::MessagesSentToStandardError() > 0) return 1;
  if (!chart.grab().save(options.snapshot)) return Fail("cannot write " + options.snapshot);
  return 0;
}
