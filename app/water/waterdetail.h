#pragma once
// The protocol between the water item host (TfrmWater) and the detail frame of each item type.
// Every detail frame derives from TfrmWaterDetail; the host relies on this and nothing else:
//  - made with the host as parent, the frame shows the defaults of a new item (ClearDetail);
//  - OnDataChanged is set by the host right after making it; every edit of the frame calls
//    DataChanged(sender), which does nothing while IsLoading is set or no handler is set;
//  - SetApplyHandler gives the host's Apply: from then on Enter in any field of the frame applies;
//  - ClearDetail forgets the bound item and shows a new item's defaults; LoadDetail binds the item
//    and fills the controls, read-outs included; SaveDetail binds it and writes the controls into
//    it. The host calls the last two with an item only; a frame given none does nothing;
//  - fixture frames take the source names the item may add (SetAvailableSources), frames with a
//    waste-water list their destinations (SetUsedTreatments), the shower, bath, basin and toilet
//    frames the occupants with their records (SetOccupants, OccupantWaters, RefreshOccupantUses),
//    the garden frame whether it edits a garden or a lawn (SetGardenWaterType);
//  - source frames bind their item when they have none (BindItem) and set its recalculation flag
//    (SetRecalculate); the rainwater tank takes the house's roof area;
//  - a frame with Apply and Cancel of its own (the Stormwater tab's) says when it is Unsaved.
// A frame edits only the item it is given and never creates or frees one: the items belong to the
// water system. Types whose frame is not registered show TfrmWaterDetailMissing.
#include <QLabel>
#include <functional>
#include <string>
#include <vector>

#include "common/spinfield.h"
#include "common/zorbase.h"

namespace zor {

class TWater;
class TWatOccupants;
class TWatOccupantWaters;

class TfrmWaterDetail : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmWaterDetail(QWidget* parent = nullptr) : TfrmZorBase(parent) {}

    std::function<void(QObject* sender)> OnDataChanged;
    // The host's Apply, run by Enter in any field of the frame.
    void SetApplyHandler(std::function<void()> handler);

    virtual void ClearDetail() = 0;
    virtual void LoadDetail(TWater* item) = 0;
    virtual void SaveDetail(TWater* item) = 0;

    virtual void SetAvailableSources(const std::vector<std::string>& names) { (void)names; }
    virtual void SetUsedTreatments(const std::vector<std::string>& names) { (void)names; }
    virtual void SetOccupants(TWatOccupants* occupants) { (void)occupants; }
    TWatOccupantWaters* OccupantWaters = nullptr;
    virtual void RefreshOccupantUses() {}
    virtual void SetGardenWaterType(int type) { (void)type; }
    virtual void BindItem(TWater* item) { (void)item; }
    virtual void SetRecalculate(bool flag) { (void)flag; }
    virtual void SetHouseRoofArea(float area) { (void)area; }
    // Whether the frame holds edits not yet written (the frames with Apply and Cancel of their
    // own: the Stormwater tab's); the page applies them when it is left.
    virtual bool Unsaved() const { return false; }

    // The item bound now (none after ClearDetail).
    TWater* Item() const { return item_; }

protected:
    // The change handler of every edit control of the frame.
    void DataChanged(QObject* sender);
    TWater* item_ = nullptr;
};

// The frame of a type whose editor is not in this version: the type's name and a note. It binds
// and forgets items as the protocol says and writes nothing into them.
class TfrmWaterDetailMissing : public TfrmWaterDetail {
    Q_OBJECT
public:
    TfrmWaterDetailMissing(QWidget* parent, const QString& topic);
    void ClearDetail() override { item_ = nullptr; }
    void LoadDetail(TWater* item) override { item_ = item; }
    void SaveDetail(TWater* item) override { item_ = item; }
    void BindItem(TWater* item) override;
    void SetRecalculate(bool flag) override;

    QLabel* lblTopic;
    QLabel* lblNote;
};

// A numeric field of the source and stormwater frames, from 0 to max (no limit for 0): decimals < 0
// shows as many as the value needs. A value typed beyond the limit comes back to it with a beep
// when the user leaves the field. A field the user cannot edit shows a value from elsewhere.
TSpinField* MakeWaterSpin(QWidget* parent, const char* name, int decimals, double max, double step, bool editable);

// Runs a read of balance figures. False when a balance could not run because its rainfall file is
// missing: the page has told the user which one when it loaded, and the figures stay as they were
// cleared rather than the program ending.
bool ReadFigures(const std::function<void()>& read);

// The frames of the item types, made by their own folders' registrations. Type 23 is the potable
// read-out of the Calculations tab, type 24 the Stormwater tab's frame.
using WaterDetailMaker = std::function<TfrmWaterDetail*(QWidget* parent)>;
bool RegisterWaterDetailFrame(int type, WaterDetailMaker make);
// Removes a registration (tests that register frames of their own).
void UnregisterWaterDetailFrame(int type);
// The registered frame of the type, or the frame that says its editor is not in this version.
TfrmWaterDetail* MakeWaterDetailFrame(int type, QWidget* parent);

}  // namespace zor
