#pragma once
// The state of one engine input deck while it is written: the deck and the second deck, the
// data-check messages of fields too wide for their columns, the zone and side whose cards are being
// written and the numbering of the construction cards. Card writers reach it through Deck(); the
// deck writer installs one for each deck (InstallDeck) and closes it when the deck is complete.
//
// A deck goes to files or into memory. A file deck that cannot be opened, written or closed raises
// InOutError naming the file, and the file is removed, so the engine never reads a partial deck.
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zor {

class DeckContext {
public:
    // Both decks in files; SecondDeckFile empty: no second deck. InOutError naming the file that
    // cannot be opened (a first deck already opened is removed again).
    static std::unique_ptr<DeckContext> ToFiles(const std::string& DeckFile, const std::string& SecondDeckFile = {});
    // Both decks in memory (tests, previews).
    static std::unique_ptr<DeckContext> InMemory(bool WithSecondDeck = true);

    ~DeckContext();
    DeckContext(const DeckContext&) = delete;
    DeckContext& operator=(const DeckContext&) = delete;

    // The deck ("scratch") and the second deck; InternalError once closed, or for a second deck
    // that was not asked for.
    std::ostream& Out();
    std::ostream& Out2();
    bool HasSecondDeck() const { return second_.has_value(); }
    bool IsOpen() const { return open_; }

    // Ends both decks. A write or close that failed raises InOutError naming the file, and the
    // files are removed. Closing twice does nothing.
    void Close();
    // Ends both decks and removes their files (a deck abandoned after an error).
    void Discard();

    // The text written so far (memory decks; file decks give the empty text).
    std::string Text() const;
    std::string SecondText() const;
    const std::string& FileName() const { return first_.name; }
    const std::string& SecondFileName() const { return second_ ? second_->name : empty_; }

    // Errors of fields that did not fit their columns ("<card>: the value <v> does not fit in <n>
    // columns"); a deck that holds any must not be run.
    std::vector<std::string> DataCheckMessages;

    // Numbering of the construction cards: the usage context whose engine numbers are written
    // (ucExternal by default), the offset added to them and the label that starts the cards' names.
    int ConstructionContext = 2;
    int ConstructionNumberOffset = 0;
    std::string ConstructionCardLabel;

    // The zone whose element cards are being written: its engine number and object code.
    int CurrentZoneNumber = 0;
    int CurrentZoneCode = -1;  // -1: no zone
    // The side from which partitions are visited: 0 a zone's floors, 1 its ceilings, 2 neither
    // (outside the partition steps).
    int FloorCeilingSide = 2;

    // The element cards of the zone being written, counted by the element writer as it writes them,
    // so that a zone beyond the engine's tables is refused by the data check.
    struct ElementCardCount {
        int Cards = 0;
        int Windows = 0;    // constructions 1 to 10
        int Skylights = 0;  // constructions 11 to 20: skylights and roof windows
    };
    ElementCardCount ZoneElementCards;
    // One element card of the zone being written, naming the construction number.
    void CountElementCard(int ConstructionNumber);

private:
    struct Output {
        std::string name;  // empty for memory
        std::ofstream file;
        std::ostringstream memory;
        std::ostream& stream() { return name.empty() ? static_cast<std::ostream&>(memory) : file; }
    };
    DeckContext() = default;
    static void OpenFile(Output& o, const std::string& name);
    void RemoveFiles();

    Output first_;
    std::optional<Output> second_;
    bool open_ = true;
    std::string empty_;
};

// The deck being written; InternalError when none is installed.
DeckContext& Deck();
// The deck being written, or nullptr.
DeckContext* CurrentDeck();
// Installs the deck card writers write to (replacing and discarding any other); returns it.
DeckContext& InstallDeck(std::unique_ptr<DeckContext> deck);
// Closes the installed deck (checked, as Close) and uninstalls it.
void FinishDeck();
// Discards and uninstalls the installed deck, if any.
void AbandonDeck();

// One deck written in a scope: installs it; Finish() closes it (checked); leaving the scope any
// other way (an exception) discards it, so no partial deck is left for the engine.
class ScopedDeck {
public:
    explicit ScopedDeck(std::unique_ptr<DeckContext> deck) : deck_(&InstallDeck(std::move(deck))) {}
    ~ScopedDeck() {
        if (CurrentDeck() == deck_) AbandonDeck();
    }
    ScopedDeck(const ScopedDeck&) = delete;
    ScopedDeck& operator=(const ScopedDeck&) = delete;
    DeckContext& operator*() const { return *deck_; }
    DeckContext* operator->() const { return deck_; }
    void Finish() { FinishDeck(); }

private:
    DeckContext* deck_;
};

// One line into the installed deck, or into its second deck.
void DeckLine(std::string_view Text);
void SecondDeckLine(std::string_view Text);

// The deck and the second deck in the program folder.
std::string ScratchFileName();
std::string Scratch2FileName();

// The engine holds fixed tables that the model does not bound; a deck beyond them is refused by
// the data check (naming the zone or card and the limit) rather than left to the engine's stops.
struct EngineDeckLimits {
    static constexpr int Zones = 150;
    static constexpr int ElementCards = 200;  // of one zone
    static constexpr int Windows = 30;        // of one zone
    static constexpr int Skylights = 10;      // skylights and roof windows of one zone
    static constexpr int GlassFiles = 20;     // of one kind
    static constexpr int Schemes = 999;       // shading schemes of one card type
    static constexpr int Openings = 50;       // ventilation openings of one zone
};

// A data-check error of a count beyond an engine limit: Subject + ": " + count + " " + What +
// "; the engine takes at most " + limit + ".".
void CheckEngineLimit(const std::string& Subject, int Count, int Limit, const std::string& What);

}  // namespace zor
