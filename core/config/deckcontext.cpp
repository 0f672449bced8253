/*
 * Writes the engine's input deck, with an optional second deck, either to files or to memory. A
 * deck is made by ToFiles or InMemory and handed to InstallDeck, after which DeckLine and
 * SecondDeckLine write to it through the program context. FinishDeck closes it and keeps the
 * files; AbandonDeck, or destroying a deck that is still open, removes them. A failed close
 * removes both files, so that half a pair does not stay behind.
 */
#include "config/deckcontext.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "config/deckfields.h"
#include "config/globals.h"
#include "platform/errors.h"

namespace zor {

namespace {
// An error number of 0 adds nothing, since a stream can fail without setting errno.
std::string SystemReason(int err) { return err ? std::string(": ") + std::strerror(err) : std::string(); }

// Removes a deck file left by a failed write; a device or anything else that is not a plain file
// is left alone.
void RemoveDeckFile(const std::string& name) {
    struct stat st {};
    if (!name.empty() && ::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(name.c_str());
}
}  // namespace

void DeckContext::OpenFile(Output& o, const std::string& name) {
    o.name = name;
    // Cleared so that an older error is not reported as the reason.
    errno = 0;
    o.file.open(name, std::ios::binary | std::ios::trunc);
    if (!o.file.is_open()) throw InOutError("Cannot create the input deck " + name + SystemReason(errno));
}

std::unique_ptr<DeckContext> DeckContext::ToFiles(const std::string& DeckFile, const std::string& SecondDeckFile) {
    std::unique_ptr<DeckContext> deck(new DeckContext());
    try {
        OpenFile(deck->first_, DeckFile);
        // An empty second name means no second deck; Out2 then throws.
        if (!SecondDeckFile.empty()) OpenFile(deck->second_.emplace(), SecondDeckFile);
    } catch (...) {
        deck->Discard();
        throw;
    }
    return deck;
}

std::unique_ptr<DeckContext> DeckContext::InMemory(bool WithSecondDeck) {
    std::unique_ptr<DeckContext> deck(new DeckContext());
    if (WithSecondDeck) deck->second_.emplace();
    return deck;
}

// An exception that unwinds past an unfinished deck therefore takes its partial files with it.
DeckContext::~DeckContext() {
    if (open_) Discard();
}

std::ostream& DeckContext::Out() {
    if (!open_) throw InternalError("Internal error: DeckContext.Out - the deck is closed");
    return first_.stream();
}

std::ostream& DeckContext::Out2() {
    if (!open_) throw InternalError("Internal error: DeckContext.Out2 - the deck is closed");
    if (!second_) throw InternalError("Internal error: DeckContext.Out2 - no second deck is written");
    return second_->stream();
}

void DeckContext::Close() {
    if (!open_) return;
    // Marked closed before anything can throw, so the destructor does not discard a second time.
    open_ = false;
    std::string failed;
    int err = 0;
    auto finish = [&](Output& o) {
        // An in-memory output has no name and nothing to flush.
        if (o.name.empty()) return;
        errno = 0;
        // Flushed before closing so that a write error, such as a full disk, shows while errno
        // still tells the reason. Both outputs are finished even if the first fails, and the first
        // failure is the one reported.
        o.file.flush();
        const bool written = o.file.good();
        if (!written && failed.empty()) failed = o.name, err = errno;
        o.file.close();
        if (o.file.fail() && failed.empty()) failed = o.name, err = errno;
    };
    finish(first_);
    if (second_) finish(*second_);
    if (!failed.empty()) {
        RemoveFiles();
        throw InOutError("Cannot write the input deck " + failed + SystemReason(err));
    }
}

void DeckContext::Discard() {
    open_ = false;
    if (first_.file.is_open()) first_.file.close();
    if (second_ && second_->file.is_open()) second_->file.close();
    RemoveFiles();
}

void DeckContext::RemoveFiles() {
    RemoveDeckFile(first_.name);
    if (second_) RemoveDeckFile(second_->name);
}

// Works on a closed deck too, but FinishDeck destroys the deck, so the text has to be taken before
// that.
std::string DeckContext::Text() const { return first_.memory.str(); }
std::string DeckContext::SecondText() const { return second_ ? second_->memory.str() : std::string(); }

DeckContext* CurrentDeck() { return Program().Deck.get(); }

DeckContext& Deck() {
    DeckContext* deck = CurrentDeck();
    if (!deck) throw InternalError("Internal error: no input deck is being written");
    return *deck;
}

// A deck installed earlier is destroyed here, and discarded if still open.
DeckContext& InstallDeck(std::unique_ptr<DeckContext> deck) {
    Program().Deck = std::move(deck);
    return *Program().Deck;
}

void FinishDeck() {
    // Moved out first, so that no current deck remains even when Close throws.
    std::unique_ptr<DeckContext> deck = std::move(Program().Deck);
    if (deck) deck->Close();
}

void AbandonDeck() { Program().Deck.reset(); }

// Uses the engine's number bands: 7 counts as a window, 15 as a skylight, and 21 only in Cards.
void DeckContext::CountElementCard(int ConstructionNumber) {
    ++ZoneElementCards.Cards;
    if (ConstructionNumber >= 1 && ConstructionNumber <= 10) ++ZoneElementCards.Windows;
    else if (ConstructionNumber >= 11 && ConstructionNumber <= 20) ++ZoneElementCards.Skylights;
}

void DeckLine(std::string_view Text) { WriteDeckLine(Deck().Out(), Text); }
void SecondDeckLine(std::string_view Text) { WriteDeckLine(Deck().Out2(), Text); }

std::string ScratchFileName() { return Program().ProgramDirectory + "scratch"; }
std::string Scratch2FileName() { return Program().ProgramDirectory + "SCRATCH2"; }

// A count equal to the limit passes. With a limit of 0 any positive count is reported, which is
// how unset limits stop a run. The message is collected, not thrown, so several can be gathered.
void CheckEngineLimit(const std::string& Subject, int Count, int Limit, const std::string& What) {
    if (Count <= Limit) return;
    Program().DataCheckMessages.push_back(Subject + ": " + std::to_string(Count) + " " + What +
                                          "; the engine takes at most " + std::to_string(Limit) + ".");
}

}  // namespace zor
