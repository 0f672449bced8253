#pragma once
// Fields of the engine's input deck. The engine reads its cards by column, so a value that does not
// fit its field must never be written wider: it would move every later field of the card. Such a
// value fills its field with asterisks instead and is reported as an error of the data check,
// naming the card and the value, so the run is refused.
#include <ostream>
#include <string>
#include <string_view>

namespace zor {

// An integer right-justified in Width columns.
std::string DeckInteger(long long Value, int Width, std::string_view Card);
// A real in fixed notation rounded half away from zero to Decimals, right-justified in Width
// columns, without a decimal point at 0 decimals. A value that is not finite is refused like one
// too wide.
std::string DeckReal(double Value, int Width, int Decimals, std::string_view Card);
// A text right-justified in Width columns; control characters become blanks.
std::string DeckText(std::string_view Text, int Width, std::string_view Card);
// The text with every control character (a line break would start a new card) made a blank.
std::string DeckName(std::string_view Text);
// The widest file name the engine reads from a card (columns 9 to 188).
inline constexpr int DeckFileNameWidth = 180;
// A file name written as it is from column 9. A name wider than the engine reads, or holding a
// control character, is an error of the data check naming the card: the engine would open another
// file.
std::string DeckFileName(std::string_view Name, std::string_view Card);

// Builds one card from its fields; Card names it in the errors of fields that do not fit.
class DeckCard {
public:
    explicit DeckCard(std::string Card, std::string start = {}) : card_(std::move(Card)), line_(std::move(start)) {}
    DeckCard& Int(long long Value, int Width) {
        line_ += DeckInteger(Value, Width, card_);
        return *this;
    }
    DeckCard& Real(double Value, int Width, int Decimals) {
        line_ += DeckReal(Value, Width, Decimals, card_);
        return *this;
    }
    DeckCard& Text(std::string_view Text, int Width) {
        line_ += DeckText(Text, Width, card_);
        return *this;
    }
    // Text written as it is, but for control characters, which become blanks.
    DeckCard& Raw(std::string_view Text) {
        line_ += DeckName(Text);
        return *this;
    }
    // A file name, checked as DeckFileName.
    DeckCard& File(std::string_view Name) {
        line_ += DeckFileName(Name, card_);
        return *this;
    }
    const std::string& Line() const { return line_; }

private:
    std::string card_;
    std::string line_;
};

// Ends a deck line.
void WriteDeckLine(std::ostream& Out, std::string_view Line);

}  // namespace zor
