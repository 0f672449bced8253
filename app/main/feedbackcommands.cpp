// The outside assessments started from the toolbar: the feedback program, which takes over from
// the rating program with the project and its runtime XML, and the zero-emission mapper, which
// reads the deck and the runtime XML and writes its own output file; the window waits for the
// mapper with its event loop turning.
#include <QApplication>
#include <memory>

#include "building/designvariation.h"
#include "building/project.h"
#include "calculation/outsidecalculators.h"
#include "databook/databook.h"
#include "main/mainwindow.h"
#include "platform/filechooser.h"
#include "platform/paths.h"
#include "platform/userinterface.h"

namespace zor {

void TfrmMain::btnRunFeedbackClick(QObject*) {
    if (!CurrentProject) return;
    if (Databook) Databook->WriteActivePageFile();
    TDesignVariation* dv = CurrentProject->Current();
    if (!dv || !dv->Result) {
        UI().MessageDlg("", "The simulation encountered problems: the feedback program cannot be run.",
                        MsgDlgType::Error, mbOK);
        return;
    }
    // The program ends once the feedback program has started: what was not saved would be lost,
    // the new assessment date and the result among it.
    if (!QuerySaveChanges()) return;
    const std::string projectFile = CurrentProject->FileName;
    const std::string xml =
        Program().ProgramDirectory + "Feedback/" + ChangeFileExt(ExtractFileName(projectFile), ".XML");
    if (!ExportRuntimeXml(xml, false)) return;
    RunFeedbackProgram(*dv, projectFile, xml);
    TerminateProgram(0);
}

ZeroEmissionOutput TfrmMain::AskZeroEmissionOutput() {
    FileChooserRequest request;
    request.Title = "Save Output As: ";
    request.Filter = "Pelgro XML files (*.xml)|*.XML|All files (*.*)|*.*";
    request.InitialDir = Program().ProgramDirectory + "PelgroMapper/";
    request.FileName = "pelgroOut";
    request.CallerAsksBeforeReplacing = true;
    std::string file;
    if (!FileChoosers().ChooseSave(request, file)) return {};
    if (FileExists(file))
        return {file, UI().MessageDlg("", file + " already exists!\nDo you want to replace it?", MsgDlgType::Warning,
                                      mbYesNo) == mrYes};
    return {file, false};
}

void TfrmMain::btnRunHevzoClick(QObject*) {
    if (!CurrentProject || !CurrentProject->Current()) return;
    // The mapper reads the deck of the program folder: not while the window runs a program on it.
    if (WaitingForChild()) return;
    mnuExportFullRuntimeClick(btnRunHevzo);
    std::string xml;
    try {
        xml = RuntimeXmlOutputName();
    } catch (const std::exception& e) {
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
        return;
    }
    const std::string deck = Program().ProgramDirectory + "scratch";
    const ZeroEmissionOutput out = AskZeroEmissionOutput();
    if (out.File.empty()) return;
    auto run = std::make_shared<ZeroEmissionRun>(*CurrentProject->Current(), deck, xml, out.File, out.Replace);
    if (!run->Prepare()) return;
    if (!run->Start() || Hidden()) {
        run->Wait();
        run->Finish();
        return;
    }
    // The window stays live while the mapper runs; the tool is started from the event loop.
    WaitForChild(
        QStringLiteral("The zero-emission mapper is running"), [run] { return run->Running(); }, [run] { run->Finish(); });
}

}  // namespace zor
