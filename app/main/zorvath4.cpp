// zorvath4: the house energy rating program.
//   zorvath4                 the interactive program, in the folder of the program file
//   zorvath4 FI|iS|FB ...    the batch modes (some run without the main window); a hidden run ends
//                            with 0, or 1 to 5 for what failed (main/batchmodes.h)
#include <QApplication>
#include <QStyleFactory>

#include "common/look.h"
#include "main/batchmodes.h"
#include "main/program.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // A batch run without a window needs no screen, nor does a command line that is refused.
    const bool windowless = zor::ArgumentsKeepMainWindowHidden(args) || (!args.empty() && !zor::ParseArguments(args).Valid);
    if (windowless && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(zor::ProgramFont(11));
    return zor::RunZorvath(app, args, {});
}
