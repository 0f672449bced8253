/*
 * Turns numbers into text and back, folds angles, cuts delimited and fixed-width text, and wraps
 * folder, file and dialog calls. The FloatToStrDec routines go through FormatFixed, and number
 * reading trims its text first and refuses leftovers. ExtractToken and NextField keep their place
 * in a 1-based position that the caller holds between calls, and SplitString runs on NextField.
 * Dialogs go to whichever interface UI() returns at that moment.
 */
#include "platform/toolkit.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>

#include "platform/errors.h"
#include "platform/paths.h"

namespace zor {

// Rounds the decimal digits as text, so no binary error from scaling comes in. For 9.996 at 2
// decimals the digits "9" and "996" are cut to "999", the dropped 6 carries them to "000", a 1
// goes in front, and the result is "10.00".
std::string FormatFixed(double X, int decimals) {
    if (decimals < 0) decimals = 0;
    if (std::isnan(X)) return "NAN";
    if (std::isinf(X)) return X > 0 ? "INF" : "-INF";
    // Shortest text that reads back as X, in plain fixed notation.
    char buf[512];
    // The sign is taken off here and put back at the end. Even the largest and smallest doubles
    // need well under 512 characters in this notation.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(X), std::chars_format::fixed);
    std::string digits(buf, res.ptr);
    const size_t dot = digits.find('.');
    std::string intPart = dot == std::string::npos ? digits : digits.substr(0, dot);
    std::string frac = dot == std::string::npos ? std::string() : digits.substr(dot + 1);
    bool roundUp = false;
    if (static_cast<int>(frac.size()) > decimals) {
        // The first dropped digit decides alone, as any value with a 5 or more there is at least
        // halfway.
        roundUp = frac[static_cast<size_t>(decimals)] >= '5';
        frac.resize(static_cast<size_t>(decimals));
    } else {
        frac.append(static_cast<size_t>(decimals) - frac.size(), '0');
    }
    std::string all = intPart + frac;
    if (roundUp) {
        int i = static_cast<int>(all.size()) - 1;
        while (i >= 0) {
            if (all[static_cast<size_t>(i)] == '9') {
                all[static_cast<size_t>(i)] = '0';
                --i;
            } else {
                ++all[static_cast<size_t>(i)];
                break;
            }
        }
        if (i < 0) all.insert(all.begin(), '1');
    }
    // The fraction now has exactly the requested number of digits, so the point is placed by
    // counting from the right, and a carry that lengthened the number needs no special case.
    const size_t intLen = all.size() - static_cast<size_t>(decimals);
    std::string out = all.substr(0, intLen);
    if (decimals > 0) {
        out += '.';
        out.append(all, intLen, std::string::npos);
    }
    // Tested on the rounded text and not on X, so -0.004 at 2 decimals gives "0.00".
    const bool zero = out.find_first_not_of("0.") == std::string::npos;
    if (X < 0 && !zero) out.insert(out.begin(), '-');
    return out;
}

std::string FloatToStrDec0(double X) { return FormatFixed(X, 0); }
std::string FloatToStrDec1(double X) { return FormatFixed(X, 1); }
std::string FloatToStrDec2(double X) { return FormatFixed(X, 2); }
std::string FloatToStrDec2b(double X) { return FormatFixed(X, 2); }
std::string FloatToStrDec3(double X) { return FormatFixed(X, 3); }
std::string FloatToStrDec4(double X) { return FormatFixed(X, 4); }
std::string FloatToStrDec5(double X) { return FormatFixed(X, 5); }

std::string IntToText(long long N) { return std::to_string(N); }

// Everything up to the space character counts as blank, so tabs, line ends and other control
// characters go too. The unsigned comparison keeps the bytes of UTF-8 characters, which may be
// negative as plain char.
std::string Trim(std::string_view Text) {
    size_t a = 0, b = Text.size();
    while (a < b && static_cast<unsigned char>(Text[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(Text[b - 1]) <= ' ') --b;
    return std::string(Text.substr(a, b - a));
}

double TextToFloat(std::string_view Text) {
    const std::string t = Trim(Text);
    double v = 0;
    const char* first = t.c_str();
    // from_chars accepts a leading minus but no plus, so the plus is stepped over.
    if (!t.empty() && t[0] == '+') ++first;
    auto res = std::from_chars(first, t.c_str() + t.size(), v);
    // The whole trimmed text must be used up: "12abc" stops at the "a" and is refused, as is a
    // number outside the range of double.
    if (t.empty() || res.ec != std::errc() || res.ptr != t.c_str() + t.size())
        throw ConversionError("'" + std::string(Text) + "' is not a valid floating point value");
    return v;
}

// Takes whole decimal numbers only: "3.0" stops at the point and raises the error, as does a value
// that does not fit an int.
int TextToInt(std::string_view Text) {
    const std::string t = Trim(Text);
    int v = 0;
    const char* first = t.c_str();
    if (!t.empty() && t[0] == '+') ++first;
    auto res = std::from_chars(first, t.c_str() + t.size(), v);
    if (t.empty() || res.ec != std::errc() || res.ptr != t.c_str() + t.size())
        throw ConversionError("'" + std::string(Text) + "' is not a valid integer value");
    return v;
}

int BoolToInt(bool B) { return B ? 1 : 0; }

int RoundToInt(double X) {
    const double t = std::trunc(X + 0.5);
    // The test is written as a negated range so that NaN, for which both comparisons are false,
    // also raises the error instead of reaching the cast.
    if (!(t >= std::numeric_limits<int32_t>::min() && t <= std::numeric_limits<int32_t>::max()))
        throw RangeError("Range check error");
    return static_cast<int>(t);
}

// Keeps the sign and drops whole turns, leaving an angle strictly between -360 and 360 before the
// conversion: 450 counts as 90 and -450 as -90.
double DegToRadWrapped(double Angle) {
    while (Angle >= 360.0) Angle -= 360.0;
    while (Angle <= -360.0) Angle += 360.0;
    return Angle * M_PI / 180.0;
}

// The result is at least 0 and below 360. The first loop lets 360 itself through, and adding a
// turn to a tiny negative angle can round to 360, so the last test turns both into 0.
double NormalizeAngle360(double Angle) {
    while (Angle > 360.0) Angle -= 360.0;
    while (Angle < 0.0) Angle += 360.0;
    if (Angle == 360.0) Angle = 0.0;
    return Angle;
}

// Moves the angle by one turn at most, so the result is in range only for input from -540 to 540.
// Both -180 and 180 stay as they are.
double NormalizeAngle180(double Angle) {
    if (Angle > 180.0) return Angle - 360.0;
    if (Angle < -180.0) return Angle + 360.0;
    return Angle;
}

// Reflects the azimuth about the axis and turns the result by 180 degrees. Azimuth 30 with axis 90
// gives c = 150 and the result 330; azimuth 300 with axis 0 gives c = -300, where d would be -120,
// so c + 540 gives 240.
int MirrorAzimuth(int Azimuth, int Axis) {
    const int c = 2 * Axis - Azimuth;
    int d = c + 180;
    if (d < 0) d = c + 540;
    // One turn is not always enough: azimuth 0 with axis 359 gives d = 898, then 538, then 178.
    if (d >= 360) d -= 360;
    if (d >= 360) d -= 360;
    return d;
}

// Neighbouring delimiters give an empty field: "a,,b" returns "a", "" and "b" and leaves Pos at 3,
// 4 and 5. An empty result is therefore no sign of the end; a Pos beyond the length is. With empty
// text Pos is not touched.
std::string ExtractToken(std::string_view Text, std::string_view Delims, int& Pos) {
    if (Text.empty()) return std::string();
    if (Pos < 1) Pos = 1;
    const size_t start = static_cast<size_t>(Pos - 1);
    if (start >= Text.size()) {
        Pos = static_cast<int>(Text.size()) + 1;
        return std::string();
    }
    size_t end = start;
    while (end < Text.size() && Delims.find(Text[end]) == std::string_view::npos) ++end;
    Pos = static_cast<int>(end) + 2;  // past the delimiter (or just past the end)
    if (end >= Text.size()) Pos = static_cast<int>(Text.size()) + 1;
    return std::string(Text.substr(start, end - start));
}

// Returns the part before the first separator and leaves the rest in Text, so repeated calls eat
// the text from the left. "a = b" with "=" returns "a" and leaves "b"; the next call finds no
// separator, returns "" and keeps "b".
std::string SplitAtSeparator(std::string& Text, std::string_view Sep) {
    const size_t at = Sep.empty() ? std::string::npos : Text.find(Sep);
    if (at == std::string::npos) {
        Text = Trim(Text);
        return std::string();
    }
    // Has to be copied out before Text is overwritten, because the view points into Text.
    std::string before = Trim(std::string_view(Text).substr(0, at));
    Text = Trim(std::string_view(Text).substr(at + Sep.size()));
    return before;
}

std::string TrimTrailingSpaces(std::string_view Text) {
    size_t b = Text.size();
    while (b > 0 && Text[b - 1] == ' ') --b;
    return std::string(Text.substr(0, b));
}

bool IsDrivePath(std::string_view Text) { return Text.size() >= 3 && Text[1] == ':' && Text[2] == '\\'; }

// Skips delimiters in front of the field, so unlike ExtractToken it gives no empty field between
// two of them. An empty result means that only delimiters, or nothing, remained.
std::string NextField(std::string_view Text, char Delim, int& Pos) {
    if (Pos < 1) Pos = 1;
    size_t i = static_cast<size_t>(Pos - 1);
    while (i < Text.size() && Text[i] == Delim) ++i;
    if (i >= Text.size()) {
        Pos = static_cast<int>(Text.size()) + 1;
        return std::string();
    }
    size_t end = i;
    while (end < Text.size() && Text[end] != Delim) ++end;
    // Lands two past the length when the field ends the text; the tests on Pos treat any value
    // past the length as the end.
    Pos = static_cast<int>(end) + 2;
    return std::string(Text.substr(i, end - i));
}

// Appends to List without clearing it. "a,b," adds two entries, while "a,b,," adds a third, empty
// one, because the position after "b" still lies inside the text.
void SplitString(std::string_view Text, char Delim, std::vector<std::string>& List) {
    int pos = 1;
    while (pos <= static_cast<int>(Text.size())) List.push_back(NextField(Text, Delim, pos));
}

// Each shortening step runs only while the text is still too long, so a text that fits keeps its
// blanks. "north  wall" with two blanks becomes "north wall" at width 10 and "NorthWall" at width
// 9. Width counts bytes.
std::string FitTextToWidth(int Width, std::string_view Text) {
    if (Width < 0) Width = 0;
    const size_t w = static_cast<size_t>(Width);
    std::string t(Text);
    if (t.size() > w) t = TrimTrailingSpaces(t);
    if (t.size() > w) {
        std::string folded;
        for (char c : t)
            if (!(c == ' ' && !folded.empty() && folded.back() == ' ')) folded += c;
        t = folded;
    }
    if (t.size() > w) {
        std::string joined;
        bool capital = true;
        for (char c : t) {
            if (c == ' ') {
                capital = true;
                continue;
            }
            if (capital && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            capital = false;
            joined += c;
        }
        t = joined;
    }
    if (t.size() > w) t.resize(w);
    if (t.size() < w) t.append(w - t.size(), ' ');
    return t;
}

// Rounding first lets a value slightly off still count: -9998.7 is missing, -9998.4 is not.
bool IsMissingValue(double Value) { return std::llround(Value) == -9999; }

bool FolderExists(const std::string& Folder) { return DirectoryExists(Folder); }

// Success is judged by looking for the folder afterwards and not by ec, so a folder that already
// existed counts as well.
bool ForceFolder(const std::string& Folder) {
    if (Folder.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(ResolvePath(Folder), ec);
    return DirectoryExists(Folder);
}

bool IsFileAvailable(const std::string& FileName) {
    const std::string path = ResolvePath(FileName);
    // Opened without O_CREAT, so the question does not create the file. A missing one fails with
    // ENOENT, which is not among the errors below and so counts as available.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return !(errno == EACCES || errno == EPERM || errno == ETXTBSY || errno == EBUSY);
    // Programs of this system that hold a file open without sharing keep a lock on it.
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    // Closing the descriptor has already released any lock that the test itself obtained.
    return !locked;
}

bool BrowseForFolder(const std::string& Caption, const std::string& Root, std::string& Folder) {
    // The interface receives either an existing folder or empty text as its starting point.
    if (!DirectoryExists(Folder)) Folder.clear();
    return UI().BrowseForFolder(Caption, Root, Folder);
}

int CenteredMessageDlg(const std::string& Caption, const std::string& Message, MsgDlgType DlgType, int HelpContext,
                       MsgDlgButtons Buttons) {
    return UI().MessageDlg(Caption, Message, DlgType, Buttons, HelpContext);
}

float WallPressureCoefficient(float Form, float Height, float Angle, float G) {
    (void)Height;
    if (Form >= 6.0f) return 0.0f;
    // The angle is converted in float, the terms are worked in long double, and the sum is rounded
    // to float before the logarithm; changing these types can shift the last digits. At angle 0
    // the sine terms vanish, leaving 1.248 + 0.769 + 0.717 = 2.734 and a coefficient of about 0.60
    // whatever G is.
    const float theta = Angle * 0.017453293f;
    const long double t = theta;
    const long double g = G;
    const long double s1 = std::sin(t / 2.0L);
    const long double c1 = std::cos(t / 2.0L);
    const long double st = std::sin(t);
    const long double s2g = std::sin(2.0L * t * g);
    const float S = static_cast<float>(1.248L - 0.703L * s1 - 1.175L * st * st + 0.131L * s2g * s2g * s2g +
                                       0.769L * c1 + 0.07L * g * g * s1 * s1 + 0.717L * c1 * c1);
    return static_cast<float>(0.6L * std::log(static_cast<long double>(S)));
}

}  // namespace zor
