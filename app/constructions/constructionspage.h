#pragma once
// The Constructions tab of the data book: a heading with the title and the construction-type combo
// above the content of the chosen type. Seven content slots serve the eight types (Window and Roof
// Window share one); a slot's content is made the first time its type is shown, kept while the page
// lives, bound again to the current variation each time it is shown, and freed with the page.
//
// A type's content derives from TfrmConstructionsContent and registers its maker for its types with
// RegisterConstructionsContent; a type without one shows no content. The page drives a content in
// this order each time it is shown: setProject, setDesignVariation, setNonRatingMode,
// setConstructionType, setConstructionTypeName, setupMisc, load. Leaving the page (or opening the
// type combo) runs the content's pending Apply through its detail host (DetailHost), whose refusal
// (a layer check that failed) keeps the tab for the opaque types. A content that serves two types
// (Window and Roof Window) binds the list of the type shown in setConstructionType, which comes after
// setDesignVariation.
#include <QLabel>
#include <array>
#include <functional>

#include "common/zorheading.h"
#include "constructions/construction.h"
#include "databook/zorcontent.h"

namespace zor {

class TDropDownList;
class TfrmConstructionDetail;

class TfrmConstructionsHeading : public TfrmZorHeading {
    Q_OBJECT
public:
    explicit TfrmConstructionsHeading(QWidget* parent = nullptr);

    // The combo's item index, without its change handler; outside 0 to 7 no item is selected.
    void SetTypeIndex(int Type);
    int GetTypeIndex() const;
    void SetTypeChangeCallback(std::function<void(QObject*)> f) { onTypeChange_ = std::move(f); }
    void SetDropDownCallback(std::function<void()> f) { onDropDown_ = std::move(f); }
    // Title from the combo's text, then the type-change callback.
    void cmbConstructionTypeChange(QObject* Sender);
    void ShowTitle();

    QWidget* pnlRight;
    TDropDownList* cmbConstructionType;

private:
    std::function<void(QObject*)> onTypeChange_;
    std::function<void()> onDropDown_;
};

class TfrmConstructionsContent : public TfrmZorContent {
    Q_OBJECT
public:
    explicit TfrmConstructionsContent(QWidget* parent = nullptr);

    // ---- what the page calls, in the order it calls them when the content is shown
    // setProject and setDesignVariation (EditorPage) keep the project and the variation.
    virtual void setConstructionType(TConstructionType Type) { type_ = Type; }
    virtual void setConstructionTypeName(const std::string& Name) { typeName_ = Name; }
    virtual void setNonRatingMode(bool NonRating) { nonRating_ = NonRating; }
    virtual void setupMisc() = 0;
    // load() (EditorPage) fills the list, the detail and the layers.

    // The Apply/Cancel host whose pending Apply the page runs when it is left; none for a content
    // without one.
    virtual TfrmConstructionDetail* DetailHost() const = 0;
    // The page's pending Apply, whether or not the Apply button is enabled.
    void SaveOnExit() override;
    // The last pending Apply was refused by the layer check.
    bool Veto() const override;

    // The page's SelectConstructionType, which the list's Library button calls back.
    std::function<void(QObject*, TConstructionType)> SelectType;

    TConstructionType ConstructionType() const { return type_; }
    const std::string& TypeName() const { return typeName_; }
    bool NonRating() const { return nonRating_; }

private:
    TConstructionType type_ = ctExternalWall;
    std::string typeName_;
    bool nonRating_ = false;
};

// The content slot of each construction type: Window and Roof Window share slot 1.
int ConstructionContentSlot(int Type);
constexpr int ConstructionContentSlots = 7;

using ConstructionsContentMaker = TfrmConstructionsContent* (*)(QWidget* parent);
// A type's folder registers the maker of its slot's content; nullptr takes it back. True, for a
// namespace-scope initialiser.
bool RegisterConstructionsContent(TConstructionType Type, ConstructionsContentMaker Make);

class TfrmConstructionsMain : public TfrmEditorPage {
    Q_OBJECT
public:
    static constexpr int HeadingHeight = 57;

    explicit TfrmConstructionsMain(QWidget* parent = nullptr);

    void setHost(EditorHost* host) override;
    // Shows the variation's remembered type.
    void load() override;
    // The shown content's pending Apply; the refusal flag for the opaque types.
    void SaveOnExit() override;
    bool Veto() const override { return refused_; }
    void ResizeContent(int height, int width) override;
    void ChangeOfRatingMode(TfrmDatabook* databook) override;

    // Shows the content of the combo's type (Sender: a change by the user, which hides the content
    // shown before).
    void ShowConstructionType(QObject* Sender);
    void HideContent();
    // Switches the page to a type and reloads its content (after the library manager).
    void SelectConstructionType(QObject* Sender, TConstructionType Type);

    // The content of a type's slot; null until first shown or when the type has none.
    TfrmConstructionsContent* Content(int Type) const;
    TfrmConstructionsContent* CurrentContent() const { return current_; }

    QWidget* pnlHeading;
    TfrmConstructionsHeading* frmHeading;

private:
    std::array<TfrmConstructionsContent*, ConstructionContentSlots> contents_{};
    TfrmConstructionsContent* current_ = nullptr;
    bool refused_ = false;
};

EditorPage* MakeConstructionsPage(QWidget* sheet);

}  // namespace zor
