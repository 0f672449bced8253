#pragma once
// The printed lines of a laid-out report, as the report tests compare them.
#include <string>
#include <vector>

#include "reports/canvas.h"

namespace zortest {

// The texts of each printed line of the pages' bodies, "page N: " first, then a " | " before every
// cell after the first; a value follows its label directly. The page header (above 91 mm) and the
// italic footer are left out.
inline std::vector<std::string> printedLines(const zor::ReportDocument& document) {
    std::vector<std::string> lines;
    for (size_t p = 0; p < document.Pages.size(); ++p) {
        double y = -1;
        for (const zor::DrawOp& op : document.Pages[p].Ops) {
            if (op.Kind != zor::DrawKind::Text || op.Placement == zor::TextPlacement::Centred) continue;
            if (op.Font.Italic || op.Y1 < 91) continue;
            if (op.Y1 != y) {
                lines.push_back("page " + std::to_string(p + 1) + ": ");
                y = op.Y1;
            } else if (op.Placement == zor::TextPlacement::Cell) {
                lines.back() += " | ";
            }
            lines.back() += op.Text;
        }
    }
    return lines;
}

inline std::string withoutPage(const std::string& line) { return line.substr(line.find(": ") + 2); }

// The lines from the first that reads Line (after its page) on.
inline std::vector<std::string> linesFrom(const std::vector<std::string>& lines, const std::string& line) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (withoutPage(lines[i]) == line) return {lines.begin() + static_cast<long>(i), lines.end()};
    return {};
}

inline bool contains(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (withoutPage(l) == line) return true;
    return false;
}

}  // namespace zortest
