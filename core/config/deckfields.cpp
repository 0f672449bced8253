/*
 * Turns values into text of an exact column width for the engine's cards. DeckInteger, DeckReal
 * and DeckText make the text first and pass it to Fit, which pads it on the left or, when it is
 * too long, records an error and gives asterisks. Errors go to the installed deck's own list, or
 * to the program's when no deck is installed, so callers learn of a refused field there and not
 * from a return code.
 */
#include "config/deckfields.h"

#include <cmath>

#include "config/deckcontext.h"
#include "config/globals.h"
#include "platform/toolkit.h"

namespace zor {

namespace {

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// Inside a deck the deck collects them; outside one they go to the program's data check.
void AddError(std::string Message) {
    DeckContext* deck = CurrentDeck();
    (deck ? deck->DataCheckMessages : Program().DataCheckMessages).push_back(std::move(Message));
}

// The value 42 in 5 columns gives three blanks and 42; 12345 in 4 columns gives four asterisks and
// one error. A Width of zero or less counts as no columns.
std::string Fit(const std::string& text, int Width, std::string_view Card) {
    const std::size_t width = Width > 0 ? static_cast<std::size_t>(Width) : 0;
    if (text.size() <= width) return std::string(width - text.size(), ' ') + text;
    AddError(std::string(Card) + ": the value " + text + " does not fit in " + std::to_string(width) + " columns");
    return std::string(width, '*');
}

}  // namespace

std::string DeckInteger(long long Value, int Width, std::string_view Card) {
    return Fit(std::to_string(Value), Width, Card);
}

std::string DeckReal(double Value, int Width, int Decimals, std::string_view Card) {
    // "NAN" and "INF" fit most fields, but the engine reads no number from them.
    if (!std::isfinite(Value)) {
        AddError(std::string(Card) + ": the value " + FormatFixed(Value, Decimals) + " is not a number");
        return std::string(Width > 0 ? static_cast<std::size_t>(Width) : 0, '*');
    }
    return Fit(FormatFixed(Value, Decimals), Width, Card);
}

std::string DeckText(std::string_view Text, int Width, std::string_view Card) {
    return Fit(DeckName(Text), Width, Card);
}

std::string DeckName(std::string_view Text) {
    std::string out(Text);
    for (char& c : out)
        if (IsControl(c)) c = ' ';
    return out;
}

// One name can raise both errors, and it still comes back at full length, not as asterisks.
std::string DeckFileName(std::string_view Name, std::string_view Card) {
    const std::string shown = DeckName(Name);
    if (shown != Name) AddError(std::string(Card) + ": the file name " + shown + " holds a control character");
    if (Name.size() > static_cast<std::size_t>(DeckFileNameWidth))
        AddError(std::string(Card) + ": the file name " + shown + " is longer than " + std::to_string(DeckFileNameWidth) +
                 " columns");
    return shown;
}

void WriteDeckLine(std::ostream& Out, std::string_view Line) { Out << Line << '\n'; }

}  // namespace zor
