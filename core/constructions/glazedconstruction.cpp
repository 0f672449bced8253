/*
 * Writes the engine cards of glazed constructions, keeps those constructions in step with the
 * library files they were picked from, and loads the lists of glazing frames. A construction is
 * tied to its library entry by gcFromLibrary and gcSystemCode. RefreshFromLibraries copies newer
 * entries over the constructions and records their LibraryStatus, NumberGlassFiles uses that
 * status to choose a glass data file and sets GlassFileNumber, and WriteConstructionData puts that
 * number on the card, so they must run in this order. CheckLibraries only reports. Messages,
 * warnings, expired libraries and the frame lists are shared through Program().
 */
#include "constructions/glazedconstruction.h"

#include <algorithm>

#include "constructions/constructionlibrary.h"
#include "constructions/windowlibrary.h"
#include "config/deckcontext.h"
#include "config/configuration.h"
#include "config/deckfields.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"

namespace zor {

// ---- TCnsGlazed ----

namespace {
const char* const gConstructionTypeEnumNames[] = {"ctExternalWall", "ctWindow",       "ctDoor",     "ctFloorCeiling",
                                                  "ctInternalWall", "ctRoof",         "ctSkylight", "ctRoofWindow"};
}  // namespace

// LibraryDate, PreviousCode, LibraryStatus and GlassFileNumber are not registered here: they are
// working values, filled in while the program runs.
ZOR_REGISTER_CLASS(TCnsGlazed) {
    using G = TCnsGlazed;
    p.Enumeration("gcType", &G::gcType, "TConstructionType", gConstructionTypeEnumNames);
    p.Integer("gcFrameID", &G::gcFrameID);
    p.Float("gcWinFrameUValue", &G::gcWinFrameUValue);
    p.Integer("gcWinFrameFract", &G::gcWinFrameFract);
    p.Integer("gcFrameColour", &G::gcFrameColour);
    p.Integer("gcFrameAbsorptance", &G::gcFrameAbsorptance);
    p.Integer("gcSystemNumber", &G::gcSystemNumber);
    p.Enumeration("gcSkyType", &G::gcSkyType, "TCnsSkylightType", {"stCnsNone", "stCnsNormal", "stCnsRoofWindow"});
    p.Enumeration("gcSkyShaftType", &G::gcSkyShaftType, "TCnsSkylightShaftType",
                  {"stCnsNoneShaft", "stCnsRectangularShaft", "stCnsTubularShaft", "stCnsRoofWindowShaft"});
    p.String("gcFromLibrary", &G::gcFromLibrary);
    p.String("gcSystemCode", &G::gcSystemCode);
    p.Boolean("gcFrameBound", &G::gcFrameBound);
    p.Float("gcSystemUValue", &G::gcSystemUValue);
    p.Float("gcSystemSHGC", &G::gcSystemSHGC);
    p.Float("gcFrameUValue", &G::gcFrameUValue);
    p.Float("gcVisionFraction1", &G::gcVisionFraction1);
    p.Float("gcVisionFraction2", &G::gcVisionFraction2);
    p.Float("gcVisionFraction3", &G::gcVisionFraction3);
    p.Float("gcVisionFraction4", &G::gcVisionFraction4);
    p.Float("gcInfiltration", &G::gcInfiltration);
    p.String("gcGlassID", &G::gcGlassID);
    p.Float("gcGlassUValue", &G::gcGlassUValue);
    p.Float("gcSHGC", &G::gcSHGC);
    p.Float("gcSC", &G::gcSC);
    p.Float("gcTrVisible", &G::gcTrVisible);
    p.Float("gcTrUV", &G::gcTrUV);
    p.String("gcFrameType", &G::gcFrameType);
}

// These values are reset whatever init says. Starting as lsCurrent makes NumberGlassFiles use the
// sister file of the construction's own library until a refresh finds the entry obsolete.
void TCnsGlazed::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    gcSystemCode.clear();
    gcFrameBound = false;
    boExtCode = GlazedVersion;
    LibraryDate = 0;
    PreviousCode = 0;
    LibraryStatus = lsCurrent;
}

