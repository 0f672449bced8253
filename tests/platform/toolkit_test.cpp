/*
 * Runs the platform helpers through known inputs: number formatting and parsing, rounding, angles,
 * text cutting, marker values, a wall pressure formula, file locks, folders and dialogs. A table
 * test sends its rows through one function and streams the input into the failure message, so a
 * failing row names itself. The tests share no state. The file and dialog tests make their own
 * temporary directory, and the dialog test queues its answers before the call that consumes them.
 */
#include "platform/toolkit.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>

#include "platform/errors.h"
#include "tempdir.h"

using namespace zor;

// The double nearest 1.005 lies slightly below it, so rounding the binary value would give 1.00.
// The expected 1.01 demands rounding on the decimal digits as written. A result that rounds to
// zero loses its minus sign: -0.004 at two decimals is "0.00".
TEST(FormatFixed, RoundsHalfAwayFromZeroOnTheDecimalValue) {
    struct Case {
        double x;
        int decimals;
        const char* text;
    } cases[] = {
        {1.5, 0, "2"},       {2.5, 0, "3"},        {-2.5, 0, "-3"},      {0.4, 0, "0"},
        {1.005, 2, "1.01"},  {2.675, 2, "2.68"},   {-1.005, 2, "-1.01"}, {0.125, 2, "0.13"},
        {9.995, 2, "10.00"}, {99.5, 0, "100"},     {0, 3, "0.000"},      {-0.0001, 2, "0.00"},
        {-0.004, 2, "0.00"}, {1234567.891, 1, "1234567.9"}, {1e-7, 5, "0.00000"}, {12, 4, "12.0000"},
        {0.1f, 5, "0.10000"}, {3.14159265, 3, "3.142"}, {-45.55, 1, "-45.6"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatFixed(c.x, c.decimals), c.text) << c.x << " " << c.decimals;
    EXPECT_EQ(FloatToStrDec0(1.5), "2");
    EXPECT_EQ(FloatToStrDec1(0.05), "0.1");
    EXPECT_EQ(FloatToStrDec2(1.005), FloatToStrDec2b(1.005));
    EXPECT_EQ(FloatToStrDec3(-0.0005), "-0.001");
    EXPECT_EQ(FloatToStrDec4(2.00005), "2.0001");
    EXPECT_EQ(FloatToStrDec5(1.0 / 3.0), "0.33333");
}

TEST(Conversions, TextToNumbers) {
    // Outer blanks, an exponent and a leading plus are accepted. The decimal sign is a point, so
    // "2,5" is among the refused texts below.
    EXPECT_DOUBLE_EQ(TextToFloat(" 2.5 "), 2.5);
    EXPECT_DOUBLE_EQ(TextToFloat("-1e3"), -1000.0);
    EXPECT_DOUBLE_EQ(TextToFloat("+7"), 7.0);
    EXPECT_EQ(TextToInt("42"), 42);
    EXPECT_EQ(TextToInt(" -17"), -17);
    for (const char* bad : {"", "abc", "2,5", "1.2.3", "12x"}) EXPECT_THROW(TextToFloat(bad), ConversionError) << bad;
    // 9999999999 is made of digits only but exceeds a 32-bit int, so it must throw rather than
    // wrap round.
    for (const char* bad : {"", "1.5", "9999999999", "x1"}) EXPECT_THROW(TextToInt(bad), ConversionError) << bad;
    // The loop above already demands the throw for this text, so only the wording of the message
    // is compared here.
    try {
        TextToInt("x1");
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'x1' is not a valid integer value");
    }
    EXPECT_EQ(IntToText(-305), "-305");
    EXPECT_EQ(BoolToInt(true), 1);
    EXPECT_EQ(BoolToInt(false), 0);
}

TEST(Rounding, RoundToIntTruncatesAfterAddingAHalf) {
    // The half is added whatever the sign and the sum is cut toward zero: -2.7 + 0.5 = -2.2 gives
    // -2, where the nearest integer would be -3.
    const std::pair<double, int> cases[] = {{2.5, 3}, {-2.5, -2}, {-2.7, -2}, {2.49, 2}, {0.5, 1},
                                            {-0.5, 0}, {-3.5, -3}, {1e9, 1000000000}};
    for (auto [x, n] : cases) EXPECT_EQ(RoundToInt(x), n) << x;
    // Converting a double outside the int range is undefined in C++, so the range has to be tested
    // before the cast. NaN compares false with both bounds and must be caught as well.
    EXPECT_THROW(RoundToInt(3e9), RangeError);
    EXPECT_THROW(RoundToInt(-3e9), RangeError);
    EXPECT_THROW(RoundToInt(std::nan("")), RangeError);
}

TEST(Angles, NormalisingAndMirroring) {
    const double rad = M_PI / 180.0;
    // Whole turns are dropped but the sign stays: -400 becomes -40 degrees, not 320.
    EXPECT_NEAR(DegToRadWrapped(400), 40 * rad, 1e-12);
    EXPECT_NEAR(DegToRadWrapped(-400), -40 * rad, 1e-12);
    EXPECT_NEAR(DegToRadWrapped(360), 0, 1e-12);
    EXPECT_NEAR(DegToRadWrapped(-360), 0, 1e-12);
    EXPECT_NEAR(DegToRadWrapped(359), 359 * rad, 1e-12);
    // Here negative angles are lifted into the range from 0 up to but excluding 360, so -30
    // becomes 330 and a full turn becomes 0.
    const std::pair<double, double> n360[] = {{360, 0}, {-30, 330}, {725, 5}, {0, 0}, {720, 0}, {-360, 0}};
    for (auto [a, r] : n360) EXPECT_DOUBLE_EQ(NormalizeAngle360(a), r) << a;
    // Both ends of the range are kept as given: 180 stays 180 and -180 stays -180, although they
    // are the same direction.
    const std::pair<double, double> n180[] = {{190, -170}, {-540, -180}, {180, 180}, {-180, -180}, {45, 45}};
    for (auto [a, r] : n180) EXPECT_DOUBLE_EQ(NormalizeAngle180(a), r) << a;
    struct M {
        // Each row fits 2 * axis + 180 - az brought into 0 to 359. For az 10 and axis 350 that is
        // 700 + 180 - 10 = 870, less two turns = 150.
        int az, axis, r;
    } mirror[] = {{30, 90, 330}, {350, 0, 190}, {0, 0, 180}, {90, 0, 90}, {10, 350, 150}, {200, 270, 160}};
    for (const M& m : mirror) EXPECT_EQ(MirrorAzimuth(m.az, m.axis), m.r) << m.az << " " << m.axis;
}

TEST(Text, FitTextToWidth) {
    // Text is shortened in stages and no further than needed. At width 16 squeezing the double
    // blank is enough; at 15 the words are joined with capitals and padded by one blank; at 6
    // "BedRoom2" is still too long and is cut.
    struct Case {
        int width;
        const char* in;
        const char* out;
    } cases[] = {
        {6, "Living", "Living"},
        {8, "Bed 1", "Bed 1   "},
        {6, "Bed  room 2", "BedRoo"},
        {14, "roof space north", "RoofSpaceNorth"},
        {15, "roof space north", "RoofSpaceNorth "},
        {16, "roof  space north", "roof space north"},
        {10, "Kitchen   ", "Kitchen   "},
        {7, "Kitchen   ", "Kitchen"},
        {3, "", "   "},
        {0, "abc", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FitTextToWidth(c.width, c.in), c.out) << c.in << " / " << c.width;
}

TEST(Text, TokensAndFields) {
    // Positions count from 1 and move past the delimiter. The point is character 11, so the next
    // token starts at 12, and after the last token the position is 13, one past the end.
    int pos = 1;
    EXPECT_EQ(ExtractToken("PROJECTS\\a.b", ".", pos), "PROJECTS\\a");
    EXPECT_EQ(pos, 12);
    EXPECT_EQ(ExtractToken("PROJECTS\\a.b", ".", pos), "b");
    EXPECT_EQ(pos, 13);
    // A start of 0 is taken as the first character.
    pos = 0;
    EXPECT_EQ(ExtractToken("a,b;c", ",;", pos), "a");
    EXPECT_EQ(ExtractToken("a,b;c", ",;", pos), "b");
    EXPECT_EQ(ExtractToken("a,b;c", ",;", pos), "c");
    pos = 5;
    EXPECT_EQ(ExtractToken("", ",", pos), "");
    EXPECT_EQ(pos, 5);

    // Empty fields are dropped, yet text made only of separators gives one empty field, while
    // empty text gives none.
    const std::pair<const char*, std::vector<std::string>> splits[] = {
        {"a,,b", {"a", "b"}}, {",,,", {""}}, {"a,", {"a"}}, {",a", {"a"}}, {"", {}}, {"one", {"one"}}};
    for (const auto& [text, fields] : splits) {
        std::vector<std::string> list;
        SplitString(text, ',', list);
        EXPECT_EQ(list, fields) << text;
    }

    // The part before the separator is returned and the argument is left holding the part after
    // it, both trimmed. Without a separator the whole text stays in the argument.
    std::string t = " key = value ";
    EXPECT_EQ(SplitAtSeparator(t, "="), "key");
    EXPECT_EQ(t, "value");
    t = "  nothing here ";
    EXPECT_EQ(SplitAtSeparator(t, "="), "");
    EXPECT_EQ(t, "nothing here");

    EXPECT_EQ(TrimTrailingSpaces("ab  "), "ab");
    EXPECT_EQ(TrimTrailingSpaces("   "), "");
    EXPECT_EQ(TrimTrailingSpaces(" a"), " a");
    EXPECT_TRUE(IsDrivePath("C:\\x"));
    EXPECT_FALSE(IsDrivePath("C:"));
    EXPECT_FALSE(IsDrivePath("C:/x"));
    EXPECT_FALSE(IsDrivePath("/usr"));
}

TEST(NotSet, MissingValuesAndNoObject) {
    EXPECT_TRUE(IsMissingValue(-9999.0));
    // The marker is matched with some slack: -9999.4 still counts as missing, -9998.4 does not.
    EXPECT_TRUE(IsMissingValue(-9999.4));
    EXPECT_FALSE(IsMissingValue(-9998.4));
    EXPECT_FALSE(IsMissingValue(0));
    EXPECT_TRUE(IsMinusOne(-1));
    EXPECT_FALSE(IsMinusOne(0));
    int x = 0;
    EXPECT_FALSE(IsNil(&x));
    EXPECT_TRUE(IsNil<int>(nullptr));
}

TEST(PressureCoefficient, LowRiseCorrelation) {
    // At angle 0 the sine terms vanish and the half-angle cosines are 1, which leaves 0.6 *
    // ln(2.734), about 0.603.
    EXPECT_NEAR(WallPressureCoefficient(1.0f, 3.0f, 0.0f, 0.0f), 0.6 * std::log(1.248 + 0.769 + 0.717), 1e-6);
    EXPECT_NEAR(WallPressureCoefficient(1.0f, 3.0f, 0.0f, 0.0f), 0.603, 5e-4);
    // Windward positive, leeward negative; the height does not enter the low-rise form.
    EXPECT_LT(WallPressureCoefficient(1.0f, 3.0f, 180.0f, 0.0f), -0.2f);
    EXPECT_FLOAT_EQ(WallPressureCoefficient(1.0f, 3.0f, 90.0f, 0.5f), WallPressureCoefficient(1.0f, 30.0f, 90.0f, 0.5f));
    // A hand evaluation at 90 degrees, G = ln 2.
    const double th = 90 * 0.017453293, g = std::log(2.0);
    const double s = 1.248 - 0.703 * std::sin(th / 2) - 1.175 * std::pow(std::sin(th), 2) +
                     0.131 * std::pow(std::sin(2 * th * g), 3) + 0.769 * std::cos(th / 2) +
                     0.07 * g * g * std::pow(std::sin(th / 2), 2) + 0.717 * std::pow(std::cos(th / 2), 2);
    EXPECT_NEAR(WallPressureCoefficient(1.0f, 3.0f, 90.0f, static_cast<float>(g)), 0.6 * std::log(s), 1e-5);
}

TEST(Files, FileInUseAndFolders) {
    zortest::TempDir dir;
    const std::string f = dir.file("scratch", "deck");
    EXPECT_TRUE(IsFileAvailable(f));
    // A missing file counts as available, and the probe must not create it.
    EXPECT_TRUE(IsFileAvailable(dir.path() + "missing"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "missing"));
    const int fd = ::open(f.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // An flock lock belongs to the open file description, so the helper's own open conflicts with
    // it even inside one process. Closing the descriptor releases the lock.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_FALSE(IsFileAvailable(f));
    ::close(fd);
    EXPECT_TRUE(IsFileAvailable(f));

    EXPECT_FALSE(FolderExists(dir.path() + "a/b/c"));
    EXPECT_TRUE(ForceFolder(dir.path() + "a/b/c/"));
    // The folder was made in lower case, so this lookup has to ignore letter case.
    EXPECT_TRUE(FolderExists(dir.path() + "A/B/C"));
}

TEST(Dialogs, FolderPickerAndCentredMessageGoThroughTheInterface) {
    zortest::TempDir dir;
    ScopedRecordingUI ui;
    std::string folder = dir.path() + "not-there";
    // An empty answer from the picker gives false, and the folder that does not exist is not left
    // in the variable.
    ui.ui.folders.push_back("");
    EXPECT_FALSE(BrowseForFolder("Pick", "", folder));
    EXPECT_EQ(folder, "");
    folder = dir.path();
    ui.ui.folders.push_back("/chosen/");
    EXPECT_TRUE(BrowseForFolder("Pick", "", folder));
    EXPECT_EQ(folder, "/chosen/");
    ui.ui.answers.push_back(mrNo);
    EXPECT_EQ(CenteredMessageDlg("Cap", "Sure?", MsgDlgType::Confirmation, 0, mbYesNo), mrNo);
    // The folder pickers above add nothing to the recorded messages, so the message dialog is the
    // only entry.
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_EQ(ui.ui.messages[0].caption, "Cap");
}
