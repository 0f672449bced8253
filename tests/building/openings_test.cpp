// Windows, doors and opaque louvres: defaults from the project defaults, assignment, streams, the
// parent wall's azimuth, data checks, lists, clipboard formats and the embodied-CO2 window take-off.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "openingfixture.h"

using namespace zor;
using namespace zortest;

namespace {

// Builds openings on one zone and one wall, changes a single thing and compares what the code then
// holds, writes or reports. SetUp gives the three lists their zone and wall codes, and elements
// added without such codes take them from the list. Project defaults must be set before an element
// is made, because make with true reads them at once. The checks append to program-wide vectors,
// read through Errors() and Warnings() and cleared between cases. The last group derives from the
// same fixture and runs UpdateEmbodiedWindows on small input and row tables, reading the results
// from the inputs it changed.
TEST_F(Openings, WindowTypeComesFromTheDefaultsDisplayNameExactly) {
    const struct {
        const char* text;
        TWindowType expected;
    } cases[] = {{"Double or Single Hung", wtDoubleHung},
                 {"Sliding", wtSliding},
                 {"Other", wtOther},
                 {"double or single hung", wtAwning},
                 {"Sliding ", wtAwning},
                 {"", wtAwning},
                 {"Bifold", wtAwning}};
    for (const auto& c : cases) {
        // Set before make, since the type is taken at construction. The comparison is on the whole
        // text: "Sliding" matches, but "Sliding " with a trailing blank, or a change of case, ends
        // as wtAwning like an empty or unknown name.
        Defaults().cfWindowType = c.text;
        EXPECT_EQ(TElmWindow::make(nullptr, true)->wiWindowType, c.expected) << c.text;
    }
}

// The default sizes are texts in millimetres while the elements hold metres, so "2100" has to
// arrive as 2.1 and "870" as 0.87. The check boxes are texts too, "true" or "false".
TEST_F(Openings, NewElementsTakeTheProjectDefaults) {
    TConfigProjectDefaults& d = Defaults();
    d.cfWindowHeadHeightValue = "2100";
    d.cfWindowHeightValue = "1200";
    d.cfWindowWidthValue = "900";
    d.cfWindowWeatherStrippedChk = "true";
    d.cfWindowInsectScreensChk = "true";
    d.cfDoorWeatherStrippedChk = "true";
    d.cfDoorInsectScreensChk = "true";
    d.cfDoorHeightValue = "2040";
    d.cfDoorWidthValue = "870";
    // Set opposite to the window and door values, so that a louvre reading one of their
    // insect-screen defaults would come out true and fail below.
    d.cfOpaqueInsectScreensChk = "false";

    auto w = TElmWindow::make(nullptr, true);
    EXPECT_FLOAT_EQ(w->wiHeadHeight, 2.1f);
    EXPECT_FLOAT_EQ(w->elHeight, 1.2f);
    EXPECT_FLOAT_EQ(w->elLength, 0.9f);
    // The area is not a default of its own; it follows from height and length, here 1.2 x 0.9 =
    // 1.08 m².
    EXPECT_FLOAT_EQ(w->GetelArea(), 1.2f * 0.9f);
    EXPECT_TRUE(w->wiWeatherStripped);
    EXPECT_TRUE(w->elHasInsectScreens);
    EXPECT_EQ(w->wiIndoorCovering, icHollandBlinds);
    EXPECT_EQ(w->wiOpenableType, -1);
    EXPECT_EQ(w->wiParentWall, -1);
    EXPECT_EQ(w->wiGapSize, gsMedium);
    // A new element starts at stream version 2, which decides whether its openable type and window
    // type survive a write and read.
    EXPECT_EQ(w->boExtCode, 2);
    EXPECT_TRUE(w->Modelled);

    auto door = TElmDoor::make(nullptr, true);
    EXPECT_FLOAT_EQ(door->elHeight, 2.04f);
    EXPECT_FLOAT_EQ(door->elLength, 0.87f);
    EXPECT_FLOAT_EQ(door->doHeadHeight, 2.1f);
    EXPECT_EQ(door->doOpenablePercent, 100);
    EXPECT_EQ(door->doGapSize, gsdMedium);
    EXPECT_TRUE(door->doWeatherStripped);
    EXPECT_TRUE(door->elHasInsectScreens);
    EXPECT_EQ(door->doParentWall, -1);

    auto louvre = TElmOpaqueLouvre::make(nullptr, true);
    // Exactly zero, not merely small: a louvre has no default size, and the data check reports it
    // until one is set.
    EXPECT_EQ(louvre->elHeight, 0.0f);
    EXPECT_EQ(louvre->elLength, 0.0f);
    EXPECT_FLOAT_EQ(louvre->olHeadHeight, 2.1f);
    EXPECT_EQ(louvre->olOpenablePercent, 90);
    EXPECT_EQ(louvre->olGapSize, gsolSmall);
    EXPECT_FALSE(louvre->olWeatherStripped);  // the door's default does not reach louvres
    EXPECT_FALSE(louvre->elHasInsectScreens);
    EXPECT_EQ(louvre->olParentWall, -1);
}

TEST_F(Openings, ADefaultSizeThatIsNoNumberRaisesTheConversionError) {
    // The last character is the letter O, not a zero. The conversion must refuse the whole text
    // instead of taking the leading 90.
    Defaults().cfWindowWidthValue = "90O";
    EXPECT_THROW(TElmWindow::make(nullptr, true), ConversionError);
    // Empty text counts as no number either. The bad window width is still in place here, but the
    // door fails on its own height.
    Defaults().cfDoorHeightValue = "";
    EXPECT_THROW(TElmDoor::make(nullptr, true), ConversionError);
    EXPECT_NO_THROW(TElmOpaqueLouvre::make(nullptr, true));  // louvres take no size from the defaults
}

// The setter takes a plain int, so it has to guard the range itself. Of the four values tried,
// only wtSliding is kept; 6, -1 and 42 are turned into wtAwning without an exception.
TEST_F(Openings, AWindowTypeOutsideTheEnumerationBecomesAwning) {
    auto w = TElmWindow::make(nullptr, true);
    const PropInfo* type = w->GetClassInfo().FindProperty("wiWindowType");
    ASSERT_NE(type, nullptr);
    for (int value : {int(wtSliding), 6, -1, 42}) {
        w->SetwiWindowType(value);
        EXPECT_EQ(w->wiWindowType, value == wtSliding ? wtSliding : wtAwning) << value;
    }
    // Setting by enumerator name through the property record must reach the same field as the
    // setter, and a valid name must not be caught by the fallback to wtAwning.
    SetEnumProp(*w, *type, "wtLouvre");
    EXPECT_EQ(w->wiWindowType, wtLouvre);
}

// AssignTo is called on the source and writes into its argument. The source values are chosen to
// differ from a new element's, so a value that was not copied shows in the target.
TEST_F(Openings, AssignToCopiesTheSharedValuesAndRefusesOtherClasses) {
    auto source = TElmWindow::make(nullptr, true);
    source->wiOutdoorCovering = ocOutdoorVenetians;
    source->wiIndoorCovering = icClosedWeave;
    source->wiHeadHeight = 2.4f;
    source->wiHorizontalOffset = 0.6f;
    source->wiOpenablePercent = 45;
    source->wiWindowType = wtCasement;
    source->wiName = "North";
    source->wiOpenableType = 3;
    auto target = TElmWindow::make(nullptr, true);
    source->AssignTo(*target);
    EXPECT_EQ(target->wiOutdoorCovering, ocOutdoorVenetians);
    EXPECT_EQ(target->wiIndoorCovering, icClosedWeave);
    EXPECT_FLOAT_EQ(target->wiHeadHeight, 2.4f);
    EXPECT_FLOAT_EQ(target->wiHorizontalOffset, 0.6f);
    EXPECT_EQ(target->wiOpenablePercent, 45);
    EXPECT_EQ(target->wiWindowType, wtCasement);
    EXPECT_EQ(target->wiName, "");        // not among the assigned values
    EXPECT_EQ(target->wiOpenableType, -1);

    auto door = TElmDoor::make(nullptr, true);
    door->doHeadHeight = 2.3f;
    door->doHorizontalOffset = 1.1f;
    // Unlike the window, the door does pass on its openable type, so 2 is expected in the other
    // door.
    door->doOpenableType = 2;
    door->doOpenablePercent = 50;
    auto otherDoor = TElmDoor::make(nullptr, true);
    door->AssignTo(*otherDoor);
    EXPECT_FLOAT_EQ(otherDoor->doHeadHeight, 2.3f);
    EXPECT_FLOAT_EQ(otherDoor->doHorizontalOffset, 1.1f);
    EXPECT_EQ(otherDoor->doOpenableType, 2);
    EXPECT_EQ(otherDoor->doOpenablePercent, 50);

    auto louvre = TElmOpaqueLouvre::make(nullptr, true);
    auto otherLouvre = TElmOpaqueLouvre::make(nullptr, true);
    louvre->olOpenablePercent = 30;
    louvre->AssignTo(*otherLouvre);
    EXPECT_EQ(otherLouvre->olOpenablePercent, 30);

    // Caught by hand because the message is compared too, and it must name both classes, source
    // first. FAIL() leaves the test if nothing is thrown.
    try {
        source->AssignTo(*door);
        FAIL() << "assigned a window to a door";
    } catch (const ComponentError& e) {
        EXPECT_STREQ(e.what(), "Cannot assign a TElmWindow to a TElmDoor");
    }
    EXPECT_THROW(louvre->AssignTo(*door), ComponentError);
    EXPECT_THROW(door->AssignTo(*louvre), ComponentError);
    // The door still has the 50 set earlier, so the three refused assignments did not overwrite
    // its percentage on the way to the exception.
    EXPECT_EQ(door->doOpenablePercent, 50);
}

TEST_F(Openings, AVersionZeroWindowReadsWithoutOpenableAndWindowType) {
    auto old = TElmWindow::make(nullptr, true);
    // The version is lowered on the object before writing. With 0, the values 3 and wtSliding do
    // not come through and the reader ends with -1 and wtAwning, while the openable percentage of
    // 40 does.
    old->boExtCode = 0;
    old->wiOpenableType = 3;
    old->wiWindowType = wtSliding;
    old->wiOpenablePercent = 40;
    MemoryStream s;
    old->WriteToStream(s, true);
    // Writing leaves the position at the end of the stream, so it has to go back to the start
    // before the same stream can be read.
    s.Rewind();
    auto read = TElmWindow::make(nullptr, false);
    read->ReadFromStream(s, true);
    EXPECT_EQ(read->wiOpenableType, -1);
    EXPECT_EQ(read->wiWindowType, wtAwning);
    EXPECT_EQ(read->wiOpenablePercent, 40);
    // The version is raised to 2 by reading, so the window is no longer marked as an old one and a
    // later write can keep both types.
    EXPECT_EQ(read->boExtCode, 2);

    // A current stream keeps both.
    old->boExtCode = 2;
    MemoryStream current;
    old->WriteToStream(current, true);
    current.Rewind();
    auto again = TElmWindow::make(nullptr, false);
    again->ReadFromStream(current, true);
    EXPECT_EQ(again->wiOpenableType, 3);
    EXPECT_EQ(again->wiWindowType, wtSliding);
}

// Writing what was read gives the same bytes.
template <class T>
void ExpectStreamRoundTrip(T& original) {
    MemoryStream first;
    original.WriteToStream(first, true);
    first.Rewind();
    auto read = T::make(nullptr, false);
    read->ReadFromStream(first, true);
    // Checked apart from the bytes: a trailing value left unread could happen to equal the new
    // object's own starting value, and the second write would then look the same although the
    // reader had stopped early.
    EXPECT_TRUE(first.AtEnd());
    MemoryStream second;
    read->WriteToStream(second, true);
    EXPECT_EQ(first.Bytes(), second.Bytes()) << original.ClassName();
}

// Fields are moved away from their starting values before each round trip, since a field that is
// dropped while still at its default would be written back identically and go unnoticed.
TEST_F(Openings, EveryClassWritesWhatItReadsByteForByte) {
    TElmWindow* w = GoodWindow();
    w->wiOutdoorCovering = oc60ShadeCloth;
    w->wiIndoorCovering = icVenetianBlinds;
    w->wiName = "Bay";
    w->wiGapSize = gsLarge;
    w->wiWindowType = wtOther;
    w->wiInsectScreen = true;
    w->exFixedShade = 14;
    w->elOpeningArea = 0.7f;
    ExpectStreamRoundTrip(*w);
    // Reads the stored field instead of calling GetelArea(), and expects it to hold 1.2 x 1.8 =
    // 2.16 m² after the window has been written.
    EXPECT_FLOAT_EQ(w->elArea, 1.2f * 1.8f);

    auto* door = AddTo<TElmDoor>(*doors);
    door->doName = "Front";
    door->doGapSize = gsdLarge;
    door->doHorizontalOffset = 0.3f;
    ExpectStreamRoundTrip(*door);

    auto* louvre = AddTo<TElmOpaqueLouvre>(*louvres);
    louvre->olName = "Vent";
    louvre->olGapSize = gsolLarge;
    louvre->SetelHeight(0.6f);
    louvre->SetelLength(0.4f);
    ExpectStreamRoundTrip(*louvre);

    // The lists still hold the elements added above, so this round trip covers the list's own
    // values and its items together.
    for (TBunList* list : std::initializer_list<TBunList*>{windows.get(), doors.get(), louvres.get()}) {
        MemoryStream s;
        list->WriteToStream(s, true);
        s.Rewind();
        // The copy must be of the same class as the list being read, chosen here by comparing
        // pointers. Each branch is wrapped in the base pointer type because the conditional
        // operator needs one common type.
        std::unique_ptr<TBunList> copy = list == windows.get()   ? std::unique_ptr<TBunList>(TElmWindows::make(nullptr))
                                         : list == doors.get() ? std::unique_ptr<TBunList>(TElmDoors::make(nullptr))
                                                               : std::unique_ptr<TBunList>(TElmOpaqueLouvres::make(nullptr));
        copy->ReadFromStream(s, true);
        MemoryStream again;
        copy->WriteToStream(again, true);
        EXPECT_EQ(s.Bytes(), again.Bytes()) << list->ClassName();
    }
}

// The azimuth is looked up on each call through the current design variation, the zone with the
// element's code, that zone's wall list and the wall with the parent code. The steps below break
// one link at a time, and each break gives -9999.
TEST_F(Openings, AzimuthIsTheParentWallsOrMissing) {
    auto* w = AddTo<TElmWindow>(*windows);
    auto* door = AddTo<TElmDoor>(*doors);
    auto* louvre = AddTo<TElmOpaqueLouvre>(*louvres);
    EXPECT_EQ(w->GetexAzimuth(), 135);
    EXPECT_EQ(door->GetexAzimuth(), 135);
    EXPECT_EQ(louvre->GetexAzimuth(), 135);

    w->wiParentWall = wall->boCode + 100;   // no such wall in the zone
    door->elParentZone = zone->boCode + 100;  // no such zone
    EXPECT_EQ(w->GetexAzimuth(), -9999);
    EXPECT_EQ(door->GetexAzimuth(), -9999);
    // The louvre's own codes are still valid here, unlike those of the window and the door, so the
    // missing wall list alone explains the result.
    zone->ExternalWallList = nullptr;
    EXPECT_EQ(louvre->GetexAzimuth(), -9999);
    // The wall list is put back first; otherwise the next check would give -9999 even if the
    // missing design variation were not handled.
    zone->ExternalWallList = walls.get();
    CurrentDV() = nullptr;
    EXPECT_EQ(louvre->GetexAzimuth(), -9999);
    EXPECT_TRUE(ui.ui.messages.empty());  // looked up without complaint
}

// A list fills in its codes where a new element still has -1 and leaves codes that are already
// set. The door keeps 9001 and 9002 although no such zone or wall exists, so adding does not test
// them.
TEST_F(Openings, ListsGiveTheirZoneAndWallToElementsWithoutThem) {
    auto* fresh = AddTo<TElmWindow>(*windows);
    EXPECT_EQ(fresh->elParentZone, zone->boCode);
    EXPECT_EQ(fresh->wiParentWall, wall->boCode);
    auto placed = TElmDoor::make(nullptr, true);
    placed->elParentZone = 9001;
    placed->doParentWall = 9002;
    // Add takes over ownership and leaves placed empty, so from here on the element is reached
    // through the returned pointer.
    auto* kept = static_cast<TElmDoor*>(doors->Add(std::move(placed)));
    EXPECT_EQ(kept->elParentZone, 9001);
    EXPECT_EQ(kept->doParentWall, 9002);
    auto* louvre = AddTo<TElmOpaqueLouvre>(*louvres);
    EXPECT_EQ(louvre->olParentWall, wall->boCode);
    EXPECT_EQ(louvres->GetItem(0), louvre);
}

// IterateOpening adds to the int passed in, so one variable gathers the total over several
// elements. Each area is rounded before it is added: 2.16 gives 2 and 2.5 gives 2, together 4,
// whereas rounding the sum of 4.66 would give 5.
TEST_F(Openings, OpeningsCountOnceEachAndSumTheirRoundedAreas) {
    TElmWindow* w = GoodWindow();  // 2.16 m²
    auto* door = AddTo<TElmDoor>(*doors);
    door->SetelHeight(2.5f);
    door->SetelLength(1.0f);  // 2.5 m²: halves go to the even neighbour
    int count = 0, area = 0;
    for (TElmExternalElement* e : std::initializer_list<TElmExternalElement*>{w, door}) {
        e->IterateOpening(eaCount, count, 1);
        e->IterateOpening(eaAreaSum, area, 1);
    }
    EXPECT_EQ(count, 2);
    EXPECT_EQ(area, 2 + 2);
}

TEST_F(Openings, RemapReplacesConstructionCodesFoundWithANewCode) {
    auto* a = AddTo<TElmWindow>(*windows);
    auto* b = AddTo<TElmWindow>(*windows);
    auto* c = AddTo<TElmWindow>(*windows);
    a->elConstruction = 10;
    b->elConstruction = 11;
    c->elConstruction = 12;
    // The map goes from old code to new code. 10 becomes 40, and 12 is not in the map and stays.
    // 11 is in it but leads to 0, and is kept so that the window does not end up with code 0.
    windows->RemapConstructions({{10, 40}, {11, 0}});
    EXPECT_EQ(a->elConstruction, 40);
    EXPECT_EQ(b->elConstruction, 11);  // a new code of 0 changes nothing
    EXPECT_EQ(c->elConstruction, 12);
}

// Each case starts from a sound window and makes one change, or two where the messages work
// together, so the expected texts belong to that change alone. The first case shows that the
// starting window itself reports nothing.
TEST_F(Openings, WindowChecksAddTheirTexts) {
    struct Case {
        const char* what;
        std::function<void(TElmWindow&)> change;
        std::vector<std::string> errors, warnings;
    };
    const std::vector<Case> cases = {
        {"a sound window", [](TElmWindow&) {}, {}, {}},
        {"no name",
         [](TElmWindow& w) { w.boName = ""; },
         {},
         {"Window (within zone 'Lounge') has no name."}},
        {"no construction",
         [](TElmWindow& w) { w.elConstruction = -1; },
         {"Window (within zone 'Lounge'): Construction type not set."},
         {}},
        {"a door construction",
         [this](TElmWindow& w) { w.elConstruction = dv->DoorConstructions()->Add(dv->DoorConstructions()->NewItem(true))->boCode; },
         {"Window (within zone 'Lounge'): invalid construction set."},
         {}},
        {"no height", [](TElmWindow& w) { w.SetelHeight(0); }, {"Window (Bay) : Height = 0m"}, {}},
        {"no width and no name",
         [](TElmWindow& w) {
             // The name is cleared along with the width because the size message changes with it:
             // a named window appears as "Window (Bay)", an unnamed one by its zone. The missing
             // name adds its own warning.
             w.boName = "";
             w.SetelLength(0);
         },
         {"Window (within zone 'Lounge) : Width = 0m"},
         {"Window (within zone 'Lounge') has no name."}},
        {"Venetian blinds in rating mode",
         [this](TElmWindow& w) {
             // The rule about indoor coverings depends on the design variation's mode, not on the
             // window. The next case repeats the same blinds in non-rating mode and expects
             // silence.
             dv->dvRatingMode = rmRating;
             w.wiIndoorCovering = icVenetianBlinds;
         },
         {"Window Bay in zone 'Lounge' must have Holland Blinds as indoor covering in Rating Mode"},
         {}},
        {"Venetian blinds in non-rating mode", [](TElmWindow& w) { w.wiIndoorCovering = icVenetianBlinds; }, {}, {}},
        {"Holland blinds in rating mode", [this](TElmWindow&) { dv->dvRatingMode = rmRating; }, {}, {}},
    };
    for (const Case& c : cases) {
        // CheckAll goes through the whole list and the messages add up across calls, so the
        // previous window and its texts must go first. The mode is reset as well, because some
        // cases switch it to rating.
        windows->Clear();
        Errors().clear();
        Warnings().clear();
        dv->dvRatingMode = rmNonRating;
        TElmWindow* w = GoodWindow();
        c.change(*w);
        windows->CheckAll();
        // Whole vectors are compared, so an extra message or a different order fails just as a
        // missing one does.
        EXPECT_EQ(Errors(), c.errors) << c.what;
        EXPECT_EQ(Warnings(), c.warnings) << c.what;
    }
}

// The checks need the element's zone. With code 4242 there is none, and the zero height, the
// missing blinds in rating mode and the door all pass without a message.
TEST_F(Openings, AnOpeningOutsideAnyZoneIsNotChecked) {
    TElmWindow* w = GoodWindow();
    w->elParentZone = 4242;
    w->SetelHeight(0);
    dv->dvRatingMode = rmRating;
    w->wiIndoorCovering = icNone;
    auto* door = AddTo<TElmDoor>(*doors);
    door->elParentZone = 4242;
    windows->CheckAll();
    doors->CheckAll();
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(Openings, ANewOpaqueLouvreIsReportedUntilItHasASize) {
    auto* louvre = AddTo<TElmOpaqueLouvre>(*louvres);
    // A louvre takes its construction from the external wall list. With a valid one set, the
    // errors left are those about its size.
    louvre->elConstruction = dv->ExternalWallConstructions()->Add(dv->ExternalWallConstructions()->NewItem(true))->boCode;
    louvres->CheckAll();
    EXPECT_EQ(Warnings(), std::vector<std::string>{"OpaqueLouvre (within zone 'Lounge') has no name."});
    EXPECT_EQ(Errors(), (std::vector<std::string>{"OpaqueLouvre (within zone 'Lounge) : Height = 0m",
                                                  "OpaqueLouvre (within zone 'Lounge) : Width = 0m"}));
    // Clears the errors but not the warnings, since the louvre stays unnamed and the second check
    // is about its size alone.
    Errors().clear();
    louvre->SetelHeight(0.6f);
    louvre->SetelLength(0.9f);
    louvres->CheckAll();
    EXPECT_TRUE(Errors().empty());
}

// The same two codes are first given to the right elements and then swapped. A code that exists,
// but in the list of the other kind, counts as invalid, while -1 counts as not set and has a
// different text.
TEST_F(Openings, DoorAndLouvreConstructionsComeFromTheirOwnLists) {
    const int wallConstruction = dv->ExternalWallConstructions()->Add(dv->ExternalWallConstructions()->NewItem(true))->boCode;
    const int doorConstruction = dv->DoorConstructions()->Add(dv->DoorConstructions()->NewItem(true))->boCode;
    auto* door = AddTo<TElmDoor>(*doors);
    door->boName = "Front";
    auto* louvre = AddTo<TElmOpaqueLouvre>(*louvres);
    louvre->boName = "Vent";
    // A new louvre is 0 x 0, so without a size its height and width errors would mix with the
    // construction messages expected below.
    louvre->SetelHeight(0.5f);
    louvre->SetelLength(0.5f);
    const struct {
        int doorCode, louvreCode;
        std::vector<std::string> errors;
    } cases[] = {
        {doorConstruction, wallConstruction, {}},
        {wallConstruction, doorConstruction,
         {"Door (within zone 'Lounge'): invalid construction set.",
          "OpaqueLouvre (within zone 'Lounge'): invalid construction set."}},
        {-1, -1,
         {"Door (within zone 'Lounge'): Construction type not set.",
          "OpaqueLouvre (within zone 'Lounge'): Construction type not set."}},
    };
    for (const auto& c : cases) {
        Errors().clear();
        door->elConstruction = c.doorCode;
        louvre->elConstruction = c.louvreCode;
        // Doors are checked before louvres because both append to the same vector and the expected
        // texts are in that order.
        doors->CheckAll();
        louvres->CheckAll();
        EXPECT_EQ(Errors(), c.errors) << c.doorCode;
    }
    EXPECT_TRUE(Warnings().empty());
    EXPECT_TRUE(ui.ui.messages.empty());
}

TEST_F(Openings, ElementsAndListsCopyUnderTheirClipboardFormats) {
    GoodWindow();
    AddTo<TElmDoor>(*doors);
    AddTo<TElmOpaqueLouvre>(*louvres);
    const struct {
        TBunList* list;
        const char* listFormat;
        const char* itemFormat;
    } cases[] = {{windows.get(), "TElmWindows", "TElmWindow"},
                 {doors.get(), "TElmDoors", "TElmDoor"},
                 {louvres.get(), "TElmOpaqueLouvres", "TElmOpaqueLouvre"}};
    for (const auto& c : cases) {
        // Each list holds one element at this point. Copying and pasting the list adds to it
        // instead of replacing its content, so the count goes from 1 to 2.
        c.list->CopyToClipboard(true);
        EXPECT_TRUE(clipboard.clipboard().Has(c.listFormat)) << c.listFormat;
        c.list->PasteFromClipboard(true);
        EXPECT_EQ(c.list->GetCount(), 2) << c.listFormat;
        // Copied after the paste, as the paste needs the list format from the step before. A
        // single item goes under its own class name, without the plural.
        c.list->GetItem(0)->CopyToClipboard(true);
        EXPECT_TRUE(clipboard.clipboard().Has(c.itemFormat)) << c.itemFormat;
    }
}

// ---- Embodied CO2 of the windows ----

constexpr int Win = EmbodiedWindowInputKind;

// An input table in memory that hands out copies, so a change made by the calculation shows up
// here through Put and in no other way.
struct FakeInputs : EmbodiedWindowInputs {
    std::vector<EmbodiedInputFields> rows;
    int Count() const override { return static_cast<int>(rows.size()); }
    // A negative index turns into a very large one in the cast, and at() then throws, so a wrong
    // index ends the test instead of reading outside the vector.
    EmbodiedInputFields Get(int Index) const override { return rows.at(static_cast<std::size_t>(Index)); }
    void Put(int Index, const EmbodiedInputFields& Input) override {
        EmbodiedInputFields& row = rows.at(static_cast<std::size_t>(Index));
        // Just the three result fields are taken over. Name, kind, construction, frame, glazing
        // and panes keep what the test gave them, whatever the caller passes back.
        row.ECO2value = Input.ECO2value;
        row.WindowArea = Input.WindowArea;
        row.WindowDataCode = Input.WindowDataCode;
    }
};

// The table of window data that is searched. It has no Put, as the calculation reads these rows
// and does not change them.
struct FakeRows : EmbodiedWindowRows {
    std::vector<EmbodiedWindowDataFields> rows;
    int Count() const override { return static_cast<int>(rows.size()); }
    EmbodiedWindowDataFields Get(int Index) const override { return rows.at(static_cast<std::size_t>(Index)); }
};

// Adds one window, its input and an empty row table to the openings fixture. Tests fill the rows,
// run the update and read the chosen code, area and CO2 from the input.
class EmbodiedWindows : public Openings {
protected:
    // A casement of construction 50 (1.2 m x 1.8 m); its input: frame 2, glazing 3, two panes.
    void SetUp() override {
        // Must come first: GoodWindow() needs the design variation and the window list that the
        // base class sets up.
        Openings::SetUp();
        window = GoodWindow();
        // Replaces the construction GoodWindow() made. The window and its input are brought
        // together by this number alone, so it has to equal the 50 in the input row.
        window->elConstruction = 50;
        window->wiWindowType = wtCasement;
        inputs.rows = {{"Window", Win, 50, 2, 3, 2}};
    }
    // A row of frame 2 that agrees with the window in what Score names, with the given code and
    // CO2 factor.
    static EmbodiedWindowDataFields Row(int score, int code, float factor = 1.0f, int framing = 2) {
        // A score of 10 means glazing, window type and panes all agree; 9 lacks the glazing, 8 the
        // type and 7 the panes. With 6 just the panes agree, with 5 the type, with 4 the glazing,
        // and with 1 nothing but the frame.
        const bool glazing = score == 10 || score == 8 || score == 7 || score == 4;
        const bool kind = score == 10 || score == 9 || score == 7 || score == 5;
        const bool panes = score == 10 || score == 9 || score == 8 || score == 6;
        // Where something must not agree, the row takes a value the window or its input does not
        // have: sliding instead of casement, glazing 4 instead of 3, one pane instead of two.
        return {framing, kind ? int(wtCasement) : int(wtSliding), glazing ? 3 : 4, panes ? 2 : 1, factor, code};
    }
    int ChosenCode(std::vector<EmbodiedWindowDataFields> table) {
        rows.rows = std::move(table);
        // Neither a row code nor the -1 for "no row found", so a result of -7 would show that the
        // update left the input alone.
        inputs.rows[0].WindowDataCode = -7;
        UpdateEmbodiedWindows(*windows, inputs, rows);
        return inputs.rows[0].WindowDataCode;
    }

    TElmWindow* window = nullptr;
    FakeInputs inputs;
    FakeRows rows;
};

TEST_F(EmbodiedWindows, AHigherScoreReplacesTheKeptRowWhateverTheOrder) {
    const int scores[] = {10, 9, 8, 7, 6, 5, 4, 1};
    // Compares each score with the next lower one, in both orders. For 10 and 9 the better row
    // must win when it comes second, giving code 2, and must stay when it comes first, giving code
    // 1. The loop stops one short because it reads scores[i + 1].
    for (std::size_t i = 0; i + 1 < std::size(scores); ++i) {
        const int high = scores[i], low = scores[i + 1];
        EXPECT_EQ(ChosenCode({Row(low, 1), Row(high, 2)}), 2) << low << " then " << high;
        EXPECT_EQ(ChosenCode({Row(high, 1), Row(low, 2)}), 1) << high << " then " << low;
    }
}

TEST_F(EmbodiedWindows, TheFirstExactRowEndsTheSearch) {
    // The first row agrees in everything but has frame 5 and is passed over. The 9 is kept for a
    // while, the first 10 replaces it with code 3, and the equal row after it is not taken.
    EXPECT_EQ(ChosenCode({Row(10, 1, 1.0f, 5), Row(9, 2), Row(10, 3), Row(10, 4)}), 3);
    EXPECT_EQ(ChosenCode({Row(9, 1), Row(9, 2)}), 1);  // an equal score does not replace
}

TEST_F(EmbodiedWindows, AmongRowsSharingOnlyTheFrameTheLastCounts) {
    // Score 1 behaves differently from the others: a later row of the same score replaces the kept
    // one, so 13 wins here, while the two rows of score 9 in the test above give the first.
    EXPECT_EQ(ChosenCode({Row(1, 11), Row(1, 12), Row(1, 13)}), 13);
    // A row of score 1 does not replace a better one, however late it comes.
    EXPECT_EQ(ChosenCode({Row(4, 11), Row(1, 12), Row(1, 13)}), 11);
    EXPECT_EQ(ChosenCode({Row(1, 11), Row(1, 12, 1.0f, 7)}), 11);  // another frame is not considered
    // With no rows at all the code is still written, as -1 in place of the -7 set beforehand.
    EXPECT_EQ(ChosenCode({}), -1);
}

TEST_F(EmbodiedWindows, ALouvreWindowIsMatchedAsOther) {
    window->wiWindowType = wtLouvre;
    EmbodiedWindowDataFields louvre = Row(10, 1);
    louvre.FenestrationType = wtLouvre;
    EmbodiedWindowDataFields other = Row(10, 2);
    other.FenestrationType = wtOther;
    // The window counts as wtOther in the search, so the row marked wtLouvre misses on the type
    // and scores 8, while the wtOther row scores 10 and wins although it comes second.
    EXPECT_EQ(ChosenCode({louvre, other}), 2);
}

TEST_F(EmbodiedWindows, TheFrameComesFromTheInputNamedWindow) {
    // The window input itself names frame 9; the first input named "Window" of the construction
    // gives the frame, 2.
    inputs.rows = {{"Window", 0, 50, 2, 0, 0}, {"Glazing", Win, 50, 9, 3, 2}};
    // The two frames lead to different rows. Frame 9 would find an exact match with code 1; frame
    // 2 leaves the second row, which shares just the glazing, and gives code 2.
    rows.rows = {Row(10, 1, 1.0f, 9), Row(4, 2, 1.0f, 2)};
    UpdateEmbodiedWindows(*windows, inputs, rows);
    EXPECT_EQ(inputs.rows[1].WindowDataCode, 2);
    EXPECT_EQ(inputs.rows[0].WindowDataCode, -1);  // not a window input: untouched

    // Without an input named "Window", frame 0.
    inputs.rows = {{"Glazing", Win, 50, 9, 3, 2}};
    // Again the exact match belongs to frame 9. Code 5 can come out only if the search used frame
    // 0 and not the frame of the input itself.
    rows.rows = {Row(4, 5, 1.0f, 0), Row(10, 6, 1.0f, 9)};
    UpdateEmbodiedWindows(*windows, inputs, rows);
    EXPECT_EQ(inputs.rows[0].WindowDataCode, 5);
}

TEST_F(EmbodiedWindows, AWindowWithoutAnInputForItsConstructionAddsNothing) {
    // The one input is for construction 50. The row would fit and has a large factor, so any
    // contribution from this window would be plain to see in the sums.
    window->elConstruction = 51;
    rows.rows = {Row(10, 1, 100.0f)};
    UpdateEmbodiedWindows(*windows, inputs, rows);
    EXPECT_EQ(inputs.rows[0].ECO2value, 0.0f);
    EXPECT_EQ(inputs.rows[0].WindowArea, 0.0f);
    EXPECT_EQ(inputs.rows[0].WindowDataCode, -1);
}

TEST_F(EmbodiedWindows, TwoWindowsAddTheirAreasAndCO2ToTheirInput) {
    TElmWindow* second = GoodWindow();
    // GoodWindow() gives each window a new construction, so the code is set again to make both
    // windows add to the same input.
    second->elConstruction = 50;
    second->wiWindowType = wtSliding;
    second->SetelHeight(1.0f);
    second->SetelLength(2.0f);
    inputs.rows.push_back({"Window", Win, 60, 2, 3, 2});
    // The first window is a casement and takes row 31: 150 x 2.16 = 324. The second is sliding,
    // for which row 32 agrees in everything: 120 x 2.0 = 240. Together that is 564 over 4.16 m².
    rows.rows = {Row(10, 31, 150.0f), Row(8, 32, 120.0f)};
    UpdateEmbodiedWindows(*windows, inputs, rows);
    const EmbodiedInputFields& in = inputs.rows[0];
    EXPECT_FLOAT_EQ(in.ECO2value, 150.0f * 1.2f * 1.8f + 120.0f * 2.0f);
    EXPECT_FLOAT_EQ(in.WindowArea, 1.2f * 1.8f + 2.0f);
    EXPECT_EQ(in.WindowDataCode, 32);  // the second window's row
    // No window has construction 60, so the second input must not receive a share of the area.
    EXPECT_EQ(inputs.rows[1].WindowArea, 0.0f);
}

TEST_F(EmbodiedWindows, TheModulesListsAreReadAndWrittenThroughItsHooks) {
    // Stand-ins for the module's inputs and rows: objects of a test list whose fields the hooks
    // keep beside them.
    auto inputList = TTestElements::make(nullptr);
    auto rowList = TTestElements::make(nullptr);
    // Keyed by the address of the object. The lists own the objects and are neither cleared nor
    // added to after the maps are filled, so the keys stay valid.
    std::map<const TBunObject*, EmbodiedInputFields> inputFields;
    std::map<const TBunObject*, EmbodiedWindowDataFields> rowFields;
    inputFields[inputList->AddNew()] = {"Window", Win, 50, 2, 3, 2};
    rowFields[rowList->AddNew()] = Row(4, 41, 10.0f);
    rowFields[rowList->AddNew()] = Row(9, 42, 20.0f);

    UpdateEmbodiedWindows(*windows, *inputList, *rowList);  // no hooks installed: nothing happens
    EXPECT_EQ(inputFields.begin()->second.WindowDataCode, -1);

    ModuleObjectHooks& h = ModuleHooks();
    // The hooks hold references to the maps of this test and can be called only while those exist.
    // at() throws for an object the maps do not know, where [] would quietly add an empty entry.
    h.GetEmbodiedInput = [&](const TBunObject& o) { return inputFields.at(&o); };
    h.SetEmbodiedInput = [&](TBunObject& o, const EmbodiedInputFields& f) { inputFields.at(&o) = f; };
    h.GetEmbodiedWindowData = [&](const TBunObject& o) { return rowFields.at(&o); };
    UpdateEmbodiedWindows(*windows, *inputList, *rowList);
    const EmbodiedInputFields& in = inputFields.begin()->second;
    // Row 42 has score 9 and beats row 41 with 4, so the same choice is made through the hooks as
    // with the plain tables: 20 x 2.16 = 43.2 for the CO2.
    EXPECT_EQ(in.WindowDataCode, 42);
    EXPECT_FLOAT_EQ(in.WindowArea, 1.2f * 1.8f);
    EXPECT_FLOAT_EQ(in.ECO2value, 20.0f * 1.2f * 1.8f);
}

}  // namespace