void TCnsGlazed::InitObject() {
    inherited::InitObject();
    // A percentage: WriteConstructionData divides it by 100, so this default reaches the card as
    // 0.50.
    gcFrameAbsorptance = 50;
    gcFrameColour = 9;
    gcFrameType.clear();
}

namespace {

struct OldLibraryCase {
    const char* box;
    const char* line;
};

// The boxes and data-check lines of constructions from old libraries.
const OldLibraryCase OldWindowCode = {
    "You are using windows from old window libraries. Please re-select windows from the new libraries \r"
    "and use the new windows in all zones.",
    "Windows from old window libraries used."};
const OldLibraryCase OldWindowFrame = {
    "You are using windows from old window libraries. Please reselect windows from the new libraries\r"
    "and use the new windows in all zones.",
    "Windows from old window libraries used."};
const OldLibraryCase OldSkylightCode = {
    "You are using skylights from old skylight libraries. Please reselect skylights from the new libraries\r"
    "and use the new skylights in all zones.",
    "Skylights from old skylight libraries used."};
const OldLibraryCase OldRoofWindowCode = {
    "You are using roof windows from old roof window libraries. Please reselect roof windows from the new "
    "libraries \rand use the new roof windows in all zones.",
    "Roof windows from old roof window libraries used."};
const OldLibraryCase OldRoofWindowFrame = {
    "You are using roof windows from old window libraries. Please reselect roof windows from the new libraries "
    "\rand use the new roof windows in all zones.",
    "Windows from old roof window libraries used."};

// The box interrupts the user at once and the line stays in the data-check list. Neither is
// filtered for repeats, so two such constructions give two boxes and two lines.
void ReportOldLibrary(const OldLibraryCase& c) {
    UI().MessageDlg("", c.box, MsgDlgType::Error, mbOK);
    Program().DataCheckMessages.push_back(c.line);
}

}  // namespace

// The inherited call writes its part first; this method adds the glazing fields, the end of the
// card and a closing line. A construction without a system code, or one reported as coming from an
// old library, still gets its card, but without the glazing fields.
void TCnsGlazed::WriteConstructionData(bool Reversed) {
    inherited::WriteConstructionData(Reversed);
    ProgramContext& program = Program();
    std::ostream& out = Deck().Out();
    const std::string cardName = "Construction card " + Deck().ConstructionCardLabel + boName;
    DeckCard card(cardName);
    // The glazing fields must start in the same column whatever the number of layers, so unused
    // layer places up to five are filled with blanks. Two layers leave three fields of 7
    // characters, 21 blanks in all.
    for (int n = std::max(coNumLayers, 0) + 1; n <= 5; ++n) card.Raw("       ");
    const bool nfrc = program.NFRCGlazing;
    // A code of nine characters is the sign of an old library. For a skylight it is enough by
    // itself; windows and roof windows must also have a boCode below 4.
    const bool code9 = gcSystemCode.size() == 9;
    bool written = false;
    if (!gcSystemCode.empty()) {
        const OldLibraryCase* old = nullptr;
        switch (gcType) {
        case ctWindow:
            // Without NFRC glazing, gcVisionFraction4 goes into the card field that otherwise
            // holds the frame U-value, and a value below 1 there also marks an old library. With
            // NFRC glazing that test does not apply.
            if (code9 && boCode < 4)
                old = &OldWindowCode;
            else if (!nfrc && gcVisionFraction4 < 1)
                old = &OldWindowFrame;
            break;
        case ctSkylight:
            if (code9) old = &OldSkylightCode;
            break;
        case ctRoofWindow:
            if (code9 && boCode < 4)
                old = &OldRoofWindowCode;
            else if (!nfrc && gcVisionFraction4 < 1)
                old = &OldRoofWindowFrame;
            break;
        default:
            break;
        }
        if (old) {
            ReportOldLibrary(*old);
        } else if (gcType == ctWindow || gcType == ctRoofWindow) {
            // The constant fills the leading field in which a skylight writes its shaft type; a
            // plain window has no such field.
            if (gcType == ctRoofWindow) card.Int(3, 7);
            card.Int(GlassFileNumber, 7).Raw(gcSystemCode);
            // The two modes differ in source and precision. With NFRC both fractions are
            // subtracted: 0.60 and 0.15 leave 0.250. Otherwise only gcVisionFraction2 counts: 0.80
            // leaves 0.20.
            if (nfrc)
                card.Real(gcFrameUValue, 7, 3).Real(1.0 - gcVisionFraction1 - gcVisionFraction2, 7, 3);
            else
                card.Real(gcVisionFraction4, 7, 2).Real(1.0 - gcVisionFraction2, 7, 2);
            card.Real(gcFrameAbsorptance / 100.0, 7, 2);
            written = true;
        } else if (gcType == ctSkylight) {
            card.Int(static_cast<int>(gcSkyShaftType), 7)
                .Int(GlassFileNumber, 7)
                .Raw(gcSystemCode)
                .Real(gcWinFrameUValue, 7, 3)
                .Real(gcWinFrameFract / 100.0, 7, 2);
            written = true;
        }
    }
    out << card.Line();
    // The second output gets system values only when the glazing fields were written, but its
    // closing line in either case. Skylights are left out of it altogether.
    const bool scratch2 = program.Scratch2Enabled && gcType != ctSkylight;
    if (scratch2 && written) {
        const int decimals = nfrc ? 3 : 2;
        Deck().Out2() << DeckCard(cardName).Real(gcSystemUValue, 8, decimals).Real(gcSystemSHGC, 8, decimals).Line();
    }
    WriteDeckLine(out, "");
    if (scratch2) WriteDeckLine(Deck().Out2(), "");
}

