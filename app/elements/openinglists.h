#pragma once
// The lists of the openings under the wall list: the windows, doors and opaque louvres of the wall
// or walls selected there, one list per tab of the openings tab frame (openingstab.h).
//
// A list works in one of two modes, chosen by the wall content before each LoadRows:
//   own list   one wall is selected: SetParentWall(wall), Elements is that wall's own list of the
//              kind (which owns the openings), OwnList true, EnableNew(true). New and Paste put the
//              openings into that list.
//   gathered   several (or no) walls: SetParentWall(nullptr), Elements a list of the kind that does
//              not own its openings (NewGatheredList, filled by Gather), OwnList false,
//              EnableNew(false). Cut and Delete take each opening out of the list and delete it from
//              its own wall at once, so no removal is left to commit; CommitRemovals still deletes
//              any opening that carries the removal mark.
// Cut and Delete also treat the list as gathered while every zone is shown (ZoneCode -1).
//
// Openings are changed only through Edit: a modal dialog with the selected openings above the
// kind's detail (openingdetails.h); the list's check-box cells are display only.
#include <QPushButton>
#include <functional>
#include <memory>
#include <vector>

#include "building/door.h"
#include "building/externalwall.h"
#include "building/opaquelouvre.h"
#include "building/window.h"
#include "elements/elementlist.h"

namespace zor {

class TfrmElement;

class TfrmOpeningList : public TfrmExternalElements {
    Q_OBJECT
public:
    explicit TfrmOpeningList(QWidget* parent = nullptr);

    // The zone shown in the wall list; -1 every zone.
    int ZoneCode = -1;

    // The one wall selected in the wall list, whose own list of the kind new openings go into;
    // nullptr when several (or none) are selected. The wall's list learns the wall as its parent.
    void SetParentWall(TElmExternalWall* wall);
    TElmExternalWall* ParentWall() const { return parentWall_; }

    // Run after the list changed the model (the wall content refreshes its wall rows).
    void SetOnChanged(std::function<void()> callback) { onChanged_ = std::move(callback); }
    bool HasOnChanged() const { return static_cast<bool>(onChanged_); }

    // The 1-based position, among the external walls of the opening's zone, of the wall that holds
    // the opening; -1 when the zones are not set or nothing matches.
    int WallNumber(const TElement& opening) const;
    // Edit enabled when flag is set and a row carries an opening.
    void EnableEdit(bool flag);

    // ---- the kind
    // The wall's own list of the kind.
    virtual TElements& WallOpenings(TElmExternalWall& wall) const = 0;
    // The code of the wall the opening belongs to.
    virtual int ParentWallCode(const TElement& opening) const = 0;
    virtual void SetParentWallCode(TElement& opening, int code) const = 0;
    // The clipboard format of the kind's list.
    std::string ClipboardFormat() const { return ListFormat(); }

    // ---- what the wall content uses for several selected walls
    // An empty list of the kind that does not own its openings.
    std::unique_ptr<TElements> NewGatheredList() const;
    // Empties Gathered and fills it with the openings of each wall in order (marked ones too: the
    // list does not show them).
    void Gather(TElements& Gathered, const std::vector<TElmExternalWall*>& Walls) const;
    // Each opening of Gathered that carries the removal mark is deleted from the own list of its
    // wall among Walls and taken out of Gathered.
    void CommitRemovals(TElements& Gathered, const TElements& Walls) const;

    // ---- the kind's operations
    void LoadRows() override;
    void LoadSelectedRows() override;
    void RefreshSelectedRows() override;
    // The rating-mode rule (windows only).
    virtual void ChangeOfRatingMode() {}

    // ---- the buttons
    void btnCopyClick() override;
    void btnCutClick() override;
    void btnPasteClick() override;
    void btnDeleteClick() override;
    void btnHelpClick() override;
    // The edit dialog of the selected openings.
    virtual void btnEditClick() = 0;
    // A right click over a check-box cell shows the opposite of the opening's stored value there;
    // every release remembers the current row.
    void grdMasterMouseUp(TMouseButton button, int x, int y);

    QPushButton* btnEdit;

protected:
    // The opening lists share the variation's memory of the current opening row.
    int& RememberedRow() override;
    // The check-box columns of the kind and the stored value each shows.
    virtual std::vector<int> CheckColumns() const = 0;
    virtual bool CheckValue(const TElement& opening, int col) const = 0;
    // What the kind's New copies from the opening its New made last.
    virtual void TakeTemplate(TElement& opening, const TElement& Template) const = 0;
    // The kind's steps after LoadRows filled the rows (the windows tell their host).
    virtual void AfterLoadRows() {}
    // The kind's New: a new opening in the parent wall's list, its template applied, shown as the
    // new last row. Returns it.
    TElement* NewOpening(bool refreshRow);
    // Runs the changed callback when one is set.
    void Changed() {
        if (onChanged_) onChanged_();
    }
    // The edit dialog over this list with the kind's list and detail.
    int RunEditDialog(TfrmOpeningList* selected, TfrmElement* detail, const QString& caption, int listWidth,
                      int detailHeight, int detailWidth, int dialogWidth, int helpContext);
    std::unique_ptr<TElement> CopyPasted(TElement& read) override;
    // The kind's help topic.
    virtual int HelpTopic() const { return 2210; }

private:
    // The wall of the variation whose own list holds the opening Code: the wall WallCode of the
    // zone ZoneCode when it does, else whichever does; nullptr when none does.
    TElmExternalWall* WallHolding(int Code, int ZoneCode, int WallCode) const;
    // Each selected opening out of the list and, when the list is gathered, out of its own wall.
    void RemoveSelectedOpenings(bool fromWalls);
    bool Gathered() const { return ZoneCode == -1 || !parentWall_; }
    void ClampRememberedRow();

