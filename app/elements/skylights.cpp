/*
 * Shows skylights and roof windows in a grid, edits the selected ones in a dialog, and carries
 * deletions through to the roofs that own them. Loading a row also settles the element's missing
 * kind, construction and shaft, so showing the list can change the model. The Edit button gives
 * the dialog a second list and a detail form; the detail merges the selected elements into one set
 * of controls and, on OK, writes the controls back element by element. A blank control mostly
 * stands for values that differ and leaves the element's own value alone, while a disabled one
 * usually resets it. What the code itself writes into controls is wrapped in a LoadingScope, so
 * that it does not count as a user's edit. The element last edited is remembered by code and
 * serves as the model for the next new one.
 */
#include "elements/skylights.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <algorithm>

#include "building/designvariation.h"
#include "building/editrules.h"
#include "building/skylightrules.h"
#include "building/zone.h"
#include "common/controls.h"
#include "common/loadingscope.h"
#include "common/mergefields.h"
#include "config/globals.h"
#include "constructions/glazedconstruction.h"
#include "platform/clipboard.h"
#include "platform/errors.h"
#include "platform/helprouter.h"
#include "platform/userinterface.h"

namespace zor {

namespace {
constexpr int SkylightListHelp = 3210;
constexpr int SkylightDetailHelp = 3220;

// A null element fails the cast as well, so it throws just as an element of another class does;
// the caller's text becomes the message of the error.
TElmSkylight& skylightOf(TElement* element, const char* caller) {
    auto* skylight = dynamic_cast<TElmSkylight*>(element);
    if (!skylight) throw InternalError(caller);
    return *skylight;
}

// A list that was not set counts as an empty one, so the choice of kind in LoadRow needs no
// separate null check.
int countOf(const TConstructions* list) { return list ? list->GetCount() : 0; }

// The enum value is the index into the name table, so the table must keep the order of
// TSkylightType; LoadRow reads it the same way.
QString typeName(TSkylightType type) { return ToQ(gSkylightTypeNames[static_cast<int>(type)]); }
}  // namespace

// ---------------------------------------------------------------------------------------------
// The list

TfrmElmSkylights::TfrmElmSkylights(QWidget* parent) : TfrmExternalElements(parent) {
    setObjectName(QStringLiteral("frmElmSkylights"));
    SortGridCore& g = grdMaster()->Core();
    g.SetColCount(colCount);
    // The entries stand in the order of the column constants, because the loop below picks them by
    // column number. A new column needs its entry at the same position; with fewer entries than
    // colCount the loop would read past the end of the array.
    const struct {
        const char* caption;
        int width;
    } columns[] = {{"Zone", 100},          {"Roof", 30},           {"Skylight", 85},        {"Type", 95},
                   {"Construction", 205},  {"Area (m²)", 55},      {"Azimuth (°)", 65},     {"Pitch (°)", 50},
                   {"Zone Lit", 120},      {"Indoor Shading", 80}, {"Outdoor Shading", 90}, {"Shaft Type", 65},
                   {"Shaft Length (mm)", 95}, {"Shaft Reflectance", 95}, {"Shaft (R-value)", 80},
                   {"Diffuser", 50},       {"Vented", 50},         {"Insect Screens", 80}};
    for (int c = 0; c < colCount; ++c) {
        g.SetCells(c, 0, columns[c].caption);
        g.SetColWidths(c, columns[c].width);
    }
    // These tell the inherited code where its values go in this grid; LoadRow below writes none of
    // these five columns itself.
    ZoneCol = colZone;
    ConstructionCol = colConstruction;
    AreaCol = colArea;
    AzimuthCol = colAzimuth;
    PitchCol = colPitch;
    // The check boxes a kind has: diffuser and vented for a skylight, insect screens for a roof
    // window; the other kind's cells stay empty.
    g.OnGetCellFormat = [this](int col, int row, TGridDrawState, TFormatOptions&, bool& checkBox, bool&, bool&) {
        if (row < 1) return;
        auto* skylight = dynamic_cast<TElmSkylight*>(RowElement(row));
        if (!skylight) return;
        const bool roofWindow = skylight->skType == TSkylightType::stRoofWindow;
        if (col == colInsect) checkBox = roofWindow;
        if (col == colDiffuser || col == colVented) checkBox = !roofWindow;
    };
    // The handler already installed is kept and called first, so the right-click look is added to
    // its work instead of replacing it.
    auto baseMouseUp = g.OnMouseUp;
    g.OnMouseUp = [this, baseMouseUp](TMouseButton button, TShiftState shift, int x, int y) {
        if (baseMouseUp) baseMouseUp(button, shift, x, y);
        if (button == TMouseButton::mbRight) ShowOppositeCheck(x, y);
    };
    // The list shown may be a gathered one that owns nothing, so a deletion there has to be
    // repeated in the skylight lists of the roofs, or the elements would come back at the next
    // gathering.
    OnElementsDeleted = [this](const std::vector<int>& codes) { DeleteFromRoofs(codes); };
    OnElementsAdded = [this] { Changed(); };

    pnlTop->setFixedHeight(20);
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(9, 2, 9, 2);
    lblTitle = new QLabel(QStringLiteral("Skylights and Roof Windows in Roof/s"), pnlTop);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    top->addWidget(lblTitle);
    top->addStretch(1);
    btnEdit = MakeButton(pnlBottom, "btnEdit", QStringLiteral("&Edit"));
    pnlBottom->layout()->addWidget(btnEdit);
    // The errors thrown on the way to the dialog are turned into a message here, because Qt does
    // not support exceptions leaving a slot and passing through its event loop.
    connect(btnEdit, &QPushButton::clicked, this, [this] {
        try {
            btnEditClick();
        } catch (const std::exception& e) {
            UI().MessageDlg(DefaultCaption(MsgDlgType::Error), e.what(), MsgDlgType::Error, mbOK);
        }
    });
    btnEdit->setEnabled(false);
    RemoveAccelerators();
}

// The Edit button belongs to this class, so the inherited version cannot reach it. The constructor
// calls this at its end, once the button exists.
void TfrmElmSkylights::RemoveAccelerators() {
    TfrmExternalElements::RemoveAccelerators();
    StripAccelerator(btnEdit);
}

// Hands out a reference into the design variation, so the remembered row outlives this form and is
// shared by whatever else uses that field. Without a variation there is nothing to refer to, hence
// the throw.
int& TfrmElmSkylights::RememberedRow() {
    if (!DesignVariation()) throw InternalError("TfrmElmSkylights: no design variation");
    return DesignVariation()->LastOpeningRow;
}

std::unique_ptr<TElements> TfrmElmSkylights::MakeKindList() const { return TElmSkylights::make(nullptr, false); }

// Finds the roof's position by walking the roofs of the element's zone, and asks both that the
// code matches skParentRoof and that the roof really holds the skylight. A skylight in the second
// of three roofs is met at i = 1 and gives 2. Unset zones, an unlisted zone or no matching roof
// give -1, which LoadRow then shows as it is.
int TfrmElmSkylights::RoofNumber(const TElmSkylight& element) const {
    if (!Zones) return -1;
    const TZone* zone = Zones->getByBoCode(element.elParentZone, false);
    if (!zone) return -1;
    for (int i = 0; i < zone->Roofs->GetCount(); ++i) {
        const TElmRoof* roof = zone->Roofs->GetItem(i);
        if (roof->boCode == element.skParentRoof && roof->Skylights->getByBoCode(element.boCode)) return i + 1;
    }
    return -1;
}

// Turns the button on when asked to and when at least one row carries an element; the scan starts
// below the header and stops at the first hit. Callers can therefore pass true after a delete or
// cut, and an emptied list still switches the button off.
void TfrmElmSkylights::EnableEdit(bool on) {
    bool anyElement = false;
    const SortGridCore& g = grdMaster()->Core();
    for (int row = 1; !anyElement && row < g.RowCount(); ++row) anyElement = RowElement(row) != nullptr;
    btnEdit->setEnabled(on && anyElement);
}

// Collects the kinds of the selected elements and leaves the verdict to the free function of the
// same name. The zor:: prefix is needed: inside the class the plain name would find this member
// instead.
bool TfrmElmSkylights::HasMixedTypes() const {
    std::vector<TSkylightType> types;
    for (TElement* element : SelectedElements()) types.push_back(skylightOf(element, "HasMixedTypes").skType);
    return zor::HasMixedTypes(types);
}

// Searches the roofs of the whole design variation, not just the rows shown, so an element is
// found after the user has moved to another zone or roof. The code -1 stands for no element. The
// result still belongs to its roof, so callers must not delete it.
TElmSkylight* TfrmElmSkylights::FindInRoofs(int code) const {
    if (code == -1 || !DesignVariation()) return nullptr;
    for (TBunObject* z : *DesignVariation()->Zones)
        for (TBunObject* r : *static_cast<TZone*>(z)->Roofs)
            if (auto* found = static_cast<TElmRoof*>(r)->Skylights->getByBoCode(code))
                return static_cast<TElmSkylight*>(found);
    return nullptr;
}

// The template is kept as a code and looked up afresh at each use. If the skylight has been
// deleted meanwhile this gives null, not a dangling pointer, and btnNewClick leaves the new
// element as AddNew made it.
TElmSkylight* TfrmElmSkylights::Template() const { return FindInRoofs(templateCode_); }

// Each code is looked for in the roofs of the variation, and a code that no roof holds is passed
// over. Deleting inside the loops is possible because they run over zones and roofs, while the
// change is made in a roof's skylight list.
void TfrmElmSkylights::DeleteFromRoofs(const std::vector<int>& codes) {
    if (!DesignVariation()) return;
    for (int code : codes)
        for (TBunObject* z : *DesignVariation()->Zones)
            for (TBunObject* r : *static_cast<TZone*>(z)->Roofs) {
                TElmSkylights& own = *static_cast<TElmRoof*>(r)->Skylights;
                if (own.getByBoCode(code)) own.DeleteByBoCode(code);
            }
}

// Fills one grid row and completes the element on the way. The order matters: the kind picks the
// construction list, the construction decides the shaft, and the cells are written from the values
// that result.
void TfrmElmSkylights::LoadRow(TElement* element) {
    TElmSkylight& sky = skylightOf(element, "TfrmElmSkylights.LoadRow error");
    // Shown rows take what the constructions available decide: a kind when only one kind can be
    // had, and the one construction of a kind that offers one.
    if (sky.skType == TSkylightType::stNone)
        sky.skType = KindFromConstructionsAvailable(countOf(RoofWindowConstructions), countOf(SkylightConstructions));
    const bool roofWindow = sky.skType == TSkylightType::stRoofWindow;
    // Set anew for each row, since one list can mix both kinds, and done before the inherited
    // LoadRow runs with it. After loading, Constructions is left at the kind of the last row,
    // which is why btnEditClick sets it again for the selection.
    Constructions = roofWindow ? RoofWindowConstructions : SkylightConstructions;
    // The row carries its element before the check-box cells are set: their kind depends on it.
    SetRowObject(&sky);
    TfrmExternalElements::LoadRow(element);
    if (Constructions && Constructions->GetCount() == 1) sky.elConstruction = Constructions->GetItem(0)->boCode;

    SortGridCore& g = grdMaster()->Core();
    // Row 0 holds the captions, so the element at index 0 goes to row 1.
    const int row = CurrentIndex + 1;
    g.SetCells(colRoof, row, std::to_string(RoofNumber(sky)));
    g.SetCells(colName, row, sky.boName);
    g.SetCells(colType, row, gSkylightTypeNames[static_cast<int>(sky.skType)]);
    const TZone* lit = (Zones && sky.skZoneLit != -1) ? Zones->getByBoCode(sky.skZoneLit, false) : nullptr;
    g.SetCells(colZoneLit, row, lit ? lit->boName : std::string());
    g.SetCells(colIndoor, row, roofWindow ? gIndoorShadingNames[sky.skIndoorShading] : "");
    g.SetCells(colOutdoor, row, gOutdoorShadingNames[sky.skOutdoorShading]);

    // A skylight whose shaft is not known yet takes its construction's, and that shaft's
    // reflectance; a shaft already set keeps the reflectance the user gave it.
    if (sky.skType == TSkylightType::stNormal && sky.skShaftType == stNoneShaft && SkylightConstructions) {
        if (const TCnsGlazed* construction = SkylightConstructions->getByBoCode(sky.elConstruction, false)) {
            // If the construction does not tell its shaft, the element stays at stNoneShaft and
            // the lookup is tried again the next time the row is loaded. The reflectance is
            // replaced just for the two shafts named here, so an unknown shaft does not disturb
            // it.
            sky.skShaftType = ShaftKindOfConstruction(construction);
            if (sky.skShaftType == stRectangularShaft || sky.skShaftType == stTubularShaft)
                sky.skShaftReflectance = zor::DefaultShaftReflectance(sky.skShaftType);
        }
    }
    g.SetCells(colShaftType, row, gSkylightShaftTypeNames[sky.skShaftType]);
    if (roofWindow) {
        for (int col : {colZoneLit, colShaftLength, colReflectance, colResistance, colDiffuser, colVented})
            g.SetCells(col, row, std::string());
        g.SetChecked(colInsect, row, sky.elHasInsectScreens);
    } else {
        // The element holds the shaft length in metres while the column is headed in millimetres,
        // so the text goes through ShaftLengthText instead of being the plain number.
        g.SetCells(colShaftLength, row, ShaftLengthText(sky.skShaftLength));
        g.SetCells(colReflectance, row, TwoDecimals(sky.skShaftReflectance));
        g.SetCells(colResistance, row, TwoDecimals(sky.skShaftResistance));
        g.SetChecked(colDiffuser, row, sky.skDiffuser);
        g.SetChecked(colVented, row, sky.skVented);
        g.SetCells(colInsect, row, std::string());
    }
}

void TfrmElmSkylights::LoadRows() {
    if (!Elements || !DesignVariation()) return;
    TfrmExternalElements::LoadRows();
    // Paste only into the one roof of a chosen zone.
    btnPaste->setEnabled(ZoneCode != -1 && CurrentRoof && OwnerList && TheClipboard().Has(ListFormat()));
    EnableEdit(true);
}

// The buttons are set after the inherited call, so what is decided here is what remains.
void TfrmElmSkylights::LoadSelectedRows() {
    TfrmExternalElements::LoadSelectedRows();
    EnableEditButtons(true);
    EnableEdit(true);
}

void TfrmElmSkylights::ShowOppositeCheck(int x, int y) {
    // What a right click shows is only a look at the other state: the element keeps its value.
    SortGridCore& g = grdMaster()->Core();
    // The view counts rows from the first line of data and the grid core counts the header as row
    // 0. A click on the first element therefore gives 0 from rowAt and row 1 here.
    const int row = grdMaster()->rowAt(y) + 1;
    const int col = grdMaster()->columnAt(x);
    auto* sky = dynamic_cast<TElmSkylight*>(RowElement(row));
    if (!sky) return;
    if (col == colDiffuser) g.SetChecked(col, row, !sky->skDiffuser);
    if (col == colVented) g.SetChecked(col, row, !sky->skVented);
    if (col == colInsect) g.SetChecked(col, row, !sky->elHasInsectScreens);
}

// ---------------------------------------------------------------------------------------------
// The buttons

void TfrmElmSkylights::btnNewClick() {
    // A new element needs one roof's own list to be created in. A null OwnerList fails the cast
    // too, so having no roof chosen ends in this error and nothing is added.
    auto* own = dynamic_cast<TElmSkylights*>(OwnerList);
    if (!own) throw InternalError("TfrmElmSkylights.btnNewClick() error: no roof has been selected");
    TElmSkylight* sky = own->AddNew();
    // The kind, construction, shaft length, reflectance, insect screens and shaft type are taken
    // from the element last edited. The lit zone, both shadings, shaft resistance, diffuser and
    // vented setting stay as AddNew left them.
    if (const TElmSkylight* model = Template()) {
        sky->skShaftLength = model->skShaftLength;
        sky->skType = model->skType;
        sky->skShaftReflectance = model->skShaftReflectance;
        sky->elConstruction = model->elConstruction;
        sky->elHasInsectScreens = model->elHasInsectScreens;
        // The shaft of the construction it takes: a shaft left unknown would make the row's first
        // showing put the construction's default over the reflectance just taken.
        sky->skShaftType = model->skType == TSkylightType::stNormal ? model->skShaftType : stNoneShaft;
    }
    // A new skylight lies in the plane of its roof, so it takes the roof's pitch and azimuth. The
    // roof is looked up by skParentRoof, which must already be set at this point; if the roof is
    // not in the list, the two angles are left as they are.
    if (Roofs)
        if (const TElmRoof* roof = Roofs->getByBoCode(sky->skParentRoof, false)) {
            sky->exPitch = roof->exPitch;
            sky->SetexAzimuth(roof->GetexAzimuth());
        }
    // The content hears of it (OnElementsAdded), so the roof's net area follows at once.
    ShowNewElement(*sky);
    EnableEdit(true);
}

// Makes a copy of the clipboard element that belongs to the current roof. Zone and roof are both
// overwritten, because the element read still names those it was copied from, and RoofNumber finds
// a skylight by exactly these two. The name is cleared so that the copy does not carry that of its
// source.
std::unique_ptr<TElement> TfrmElmSkylights::CopyPasted(TElement& read) {
    if (!CurrentRoof || !OwnerList) throw InternalError("TfrmElmSkylights.btnPasteClick() error: no roof");
    auto copy = CreateCopy<TElmSkylight>(OwnerList, read, true);
    copy->SetelParentZone(OwnerList->ParentZoneCode);
    copy->boName.clear();
    copy->skParentRoof = CurrentRoof->boCode;
    return copy;
}

void TfrmElmSkylights::btnPasteClick() {
    TfrmExternalElements::btnPasteClick();
    EnableEdit(true);
}

// The notice goes out after the inherited cut, so whoever listens works with the list as it then
// stands; the Edit button is checked last because the list may now be empty.
void TfrmElmSkylights::btnCutClick() {
    TfrmExternalElements::btnCutClick();
    Changed();
    EnableEdit(true);
}

void TfrmElmSkylights::btnDeleteClick() {
    TfrmExternalElements::btnDeleteClick();
    Changed();
    EnableEdit(true);
}

void TfrmElmSkylights::btnHelpClick() { Help().Help({HelpCommand::Context, SkylightListHelp, {}}); }

// Opens the dialog for the selected elements. Mixed kinds are turned away first, since the detail
// has one type box and one construction list for the whole selection; an empty selection ends
// quietly.
void TfrmElmSkylights::btnEditClick() {
    if (HasMixedTypes()) {
        UI().MessageDlg("Skylight edit multi-selection", "Can't edit skylights of differing types",
                        MsgDlgType::Information, mbOK);
        return;
    }
    const std::vector<TElement*> selected = SelectedElements();
    if (selected.empty()) return;
    // The first element's kind can stand for the whole selection because mixed kinds have been
    // refused above.
    const bool roofWindow = skylightOf(selected.front(), "btnEditClick").skType == TSkylightType::stRoofWindow;
    Constructions = roofWindow ? RoofWindowConstructions : SkylightConstructions;

    // The dialog works on its own list and detail, which need the same construction lists, roofs
    // and zones as this one and get them before Edit loads anything. The detail is used again
    // after Edit returns, so it has to live as long as the dialog object does.
    auto* list = new TfrmElmSkylights;
    list->resize(542, 75);
    list->SkylightConstructions = SkylightConstructions;
    list->RoofWindowConstructions = RoofWindowConstructions;
    list->Roofs = Roofs;
    auto* detail = new TfrmElmSkylight;
    detail->resize(542, 305);
    detail->SkylightConstructions = SkylightConstructions;
    detail->RoofWindowConstructions = RoofWindowConstructions;
    detail->Zones = Zones;

    // Put back on a cancelled edit, so that New goes on copying the element it copied before.
    const int previousTemplate = templateCode_;
    TfrmElmSkylightDlg dialog(this);
    const int result = dialog.Edit(*this, list, detail, QStringLiteral("Selected Skylights and Roof Windows"));
    if (result == mrOk) {
        // The template is the element edited: the only one, else the one of the current row.
        const TElement* edited = Elements->GetCount() == 1 ? Elements->GetItem(0) : RowElement(grdMaster()->Core().Row());
        // The current row need not be among the selected ones. With rows 2 and 3 selected and row
        // 1 current, RowElement gives the element of row 1, the search fails, and the first
        // selected element becomes the template. The pointer is checked against the selection
        // before its code is read.
        if (!edited || std::find(selected.begin(), selected.end(), edited) == selected.end()) edited = selected.front();
        templateCode_ = edited->boCode;
        Changed();
    } else {
        templateCode_ = previousTemplate;
        detail->btnCancelClick();
    }
}

// ---------------------------------------------------------------------------------------------
// The detail

TfrmElmSkylight::TfrmElmSkylight(QWidget* parent) : TfrmExternalElement(parent) {
    setObjectName(QStringLiteral("frmElmSkylight"));
    grpDetail->setTitle(QStringLiteral("Common Properties of Selected Skylights and Roof Windows"));
    HelpContext = SkylightDetailHelp;
    QWidget* d = pnlDetail;
    edtName = MakeEdit(d, "edtName");
    cmbType = MakeList(d, "cmbType");
    cmbZoneLit = MakeList(d, "cmbZoneLit");
    cmbZoneLit->setMaxVisibleItems(40);
    cboOutdoorShading = MakeList(d, "cboOutdoorShading");
    edtShaftType = MakeEdit(d, "edtShaftType");
    edtShaftType->setReadOnly(true);
    edtShaftType->setEnabled(false);
    // This field is in millimetres while the element stores metres; LoadDetail and SaveDetail
    // convert between the two.
    spnShaftLength = MakeSpinField(d, QStringLiteral("spnShaftLength"), SpinLimits{0, 0, 100000, 100, 0});
    spnShaftReflectance = MakeSpinField(d, QStringLiteral("spnShaftReflectance"), SpinLimits{2, 0, 1, 0.05, 0});
    spnShaftResistance = MakeSpinField(d, QStringLiteral("spnShaftResistance"), SpinLimits{2, 0, 10, 0.1, 0});
    chkDiffuser = MakeCheck(d, "chkDiffuser", QString());
    chkVented = MakeCheck(d, "chkVented", QString());
    cmbConstruction->setMaxVisibleItems(20);
    spnOpening->SetDecimals(0);
    spnOpening->SetRange(0, 100);
    spnOpening->SetIncrement(1);
    // The captions of the inherited check boxes are blanked because separate labels, made below,
    // stand in the grid's label column instead.
    chkInsectScreens->setText(QString());
    chkCloseable->setText(QString());

    lblName = MakeLabel(d, QStringLiteral("Name:"), edtName);
    lblType = MakeLabel(d, QStringLiteral("Type:"), cmbType);
    lblZoneLit = MakeLabel(d, QStringLiteral("Zone Lit:"), cmbZoneLit);
    lblOutdoorShading = MakeLabel(d, QStringLiteral("Outdoor Shading:"), cboOutdoorShading);
    lblShaftType = MakeLabel(d, QStringLiteral("Shaft Type"), edtShaftType);
    lblShaftLength = MakeLabel(d, QStringLiteral("Shaft Length:"), spnShaftLength);
    lblShaftLengthUnit = new QLabel(QStringLiteral("mm"), d);
    lblShaftReflectance = MakeLabel(d, QStringLiteral("Shaft Reflectance:"), spnShaftReflectance);
    lblShaftResistance = MakeLabel(d, QStringLiteral("Shaft Insulation:"), spnShaftResistance);
    lblShaftResistanceUnit = new QLabel(QStringLiteral("(R-value)"), d);
    lblDiffuser = MakeLabel(d, QStringLiteral("Diffuser:"), chkDiffuser);
    lblVented = MakeLabel(d, QStringLiteral("Vented:"), chkVented);
    lblInsectScreens = MakeLabel(d, QStringLiteral("Insect Screens:"), chkInsectScreens);
    lblCloseable = MakeLabel(d, QStringLiteral("Closeable:"), chkCloseable);
    lblConstruction->setText(QStringLiteral("Construction:"));
    lblArea->setText(QStringLiteral("Area:"));
    lblAreaUnit->setText(QStringLiteral("m²"));
    lblOpening->setText(QStringLiteral("Openable:"));
    lblOpeningUnit->setText(QStringLiteral("%"));
    lblFixedShade->setText(QStringLiteral("Indoor Shading:"));

    // The detail's own arrangement: the element on the left, its shaft and opening on the right.
    QGridLayout* g = fieldGrid();
    while (g->count() > 0) delete g->takeAt(0);
    // Emptying the grid deletes the layout items, not the widgets they held. The inherited
    // controls therefore still exist, and those not placed again below must be hidden, or they
    // would stay visible outside the arrangement.
    for (QWidget* hidden : {static_cast<QWidget*>(spnHeight), static_cast<QWidget*>(spnLength),
                            static_cast<QWidget*>(lblHeight), static_cast<QWidget*>(lblLength),
                            static_cast<QWidget*>(lblHeightUnit), static_cast<QWidget*>(lblLengthUnit),
                            static_cast<QWidget*>(pnlOpeningIsControlled)})
        hidden->hide();
    // Puts a label, its field and an optional unit in neighbouring columns: the area's label goes
    // to column 0, its field to 1 and its unit to 2. A field spanning two columns covers the
    // unit's place, so such calls pass no unit.
    auto place = [g](int row, int col, QWidget* label, QWidget* field, QWidget* unit = nullptr, int span = 1) {
        g->addWidget(label, row, col);
        g->addWidget(field, row, col + 1, 1, span);
        if (unit) g->addWidget(unit, row, col + 2);
    };
    for (TSpinField* f : {spnArea, spnPitch, spnAzimuth, spnShaftLength, spnShaftReflectance, spnShaftResistance,
                          spnOpening})
        f->setFixedWidth(70);
    cmbConstruction->setMinimumWidth(200);
    place(0, 0, lblName, edtName, nullptr, 2);
    place(1, 0, lblType, cmbType, nullptr, 2);
    g->addWidget(lblConstruction, 2, 0);
    g->addWidget(cmbConstruction, 2, 1, 1, 6);
    place(3, 0, lblArea, spnArea, lblAreaUnit);
    place(4, 0, lblPitch, spnPitch, lblPitchUnit);
    place(5, 0, lblAzimuth, spnAzimuth, lblAzimuthUnit);
    g->addWidget(lblAzimuthDir, 5, 3);
    place(6, 0, lblZoneLit, cmbZoneLit, nullptr, 2);
    place(7, 0, lblFixedShade, cmbFixedShade, nullptr, 2);
    place(8, 0, lblOutdoorShading, cboOutdoorShading, nullptr, 2);
    place(0, 4, lblShaftType, edtShaftType, nullptr, 2);
    place(1, 4, lblShaftLength, spnShaftLength, lblShaftLengthUnit);
    place(3, 4, lblShaftReflectance, spnShaftReflectance);
    place(4, 4, lblShaftResistance, spnShaftResistance, lblShaftResistanceUnit);
    place(5, 4, lblDiffuser, chkDiffuser);
    place(6, 4, lblVented, chkVented);
    place(7, 4, lblOpening, spnOpening, lblOpeningUnit);
    place(8, 4, lblInsectScreens, chkInsectScreens);
    place(9, 4, lblCloseable, chkCloseable);
    g->setColumnMinimumWidth(3, 12);
    g->setColumnStretch(7, 1);
    g->setRowStretch(10, 1);
    cmbZoneLit->setMinimumWidth(130);
    cmbFixedShade->setMinimumWidth(130);
    cboOutdoorShading->setMinimumWidth(130);

    // The type and construction boxes are not watched here because their own handlers below call
    // DataChanged. The shaft type is left out as well, since it is read-only text that follows the
    // construction.
    for (QWidget* control : {static_cast<QWidget*>(edtName), static_cast<QWidget*>(cmbZoneLit),
                             static_cast<QWidget*>(cboOutdoorShading), static_cast<QWidget*>(spnShaftLength),
                             static_cast<QWidget*>(spnShaftReflectance), static_cast<QWidget*>(spnShaftResistance),
                             static_cast<QWidget*>(chkDiffuser), static_cast<QWidget*>(chkVented)})
        WatchChanges(control);
    // The activated signal comes from a user's choice and not from setCurrentIndex, so filling the
    // boxes in code does not run these handlers. Where the code needs their effect it has to call
    // them itself, as LoadDetail does.
    connect(cmbType, &QComboBox::activated, this, [this] { cmbTypeChange(); });
    connect(cmbConstruction, &QComboBox::activated, this, [this] { cmbConstructionChange(); });
    ChainTabOrder({edtName, cmbType, cmbConstruction, spnArea, cmbZoneLit, cmbFixedShade, cboOutdoorShading,
                   edtShaftType, spnShaftLength, spnShaftReflectance, spnShaftResistance, chkDiffuser, chkVented,
                   spnOpening, chkInsectScreens, spnPitch, spnAzimuth, chkCloseable, btnApply, btnCancel, btnHelp});
    resize(542, 305);
}

// A kind not yet known falls to the skylight list along with the normal kind. The result may be
// null when the list was never set.
TCnsGlazeds* TfrmElmSkylight::ListOfKind(TSkylightType type) const {
    return type == TSkylightType::stRoofWindow ? RoofWindowConstructions : SkylightConstructions;
}

// The box lists the kinds without stNone, so position 0 is the enum value 1 and position 1 is the
// value 2. No selection, -1, reads as stNone. LoadDetail must add the entries in the enum's order
// for this to hold.
TSkylightType TfrmElmSkylight::TypeShown() const {
    const int index = cmbType->currentIndex();
    return index < 0 ? TSkylightType::stNone : static_cast<TSkylightType>(index + 1);
}

// Works from the construction name now shown in the box, so the box has to be filled and
// positioned before this is called. With no glazed list or a blank box the answer is 0.
float TfrmElmSkylight::DefaultShaftReflectance() const {
    const auto* list = dynamic_cast<const TCnsGlazeds*>(Constructions);
    if (!list || cmbConstruction->currentText().isEmpty()) return 0;
    const auto* construction =
        dynamic_cast<const TCnsGlazed*>(list->getByBoName(ToStd(cmbConstruction->currentText()), false));
    return zor::DefaultShaftReflectance(ShaftKindOfConstruction(construction));
}

// Sets the enabled state in layers, where later ones override earlier ones: fixed controls, then
// those of the kind shown, then the limits for differing kinds, and last the opening. SaveDetail
// reads these states to tell a value that does not apply from one left blank, so a change here
// also changes what is stored.
void TfrmElmSkylight::ApplyEnables() {
    // The controls that never take an entry here, and those of the kind shown.
    for (QWidget* w : {static_cast<QWidget*>(spnAzimuth), static_cast<QWidget*>(lblAzimuth),
                       static_cast<QWidget*>(lblAzimuthUnit), static_cast<QWidget*>(lblAzimuthDir),
                       static_cast<QWidget*>(chkCloseable), static_cast<QWidget*>(lblCloseable),
                       static_cast<QWidget*>(edtShaftType)})
        w->setEnabled(false);
    const bool rw = roofWindowShown_;
    for (QWidget* w : {static_cast<QWidget*>(lblZoneLit), static_cast<QWidget*>(cmbZoneLit),
                       static_cast<QWidget*>(chkDiffuser), static_cast<QWidget*>(lblDiffuser),
                       static_cast<QWidget*>(chkVented), static_cast<QWidget*>(lblVented),
                       static_cast<QWidget*>(lblShaftLength), static_cast<QWidget*>(spnShaftLength),
                       static_cast<QWidget*>(lblShaftLengthUnit), static_cast<QWidget*>(lblShaftReflectance),
                       static_cast<QWidget*>(spnShaftReflectance), static_cast<QWidget*>(lblShaftResistance),
                       static_cast<QWidget*>(spnShaftResistance), static_cast<QWidget*>(lblShaftResistanceUnit)})
        w->setEnabled(!rw);
    for (QWidget* w : {static_cast<QWidget*>(lblFixedShade), static_cast<QWidget*>(cmbFixedShade),
                       static_cast<QWidget*>(chkInsectScreens), static_cast<QWidget*>(lblInsectScreens),
                       static_cast<QWidget*>(lblOpening), static_cast<QWidget*>(spnOpening),
                       static_cast<QWidget*>(lblOpeningUnit)})
        w->setEnabled(rw);
    if (typesDiffer_)
        for (QWidget* w : {static_cast<QWidget*>(cmbZoneLit), static_cast<QWidget*>(spnShaftLength),
                           static_cast<QWidget*>(spnShaftReflectance), static_cast<QWidget*>(spnShaftResistance),
                           static_cast<QWidget*>(chkDiffuser), static_cast<QWidget*>(cmbConstruction)})
            w->setEnabled(false);
    const bool constructionOn = !typesDiffer_ && cmbType->currentIndex() >= 0;
    lblConstruction->setEnabled(constructionOn);
    cmbConstruction->setEnabled(constructionOn);
    // A name belongs to one element, so the field is closed as soon as two are loaded; SaveDetail
    // likewise writes the name just for a single element.
    lblName->setEnabled(loaded_ <= 1);
    edtName->setEnabled(loaded_ <= 1);
    UpdateOpeningState();
}

// The inherited call enables controls without regard to the kind, so the rules of this form must
// be applied after it.
void TfrmElmSkylight::EnableDetail() {
    TfrmExternalElement::EnableDetail();
    ApplyEnables();
}

// Arranges the detail for one kind: clears what the kind lacks, offers its constructions, and
// fills the shaft fields as the free SetTypeState decides. It serves both loading and a type
// picked by the user, and the IsLoading flag tells them apart. The flag is read before the scope
// below opens, because inside it everything counts as loading.
void TfrmElmSkylight::SetTypeState(TSkylightType type) {
    typesDiffer_ = false;
    const bool rw = type == TSkylightType::stRoofWindow;
    roofWindowShown_ = rw;
    // Whether the user changed the type or the detail is being filled decides what is written.
    const bool loading = Program().IsLoading;
    {
        LoadingScope quiet;  // what the state writes is no edit of the user's
        if (rw) {
            cmbZoneLit->setCurrentIndex(-1);
            // SaveDetail casts the box position straight to TIndoorShading, so these two entries
            // must stand at the positions of their enum values.
            if (cmbFixedShade->count() == 0) {
                cmbFixedShade->addItem(ToQ(gIndoorShadingNames[isNone]));
                cmbFixedShade->addItem(ToQ(gIndoorShadingNames[isRollerBlind]));
            }
            // "None" for a new choice of kind; a roof window being shown keeps its own shading.
            if (!loading || cmbFixedShade->currentIndex() < 0) cmbFixedShade->setCurrentIndex(isNone);
            ClearMergedCheck(chkDiffuser, false);
            ClearMergedCheck(chkVented, false);
            for (TSpinField* f : {spnShaftLength, spnShaftReflectance, spnShaftResistance}) f->SetText(QString());
            edtShaftType->clear();
        } else {
            cmbFixedShade->setCurrentIndex(-1);
            ClearMergedCheck(chkInsectScreens, false);
        }
        // The construction box offers the kind's list.
        TCnsGlazeds* list = ListOfKind(type);
        // A missing list and an empty one are treated alike: the box is emptied and Constructions
        // becomes null, which LoadDetail and SaveDetail check before using it.
        if (!list || list->GetCount() == 0) {
            cmbConstruction->clear();
            Constructions = nullptr;
        } else {
            const QString first = ToQ(list->GetItem(0)->boName);
            // The first name of the kind's list serves as the sign that the box already holds that
            // list. It is then left as it is; otherwise it is refilled with no selection.
            if (cmbConstruction->count() == 0 || cmbConstruction->findText(first) < 0) {
                cmbConstruction->clear();
                for (int i = 0; i < list->GetCount(); ++i) cmbConstruction->addItem(ToQ(list->GetItem(i)->boName));
                cmbConstruction->setCurrentIndex(-1);
            }
            Constructions = list;
        }
        // Takes the position remembered for this kind, so switching to the other kind and back
        // brings the earlier choice back. It must come before the next step, where
        // DefaultShaftReflectance reads the name shown in the box.
        cmbConstruction->setCurrentIndex(ConstructionPositionFor(type, cmbConstruction->count()));

        const SkylightTypeState state =
            zor::SetTypeState(type, loading, current_, DefaultShaftReflectance());
        using Values = SkylightTypeState::ShaftValues;
        switch (state.Values) {
            case Values::Keep: break;
            case Values::Empty:
                edtShaftType->clear();
                for (TSpinField* f : {spnShaftLength, spnShaftReflectance, spnShaftResistance}) f->SetText(QString());
                break;
            case Values::FromElement: {
                edtShaftType->setText(ToQ(state.ShaftTypeText));
                spnShaftLength->SetText(ToQ(state.ShaftLengthText));
                spnShaftResistance->SetText(ToQ(state.ResistanceText));
                spnShaftReflectance->SetText(ToQ(state.ReflectanceText));
                const TZone* lit = (Zones && state.ZoneLit != -1) ? Zones->getByBoCode(state.ZoneLit, false) : nullptr;
                if (lit) cmbZoneLit->setCurrentIndex(cmbZoneLit->findText(ToQ(lit->boName)));
                break;
            }
            // Just the length and reflectance have defaults; the shaft type text is left to
            // cmbConstructionChange, which fills it when a construction is chosen.
            case Values::Defaults:
                spnShaftLength->SetText(ToQ(state.ShaftLengthText));
                spnShaftReflectance->SetText(ToQ(state.ReflectanceText));
                break;
        }
        lblShaftType->setEnabled(state.ShaftTypeLabelEnabled);
    }
    ApplyEnables();
}

// Closes the opening when the kinds differ or when one of the elements lies in a roof space or
// subfloor zone; one such element among three is enough. It can disable but not enable, so it has
// to run after the step that enables the controls of the kind.
void TfrmElmSkylight::UpdateOpeningState() {
    bool disable = typesDiffer_;
    if (Elements && DesignVariation())
        for (int i = 0; i < Elements->GetCount() && !disable; ++i) {
            const TZone* zone = DesignVariation()->Zones->getByBoCode(Elements->GetItem(i)->elParentZone, true);
            disable = zone && (zone->znType == ztRoofspace || zone->znType == ztSubfloor);
        }
    if (disable)
        for (QWidget* w : {static_cast<QWidget*>(lblOpening), static_cast<QWidget*>(spnOpening),
                           static_cast<QWidget*>(lblOpeningUnit)})
            w->setEnabled(false);
}

void TfrmElmSkylight::ClearDetail() {
    TfrmExternalElement::ClearDetail();
    LoadingScope loading;
    edtName->clear();
    edtShaftType->clear();
    for (QComboBox* box : {cmbType, cmbZoneLit, cboOutdoorShading}) box->clear();
    for (TSpinField* f : {spnShaftLength, spnShaftReflectance, spnShaftResistance}) f->SetText(QString());
    ClearMergedCheck(chkDiffuser, false);
    ClearMergedCheck(chkVented, false);
}

void TfrmElmSkylight::LoadFromMaster() {
    // The fixed-shade box is the indoor shading here: no shading scheme is offered or written.
    Shadings = nullptr;
    current_ = nullptr;
    // These are reset before the inherited call because LoadDetail counts the elements in loaded_
    // and records differing kinds in typesDiffer_. Reset afterwards, the count would be lost and
    // the name would not be saved.
    loaded_ = 0;
    typesDiffer_ = false;
    TfrmExternalElement::LoadFromMaster();
    ApplyEnables();
}

// Merges one element into the controls. The first element fills them, and later ones blank or grey
// a control where their value differs. As the calls go on, current_ ends up at the element loaded
// last.
void TfrmElmSkylight::LoadDetail(TElement* element) {
    TElmSkylight& sky = skylightOf(element, "TfrmElmSkylight.LoadDetail() error");
    current_ = &sky;
    ++loaded_;
    // Read once before the inherited call, so the whole method works with the same answer whatever
    // that call does to FirstLoad.
    const bool first = FirstLoad;
    TfrmExternalElement::LoadDetail(element);
    TDesignVariation* dv = DesignVariation();

    MergeText(edtName, ToQ(sky.boName), first);
    // The type, with the construction position it stands at remembered for its kind.
    if (first) {
        cmbType->clear();
        cmbType->addItem(typeName(TSkylightType::stNormal));
        cmbType->addItem(typeName(TSkylightType::stRoofWindow));
        cmbType->setCurrentIndex(static_cast<int>(sky.skType) - 1);
        // Remembers the position shown, so that cmbTypeChange can ignore a user who picks the same
        // kind again.
        typeTag_ = cmbType->currentIndex();
        if (sky.skType == TSkylightType::stNone)
            RememberConstructionPosition(TSkylightType::stNone, -1);
        else
            RememberConstructionPosition(sky.skType, cmbConstruction->currentIndex());
        SetTypeState(sky.skType);
    } else if (TypeShown() == sky.skType && !typesDiffer_) {
        SetTypeState(sky.skType);
    } else {
        // Once kinds differ they stay so for the rest of the load, because the branch above also
        // asks for typesDiffer_ to be false. For a skylight, a roof window and another skylight,
        // the second blanks the box and the third finds it blank and lands here again.
        cmbType->setCurrentIndex(-1);
        typesDiffer_ = true;
        cmbZoneLit->setCurrentIndex(-1);
        edtShaftType->clear();
        for (TSpinField* f : {spnShaftLength, spnShaftReflectance, spnShaftResistance}) f->SetText(QString());
        chkDiffuser->setTristate(true);
        chkDiffuser->setCheckState(Qt::PartiallyChecked);
        cmbConstruction->setCurrentIndex(-1);
    }

    // A skylight never lights its own zone.
    if (first) {
        // The zones are listed afresh for the first element, and each element then takes its own
        // zone out. With zones A, B and C and elements in A and B, just C is left to choose.
        cmbZoneLit->clear();
        if (dv)
            for (TBunObject* z : *dv->Zones) cmbZoneLit->addItem(ToQ(z->boName));
    }
    if (dv)
        if (const TZone* own = dv->Zones->getByBoCode(sky.elParentZone, false)) {
            const int at = cmbZoneLit->findText(ToQ(own->boName));
            if (at >= 0) {
                // When the current entry is removed, Qt moves the selection to a neighbour.
                // Comparing the text before and after catches this and leaves the box blank
                // instead of showing a zone nobody chose.
                const QString shown = cmbZoneLit->currentText();
                cmbZoneLit->removeItem(at);
                if (cmbZoneLit->currentText() != shown) cmbZoneLit->setCurrentIndex(-1);
            }
        }
    const TZone* lit = (dv && sky.skZoneLit != -1) ? dv->Zones->getByBoCode(sky.skZoneLit, true) : nullptr;
    const QString litName = lit ? ToQ(lit->boName) : QString();
    if (!typesDiffer_) {
        if (first)
            cmbZoneLit->setCurrentIndex(litName.isEmpty() ? -1 : cmbZoneLit->findText(litName));
        else if (cmbZoneLit->currentText() != litName)
            cmbZoneLit->setCurrentIndex(-1);
    }
    // Shadings.
    if (first) {
        cmbFixedShade->clear();
        for (const char* name : gIndoorShadingNames) cmbFixedShade->addItem(ToQ(name));
        cboOutdoorShading->clear();
        for (const char* name : gOutdoorShadingNames) cboOutdoorShading->addItem(ToQ(name));
    }
    if (roofWindowShown_) MergeCombo(cmbFixedShade, sky.skIndoorShading, first);
    MergeCombo(cboOutdoorShading, sky.skOutdoorShading, first);
    // A roof window's shaft fields stay empty.
    const bool shaftShown = !typesDiffer_ && !roofWindowShown_;
    if (shaftShown) {
        // A stored length of 0.45 is shown as 450, the reverse of the division by 1000 in
        // SaveDetail.
        MergeSpin(spnShaftLength, static_cast<double>(Millimetres(sky.skShaftLength)), first);
        MergeSpin(spnShaftReflectance, sky.skShaftReflectance, first);
        MergeCheck(chkDiffuser, sky.skDiffuser, first);
        // Vented shows grey when the elements differ, as the diffuser does.
        MergeCheck(chkVented, sky.skVented, first);
    }

    // The construction.
    if (first) {
        if (cmbType->currentIndex() < 0) cmbConstruction->setCurrentIndex(-1);
        if (Constructions && Constructions->GetCount() == 1) {
            // A construction that does not tell its kind leaves the element's own: the kind the
            // dialog shows is the one OK stores.
            TSkylightType kind =
                sky.skType == TSkylightType::stRoofWindow
                    ? TSkylightType::stRoofWindow
                    : SkylightKindOfConstruction(dynamic_cast<const TCnsGlazed*>(Constructions->GetItem(0)));
            if (kind == TSkylightType::stNone) kind = sky.skType;
            cmbType->setCurrentIndex(static_cast<int>(kind) - 1);
            typeTag_ = cmbType->currentIndex();
            // Called directly because setting the box in code does not raise activated. It records
            // the position for the kind, which SetTypeState then reads back, so the order of these
            // two calls matters.
            cmbConstructionChange();
            SetTypeState(kind);
        }
    } else {
        const TConstruction* own =
            (!typesDiffer_ && Constructions) ? Constructions->getByBoCode(sky.elConstruction, false) : nullptr;
        // A construction that differs from the one shown blanks the box, and SaveDetail takes a
        // blank box as leave each element its own.
        if (cmbConstruction->currentText() != (own ? ToQ(own->boName) : QString()))
            cmbConstruction->setCurrentIndex(-1);
    }
    if (shaftShown) MergeSpin(spnShaftResistance, sky.skShaftResistance, first);
    // The shaft follows the construction; the model takes it as it is shown.
    if (first) {
        if (sky.skType != TSkylightType::stNormal) {
            sky.skShaftType = stNoneShaft;
        } else if (sky.skShaftType == stNoneShaft && Constructions && Constructions->GetCount() == 1) {
            sky.skShaftType = ShaftKindOfConstruction(dynamic_cast<const TCnsGlazed*>(Constructions->GetItem(0)));
        }
        edtShaftType->setText(ToQ(gSkylightShaftTypeNames[sky.skShaftType]));
    } else {
        // With more than one element the shaft type is left blank even if they agree; SaveDetail
        // works it out from each element's construction and does not read this text.
        edtShaftType->clear();
    }
    UpdateOpeningState();
}

void TfrmElmSkylight::SaveDetail(TElement* element) {
    TElmSkylight& sky = skylightOf(element, "TfrmElmSkylight.SaveDetail() error");
    // The old kind and construction are noted before the inherited save, which may overwrite the
    // construction from the box. They are needed below to restore it when the box was blank.
    const TSkylightType oldType = sky.skType;
    const int oldConstruction = sky.elConstruction;
    TfrmExternalElement::SaveDetail(element);
    if (loaded_ == 1) sky.boName = ToStd(edtName->text());
    const TSkylightType type = TypeShown();
    // The one kind shown is written to the element being saved, which relies on btnEditClick
    // having refused a selection of mixed kinds.
    sky.skType = type;
    // The construction: a blank box keeps each element's own, unless the kind changed (then the
    // old one is of the other kind's list).
    const bool blank = cmbConstruction->currentText().isEmpty();
    if (type != TSkylightType::stNone && !blank) {
        const TConstruction* chosen = Constructions ? Constructions->getByBoName(ToStd(cmbConstruction->currentText()), false) : nullptr;
        // The name is looked up in the list of the kind shown; a name that is not found stores -1,
        // no construction.
        sky.elConstruction = chosen ? chosen->boCode : -1;
    } else if (blank && type == oldType) {
        sky.elConstruction = oldConstruction;
    } else {
        sky.elConstruction = -1;
    }
    // The lit zone.
    if (cmbZoneLit->isEnabled() && cmbZoneLit->currentIndex() >= 0) {
        const TZone* zone = DesignVariation() ? DesignVariation()->Zones->getByBoName(ToStd(cmbZoneLit->currentText()), true)
                                              : nullptr;
        sky.skZoneLit = zone ? zone->boCode : -1;
    } else if (!cmbZoneLit->isEnabled() && type != TSkylightType::stNormal) {
        // Reached when the box is closed and the element is not a skylight. An open box without a
        // selection matches neither branch, so there each element keeps the zone it had.
        sky.skZoneLit = -1;
    }
    // Shadings: a box without a selection keeps each element's; a skylight has no indoor shading.
    if (!cmbFixedShade->isEnabled())
        sky.skIndoorShading = isNone;
    else if (cmbFixedShade->currentIndex() >= 0)
        sky.skIndoorShading = static_cast<TIndoorShading>(cmbFixedShade->currentIndex());
    if (cboOutdoorShading->currentIndex() >= 0)
        sky.skOutdoorShading = static_cast<TOutdoorShading>(cboOutdoorShading->currentIndex());
    // The shaft follows the construction the element is left with.
    if (type != TSkylightType::stNormal)
        sky.skShaftType = stNoneShaft;
    else
        sky.skShaftType = ShaftKindOfConstruction(SkylightConstructions ? SkylightConstructions->getByBoCode(sky.elConstruction, false)
                                                                        : nullptr);
    // Disabled by the kind: none; blank: each element's own.
    auto spin = [](TSpinField* field, float& value, double scale) {
        if (!field->isEnabled())
            value = 0;
        else if (!field->IsBlank())
            value = static_cast<float>(field->Value() / scale);
    };
    // 450 in the field is stored as 0.45. A roof window's fields are disabled, so it gets 0 for
    // all three values, while a blank open field changes nothing.
    spin(spnShaftLength, sky.skShaftLength, 1000);
    spin(spnShaftReflectance, sky.skShaftReflectance, 1);
    spin(spnShaftResistance, sky.skShaftResistance, 1);
    // A grey box yields no value from MergedCheck, so elements that differed keep their own
    // setting; a disabled box stores false.
    auto check = [](QCheckBox* box, bool& value) {
        if (!box->isEnabled())
            value = false;
        else if (std::optional<bool> checked = MergedCheck(box))
            value = *checked;
    };
    check(chkDiffuser, sky.skDiffuser);
    check(chkVented, sky.skVented);
}

// Answers the user's choice of another kind. Without a loaded element, or when the same entry is
// picked again, it does nothing, so the shaft fields are not reset needlessly.
void TfrmElmSkylight::cmbTypeChange() {
    if (!current_) return;
    const int index = cmbType->currentIndex();
    if (index == typeTag_) return;
    const TSkylightType type = static_cast<TSkylightType>(index + 1);
    {
        LoadingScope quiet;
        cmbConstruction->clear();
        Constructions = ListOfKind(type);
        if (Constructions)
            for (int i = 0; i < Constructions->GetCount(); ++i)
                cmbConstruction->addItem(ToQ(Constructions->GetItem(i)->boName));
        cmbConstruction->setCurrentIndex(-1);
    }
    // Called after the quiet scope has closed, so that SetTypeState sees a user's change and not a
    // load, and chooses its values accordingly. The box was filled with the kind's list above, so
    // here it just gets its remembered position.
    SetTypeState(type);
    DataChanged();
    typeTag_ = index;
}

// Remembers the chosen position under its kind and, for a skylight, brings the shaft fields in
// line with the construction. A type box without a selection is recorded under the roof window, as
// the test asks just whether the kind is normal.
void TfrmElmSkylight::cmbConstructionChange() {
    const int position = cmbConstruction->currentIndex();
    if (TypeShown() != TSkylightType::stNormal) {
        RememberConstructionPosition(TSkylightType::stRoofWindow, position);
    } else {
        RememberConstructionPosition(TSkylightType::stNormal, position);
        const auto* list = dynamic_cast<const TCnsGlazeds*>(Constructions);
        const auto* chosen = list && position >= 0
                                 ? dynamic_cast<const TCnsGlazed*>(list->getByBoName(ToStd(cmbConstruction->currentText()), true))
                                 : nullptr;
        if (chosen) {
            LoadingScope quiet;
            // The default reflectance is put in when the loaded element is not already a skylight,
            // for example after a roof window was switched to one. An existing skylight keeps the
            // reflectance in the field when its construction changes, while the shaft type text
            // below follows in both cases.
            if (SkylightKindOfConstruction(chosen) == TSkylightType::stNormal &&
                !(current_ && current_->skType == TSkylightType::stNormal))
                spnShaftReflectance->SetText(ToQ(TwoDecimals(DefaultShaftReflectance())));
            edtShaftType->setText(ToQ(gSkylightShaftTypeNames[ShaftKindOfConstruction(chosen)]));
        }
    }
    DataChanged();
}

// Prepares the detail for the inherited cancel. If the user had switched to a kind without
// constructions, Constructions was left null, so the list of the element's stored kind is put
// back. This reads current_ and must therefore come before it is cleared.
void TfrmElmSkylight::btnCancelClick() {
    if (current_) {
        TCnsGlazeds* list = ListOfKind(current_->skType == TSkylightType::stRoofWindow ? TSkylightType::stRoofWindow
                                                                                      : TSkylightType::stNormal);
        if (!list || list->GetCount() == 0)
            Constructions = nullptr;
        else if (!Constructions)
            Constructions = list;
    }
    // With no current element cmbTypeChange returns at once, so it cannot act on an element whose
    // edit has been given up.
    current_ = nullptr;
    typeTag_ = cmbType->currentIndex();
    TfrmExternalElement::btnCancelClick();
}

// ---------------------------------------------------------------------------------------------
// The dialog

TfrmElmSkylightDlg::TfrmElmSkylightDlg(QWidget* parent) : TfrmElementDlg(parent) {
    setObjectName(QStringLiteral("frmElmSkylightDlg"));
    MatchScreenDpi();
    HelpContext = SkylightDetailHelp;
}

// The result is set to none first and becomes mrOk just when saveToMaster reports success, so a
// refused save does not end the dialog as accepted. btnEditClick takes mrOk as the sign to record
// the template and announce the change.
void TfrmElmSkylightDlg::btnOkClick() {
    SetModalResult(mrNone);
    if (!DetailFrame()) return;
    if (DetailFrame()->saveToMaster()) SetModalResult(mrOk);
}

}  // namespace zor
