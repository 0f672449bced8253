#pragma once
// Small shared routines: number formatting and conversion, angles, fixed-width text, field
// splitting, "not set" tests, folders, the file-in-use test and the wind-pressure coefficient.
// All number text is produced and read here in the C locale with the full stop as decimal separator.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/userinterface.h"

namespace zor {

// X in fixed notation with the given decimals, rounded half away from zero on its shortest
// decimal representation (so 1.005 gives 1.01 and 2.5 gives 3 at 0 decimals); no decimal point at
// 0 decimals; never "-0".
std::string FormatFixed(double X, int decimals);

std::string FloatToStrDec0(double X);
std::string FloatToStrDec1(double X);
std::string FloatToStrDec2(double X);
std::string FloatToStrDec2b(double X);
std::string FloatToStrDec3(double X);
std::string FloatToStrDec4(double X);
std::string FloatToStrDec5(double X);

std::string IntToText(long long N);
// Blanks around the number are allowed; anything else raises ConversionError.
double TextToFloat(std::string_view Text);
int TextToInt(std::string_view Text);
int BoolToInt(bool B);
// trunc(X + 0.5) as a 32-bit integer: 2.5 gives 3, -2.5 gives -2. Outside the range: RangeError.
int RoundToInt(double X);

// Angles in degrees.
double DegToRadWrapped(double Angle);
double NormalizeAngle360(double Angle);
double NormalizeAngle180(double Angle);
int MirrorAzimuth(int Azimuth, int Axis);

// Field splitting; positions are 1-based as in the stored formats.
std::string ExtractToken(std::string_view Text, std::string_view Delims, int& Pos);
std::string SplitAtSeparator(std::string& Text, std::string_view Sep);
std::string TrimTrailingSpaces(std::string_view Text);
std::string Trim(std::string_view Text);
bool IsDrivePath(std::string_view Text);
std::string NextField(std::string_view Text, char Delim, int& Pos);
void SplitString(std::string_view Text, char Delim, std::vector<std::string>& List);

// Exactly Width characters: trailing blanks dropped, blank runs folded, then words run together
// with capitals ("roof space north" becomes "RoofSpaceNorth"), then cut; padded with blanks.
std::string FitTextToWidth(int Width, std::string_view Text);

// "Not set" tests.
template <typename T>
bool IsNil(const T* p) {
    return p == nullptr;
}
inline bool IsMinusOne(int Value) { return Value == -1; }
bool IsMissingValue(double Value);
constexpr double MissingValue = -9999.0;

// Folders and files.
bool FolderExists(const std::string& Folder);
bool ForceFolder(const std::string& Folder);
// False only when the file exists and is in use: it cannot be opened for writing (access denied)
// or another program holds a lock on it. A missing file is available.
bool IsFileAvailable(const std::string& FileName);
bool BrowseForFolder(const std::string& Caption, const std::string& Root, std::string& Folder);

int CenteredMessageDlg(const std::string& Caption, const std::string& Message, MsgDlgType DlgType, int HelpContext,
                       MsgDlgButtons Buttons);

// Wind pressure coefficient of a wall of a low-rise building (Swami and Chandra, 1988). Angle is
// the angle between wind and wall normal in degrees, G the natural logarithm of the ratio of the
// wall's width to the adjacent wall's width. Form values of 6 or more are not defined and give 0.
float WallPressureCoefficient(float Form, float Height, float Angle, float G);

}  // namespace zor
