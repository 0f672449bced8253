#include "config/messages.h"

#include <fstream>

#include "platform/errors.h"
#include "config/globals.h"
#include "platform/paths.h"

namespace zor {

bool LookupErrorText(int Number, std::string& Text) {
    Text.clear();
    const std::string path = Program().LibraryDirectory + "ERRORS.TXT";
    std::ifstream in(ResolvePath(path), std::ios::binary);
    if (!in) throw InOutError("File not found: " + path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t i = 0;
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i == line.size()) continue;  // blank lines between entries
        size_t j = i;
        if (j < line.size() && (line[j] == '-' || line[j] == '+')) ++j;
        const size_t digits = j;
        while (j < line.size() && line[j] >= '0' && line[j] <= '9') ++j;
        if (j == digits || j - digits > 9) throw InOutError("Invalid numeric input in " + path + ": " + line);
        const int n = std::stoi(line.substr(i, j - i));
        if (n != Number) continue;
        std::string rest = j < line.size() ? line.substr(j + 1) : std::string();
        const size_t tab = rest.find('\t');
        if (tab != std::string::npos) rest.resize(tab);
        Text = rest;
        return true;
    }
    UI().MessageDlg("Error", "Internal Error\nMessage Number " + std::to_string(Number) + " not found",
                    MsgDlgType::Error, mbOK);
    return false;
}

std::string BarsToLineBreaks(const std::string& Text) {
    std::string out = Text;
    for (char& c : out)
        if (c == '|') c = '\n';
    return out;
}

std::string FormatMessage(const std::string& Text, const std::vector<std::string>& Args) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] != '%') {
            out += Text[i];
            continue;
        }
        if (i + 1 < Text.size() && Text[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        size_t j = i + 1;
        size_t index = next;
        size_t k = j;
        while (k < Text.size() && Text[k] >= '0' && Text[k] <= '9') ++k;
        if (k > j && k < Text.size() && Text[k] == ':') {
            index = std::stoul(Text.substr(j, k - j));
            j = k + 1;
        }
        if (j < Text.size() && (Text[j] == 's' || Text[j] == 'd')) {
            if (index >= Args.size()) throw ZorError("Format '" + Text + "' invalid or incompatible with argument");
            out += Args[index];
            next = index + 1;
            i = j;
        } else {
            out += '%';
        }
    }
    return out;
}

int ErrorMessage(int Number, MsgDlgType DlgType, const std::vector<std::string>& Args) {
    std::string text;
    LookupErrorText(Number, text);
    const std::string finalStr = BarsToLineBreaks(FormatMessage(text, Args));
    if (finalStr.empty()) throw ZorError("ErrorMessage: FinalStr is blank");
    const MsgDlgButtons buttons = DlgType == MsgDlgType::Confirmation ? mbYesNo : mbOK;
    return UI().MessageDlg("", finalStr, DlgType, buttons);
}

}  // namespace zor
