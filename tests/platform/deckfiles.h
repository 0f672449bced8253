#pragma once
// Installs a deck for the card writers (in files of a test folder or in memory) and reads back what
// they wrote.
#include <fstream>
#include <sstream>
#include <string>

#include "config/deckcontext.h"
#include "config/globals.h"

namespace zortest {

// Both decks as the files "scratch" and "SCRATCH2" of the folder.
inline zor::DeckContext& OpenDeckFiles(const std::string& folder) {
    return zor::InstallDeck(zor::DeckContext::ToFiles(folder + "scratch", folder + "SCRATCH2"));
}

// Both decks in memory.
inline zor::DeckContext& OpenMemoryDeck() { return zor::InstallDeck(zor::DeckContext::InMemory(true)); }

// Closes the installed deck and returns the text of one of its decks ("scratch" or "SCRATCH2").
// The deck stays installed, closed, so that its data-check messages can still be read.
inline std::string CloseDeckFiles(const std::string& name) {
    zor::DeckContext& deck = zor::Deck();
    deck.Close();
    const bool second = name == "SCRATCH2";
    if (deck.FileName().empty()) return second ? deck.SecondText() : deck.Text();
    std::ifstream in(second ? deck.SecondFileName() : deck.FileName(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace zortest