// ---- TCnsGlazingFrame ----

ZOR_REGISTER_CLASS(TCnsGlazingFrame) {
    using F = TCnsGlazingFrame;
    p.Enumeration("gfType", &F::gfType, "TCnsGlazingType", {"gtWindow", "gtSkylight"});
    p.Float("gfUValue", &F::gfUValue);
    p.Integer("gfWinFrameProportion", &F::gfWinFrameProportion);
    p.Integer("gfFrameColour", &F::gfFrameColour);
    p.Integer("gfFrameAbsorptance", &F::gfFrameAbsorptance);
}

// ---- TCnsGlazeds ----

ZOR_REGISTER_CLASS(TCnsGlazeds) {}

TCnsGlazed* TCnsGlazeds::getByBoCode(int Code, bool Complain) const {
    auto* found = static_cast<TCnsGlazed*>(TBunList::getByBoCode(Code));
    if (!found && Complain)
        UI().MessageDlg("", "Internal error: TCnsGlazeds.getByBoCode - boCode(" + std::to_string(Code) + ") not on list",
                        MsgDlgType::Error, mbOK);
    return found;
}

// The extension is compared without regard to case but replaced in capitals: "abc.win" becomes
// "abc.BWG". A name with another extension, or an empty one, comes back unchanged, and
// NumberGlassFiles relies on that to recognise a construction without a library.
std::string GlassDataFileName(const std::string& LibraryFile) {
    const std::string ext = ExtractFileExt(LibraryFile);
    if (SameText(ext, ".WIN")) return ChangeFileExt(LibraryFile, ".BWG");
    if (SameText(ext, ".RWI")) return ChangeFileExt(LibraryFile, ".BRG");
    if (SameText(ext, ".SKY")) return ChangeFileExt(LibraryFile, ".BSG");
    return LibraryFile;
}

namespace {
// Compares without regard to case, so two spellings of one file name share an entry.
int IndexOfText(const std::vector<std::string>& List, const std::string& Text) {
    for (std::size_t i = 0; i < List.size(); ++i)
        if (SameText(List[i], Text)) return static_cast<int>(i);
    return -1;
}
}  // namespace

