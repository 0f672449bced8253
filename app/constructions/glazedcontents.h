#pragma once
// The contents of the glazed construction types: the glazed list above the Apply/Cancel/Help host,
// which holds the read-only layer list over the glazed detail. The skylight content edits the
// skylights; one window content serves Window and Roof Window and binds its four frames to the list
// of the type shown each time the type changes. The rating mode is not passed on: it changes
// nothing for glazed constructions.
#include "constructions/constructionspage.h"

namespace zor {

class TConstructions;
class TfrmCnsGlazeds;
class TfrmCnsGlazed;
class TFrmConstructionLayers;
class TfrmConstructionDetail;

class TfrmCnsGlazedContent : public TfrmConstructionsContent {
    Q_OBJECT
public:
    explicit TfrmCnsGlazedContent(QWidget* parent = nullptr);

    void setHost(EditorHost* host) override;
    void setDesignVariation(TDesignVariation* variation) override;
    void setConstructionType(TConstructionType Type) override;
    void setConstructionTypeName(const std::string& Name) override;
    void setupMisc() override;
    void load() override;
    void ResizeContent(int, int) override {}
    TfrmConstructionDetail* DetailHost() const override { return host_; }

    void EnableApplyCancel();
    void DisableApplyCancel();
    void ApplyNow();
    void BeforeRowChange();

    TfrmCnsGlazeds* ListFrame() const { return list_; }
    TfrmCnsGlazed* DetailFrame() const { return detail_; }
    TFrmConstructionLayers* LayerList() const { return layers_; }

protected:
    // The variation's list of the type shown; none binds nothing.
    virtual TConstructions* ShownList() const = 0;

private:
    TfrmCnsGlazeds* list_;
    TfrmCnsGlazed* detail_;
    TFrmConstructionLayers* layers_;
    TfrmConstructionDetail* host_;
};

class TfrmCnsSkylightsContent : public TfrmCnsGlazedContent {
    Q_OBJECT
public:
    explicit TfrmCnsSkylightsContent(QWidget* parent = nullptr);
    static TfrmConstructionsContent* Make(QWidget* parent) { return new TfrmCnsSkylightsContent(parent); }

protected:
    TConstructions* ShownList() const override;
};

class TfrmCnsWindowsContent : public TfrmCnsGlazedContent {
    Q_OBJECT
public:
    explicit TfrmCnsWindowsContent(QWidget* parent = nullptr);
    static TfrmConstructionsContent* Make(QWidget* parent) { return new TfrmCnsWindowsContent(parent); }

protected:
    TConstructions* ShownList() const override;
};

}  // namespace zor
