/*
 * Sorts hourly temperatures into one-degree bins and sets the counts out as fixed-width text.
 * FileRows runs CountBins over the columns of a TemFile, CountBins asks BinOf for each value, and
 * DistributionTable turns the resulting rows into styled lines. BinLabels supplies the captions,
 * so its 9 + i has to match the offset in BinOf.
 */
#include "bins.h"

#include <cmath>
#include <cstdio>

#include "temfile.h"

namespace plotmira {

int BinOf(double t) {
    // NaN fails both comparisons below and would reach the cast to int, so it leaves first.
    if (std::isnan(t)) return -1;
    if (t < 10.0) return 0;
    if (t >= 37.0) return kBins - 1;
    // 12.7 gives 12 - 9 = bin 3, whose caption is " 12".
    return static_cast<int>(std::floor(t)) - 9;
}

BinRow CountBins(const std::vector<double>& temperatures) {
    BinRow row{};
    for (double t : temperatures)
        if (const int b = BinOf(t); b >= 0) ++row[b];
    return row;
}

const std::array<std::string, kBins>& BinLabels() {
    static const std::array<std::string, kBins> labels = [] {
        std::array<std::string, kBins> l;
        l[0] = "<10";
        for (int i = 1; i < kBins - 1; ++i) l[i] = std::string(" ").append(std::to_string(9 + i));
        l[kBins - 1] = ">36";
        return l;
    }();
    return labels;
}

namespace {

std::string Right4(const std::string& s) { return s.size() >= 4 ? s : std::string(4 - s.size(), ' ') + s; }

std::string Name16(std::string name) {
    name.resize(16, ' ');
    return name;
}

}  // namespace

std::string TableHeader() {
    std::string line = " Temperature Bin ";
    for (const std::string& label : BinLabels()) line.append(" ").append(Right4(label));
    return line;
}

std::string TableRow(const std::string& name, const BinRow& counts) {
    std::string line = Name16(name) + " ";
    for (int c : counts) line.append(" ").append(Right4(std::to_string(c)));
    return line;
}

std::vector<TableLine> DistributionTable(const std::string& path, const std::vector<NamedRow>& rows) {
    std::vector<TableLine> lines = {{0, kTableTitle}, {0, ""}, {1, path}, {1, ""}, {2, TableHeader()}};
    for (const NamedRow& r : rows) lines.push_back({3, TableRow(r.name, r.counts)});
    return lines;
}

std::vector<NamedRow> FileRows(const TemFile& file) {
    std::vector<NamedRow> rows;
    for (std::size_t c = 0; c < file.columns.size(); ++c)
        rows.push_back({c == 0 ? "         Outdoor" : file.fields.at(c - 1), CountBins(file.columns[c])});
    return rows;
}

int PrinterLineHeight(int dotsPerInchY) {
    // At 600 dots an inch 66.67 rounds to 67, and 67 + 26 gives 93.
    const int size = static_cast<int>(std::lround(8.0 * dotsPerInchY / 72.0));
    return size + size * 4 / 10;
}

}  // namespace plotmira
