#include "elements/roofshots.h"

#include <QApplication>
#include <QLabel>

#include "building/designvariation.h"
#include "building/project.h"
#include "building/zone.h"
#include "config/globals.h"
#include "elements/roofs.h"
#include "platform/dialogrunner.h"
#include "platform/userinterface.h"
#include "shots/shots.h"

namespace zor {

namespace {

// The project of the pictures and the content over its roof space, with the roof rows selected.
std::unique_ptr<TfrmElmRoofsContent> roofSpaceShowing(const std::function<std::unique_ptr<TProject>()>& makeProject,
                                                      std::initializer_list<int> rows) {
    static std::unique_ptr<TProject> project;
    // Made first: the maker starts the program afresh.
    project = makeProject();
    TDesignVariation* dv = project->Current();
    auto content = std::make_unique<TfrmElmRoofsContent>();
    content->resize(1120, 560);
    content->setDesignVariation(dv);
    const TZone* roofSpace = dv->Zones->getByBoName("Roof Space", false);
    content->ZoneCode = roofSpace ? roofSpace->boCode : -1;
    content->load();
    SortGridCore& g = content->Roofs()->grdMaster()->Core();
    g.ClearSelection();
    for (int row : rows) g.SelectRow(row, true);
    content->RoofsSelected();
    return content;
}

// The Edit dialog over the first skylight of the roof row, as the Edit button shows it: caught
// while it is shown and kept as a picture.
std::unique_ptr<QWidget> dialogOver(const std::function<std::unique_ptr<TProject>()>& makeProject, int roofRow) {
    static std::unique_ptr<TfrmElmRoofsContent> content;
    content = roofSpaceShowing(makeProject, {roofRow});
    TfrmElmSkylights& skylights = *content->Skylights();
    skylights.grdMaster()->Core().SelectRow(1, true);
    auto picture = std::make_unique<QLabel>();
    ScopedScriptedDialogs dialogs;
    dialogs.runner.answers.push_back([&picture](QDialog& shown) {
        QApplication::processEvents();
        picture->setPixmap(shown.grab());
        picture->resize(shown.size());
        shown.reject();
    });
    skylights.btnEditClick();
    return picture;
}

}  // namespace

void RegisterRoofPageShots(std::function<std::unique_ptr<TProject>()> makeProject) {
    RegisterShot("roofs-page-one-roof", [makeProject]() -> std::unique_ptr<QWidget> {
        ScopedRecordingUI quiet;
        return roofSpaceShowing(makeProject, {1});
    });
    RegisterShot("roofs-page-two-roofs", [makeProject]() -> std::unique_ptr<QWidget> {
        ScopedRecordingUI quiet;
        return roofSpaceShowing(makeProject, {1, 2});
    });
    RegisterShot("skylight-dialog-skylight", [makeProject]() -> std::unique_ptr<QWidget> {
        ScopedRecordingUI quiet;
        return dialogOver(makeProject, 1);
    });
    RegisterShot("skylight-dialog-roof-window", [makeProject]() -> std::unique_ptr<QWidget> {
        ScopedRecordingUI quiet;
        return dialogOver(makeProject, 2);
    });
}

}  // namespace zor
