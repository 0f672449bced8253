#pragma once
// Glazed constructions (windows, skylights, roof windows) taken from the window libraries, kept in
// step with those libraries, and the glazing-frame library.
#include <memory>
#include <string>
#include <vector>

#include "constructions/constructionlist.h"

namespace zor {

enum TCnsSkylightType { stCnsNone, stCnsNormal, stCnsRoofWindow };
enum TCnsSkylightShaftType { stCnsNoneShaft, stCnsRectangularShaft, stCnsTubularShaft, stCnsRoofWindowShaft };
enum TCnsGlazingType { gtWindow, gtSkylight };

// Library status of a glazed construction.
enum GlazedLibraryStatus { lsMissing = 0, lsCurrent = 1, lsObsolete = 2, lsUpdated = 3 };

class TCnsGlazed : public TConstruction {
    ZOR_CLASS(TCnsGlazed, TConstruction)
public:
    static constexpr int GlazedVersion = 4;

    TConstructionType gcType = ctWindow;
    int gcFrameID = 0;
    float gcWinFrameUValue = 0;
    int gcWinFrameFract = 0;  // %
    int gcFrameColour = 0;
    int gcFrameAbsorptance = 0;  // %
    int gcSystemNumber = 0;
    TCnsSkylightType gcSkyType = stCnsNone;
    TCnsSkylightShaftType gcSkyShaftType = stCnsNoneShaft;
    std::string gcFromLibrary;  // library file name with extension, no folder
    std::string gcSystemCode;
    bool gcFrameBound = false;
    float gcSystemUValue = 0, gcSystemSHGC = 0;
    float gcFrameUValue = 0;
    float gcVisionFraction1 = 0, gcVisionFraction2 = 0, gcVisionFraction3 = 0, gcVisionFraction4 = 0;
    float gcInfiltration = 0;
    std::string gcGlassID;
    float gcGlassUValue = 0, gcSHGC = 0, gcSC = 0, gcTrVisible = 0, gcTrUV = 0;
    std::string gcFrameType;  // free text; "obsolete" / "update" mark library entries

    // Working state, never streamed.
    int GlassFileNumber = 0;
    double LibraryDate = 0;  // of the library the object was read from
    int LibraryStatus = lsCurrent;
    int PreviousCode = 0;  // boCode before the last library update

    void InitObject() override;
    void SplitAirGap() override {}
    // The glazing card: the layer card's words, blank columns up to five layers, then the glazing
    // fields of the kind; a construction from an old library gets no glazing fields, an error box
    // and a data-check error instead.
    void WriteConstructionData(bool Reversed) override;

protected:
    void AfterCreate(bool init) override;
    bool HasLayerObjects() const override { return false; }
};

class TCnsGlazingFrame : public TConstruction {
    ZOR_CLASS(TCnsGlazingFrame, TConstruction)
public:
    TCnsGlazingType gfType = gtWindow;
    float gfUValue = 0;
    int gfWinFrameProportion = 0;  // %
    int gfFrameColour = 0;
    int gfFrameAbsorptance = 0;  // %

    void SplitAirGap() override {}
};

class TCnsGlazeds : public TConstructions {
    ZOR_CLASS(TCnsGlazeds, TConstructions)
public:
    std::unique_ptr<TBunObject> NewItem(bool AInit) override { return TCnsGlazed::make(this, AInit); }
    TCnsGlazed* GetGlazed(int index) const { return ItemAs<TCnsGlazed>(index); }
    using TConstructions::getByBoCode;
    TCnsGlazed* getByBoCode(int Code, bool Complain) const;

    // Gives every construction in use the number of its glass data file in Files (1-based; 0 for
    // one not in use), adding the files not yet listed. The list holds the glass data files the
    // engine reads (the sister file of each library, GlassDataFileName).
    void NumberGlassFiles(std::vector<std::string>& Files);
    // Replaces constructions whose library has moved on and warns about obsolete, updated and
    // expired entries; true when some construction was updated.
    bool RefreshFromLibraries();
    static int LibraryStatusOf(const TCnsGlazed& Construction, const std::string& LibraryFile);
    static bool UpdateFromLibrary(TCnsGlazed& Construction, const std::string& LibraryFile);
    static void AddLibraryStatusWarning(const TCnsGlazed& Construction, int Status, const std::string& Extension,
                                        const std::string& LibraryFile);
    static void CheckLibraryExpired(const std::string& BaseName, const std::string& Extension);
    // The library checks of the data check (custom libraries only).
    void CheckLibraries();
    // Per construction: (previous code, current code or 0 when unchanged).
    void GetCodeChanges(std::vector<std::pair<std::string, int>>& List) const;
    bool HasWarningFor(const TCnsGlazed& Construction) const;
    static void KeepMatchingWarnings(const std::vector<std::string>& Codes);
    void PruneWarnings();
};

class TCnsGlazingFrames : public TConstructions {
    ZOR_CLASS(TCnsGlazingFrames, TConstructions)
public:
    std::unique_ptr<TBunObject> NewItem(bool AInit) override { return TCnsGlazingFrame::make(this, AInit); }
    TCnsGlazingFrame* GetFrame(int index) const { return ItemAs<TCnsGlazingFrame>(index); }

    // Reads LibraryDirectory + FileName: a missing file shows "<path> is missing!" and leaves the
    // list empty; a damaged one raises StreamError naming the file (the list keeps no entry of it).
    void LoadFramesLibrary(const std::string& FileName);
    // The file layout LoadFramesLibrary reads: count, then per frame its name and its stream.
    std::string FramesLibraryBytes();
};

// The glass data file of a glazing library: X.BWG for X.WIN, X.BRG for X.RWI, X.BSG for X.SKY
// (extensions of any case); any other name is returned unchanged.
std::string GlassDataFileName(const std::string& LibraryFile);

// The program-wide frame libraries, loaded at start-up from the program INI's two file names.
TCnsGlazingFrames& WindowFrames();
TCnsGlazingFrames& SkylightFrames();
void LoadGlazingFrames();
void FreeGlazingFrames();

}  // namespace zor
