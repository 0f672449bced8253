/*
 * Gives each test its own copy of the program folder and resets the program-wide state before and
 * after it. The constructor copies the files, installs the recording help router and a simulated
 * splash clock, and clears the application state, parameters and arguments. Configure() is
 * separate, so a test can alter the copy before start-up reads it.
 */
#include "mainfixture.h"

#include <fstream>
#include <sstream>

#include "config/startup.h"
#include "main/mainwindow.h"

namespace zortest {

namespace fs = std::filesystem;

void CopyProgramFolder(const std::string& target) {
    const fs::path source(ZOR_PROGRAM_DIR);
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const fs::path relative = fs::relative(entry.path(), source);
        const std::string first = relative.begin()->string();
        // rfind with position 0 is a prefix test. Skipping a folder does not stop the iterator
        // from entering it, but its contents share the prefix and are skipped too.
        if (relative.string().rfind("LIB/WEATHER", 0) == 0 || relative.string().rfind("LIB/RAINFALL", 0) == 0) continue;
        const fs::path to = fs::path(target) / relative;
        // A folder is visited before its contents, so the target folder exists when its files are
        // copied.
        if (entry.is_directory())
            fs::create_directories(to);
        else if (entry.is_regular_file() && first != "KelvraEngine" && first != "Plotmira" && first != "zorvath4")
            fs::copy_file(entry.path(), to, fs::copy_options::overwrite_existing);
    }
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

MainWindowTest::MainWindowTest() {
    CopyProgramFolder(folder.path());
    zor::SetHelpRouter(&help);
    // Sleeping only moves the clock: a wait of 250 ms takes ticks from 1000 to 1250 and slept to
    // 250.
    zor::SetSplashTiming({[this] { return ticks; },
                          [this](int ms) {
                              ticks += static_cast<std::uint32_t>(ms);
                              slept += static_cast<std::uint32_t>(ms);
                          }});
    zor::Application() = zor::ApplicationState{};
    zor::Params() = zor::TParams{};
    zor::ProgramArguments().clear();
}

MainWindowTest::~MainWindowTest() {
    // The router and clock refer to members of this object, so they are detached before those
    // members are destroyed.
    zor::SetHelpRouter(nullptr);
    zor::SetSplashTiming({});
    zor::SetSystemFormatSettings({});
    zor::Application() = zor::ApplicationState{};
    zor::Params() = zor::TParams{};
    zor::ProgramArguments().clear();
}

void MainWindowTest::Configure() { zor::InitializeConfiguration(Folder()); }

}  // namespace zortest
