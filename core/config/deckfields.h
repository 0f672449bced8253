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
// columns, without a decimal point at 0 decimals.
std::string DeckReal(double Value, int Width, int Decimals, std::string_view Card);
// A text right-justified in Width columns.
std::string DeckText(std::string_view Text, int Width, std::string_view Card);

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
    // Text written as it is.
    DeckCard& Raw(std::string_view Text) {
        line_ += Text;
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