// Files is both input and output: names already in it keep their places and new ones go to the
// end, so several lists can share one numbering. The number is the place counted from 1, with 0
// for no file. If Files holds only "A.BWG", a construction in use from "B.WIN" adds "B.BWG" and
// gets 2. Later changes to the order of Files would make the stored numbers point to other files.
void TCnsGlazeds::NumberGlassFiles(std::vector<std::string>& Files) {
    for (TBunObject* item : Items()) {
        auto* c = static_cast<TCnsGlazed*>(item);
        if (!(c->coAreaInUse > 0)) {
            c->GlassFileNumber = 0;
            continue;
        }
        // The engine reads the glass data of a library from its sister file.
        std::string name = GlassDataFileName(c->gcFromLibrary);
        if (IndexOfText(Files, name) < 0) {
            // For an obsolete entry the name is replaced by the sister file of what
            // LatestLibraryFileName returns. An empty result adds nothing and leaves the number at
            // 0.
            if (c->LibraryStatus == lsObsolete) name = GlassDataFileName(LatestLibraryFileName(c->gcFromLibrary));
            if (!name.empty()) Files.push_back(name);
        }
        // The search is repeated because name may have been replaced or added since the first one.
        const int index = name.empty() ? -1 : IndexOfText(Files, name);
        c->GlassFileNumber = index + 1;
    }
}

// Expiry checking stays off here, so an expired library still supplies its entries. A library that
// is absent or empty gives lsMissing, but a code not found in a filled library gives lsCurrent. A
// damaged file raises StreamError from Load.
int TCnsGlazeds::LibraryStatusOf(const TCnsGlazed& Construction, const std::string& LibraryFile) {
    TLibCnsGlazed library(LibraryFile, nullptr);
    library.Load();
    int status = library.Count() > 0 ? lsCurrent : lsMissing;
    const std::string code = Trim(Construction.gcSystemCode);
    for (int i = 0; i < library.Count(); ++i) {
        const auto* entry = static_cast<const TCnsGlazed*>(library.Entry(i));
        if (!SameText(Trim(entry->gcSystemCode), code)) continue;
        // The mark is looked for in the frame type text of the library entry, not of the
        // construction. "obsolete" is tested first and wins when both words occur, and only the
        // first entry with the code is examined.
        const std::string mark = LowerCase(entry->gcFrameType);
        if (mark.find("obsolete") != std::string::npos)
            status = lsObsolete;
        else if (mark.find("update") != std::string::npos)
            status = lsUpdated;
        break;
    }
    return status;
}

// Returns true only when an entry was copied. The construction is matched by its system code,
// trimmed and without regard to case, and the first match is taken.
bool TCnsGlazeds::UpdateFromLibrary(TCnsGlazed& Construction, const std::string& LibraryFile) {
    if (!FileExists(ResolvePath(Program().WindowLibDirectory + LibraryFile))) {
        UI().MessageDlg("", LibraryFile + " is missing! Update abort...", MsgDlgType::Error, mbOK);
        return false;
    }
    // Saved before CopyFrom can replace boCode, because GetCodeChanges compares the two. If no
    // entry matches, they stay equal and no change is reported.
    Construction.PreviousCode = Construction.boCode;
    TLibCnsGlazed library(LibraryFile, nullptr);
    // For anyone but an auditor an expired library loads no entries, so the search below finds
    // nothing and the construction stays as it is. An auditor gets the entries regardless.
    library.CheckExpiry = !Program().IsAuditor;
    library.Load();
    if (library.Expired) {
        auto& expired = Program().ExpiredLibraries;
        if (IndexOfText(expired, LibraryFile) < 0) expired.push_back(LibraryFile);
    }
    const std::string code = Trim(Construction.gcSystemCode);
    for (int i = 0; i < library.Count(); ++i) {
        auto* entry = static_cast<TCnsGlazed*>(library.Entry(i));
        if (!SameText(Trim(entry->gcSystemCode), code)) continue;
        Construction.CopyFrom(*entry, true);
        return true;
    }
    return false;
}

