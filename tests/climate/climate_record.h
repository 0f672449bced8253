#pragma once
// Reading the engine's hourly climate records by their fixed columns, independently of the
// generator, so that the checks see the files as the engine will.
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace climatetest {

struct Record {
    int year = 0, month = 0, day = 0, hour = 0;
    int temperature = 0;  // 0.1 °C
    int moisture = 0;     // 0.1 g/kg
    int wind = 0;         // 0.1 m/s
    int direction = 0;    // code, times 22.5 degrees
    int cloud = 0;        // 0 to 9
    int diffuse = 0;      // W/m²
    int direct = 0;       // W/m²
};

// A right-justified integer in columns first..last (1-based): blanks, an optional minus sign, digits.
inline bool IntegerField(const std::string& line, int first, int last, bool signedField, int& value) {
    std::string f = line.substr(first - 1, last - first + 1);
    size_t i = 0;
    while (i < f.size() && f[i] == ' ') ++i;
    if (i == f.size()) return false;
    bool negative = false;
    if (signedField && f[i] == '-') {
        negative = true;
        ++i;
    }
    if (i == f.size()) return false;
    int v = 0;
    for (; i < f.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(f[i]))) return false;
        v = v * 10 + (f[i] - '0');
    }
    value = negative ? -v : v;
    return true;
}

inline bool BlankField(const std::string& line, int first, int last) {
    return line.substr(first - 1, last - first + 1).find_first_not_of(' ') == std::string::npos;
}

// The record, or nothing when a field is out of its columns; why names the first fault.
inline std::optional<Record> ParseRecord(const std::string& line, std::string& why) {
    Record r;
    if (line.size() != 44) {
        why = "record of " + std::to_string(line.size()) + " characters";
        return std::nullopt;
    }
    struct FieldLayout {
        const char* name;
        int first, last;
        bool isSigned;
        int Record::*field;
    };
    static const FieldLayout layouts[] = {
        {"year", 1, 4, false, &Record::year},          {"month", 5, 6, false, &Record::month},
        {"day", 7, 8, false, &Record::day},            {"hour", 9, 10, false, &Record::hour},
        {"dry bulb", 11, 14, true, &Record::temperature}, {"moisture", 15, 17, false, &Record::moisture},
        {"wind speed", 22, 24, false, &Record::wind},  {"wind direction", 25, 26, false, &Record::direction},
        {"cloud", 27, 27, false, &Record::cloud},      {"diffuse", 38, 40, false, &Record::diffuse},
        {"direct", 41, 44, false, &Record::direct},
    };
    for (const auto& s : layouts) {
        if (!IntegerField(line, s.first, s.last, s.isSigned, r.*(s.field))) {
            why = std::string(s.name) + " field \"" + line.substr(s.first - 1, s.last - s.first + 1) + "\"";
            return std::nullopt;
        }
    }
    if (!BlankField(line, 18, 21) || !BlankField(line, 28, 37)) {
        why = "unused columns are not blank";
        return std::nullopt;
    }
    return r;
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Lines ended by line feeds; a last line without one is kept too.
inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace climatetest
