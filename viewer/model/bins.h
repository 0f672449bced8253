#pragma once
// The temperature distribution: hours a year in each of 29 one-degree bins, and the table that lists
// them.
#include <array>
#include <string>
#include <vector>

namespace plotmira {

inline constexpr int kBins = 29;
using BinRow = std::array<int, kBins>;

// Bin 0 below 10 °C, bin i (1 to 27) from 9 + i up to below 10 + i, bin 28 from 37 °C; -1 for a
// temperature that did not convert (NaN), which is not counted.
int BinOf(double temperature);
BinRow CountBins(const std::vector<double>& temperatures);

// Captions of the bars, three characters each: "<10", " 10" … " 36", ">36".
const std::array<std::string, kBins>& BinLabels();

// One line of the table with its text style: 0 the title, 1 the file's path, 2 the header, 3 a row.
struct TableLine {
    int style = 0;
    std::string text;
};

inline constexpr const char* kTableTitle = "Number of Hours per Year that the Zone Spends at Each Temperature";
// The header line, 162 characters.
std::string TableHeader();
// A row: the name cut or filled to 16 characters, one blank, then each count right-aligned in 4
// characters after a blank.
std::string TableRow(const std::string& name, const BinRow& counts);

struct NamedRow {
    std::string name;
    BinRow counts{};
};
// The rows of a file: the outdoor air named "Outdoor" right-aligned in 16 characters, then each
// zone under its header field as read.
struct TemFile;
std::vector<NamedRow> FileRows(const TemFile& file);

// The whole table: title, an empty line, the path (empty in current-display mode), an empty line,
// the header and one line a row.
std::vector<TableLine> DistributionTable(const std::string& path, const std::vector<NamedRow>& rows);

// The height of a printed line at a vertical resolution: the 8-point size in dots, rounded, plus four
// tenths of it, rounded down.
int PrinterLineHeight(int dotsPerInchY);

}  // namespace plotmira
