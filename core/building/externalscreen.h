#pragma once
// External screens: screens standing in front of an external wall, with twelve monthly blocking
// factors. A wall holds either no screens or exactly three, by position; a position not in use has
// a height or width of 0.
#include <array>
#include <memory>

#include "objects/bunobject.h"

namespace zor {

class TExternalScreen : public TBunObject {
    ZOR_CLASS(TExternalScreen, TBunObject)
public:
    // Metres: the screen's size, its distance in front of the wall and the offsets of its corner
    // from the wall's left end and from the floor.
    float esHeight = 0;
    float esWidth = 0;
    float esDistance = 0;
    float esOffsetH = 0;
    float esOffsetV = 0;

    // Sizes 0, all twelve factors 100.
    void InitObject() override;
    // Blocking factor in percent of month 1 (January) to 12; InternalError "Error in
    // TExternalScreen.getBlockingFactors: index out of range" (setBlockingFactors likewise) for any
    // other month.
    int getBlockingFactors(int Month) const;
    void setBlockingFactors(int Month, int Value);
    // Whether the screen shades at all: it has a height and a width.
    bool Acts() const { return esHeight > 0 && esWidth > 0; }

protected:
    // The twelve factors as 32-bit integers, January first.
    void WriteExtras(MemoryStream& Stream, bool Deep) override;
    void ReadExtras(MemoryStream& Stream, bool Deep) override;

private:
    std::array<int, 12> blockingFactors_{};
};

class TExternalScreens : public TBunList {
    ZOR_CLASS(TExternalScreens, TBunList)
public:
    // The positions a wall's screen list holds when it is in use.
    static constexpr int Positions = 3;

    std::unique_ptr<TBunObject> NewItem(bool AInit) override { return TExternalScreen::make(this, AInit); }
    TExternalScreen* GetItem(int Index) const { return ItemAs<TExternalScreen>(Index); }
    TExternalScreen* Add(std::unique_ptr<TExternalScreen> Screen);
    // A new initialised screen, appended.
    TExternalScreen* AddNew();
};

}  // namespace zor
