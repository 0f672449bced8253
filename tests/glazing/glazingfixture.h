/*
 * Resets the global program context before and after each test and points its library folders into
 * a temporary folder, so the code under test finds files by name alone. The helpers build on one
 * another: Glazed makes entries in memory, WriteGlazedLibrary takes them over and saves them where
 * a later Load looks, and History builds version entries without touching the disk. Deck text is
 * written between OpenDeck and Deck, which closes the deck files and returns the text.
 */
#pragma once
// Shared set-up of the glazing tests: a fresh program context whose window-library folder is a
// temporary folder, deck files in it, and helpers to make glazed constructions and libraries.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "constructions/constructionlibrary.h"
#include "constructions/glazedconstruction.h"
#include "constructions/windowlibrary.h"
#include "platform/clock.h"
#include "config/globals.h"
#include "platform/userinterface.h"
#include "deckfiles.h"
#include "tempdir.h"

namespace zortest {

class GlazingTest : public ::testing::Test {
protected:
    void SetUp() override {
        zor::ResetProgram();
        auto& p = zor::Program();
        p.LibraryDirectory = folder.path();
        p.WindowLibDirectory = folder.path() + "WINDOWS/";
        folder.file("WINDOWS/.keep");
        // Expiry is counted from this moment, so the dates in the tests are chosen around it: 1
        // May 2024 has expired and 10 June 2024 is 9 days ahead.
        zor::Clock::setFixed({2024, 6, 1, 10, 0, 0, 0});
    }
    void TearDown() override {
        zor::ResetProgram();
    }

    zor::DeckContext& OpenDeck() { return zortest::OpenDeckFiles(folder.path()); }
    std::string Deck(const std::string& name = "scratch") { return zortest::CloseDeckFiles(name); }

    // A window-library entry of the given code in library `library`.
    static std::unique_ptr<zor::TCnsGlazed> Glazed(zor::TConstructionType type, const std::string& code,
                                                   const std::string& library, const std::string& frameType = "") {
        // gcSystemUValue is not set here; the refresh test relies on it reading 0 until a library
        // entry replaces the construction.
        auto g = zor::TCnsGlazed::make(nullptr, true);
        g->gcType = type;
        g->boName = "System " + code;
        g->gcSystemCode = code;
        g->gcFromLibrary = library;
        g->gcFrameType = frameType;
        g->gcVisionFraction2 = 0.8f;
        g->gcVisionFraction4 = 2.5f;
        g->gcFrameUValue = 2.4f;
        return g;
    }
    // Writes a glazed library of the entries into the window-library folder.
    void WriteGlazedLibrary(const std::string& file, double date,
                            std::vector<std::unique_ptr<zor::TCnsGlazed>> entries) {
        zor::TLibCnsGlazed library(file, nullptr);
        library.LibraryDate = date;
        for (auto& e : entries) {
            // Copied first, because the same call that needs the name also moves the entry away.
            const std::string name = e->boName;
            library.AddEntry(name, std::move(e));
        }
        library.Save();
    }
    static std::unique_ptr<zor::LibraryHistory> History(
        std::initializer_list<std::tuple<const char*, const char*, const char*, std::vector<std::string>>> rows) {
        auto h = std::make_unique<zor::LibraryHistory>();
        for (const auto& [type, version, expiry, names] : rows) {
            auto ver = zor::TLibVer::make(nullptr, false);
            ver->LibraryType = type;
            ver->Version = version;
            ver->ExpiryDate = expiry;
            for (std::size_t i = 0; i < names.size(); ++i) ver->Names[i] = names[i];
            // Runs once the text fields are filled, since the numeric Expiry comes from them. The
            // display name is then taken before ver is moved into the list.
            ver->Parse();
            std::string display = zor::LibVerName(*ver);
            h->Entries.emplace_back(std::move(display), std::move(ver));
        }
        return h;
    }

    TempDir folder;
};

}  // namespace zortest
