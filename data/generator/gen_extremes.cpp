// The viewer's period presets from the shipped climate files: for each climate number in order, a
// block of seven lines, the climate file's name, then the start (month and day) of the cold and warm
// week in winter, the cool and hot week in summer, and the sunniest and cloudiest day of March. The
// shipped climates are southern: winter is June to August, summer December to February.
#include "gen_extremes.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include "platform/errors.h"
#include "platform/paths.h"

namespace zorgen {

namespace {

struct Day {
    int month = 0, day = 0;
    double temperature = 0;  // mean of the day's hours, °C
    double cloud = 0;        // mean cloud digit
    double direct = 0;       // sum of the direct normal irradiance, W/m² h
    int hours = 0;
};

std::vector<Day> ReadDays(const std::string& path) {
    std::istringstream in(zor::ReadFileBytes(path));
    std::vector<Day> days;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() < 44) throw zor::ZorError(path + ": record " + std::to_string(n) + " is short");
        try {
            const int month = std::stoi(line.substr(4, 2)), day = std::stoi(line.substr(6, 2));
            if (days.empty() || days.back().month != month || days.back().day != day) days.push_back({month, day});
            Day& d = days.back();
            d.temperature += std::stoi(line.substr(10, 4)) / 10.0;
            d.cloud += line[26] - '0';
            d.direct += std::stoi(line.substr(40, 4));
            ++d.hours;
        } catch (const std::logic_error&) {
            throw zor::ZorError(path + ": record " + std::to_string(n) + " does not read");
        }
    }
    for (Day& d : days) {
        d.temperature /= d.hours;
        d.cloud /= d.hours;
    }
    return days;
}

// The days of the listed months in calendar order, December before January (a southern summer).
std::vector<const Day*> Season(const std::vector<Day>& days, const std::vector<int>& months) {
    std::vector<const Day*> out;
    for (int m : months)
        for (const Day& d : days)
            if (d.month == m) out.push_back(&d);
    return out;
}

// The first day of the 7-day run inside the season whose mean temperature is the lowest (sign 1) or
// highest (sign -1); the earliest run wins a tie.
const Day* Week(const std::vector<const Day*>& season, int sign) {
    const Day* best = nullptr;
    double bestValue = 0;
    for (std::size_t i = 0; i + 7 <= season.size(); ++i) {
        double sum = 0;
        for (std::size_t j = i; j < i + 7; ++j) sum += season[j]->temperature;
        if (!best || sign * sum < bestValue) {
            best = season[i];
            bestValue = sign * sum;
        }
    }
    return best;
}

// The day of March with the least (sign 1) or most (sign -1) cloud; among equals, the one with the
// most (least) direct sunshine, then the earliest.
const Day* MarchDay(const std::vector<const Day*>& march, int sign) {
    const Day* best = nullptr;
    for (const Day* d : march)
        if (!best || sign * d->cloud < sign * best->cloud ||
            (d->cloud == best->cloud && sign * d->direct > sign * best->direct))
            best = d;
    return best;
}

}  // namespace

void periodPresets(const std::string& source, const std::string& output) {
    std::map<int, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(source)) {
        const std::string name = entry.path().filename().string();
        if (name.size() != 12 || !std::isdigit(static_cast<unsigned char>(name[6])) ||
            !std::isdigit(static_cast<unsigned char>(name[7])) || !zor::SameText(name.substr(8), ".TXT"))
            continue;
        files[std::stoi(name.substr(6, 2))] = entry.path().string();
    }
    if (files.empty()) throw zor::ZorError(source + ": no climate files");
    std::string text;
    int expected = 1;
    for (const auto& [number, path] : files) {
        // Block k belongs to climate k: a missing number would shift every later block.
        if (number != expected++) throw zor::ZorError(source + ": no climate file numbered " + std::to_string(expected - 1));
        const std::vector<Day> days = ReadDays(path);
        const auto winter = Season(days, {6, 7, 8}), summer = Season(days, {12, 1, 2}), march = Season(days, {3});
        const Day* presets[] = {Week(winter, 1), Week(winter, -1), Week(summer, 1),
                                Week(summer, -1), MarchDay(march, 1), MarchDay(march, -1)};
        text += std::filesystem::path(path).filename().string() +
                "  cold and warm winter week, cool and hot summer week, sunny and cloudy March day\n";
        for (int i = 0; i < 6; ++i) {
            if (!presets[i]) throw zor::ZorError(path + ": the year is too short for its presets");
            char line[32];
            std::snprintf(line, sizeof line, "%2d %2d %2d\n", i + 1, presets[i]->month, presets[i]->day);
            text += line;
        }
    }
    zor::WriteFileAtomically(output, text);
}

}  // namespace zorgen