// Current and missing entries give no warning. The system code is part of the text on purpose of
// later lookups: HasWarningFor and PruneWarnings find a construction's warnings by it.
void TCnsGlazeds::AddLibraryStatusWarning(const TCnsGlazed& Construction, int Status, const std::string& Extension,
                                          const std::string& LibraryFile) {
    (void)LibraryFile;
    const std::string kind = IsRoofWindowLibExt(Extension) ? "Roof Window"
                             : IsSkylightLibExt(Extension) ? "Skylight"
                                                           : "Window";
    const std::string text = kind + " " + Trim(Construction.gcSystemCode) + " in " + Construction.gcFromLibrary;
    if (Status == lsObsolete)
        AddWarningOnce(text + " is obsolete.");
    else if (Status == lsUpdated)
        AddWarningOnce(text + " has been updated.");
}

namespace {

// Skylights have no validity flag and count as not valid. In RefreshFromLibraries those with an
// archive therefore take the expired branch, where AddExpiredWarning stays silent for them.
bool CustomLibraryValid(const std::string& Extension) {
    if (IsWindowLibExt(Extension)) return Program().CustomWindowLibValid;
    if (IsRoofWindowLibExt(Extension)) return Program().CustomRoofWindowLibValid;
    return false;
}

void AddExpiredWarning(const std::string& Library, const std::string& Extension) {
    if (IsWindowLibExt(Extension))
        AddWarningOnce(Library + " window library has expired.");
    else if (IsRoofWindowLibExt(Extension))
        AddWarningOnce(Library + " roof window library has expired.");
}

// An empty result means the extension is not a glazed library's; RefreshFromLibraries then skips
// the construction.
std::string LibraryExtensionFor(const std::string& Extension) {
    if (IsWindowLibExt(Extension)) return ".WIN";
    if (IsRoofWindowLibExt(Extension)) return ".RWI";
    if (IsSkylightLibExt(Extension)) return ".SKY";
    return {};
}

// The archive name of a library, recomputed only when the library changes from the previous
// construction's.
class ArchiveNames {
public:
    // The reference is to the cached name and its content changes when another library is asked
    // for, so both callers take a copy.
    const std::string& For(const std::string& Library) {
        if (!valid_ || !SameText(Library, library_)) {
            library_ = Library;
            archive_ = ArchiveLibraryName(Library);
            valid_ = true;
        }
        return archive_;
    }

private:
    // Needed because library_ starts empty: without the flag a first request for an empty name
    // would look like a hit and never be computed.
    bool valid_ = false;
    std::string library_, archive_;
};

}  // namespace

// A construction whose library has an archive is first judged against that archive and refreshed
// unless it is obsolete there. One without an archive is refreshed only when its library resolves
// to another name. The result is true when at least one construction was copied from a library.
bool TCnsGlazeds::RefreshFromLibraries() {
    bool updated = false;
    ArchiveNames archives;
    for (TBunObject* item : Items()) {
        auto* c = static_cast<TCnsGlazed*>(item);
        const std::string library = c->gcFromLibrary;
        const std::string ext = ExtractFileExt(library);
        const std::string archive = archives.For(library);
        if (!archive.empty()) {
            if (CustomLibraryValid(ext)) {
                const int status = LibraryStatusOf(*c, archive);
                AddLibraryStatusWarning(*c, status, ext, archive);
                // Kept for NumberGlassFiles, which picks another glass data file for an obsolete
                // entry.
                c->LibraryStatus = status;
                if (status != lsObsolete) {
                    const std::string name = ResolveLibraryFileName(library, "", ext, true);
                    // UpdateFromLibrary stands before the "||" here and below so that it runs for
                    // each construction, even after an earlier one has already set updated.
                    if (!name.empty() && (IsWindowLibExt(ext) || IsRoofWindowLibExt(ext)))
                        updated = UpdateFromLibrary(*c, name + LibraryExtensionFor(ext)) || updated;
                }
            } else {
                AddExpiredWarning(library, ext);
            }
        } else {
            const std::string name = ResolveLibraryFileName(library, "", ext, true);
            const std::string target = LibraryExtensionFor(ext);
            // The resolved name has no extension, so the library's is removed before comparing.
            // "AB1.WIN" resolving to "AB1" is left alone; resolving to "AB2" it is refreshed from
            // "AB2.WIN".
            if (!name.empty() && !target.empty() && !SameText(name, ChangeFileExt(library, "")))
                updated = UpdateFromLibrary(*c, name + target) || updated;
        }
    }
    return updated;
}

