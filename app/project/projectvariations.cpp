// The Project page's design variations: new, copy, rename, delete and switching between them.
#include "project/projectpage.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "building/designvariation.h"
#include "building/project.h"
#include "common/controls.h"
#include "common/look.h"
#include "common/newname.h"
#include "config/globals.h"
#include "config/projectdefaults.h"
#include "common/loadingscope.h"
#include "databook/pagetable.h"
#include "platform/helprouter.h"
#include "platform/dialogrunner.h"
#include "platform/errors.h"
#include "platform/filechooser.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"
#include "project/multipostcode.h"
#include "reference/postcodesearch.h"
#include "project/projectrules.h"
#include "reference/referencetables.h"

namespace zor {

using namespace projectpage;

// ---- design variations ----

void TfrmProjectContent::btnNewDVClick() {
    // The typed description is stored and the page applied before the name is asked for, because
    // the controls are refilled for the new variation afterwards. If the page cannot be applied,
    // no variation is added.
    if (!Project || !Project->DesignVariations) return;
    if (TDesignVariation* current = Project->Current()) current->dvDescription = descriptionLines();
    if (!ApplyPage()) return;
    TProject& pr = *Project;
    const std::vector<std::string> existing = variationNames();
    // The suggested name counts the present variations, so with two of them it is "Design 3".
    std::string name = "Design " + std::to_string(existing.size() + 1);
    int copyIndex = -1;
    AskNewNameDV(name, copyIndex, kSubject, true, existing);
    if (!name.empty() && Program().DialogResult == mrOk) {
        TDesignVariation* added = pr.AddDesignVariation(true);
        added->boName = name;
        TDesignVariation* source = nullptr;
        // The copy index counts from 1: 1 copies the first variation, item 0 of the list. With -1,
        // 0 or an index beyond the list nothing is copied.
        if (copyIndex >= 1 && copyIndex <= static_cast<int>(existing.size())) {
            source = pr.DesignVariations->GetItem(copyIndex - 1);
            added->CopyFrom(*source, true);
            // The name is set again after the copy, so the entered name holds whatever CopyFrom
            // did to it.
            added->boName = name;
            added->dvDescription = source->dvDescription;
        }
        FillDesignList();
        host().ShowDesignVariation(pr.CurrentIndex());
        if (added->InternalWalls) added->InternalWalls->NumberPartitions();
        if (added->FloorCeilings) added->FloorCeilings->NumberPartitions();
        // The temperature file name is derived from the project's file name and the variation's
        // name, so it is set once the name is final.
        added->dvTemperatureFile = TemperatureFileName(pr.FileName, name);
        host().ShowTemperatureFile(added->dvTemperatureFile);
        showDescription(source ? added->dvDescription : std::vector<std::string>{});
        added->dvDescription = descriptionLines();
        host().ApplyVariationRatingMode();
    }
    // This also runs when the name dialog was cancelled, since ApplyPage has been called by then.
    host().InvalidateResults();
}

void TfrmProjectContent::btnRenameDVClick() {
    if (!Project || !Project->Current()) return;
    std::string name = ToStd(cboDesignID->currentText());
    int copyIndex = -1;
    AskNewNameDV(name, copyIndex, kSubject, false, variationNames());
    if (Program().DialogResult != mrOk) return;
    TProject& pr = *Project;
    TDesignVariation* current = pr.Current();
    // OK with an empty name keeps the old name and temperature file, but the list is still
    // refilled and the results are still invalidated.
    if (!name.empty()) {
        current->boName = name;
        current->dvTemperatureFile = TemperatureFileName(pr.FileName, name);
        host().ShowTemperatureFile(current->dvTemperatureFile);
        host().ShowDesignVariation(pr.CurrentIndex());
    }
    // The checked flag is saved and written back around the calls below, so that a rename leaves
    // it unchanged whatever they do to it. The command states are updated last to see the restored
    // flag.
    const bool checked = current->dvCheckedOK;
    FillDesignList();
    host().InvalidateResults();
    current->dvCheckedOK = checked;
    host().UpdateCommandStates();
}

void TfrmProjectContent::btnDeleteDVClick() {
    if (!Project || !Project->DesignVariations || !Project->Current()) return;
    TProject& pr = *Project;
    // One variation must remain, because the code after the deletion uses the new current
    // variation without a null test.
    if (pr.DesignVariations->GetCount() <= 1) {
        UI().MessageDlg("Delete Design Variation", "Project must contain at least one Design Variation",
                        MsgDlgType::Warning, mbOK);
        return;
    }
    if (UI().MessageDlg("Delete Design Variation", "Are you sure?", MsgDlgType::Confirmation, mbOKCancel) != mrOk)
        return;
    // The scope object lives to the end of the function and so spans both the deletion and the
    // refilling of the controls.
    LoadingScope loading;
    // The current variation is found by its code and removed. Index 0 is then made current before
    // anything reads Current() again.
    pr.DesignVariations->DeleteByBoCode(pr.Current()->boCode);
    pr.SetCurrentDV(0);
    TDesignVariation* first = pr.Current();
    showDescription(first->dvDescription);
    host().ShowTemperatureFile(first->dvTemperatureFile);
    host().ShowDesignVariation(0);
    FillDesignList();
    const bool checked = first->dvCheckedOK;
    host().ApplyVariationRatingMode();
    first->dvCheckedOK = checked;
    host().UpdateCommandStates();
    Program().DataChanged = true;
}

void TfrmProjectContent::cboDesignIDChange() {
    if (!Project || !Project->DesignVariations || !Project->Current()) return;
    TProject& pr = *Project;
    // The position in the combo box is used directly as the index of the variation, so both lists
    // must keep the same order. No selection, -1, is ignored.
    const int selected = cboDesignID->currentIndex();
    if (selected < 0 || selected >= pr.DesignVariations->GetCount()) return;
    // Until SetCurrentDV runs, Current() is still the variation being left, so its description and
    // page values are written back to it first.
    TDesignVariation* left = pr.Current();
    left->dvDescription = descriptionLines();
    const TRatingModeTypes leftMode = left->dvRatingMode;
    if (!ApplyPage()) {
        // The page could not be written: the variation being left stays shown and current.
        cboDesignID->setCurrentIndex(pr.CurrentIndex());
        return;
    }
    // The combo box already shows the variation being entered, so the name of the one being left
    // comes from LastDesignName, which this handler renews after a switch.
    left->boName = LastDesignName;

    pr.SetCurrentDV(selected);
    TDesignVariation* current = pr.Current();
    // The flag is taken before the page is refilled and put back after the results are
    // invalidated, so that merely looking at another variation does not change it.
    const bool checked = current->dvCheckedOK;
    showDescription(current->dvDescription);
    if (current->dvTemperatureFile.empty())
        current->dvTemperatureFile = TemperatureFileName(pr.FileName, current->boName);
    host().ShowTemperatureFile(current->dvTemperatureFile);
    if (!writesTemperatureFile()) txtdvTemperatureFile->clear();

    host().ShowDesignVariation(pr.CurrentIndex());
    host().SetStatusText(1, std::string(gRatingModeNames[current->dvRatingMode]));
    // The rating mode is applied again only when the two variations differ in it, compared with
    // the mode noted before the switch.
    if (current->dvRatingMode != leftMode) host().ApplyVariationRatingMode();

    LastDesignName = ToStd(cboDesignID->currentText());
    Dirty = true;
    host().InvalidateResults();
    // The page was applied before the switch, so there is nothing of the newly shown variation to
    // apply or cancel yet, although Dirty is set.
    btnApply->setEnabled(false);
    btnCancel->setEnabled(false);
    current->dvCheckedOK = checked;
    host().UpdateCommandStates();
}

}  // namespace zor
