/*
 * Carries out the behaviour shared by building elements and their lists. A list receives an action
 * in IterateElements and either answers it itself or passes it to its elements, whose
 * IterateAction adds to Sum or marks the element or its construction. An element finds its
 * construction through the list that owns it, so most construction lookups need an owner that is a
 * TElements. Card writing starts here with the common fields and leaves the line open for the
 * concrete class. Reading a stream takes extra care to keep a separately stored area.
 */
#include "building/element.h"

#include "building/designvariation.h"
#include "building/lookup.h"
#include "building/rounding.h"
#include "constructions/constructionlist.h"
#include "constructions/opaqueconstruction.h"
#include "config/deckcontext.h"
#include "config/deckfields.h"
#include "config/globals.h"
#include "platform/userinterface.h"

namespace zor {

const std::array<const char*, 4> gPartitionAdjacencyNames = {"Ground", "Outdoor Air", "Neighbour", "Current"};

const char* PseudoZoneName(int Code) {
    // The range test keeps the index within 0 to 3; -102, for instance, gives index 1, "Outdoor
    // Air".
    if (Code < pzGround || Code > pzCurrent) return nullptr;
    return gPartitionAdjacencyNames[static_cast<std::size_t>(Code - pzGround)];
}

namespace {

// Guards the per-context arrays EngineNumber and InUse: an overridden GetContext that returns
// anything outside 0 to 3 raises an error instead of indexing out of bounds.
std::size_t ContextIndex(int Context, const char* caller) {
    if (Context < 0 || Context > 3)
        throw InternalError(std::string("Internal error: ") + caller + " - usage context " + std::to_string(Context));
    return static_cast<std::size_t>(Context);
}

}  // namespace

// ---- TElement ----

ZOR_REGISTER_CLASS(TElement) {
    using E = TElement;
    // The setter is SetStoredArea rather than the bare field, because the height and length
    // setters that run later in a stream read overwrite elArea.
    p.Float("elArea", [](const E& e) { return e.GetelArea(); }, &E::SetStoredArea);
    p.Integer("elConstruction", &E::elConstruction).Default(-1);
    p.Float("elHeight", &E::elHeight).Setter(&E::SetelHeight);
    p.Float("elLength", &E::elLength).Setter(&E::SetelLength);
    p.Boolean("elMatched", &E::elMatched);
    p.Integer("elParentZone", &E::elParentZone).Setter([](E& e, int v) { e.SetelParentZone(v); }).Default(-1);
    p.Float("elOpeningArea", &E::elOpeningArea);
    p.Boolean("elCloseable", &E::elCloseable);
    p.Boolean("elOpeningIsControlled", &E::elOpeningIsControlled);
    p.Boolean("elHasInsectScreens", &E::elHasInsectScreens);
}

void TElement::InitObject() {
    inherited::InitObject();
    Modelled = true;
    elHasInsectScreens = true;
    Removed = false;
}

void TElement::WriteToStream(MemoryStream& Stream, bool Deep) { TBunObject::WriteToStream(Stream, Deep); }

// readingStream_ makes SetStoredArea remember the area it is given, and ReadExtras puts it back
// after the properties. With a stored area of 12.5, height 2.5 and length 4, the setters leave 10
// and ReadExtras restores 12.5.
void TElement::ReadFromStream(MemoryStream& Stream, bool Deep) {
    readingStream_ = true;
    areaRead_ = 0;  // a stream without elArea holds an area of 0
    try {
        TBunObject::ReadFromStream(Stream, Deep);
    } catch (...) {
        // The flag must also fall when reading fails, or later changes of the area would still be
        // taken for stream values.
        readingStream_ = false;
        throw;
    }
    readingStream_ = false;
}

void TElement::ReadExtras(MemoryStream& Stream, bool Deep) {
    if (readingStream_ && KeepsStoredArea()) elArea = areaRead_;
    readingStream_ = false;
    inherited::ReadExtras(Stream, Deep);
}

void TElement::SetStoredArea(float Value) {
    elArea = Value;
    if (readingStream_) areaRead_ = Value;
}

// Replaces whatever area was stored before, so an area that differs from length x height has to be
// set after both dimensions.
void TElement::SetelHeight(float Value) {
    elHeight = Value;
    elArea = elLength * elHeight;
}

void TElement::SetelLength(float Value) {
    elLength = Value;
    elArea = elLength * elHeight;
}

float TElement::GetelArea() const { return elArea; }

void TElement::SetelParentZone(int Code) { elParentZone = Code; }

TElements& TElement::OwnerList(const char* Caller) const {
    auto* list = dynamic_cast<TElements*>(Owner());
    if (!list) throw InternalError(std::string(Caller) + ": Owner not a TElements");
    return *list;
}

// The primary search stays silent because the code may still be on the secondary list. An element
// whose list has no secondary constructions therefore gets nullptr without any message. The owner
// is not examined when elConstruction is negative.
TConstruction* TElement::GetConstruct() const {
    if (elConstruction < 0) return nullptr;
    const TElements& list = OwnerList("GetConstructIndex");
    TConstruction* found = list.PrimaryConstructions ? list.PrimaryConstructions->getByBoCode(elConstruction, false) : nullptr;
    if (!found && list.SecondaryConstructions) found = list.SecondaryConstructions->getByBoCode(elConstruction, true);
    return found;
}

int TElement::GetConstructIndex() {
    TConstruction* construction = GetConstruct();
    return construction ? construction->EngineNumber[ucExternal] : 0;
}

int TElement::GetContext() const { return ucExternal; }

void TElement::AddAreaInUse() {
    // While the calculation's derived model stands, an element that handed its place to derived
    // copies (a split roof, floor or ceiling) counts through them; counting it as well would give
    // the parts of its construction its area a second and a third time.
    if (!Modelled && CurrentDV() && CurrentDV()->Calculation()) return;
    if (TConstruction* construction = GetConstruct())
        construction->SetcoAreaInUse(construction->coAreaInUse + GetelArea());
}

void TElement::MarkConstructionUsed() {
    if (TConstruction* construction = GetConstruct())
        construction->InUse[ContextIndex(GetContext(), "TElement.MarkConstructionUsed")] = true;
}

TConstruction* TElement::GetSplitConstruct() const {
    // Called only for its check: GetConstruct skips the owner test when elConstruction is
    // negative, and this keeps the test in that case too.
    OwnerList("GetSplitConstruct");
    TConstruction* construction = GetConstruct();
    if (!construction) {
        UI().MessageDlg("", "Missing element construction!", MsgDlgType::Error, mbOK);
        return nullptr;
    }
    // The preference only sets the order: when the preferred part is missing, the other one is
    // taken, and nullptr results if neither exists.
    switch (SplitPartPreference()) {
        case spUpperFirst: return construction->UpperPart ? construction->UpperPart : construction->LowerPart;
        case spLowerFirst: return construction->LowerPart ? construction->LowerPart : construction->UpperPart;
        case spNone: break;
    }
    return nullptr;
}

int TElement::SplitConstructIndex() const {
    TConstruction* part = GetSplitConstruct();
    return part ? part->EngineNumber[ContextIndex(GetContext(), "TElement.SplitConstructIndex")] : 0;
}

double TElement::ConstructionThickness() const {
    TConstruction* construction = GetConstruct();
    return construction ? construction->GetTotalThickness() : 0.0;
}

void TElement::IterateAction(int Action, int& Sum, int ZoneNumber) {
    (void)ZoneNumber;
    switch (Action) {
        // Each area is rounded before it is added, so small errors accumulate: three elements of
        // 2.4 m² give 6, not 7. Halves go to the even number, 2.5 to 2 and 3.5 to 4.
        case eaAreaSum: Sum += RoundHalfEven(GetelArea()); break;
        case eaAddAreaInUse: AddAreaInUse(); break;
        case eaMarkModelled: Modelled = true; break;
        case eaMarkConstructionUsed:
            // Elements that are not modelled leave the flag as it is; they do not clear it.
            if (Modelled) MarkConstructionUsed();
            break;
        default: break;  // the other actions are the concrete classes' or the lists'
    }
}

std::string TElement::CardName() const { return "Element card " + boName; }

// The line is left open because the concrete class appends its fields to the same card; an
// override must call this first and end the line itself.
void TElement::WriteScratch() {
    DeckContext& deck = Deck();
    const int construction = GetConstructIndex();
    deck.Out() << DeckCard(CardName(), " 3").Int(deck.CurrentZoneNumber, 3).Int(construction, 3).Line();
    deck.CountElementCard(construction);
}

void TElement::WriteScratch2() {
    int number = GetConstructIndex();
    // Number 0 means no construction or one without an external engine number, as a split
    // construction may have; the part's number then stands in. With no construction at all, this
    // step brings up the error box of GetSplitConstruct.
    if (number == 0) number = SplitConstructIndex();
    Deck().Out2() << DeckCard(CardName(), " 3").Int(Deck().CurrentZoneNumber, 3).Int(number, 3).Line();
}

void TElement::RenewCodes() { NewBoCode(); }

// ---- TElmExternalElement ----

ZOR_REGISTER_CLASS(TElmExternalElement) {
    using E = TElmExternalElement;
    // Reads through the virtual getter, so a door publishes the azimuth of its wall and not its
    // own exAzimuth field.
    p.Integer("exAzimuth", [](const E& e) { return e.GetexAzimuth(); }, [](E& e, int v) { e.SetexAzimuth(v); });
    p.Integer("exFixedShade", &E::exFixedShade).Default(-1);
    p.Integer("exPitch", &E::exPitch);
}

void TElmExternalElement::WriteToStream(MemoryStream& Stream, bool Deep) { TElement::WriteToStream(Stream, Deep); }

void TElmExternalElement::ReadFromStream(MemoryStream& Stream, bool Deep) { TElement::ReadFromStream(Stream, Deep); }

int TElmExternalElement::GetexAzimuth() const { return exAzimuth; }

void TElmExternalElement::SetexAzimuth(int Value) { exAzimuth = Value; }

void TElmExternalElement::IterateOpening(int Action, int& Sum, int ZoneNumber) {
    // The qualified call bypasses virtual dispatch, so a class whose IterateAction forwards to
    // this method does not recurse endlessly. The base ignores eaCount, hence the increment below.
    TElement::IterateAction(Action, Sum, ZoneNumber);
    if (Action == eaCount) ++Sum;
}

namespace {

// The construction of an external element as its property getters see it: asserted owner, looked
// up with complaint; nullptr without construction or when it is not a one-sided opaque one.
const TCnsExternal* ExternalConstruction(const TElmExternalElement& e, const char* caller) {
    const TElements& list = e.OwnerList(caller);
    if (e.elConstruction < 0 || !list.PrimaryConstructions) return nullptr;
    // The cast yields nullptr for a construction of another kind, such as a glazed one, which the
    // getters below turn into -1.
    return dynamic_cast<const TCnsExternal*>(list.PrimaryConstructions->getByBoCode(e.elConstruction, true));
}

}  // namespace

int TElmExternalElement::GetConstructExtAbsorbtance() const {
    const TCnsExternal* c = ExternalConstruction(*this, "GetConstructExtAbsorbtance");
    return c ? c->ecAbsorptanceExternal : -1;
}

int TElmExternalElement::GetConstructIntAbsorbtance() const {
    const TCnsExternal* c = ExternalConstruction(*this, "GetConstructIntAbsorbtance");
    return c ? c->ecAbsorptanceInternal : -1;
}

double TElmExternalElement::GetConstructEmissivity() const {
    const TCnsExternal* c = ExternalConstruction(*this, "GetConstructEmissivity");
    return c ? static_cast<double>(c->ecEmissivity) : -1.0;
}

int TElmExternalElement::GetConstructExtColour() const {
    const TCnsExternal* c = ExternalConstruction(*this, "GetConstructExtColour");
    return c ? c->ecColourExternal : -1;
}

int TElmExternalElement::GetConstructIntColour() const {
    const TCnsExternal* c = ExternalConstruction(*this, "GetConstructIntColour");
    return c ? c->ecColourInternal : -1;
}

// ---- TElements ----

ZOR_REGISTER_CLASS(TElements) {}

void TElements::Adopt(TElement& Element) {
    // Goes through the virtual setter so that an element with lists of its own can hand the zone
    // on to them. An element that already has a zone keeps it.
    if (Element.elParentZone == -1) Element.SetelParentZone(ParentZoneCode);
}

TElement* TElements::Add(std::unique_ptr<TElement> Element) {
    if (!Element) throw InternalError("Internal error: " + ClassName() + ".Add - no element");
    // Runs before the list takes ownership, so an Adopt override must not expect to find the
    // element on the list yet.
    Adopt(*Element);
    return static_cast<TElement*>(TBunList::Add(std::move(Element)));
}

TElement* TElements::AddNewElement() {
    std::unique_ptr<TBunObject> made = NewItem(true);
    auto* element = dynamic_cast<TElement*>(made.get());
    if (!element) throw InternalError("Internal error: " + ClassName() + ".AddNew - the list makes no elements");
    // Ownership is released only after the cast has succeeded; on failure, made still owns the
    // object and frees it as the exception leaves.
    made.release();
    return Add(std::unique_ptr<TElement>(element));
}

TElement* TElements::getByBoCode(int Code, bool Complain) const {
    return static_cast<TElement*>(LookUpByCode(*this, Code, Complain));
}

void TElements::IterateElements(int Action, int Kind, int ZoneNumber, int& Sum) {
    if (Action == eaWriteCards) {
        WriteScratch(Kind);
        if (Program().Scratch2Enabled) WriteScratch2(Kind);
        return;
    }
    // Most kinds are counted by list length without asking the elements. Windows go on to the loop
    // below, where each one adds its own share to Sum.
    if (Action == eaCount && Kind != ekWindows) {
        Sum += GetCount();
        return;
    }
    // An action may append elements (a split); those are not visited in this pass.
    const int count = GetCount();
    for (int i = 0; i < count; ++i) GetItem(i)->IterateAction(Action, Sum, ZoneNumber);
}

void TElements::WriteScratch(int Kind) {
    (void)Kind;
    for (TBunObject* item : Items()) {
        auto* element = static_cast<TElement*>(item);
        // Elements that handed their place to derived copies are not modelled and get no card
        // here; the copies are written in their stead.
        if (element->Modelled) element->WriteScratch();
    }
}

void TElements::WriteScratch2(int Kind) {
    (void)Kind;
    for (TBunObject* item : Items())
        if (item->InheritsFrom("TElmRoof")) static_cast<TElement*>(item)->WriteScratch2();
}

// Running backwards keeps the positions still to be visited valid, since a deletion shifts only
// the items behind it.
void TElements::DeleteTemporary() {
    // By position rather than by code: a derived element may carry the code of the element it was
    // made from, and that one must stay.
    for (int i = GetCount() - 1; i >= 0; --i)
        if (GetItem(i)->Derived) Delete(i);
}

bool TElements::HasOpeningArea() const {
    for (TBunObject* item : Items())
        if (static_cast<TElement*>(item)->elOpeningArea > 0) return true;
    return false;
}

void TElements::RenewCodes(int FirstIndex) {
    // A negative FirstIndex is treated as 0, and one at or past the count renews nothing.
    for (int i = std::max(FirstIndex, 0); i < GetCount(); ++i) GetItem(i)->RenewCodes();
}

}  // namespace zor
