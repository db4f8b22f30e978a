// A page of the chart form, drawn by the engine from the station's chart tables under its header
// band.
#pragma once

#include <QString>

#include "controlchart/cls_general_web.h"
#include "platform/canvas/chart_canvas.h"
#include "model/job_record.h"

namespace spc {

// The job and parameter that a page shows.
struct PageSubject {
  const JobRecord& job;
  const ParameterRecord& parameter;
  bool history = false;
};

// The chart serial number under which a page writes its rows of the station's chart tables.
inline constexpr int kPageSerial = 1;

// Whether `chart_code` names a page, in any case.
bool IsChartFormPage(const QString& chart_code);

// Draws the page of `chart_code` on `canvas`, for the printer when `printing`; the header's list of
// the trends raised goes into `trend_summary`. Nothing is drawn for a code that names no page.
void DrawChartFormPage(clsGeneralWeb& engine, const QString& chart_code, const PageSubject& subject,
                       ChartCanvas& canvas, bool printing, QString& trend_summary);

// The same page from the source and period that the thread holds, as the chart dates form's host
// draws it over its period once it has set them.
void DrawChartFormPageOfSource(clsGeneralWeb& engine, const QString& chart_code,
                               const PageSubject& subject, ChartCanvas& canvas, bool printing,
                               QString& trend_summary);

}  // namespace spc
