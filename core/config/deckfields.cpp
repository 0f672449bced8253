#include "config/deckfields.h"

#include <cmath>

#include "config/deckcontext.h"
#include "config/globals.h"
#include "platform/toolkit.h"

namespace zor {

namespace {

std::string Fit(const std::string& text, int Width, std::string_view Card) {
    const std::size_t width = Width > 0 ? static_cast<std::size_t>(Width) : 0;
    if (text.size() <= width) return std::string(width - text.size(), ' ') + text;
    // Inside a deck the deck collects them; outside one they go to the program's data check.
    DeckContext* deck = CurrentDeck();
    (deck ? deck->DataCheckMessages : Program().DataCheckMessages).push_back(std::string(Card) + ": the value " + text + " does not fit in " +
                                          std::to_string(width) + " columns");
    return std::string(width, '*');
}

}  // namespace

std::string DeckInteger(long long Value, int Width, std::string_view Card) {
    return Fit(std::to_string(Value), Width, Card);
}

std::string DeckReal(double Value, int Width, int Decimals, std::string_view Card) {
    return Fit(FormatFixed(Value, Decimals), Width, Card);
}

std::string DeckText(std::string_view Text, int Width, std::string_view Card) {
    return Fit(std::string(Text), Width, Card);
}

void WriteDeckLine(std::ostream& Out, std::string_view Line) { Out << Line << '\n'; }

}  // namespace zor