void TCnsGlazeds::CheckLibraryExpired(const std::string& BaseName, const std::string& Extension) {
    std::string file;
    if (IsWindowLibExt(Extension))
        file = BaseName + ".WIN";
    else if (IsRoofWindowLibExt(Extension))
        file = BaseName + ".RWI";
    else
        return;
    TLibCnsGlazed library(file, nullptr);
    library.CheckExpiry = true;
    // The date header is enough to judge expiry, so the entries are not read. Other extensions,
    // skylights included, have returned before this point.
    library.LoadEntries = false;
    library.Load();
    if (library.Expired) {
        auto& expired = Program().ExpiredLibraries;
        if (IndexOfText(expired, file) < 0) expired.push_back(file);
    }
}

// A reporting pass: it adds warnings and expired libraries but changes no construction, not even
// its LibraryStatus. Constructions from libraries that are not custom are passed over.
void TCnsGlazeds::CheckLibraries() {
    ArchiveNames archives;
    for (TBunObject* item : Items()) {
        auto* c = static_cast<TCnsGlazed*>(item);
        const std::string library = c->gcFromLibrary;
        const std::string ext = ExtractFileExt(library);
        if (!IsCustomLibrary(library, ext)) continue;
        const std::string archive = archives.For(library);
        const std::string base = !archive.empty() ? ChangeFileExt(archive, "")
                                                  : ResolveLibraryFileName(library, "", ext, true);
        // This call only extends the list of expired libraries. Whether a warning about expiry
        // follows is decided by the validity flags in Program(), not by what the call found.
        CheckLibraryExpired(base, ext);
        if (!CustomLibraryValid(ext))
            AddExpiredWarning(library, ext);
        else if (!archive.empty())
            AddLibraryStatusWarning(*c, LibraryStatusOf(*c, archive), ext, archive);
    }
}

// Gives one pair per construction in list order: the earlier code as text and the new code, or 0
// for no change. An update from 12 to 15 gives ("12", 15); an unchanged 12 gives ("12", 0). It
// belongs after UpdateFromLibrary, which sets PreviousCode.
void TCnsGlazeds::GetCodeChanges(std::vector<std::pair<std::string, int>>& List) const {
    List.clear();
    for (TBunObject* item : Items()) {
        auto* c = static_cast<TCnsGlazed*>(item);
        List.emplace_back(std::to_string(c->PreviousCode), c->PreviousCode != c->boCode ? c->boCode : 0);
    }
}

bool TCnsGlazeds::HasWarningFor(const TCnsGlazed& Construction) const {
    const std::string code = LowerCase(Trim(Construction.gcSystemCode));
    // The code may stand anywhere in the line and in any case, since warnings are free text with
    // no link to the construction.
    for (const std::string& line : Program().DataCheckWarnings)
        if (LowerCase(line).find(code) != std::string::npos) return true;
    return false;
}

// Works on the shared warning list itself and keeps the order of what remains. With no codes,
// every warning is removed.
void TCnsGlazeds::KeepMatchingWarnings(const std::vector<std::string>& Codes) {
    auto& warnings = Program().DataCheckWarnings;
    warnings.erase(std::remove_if(warnings.begin(), warnings.end(),
                                  [&Codes](const std::string& line) {
                                      const std::string lower = LowerCase(line);
                                      for (const std::string& code : Codes)
                                          if (lower.find(LowerCase(code)) != std::string::npos) return false;
                                      return true;
                                  }),
                   warnings.end());
}

// Drops each warning that mentions no construction of this list, whatever its subject. If warnings
// name W1 and W2 and the list holds only W1, the one about W2 goes. The codes are collected first
// because the removal changes the list that HasWarningFor searches.
void TCnsGlazeds::PruneWarnings() {
    std::vector<std::string> codes;
    for (TBunObject* item : Items()) {
        auto* c = static_cast<TCnsGlazed*>(item);
        if (HasWarningFor(*c)) codes.push_back(Trim(c->gcSystemCode));
    }
    KeepMatchingWarnings(codes);
}

