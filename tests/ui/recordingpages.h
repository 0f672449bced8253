#pragma once
// Main frames that record every protocol call the data book makes, in one trace shared by all
// pages, so that tests can follow the order of the calls across pages. Installed as the data
// book's page factory for the lifetime of a ScopedRecordingPages. Also the fixture of a main window
// with a project open.
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "building/designvariation.h"
#include "building/project.h"
#include "databook/editorpage.h"
#include "mainfixture.h"

namespace zortest {

struct PageTrace {
    std::vector<std::string> lines;
    // What the recording project page answers for its four module check boxes.
    bool lightingChosen = false, hotwaterChosen = false, waterChosen = false, embodiedChosen = false;
    // The Constructions page refuses to be left.
    bool constructionsVeto = false;
    // Joined with line ends, for golden files.
    std::string Text() const;
    void Add(std::string line) { lines.push_back(std::move(line)); }
};

class ScopedRecordingPages {
public:
    ScopedRecordingPages();
    ~ScopedRecordingPages();
    ScopedRecordingPages(const ScopedRecordingPages&) = delete;
    ScopedRecordingPages& operator=(const ScopedRecordingPages&) = delete;
    PageTrace trace;

private:
    std::function<void(zor::TDesignVariation&)> programStep_;
};

// The main window's fixture with a project open: "Hillside", one variation "Base Design".
class OpenProjectTest : public MainWindowTest {
protected:
    OpenProjectTest();
    ~OpenProjectTest() override;

    std::unique_ptr<zor::TProject> project;
    zor::TDesignVariation* variation = nullptr;
};

}  // namespace zortest
