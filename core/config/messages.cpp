/*
 * Serves user messages by number from ERRORS.TXT. The file is opened and scanned from its top on
 * each lookup, so an edited wording takes effect at once and nothing is cached. ErrorMessage runs
 * the whole chain: the text is found, its placeholders are filled, bars become line breaks, and
 * only then is the dialog shown. The other public functions are steps of that chain which callers
 * can use by themselves.
 */
#include "config/messages.h"

#include <charconv>
#include <fstream>
#include <system_error>

#include "platform/errors.h"
#include "config/globals.h"
#include "platform/paths.h"

namespace zor {

namespace {

// The text of a message number and the number of the file's line that holds it (0 when none does).
bool FindErrorText(int Number, std::string& Text, int& LineNumber) {
    Text.clear();
    LineNumber = 0;
    const std::string path = Program().LibraryDirectory + "ERRORS.TXT";
    std::ifstream in(ResolvePath(path), std::ios::binary);
    if (!in) throw InOutError("File not found: " + path);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // Binary mode leaves the "\r" of a "\r\n" line end in place, and it would otherwise end up
        // in the message text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t i = 0;
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i == line.size()) continue;  // blank lines between entries
        size_t j = i;
        if (j < line.size() && (line[j] == '-' || line[j] == '+')) ++j;
        const size_t digits = j;
        while (j < line.size() && line[j] >= '0' && line[j] <= '9') ++j;
        // At most nine digits are let through, so std::stoi below cannot overflow an int. The
        // check covers each line read up to the match; lines after the match are not looked at.
        if (j == digits || j - digits > 9) throw InOutError("Invalid numeric input in " + path + ": " + line);
        const int n = std::stoi(line.substr(i, j - i));
        if (n != Number) continue;
        // Skips exactly one separator: "12 Save|now?" followed by a tab and a note gives
        // "Save|now?" for number 12.
        std::string rest = j < line.size() ? line.substr(j + 1) : std::string();
        const size_t tab = rest.find('\t');
        if (tab != std::string::npos) rest.resize(tab);
        Text = rest;
        LineNumber = lineNumber;
        return true;
    }
    UI().MessageDlg("Error", "Internal Error\nMessage Number " + std::to_string(Number) + " not found",
                    MsgDlgType::Error, mbOK);
    return false;
}

}  // namespace

bool LookupErrorText(int Number, std::string& Text) {
    int line = 0;
    return FindErrorText(Number, Text, line);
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
        // An explicit index also moves the running one: with arguments a and b, "%1:s %0:s %s"
        // gives "b a b", because "%0:s" sets next to 1.
        size_t index = next;
        size_t k = j;
        while (k < Text.size() && Text[k] >= '0' && Text[k] <= '9') ++k;
        if (k > j && k < Text.size() && Text[k] == ':') {
            // An index too large to hold is as unusable as one beyond the arguments.
            const auto [end, error] = std::from_chars(Text.data() + j, Text.data() + k, index);
            if (error != std::errc() || end != Text.data() + k) index = Args.size();
            j = k + 1;
        }
        if (j < Text.size() && (Text[j] == 's' || Text[j] == 'd')) {
            if (index >= Args.size()) throw ZorError("Format '" + Text + "' invalid or incompatible with argument");
            out += Args[index];
            next = index + 1;
            i = j;
        } else {
            // A percent sign that starts no placeholder stays as text. i has not moved, so digits
            // scanned after it are copied too.
            out += '%';
        }
    }
    return out;
}

int ErrorMessage(int Number, MsgDlgType DlgType, const std::vector<std::string>& Args) {
    std::string text;
    int line = 0;
    // The result can be ignored: a number that is not found has shown its own dialog and leaves
    // text empty, which ends in the ZorError below.
    FindErrorText(Number, text, line);
    std::string formatted;
    try {
        formatted = FormatMessage(text, Args);
    } catch (const ZorError&) {
        // The message file is what is damaged, not the program: say where.
        throw InOutError("Invalid message file " + Program().LibraryDirectory + "ERRORS.TXT, line " +
                         std::to_string(line) + ": message " + std::to_string(Number) + " '" + text +
                         "' does not fit its " + std::to_string(Args.size()) + " argument(s)");
    }
    // Done after the filling, so a bar inside an argument breaks the line as well.
    const std::string finalStr = BarsToLineBreaks(formatted);
    if (finalStr.empty()) throw ZorError("ErrorMessage: FinalStr is blank");
    const MsgDlgButtons buttons = DlgType == MsgDlgType::Confirmation ? mbYesNo : mbOK;
    return UI().MessageDlg("", finalStr, DlgType, buttons);
}

}  // namespace zor
