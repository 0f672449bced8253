#pragma once
// The embodied-CO2 materials of a design variation: one row per material of the embodied data file,
// overlaid with the user's changed factors from the file's "_user" companion, and the factor each
// embodied figure uses under the program-wide factor mode.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "objects/bunobject.h"

namespace zor {

class TEmbodied : public TBunObject {
    ZOR_CLASS(TEmbodied, TBunObject)
public:
    // boName is the material name, the key by which every look-up finds the row.
    int emIndex = -1;  // material index, carried only
    std::string emUnit;
    float emCO2EmissionFactor1 = 0, emCO2EmissionFactor2 = 0, emCO2EmissionFactor3 = 0, emCO2EmissionFactor4 = 0,
          emCO2EmissionFactor5 = 0;  // kg CO2-e per unit
    int emPercentageRecycled = 0;
    int emCO2FactorUsed = 1;  // 1..5
    std::string emDescription;

    // Working fields, not streamed.
    bool Modified = false;  // the factors differ from the data file: the row goes to the user file
    float Quantity = 0;     // units of emUnit, filled by the take-off
    float FactorInUse = 0;  // the chosen factor when the row was loaded
    float CO2 = 0;          // kg CO2-e
    std::string LoadedUnit;
    bool InUse = false;
    // The five factors and the recycled share as the data file gives them, kept when the row is
    // read from it, so that the modified mark is decided against the file and not against an
    // earlier edit. A row that no data file gave has none.
    bool HasDataFileValues = false;
    std::array<float, 5> DataFileFactors{};
    int DataFilePercentageRecycled = 0;

    void InitObject() override;
    // The defaults of every published and working field; boName too.
    virtual void Clear();
    // Factor 1..5; 0 for any other number.
    float Factor(int Number) const;
    // The factor of the factor mode: 0 the chosen one, 1 the first, 2 the second; 0 otherwise.
    float FactorForMode(int Mode) const;
    // The row's factors and recycled share become its data-file values.
    void KeepDataFileValues();

protected:
    void AfterCreate(bool init) override;
};

class TEmbodieds : public TBunList {
    ZOR_CLASS(TEmbodieds, TBunList)
public:
    ~TEmbodieds() override;

    std::unique_ptr<TBunObject> NewItem(bool AInit) override { return TEmbodied::make(this, AInit); }
    TEmbodied* GetEmbodied(int Index) const { return ItemAs<TEmbodied>(Index); }
    TEmbodied* AddEmbodied(std::unique_ptr<TEmbodied> Row);
    TEmbodied* Find(std::string_view Name) const;

    // 0 for an empty name or one without a row, else the row's factor of the mode.
    float GetCO2Factor(std::string_view MaterialName, int FactorMode) const;

    // Main: appends the rows of the data file (library folder + FileName). Otherwise: overlays the
    // rows of its user file onto the rows of the same name (factors, factor used, factor in use; the
    // row is then modified); user rows without a row of that name are dropped. A missing file is
    // skipped; a damaged one raises StreamError and changes nothing. A name that would leave the
    // library folder raises UnsafePathError.
    void LoadEmbodiedData(const std::string& FileName, bool Main);
    // Writes the user file of FileName: the modified rows, in list order, of this list and of every
    // other variation of the same project (where two differ, the current variation's row, else
    // this list's, wins), so that saving one variation never drops another's edits. The file is
    // replaced atomically, and left untouched when it already holds exactly those rows.
    void SaveEmbodiedUserData(const std::string& FileName);
    // "Return to Default Emission Factors": All reloads the data file into the emptied list; else the
    // data file's row with Row's object code is copied onto Row (nothing when the file has none).
    void ReturnToDefaults(const std::string& FileName, bool All, TEmbodied* Row);
    // The same with the data file of the program INI.
    void ReturnToDefaults(bool All, TEmbodied* Row);

protected:
    void AfterCreate(bool init) override;
};

// The material list owned by Owner (a design variation); nullptr when it owns none.
const TEmbodieds* EmbodiedsOwnedBy(const Component* Owner);

// The user file of a data file: "_user" inserted before the extension (appended without one).
std::string EmbodiedUserFileName(const std::string& FileName);
// The embodied data file named by the program INI ([Embodied] LIB_EmbodiedCO2); empty without one.
std::string EmbodiedDataFileName();

// Puts gEmbodiedFactorMode back to 0 when the scope ends, also by an exception.
class EmbodiedFactorModeScope {
public:
    explicit EmbodiedFactorModeScope(unsigned char Mode);
    ~EmbodiedFactorModeScope();
    EmbodiedFactorModeScope(const EmbodiedFactorModeScope&) = delete;
    EmbodiedFactorModeScope& operator=(const EmbodiedFactorModeScope&) = delete;
};

}  // namespace zor