// ---- TCnsGlazingFrames ----

ZOR_REGISTER_CLASS(TCnsGlazingFrames) {}

// Adds to the frames already present, so a caller that wants a fresh list must clear it first, as
// LoadGlazingFrames does. A missing file gives a message and leaves the list as it was.
void TCnsGlazingFrames::LoadFramesLibrary(const std::string& FileName) {
    const std::string path = CheckedJoin(Program().LibraryDirectory, FileName);
    const std::string found = ResolvePath(path);
    if (!FileExists(found)) {
        UI().MessageDlg("", path + " is missing!", MsgDlgType::Error, mbOK);
        return;
    }
    MemoryStream stream(ReadFileBytes(found));
    // Frames are collected here and handed to the list only after the whole file has been read, so
    // a damaged file adds none of them.
    std::vector<std::unique_ptr<TBunObject>> frames;
    try {
        const std::int32_t count = stream.ReadCount(4 + 8);
        for (std::int32_t i = 0; i < count; ++i) {
            const std::int32_t n = stream.ReadCount(1);
            // The name must still be read to bring the stream to the start of the frame's own
            // data.
            stream.ReadRaw(static_cast<std::size_t>(n));  // the stored name is not used
            std::unique_ptr<TBunObject> frame = NewItem(false);
            frame->ReadFromStream(stream, true);
            frames.push_back(std::move(frame));
        }
    } catch (const ZorError& e) {
        // The stream's own error does not say which file was being read, so it is raised again
        // with the path.
        throw StreamError(path + ": damaged glazing-frame library (" + e.what() + ")");
    }
    for (auto& frame : frames) Add(std::move(frame));
}

// Produces the layout that LoadFramesLibrary reads: a count, then per frame the length of its
// name, the name and the frame's data. A change to one needs the same change in the other.
std::string TCnsGlazingFrames::FramesLibraryBytes() {
    MemoryStream stream;
    stream.WriteInt32(GetCount());
    for (TBunObject* item : Items()) {
        // The length written is that of the converted name: "é" takes two bytes in UTF-8 but one
        // in Windows-1252.
        const std::string name = Utf8ToWindows1252(item->boName);
        stream.WriteInt32(static_cast<std::int32_t>(name.size()));
        stream.Write(name.data(), name.size());
        item->WriteToStream(stream, true);
    }
    return stream.BytesAsString();
}

namespace {
// The list is created on first use and kept in Program(), so the two accessors below can return a
// reference without a null check. Zero selects the window frames, any other value the skylight
// frames.
std::shared_ptr<TCnsGlazingFrames>& FrameSlot(int which) {
    auto& slot = which == 0 ? Program().WindowFrames : Program().SkylightFrames;
    if (!slot) slot = TCnsGlazingFrames::make(nullptr);
    return slot;
}
}  // namespace

TCnsGlazingFrames& WindowFrames() { return *FrameSlot(0); }
TCnsGlazingFrames& SkylightFrames() { return *FrameSlot(1); }

void LoadGlazingFrames() {
    // Emptying both lists first keeps a second load from doubling the frames.
    FreeGlazingFrames();
    // Without a configuration the default file names are used. A missing window file still lets
    // the skylight frames load, while a damaged one raises an error before they are reached.
    const TConfiguration* config = Program().Configuration.get();
    WindowFrames().LoadFramesLibrary(config ? config->GlazingFramesWindows : std::string("window.frw"));
    SkylightFrames().LoadFramesLibrary(config ? config->GlazingFramesSkylights : std::string("skylight.frs"));
}

// Empties the lists but keeps the list objects, so references from WindowFrames and SkylightFrames
// stay usable; pointers to single frames do not.
void FreeGlazingFrames() {
    WindowFrames().Clear();
    SkylightFrames().Clear();
}

}  // namespace zor
