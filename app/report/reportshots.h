#pragma once
// The report pictures of zorshots: every page of a full report and its preview window.
#include <functional>

#include "reports/fullreport.h"

namespace zor {

// Registers "report_full_page<N>" for every page of the report of MakeContext's context and
// "report_preview" for the preview window showing it.
void RegisterReportShots(const std::function<ReportContext()>& MakeContext);

}  // namespace zor
