#pragma once
// The report pictures of zorshots: every page of a full report and its preview window, every page
// of a summary report and its preview window.
#include <functional>
#include <memory>
#include <string>

#include "reports/fullreport.h"

namespace zor {

// Registers "report_full_page<N>" for every page of the report of MakeContext's context and
// "report_preview" for the preview window showing it.
void RegisterReportShots(const std::function<ReportContext()>& MakeContext);
// Registers NamePrefix + N for every page of the report of Context; the laid-out report.
std::shared_ptr<const ReportDocument> RegisterReportPageShots(const std::string& NamePrefix, const ReportContext& Context);

// Registers "<Prefix><N>" for page N of the report of Context, from the first page that holds
// the text From on (every page when none does).
void RegisterReportPageShots(const std::string& Prefix, const ReportContext& Context, const std::string& From);

// Registers "<Prefix><N>" for page N of the summary report of Context; with WithPreview also
// "report_summary_preview", the preview window showing it.
void RegisterSummaryReportShots(const std::string& Prefix, const ReportContext& Context, bool WithPreview);

}  // namespace zor