    TElmExternalWall* parentWall_ = nullptr;
    std::function<void()> onChanged_;
    int lastNewCode_ = -1;  // the opening this list's New made last
};

// The windows of the selected walls.
class TfrmElmWindows : public TfrmOpeningList {
    Q_OBJECT
public:
    enum {
        colZone,
        colWall,
        colWindow,
        colType,
        colConstruction,
        colHeight,
        colWidth,
        colArea,
        colAzimuth,
        colIndoorCovering,
        colOutdoorCovering,
        colFixedShade,
        colHeadHeight,
        colHorizontalOffset,
        colOpenable,
        colInsectScreens,
        colWeatherStripped,
        colGapSize,
        colCount
    };
    explicit TfrmElmWindows(QWidget* parent = nullptr);

    // The tab frame hears of the list after every load and every edit: the wall detail may not
    // offer a scheme the windows use.
    void SetOnNotifyHost(std::function<void(TfrmElmWindows&)> callback) { onNotifyHost_ = std::move(callback); }
    void NotifyHost();

    TElements& WallOpenings(TElmExternalWall& wall) const override { return *wall.Windows; }
    int ParentWallCode(const TElement& opening) const override;
    void SetParentWallCode(TElement& opening, int code) const override;

    void RemoveAccelerators() override;
    void LoadRow(TElement* element) override;
    // In rating mode every window shown is stored with Holland blinds.
    void ChangeOfRatingMode() override;
    void btnNewClick() override;
    void btnEditClick() override;

protected:
    std::unique_ptr<TElements> MakeKindList() const override { return TElmWindows::make(nullptr, false); }
    std::vector<int> CheckColumns() const override { return {colInsectScreens, colWeatherStripped}; }
    bool CheckValue(const TElement& opening, int col) const override;
    void TakeTemplate(TElement& opening, const TElement& Template) const override;
    void AfterLoadRows() override { NotifyHost(); }

private:
    std::function<void(TfrmElmWindows&)> onNotifyHost_;
};

// The doors of the selected walls.
class TfrmElmDoors : public TfrmOpeningList {
    Q_OBJECT
public:
    enum {
        colZone,
        colWall,
        colDoor,
        colConstruction,
        colHeight,
        colWidth,
        colArea,
        colAzimuth,
        colHorizontalOffset,
        colOpenable,
        colInsectScreen,
        colWeatherStripped,
        colGapSize,
        colCount
    };
    explicit TfrmElmDoors(QWidget* parent = nullptr);

    TElements& WallOpenings(TElmExternalWall& wall) const override { return *wall.Doors; }
    int ParentWallCode(const TElement& opening) const override;
    void SetParentWallCode(TElement& opening, int code) const override;

    void RemoveAccelerators() override;
    void LoadRow(TElement* element) override;
    void btnNewClick() override;
    void btnEditClick() override;

protected:
    std::unique_ptr<TElements> MakeKindList() const override { return TElmDoors::make(nullptr, false); }
    std::vector<int> CheckColumns() const override { return {colInsectScreen, colWeatherStripped}; }
    bool CheckValue(const TElement& opening, int col) const override;
    void TakeTemplate(TElement& opening, const TElement& Template) const override;
};

// The opaque louvres of the selected walls.
class TfrmElmOpaqueLouvres : public TfrmOpeningList {
    Q_OBJECT
public:
    enum {
        colZone,
        colWall,
        colLouvre,
        colConstruction,
        colHeight,
        colWidth,
        colArea,
        colAzimuth,
        colHorizontalOffset,
        colOpenable,
        colInsectScreens,
        colCount
    };
    explicit TfrmElmOpaqueLouvres(QWidget* parent = nullptr);

    TElements& WallOpenings(TElmExternalWall& wall) const override { return *wall.OpaqueLouvres; }
    int ParentWallCode(const TElement& opening) const override;
    void SetParentWallCode(TElement& opening, int code) const override;

    void RemoveAccelerators() override;
    void LoadRow(TElement* element) override;
    void btnNewClick() override;
    void btnEditClick() override;

protected:
    std::unique_ptr<TElements> MakeKindList() const override { return TElmOpaqueLouvres::make(nullptr, false); }
    std::vector<int> CheckColumns() const override { return {colInsectScreens}; }
    bool CheckValue(const TElement& opening, int col) const override;
    void TakeTemplate(TElement& opening, const TElement& Template) const override;
};

}  // namespace zor
