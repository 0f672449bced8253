#pragma once
// The contents of the opaque construction types other than external walls. Each is the external-wall
// content over another list of the design variation: doors and roofs with the one-sided list and
// detail, floors/ceilings and internal walls with the two-sided ones, whose detail has no Enter
// action and whose list, when a delete empties it, disables Apply and Cancel.
#include "constructions/externalwallscontent.h"

namespace zor {

class TfrmCnsDoorsContent : public TfrmCnsExternalWallsContent {
    Q_OBJECT
public:
    explicit TfrmCnsDoorsContent(QWidget* parent = nullptr);
    static TfrmConstructionsContent* Make(QWidget* parent) { return new TfrmCnsDoorsContent(parent); }

protected:
    TConstructions* ShownList() const override;
};

class TfrmCnsRoofsContent : public TfrmCnsExternalWallsContent {
    Q_OBJECT
public:
    explicit TfrmCnsRoofsContent(QWidget* parent = nullptr);
    static TfrmConstructionsContent* Make(QWidget* parent) { return new TfrmCnsRoofsContent(parent); }

protected:
    TConstructions* ShownList() const override;
};

// The common part of the two two-sided contents.
class TfrmCnsDividingsContent : public TfrmCnsExternalWallsContent {
    Q_OBJECT
public:
    explicit TfrmCnsDividingsContent(QWidget* parent = nullptr);
    // After a delete: Apply and Cancel off once the list holds no construction.
    void DisableApplyCancelIfEmpty();
};

class TfrmCnsFloorCeilingsContent : public TfrmCnsDividingsContent {
    Q_OBJECT
public:
    explicit TfrmCnsFloorCeilingsContent(QWidget* parent = nullptr);
    static TfrmConstructionsContent* Make(QWidget* parent) { return new TfrmCnsFloorCeilingsContent(parent); }

protected:
    TConstructions* ShownList() const override;
};

class TfrmCnsInternalWallsContent : public TfrmCnsDividingsContent {
    Q_OBJECT
public:
    explicit TfrmCnsInternalWallsContent(QWidget* parent = nullptr);
    static TfrmConstructionsContent* Make(QWidget* parent) { return new TfrmCnsInternalWallsContent(parent); }

protected:
    TConstructions* ShownList() const override;
};

}  // namespace zor
