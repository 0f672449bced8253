#pragma once
// The base's columns over external walls, with the wall's name: the list of the element-list picture
// and of the list base's checks, before the wall page brings its own columns.
#include <memory>

#include "building/externalwall.h"
#include "elements/elementlist.h"

namespace zor {

class TPlainWallList : public TfrmExternalElements {
public:
    enum { colZone, colName, colConstruction, colLength, colHeight, colArea, colAzimuth, colPitch, colShade, colCount };

    explicit TPlainWallList(QWidget* parent = nullptr);

    void LoadRow(TElement* element) override;
    // A new wall in the shown zone.
    void btnNewClick() override;

protected:
    std::unique_ptr<TElements> MakeKindList() const override;
    std::unique_ptr<TElement> CopyPasted(TElement& read) override;
};

}  // namespace zor
