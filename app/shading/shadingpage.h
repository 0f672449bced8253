#pragma once
// The Shading tab: the shading schemes of the current design variation, one at a time, chosen by
// name in the heading. A scheme is the eaves (projection and offset) and one other fixed device
// with twelve monthly blocking factors; external walls refer to a scheme by its code. New, Copy,
// Rename and Delete work on the list; a scheme an external wall uses cannot be deleted.
//
// Whatever takes the page to another scheme (New, Copy, Rename, the drop-down list or the keyboard
// on the closed list) applies the edits pending on the scheme shown first.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <functional>

#include "common/spinfield.h"
#include "common/zorheading.h"
#include "databook/pagebase.h"
#include "elements/elementspage.h"

namespace zor {

class TShading;
class TShadings;
class TDesignVariation;
class TfrmBlockingFactors;

class TfrmShadingHeading : public TfrmZorHeading {
    Q_OBJECT
public:
    explicit TfrmShadingHeading(QWidget* parent = nullptr);

    // The user chose a name (with the mouse or the keyboard).
    std::function<void(QObject* sender)> OnSchemeChosen;
    // The list is about to open.
    std::function<void()> OnDropDown;

    // The hidden navigator's buttons: first, prior, next, last. It selects a name and tells nobody.
    enum NavButton { nbFirst, nbPrior, nbNext, nbLast };
    void navNameComboClick(NavButton button);

    QFrame* pnlRight;
    QLabel* lblName;
    TDropDownList* cboShadingName;
    QFrame* navNameCombo;
    QToolButton* navButtons[4];
};

class TfrmShadingContent : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmShadingContent(QWidget* parent = nullptr);

    void setProject(TProject* project) { Project = project; }
    void SetOnSchemesChanged(std::function<void(TfrmShadingContent*)> callback) {
        onSchemesChanged_ = std::move(callback);
    }

    void load();
    void LoadDetail(TShading* scheme);
    void SaveDetail(TShading* scheme);
    void btnApplyClick();
    void btnCancelClick() { load(); }
    void btnHelpClick();
    void DataWasChanged();
    void ToggleButtons();
    void UpdateEnabled();
    void ResizeContent(int height, int width);
    void btnNewClick();
    void btnCopyClick();
    void btnRenameClick();
    void btnDeleteClick();
    // What the page shows when the variation has no scheme left: zeros and empty factors, disabled.
    void ShowNoScheme();

    TProject* Project = nullptr;
    EditorHost* Host = nullptr;
    TShading* CurrentScheme = nullptr;
    TShadings* Schemes = nullptr;
    bool Changed = false;

    QGroupBox* gbEaves;
    TSpinField* spnshEavesProjection;
    TSpinField* spnshEavesOffset;
    QGroupBox* gbOther;
    TSpinField* spnshPergolaProjection;
    TSpinField* spnshPergolaOffset;
    QLabel* lblPergolaWidth;
    TSpinField* spnshPergolaWidth;
    QFrame* pnlFactor;
    TfrmBlockingFactors* frmBlockingFactors;
    QFrame* pnlNew;
    QPushButton *btnNew, *btnCopy, *btnDelete, *btnRename;
    QFrame* pnlApply;
    QPushButton *btnApply, *btnCancel, *btnHelp;

private:
    TDesignVariation* variation() const;
    EditorHost& host() const;
    std::vector<std::string> names() const;
    void schemesChanged();

    std::function<void(TfrmShadingContent*)> onSchemesChanged_;
};

class TfrmShadingMain : public TfrmEditorPage {
    Q_OBJECT
public:
    explicit TfrmShadingMain(QWidget* parent = nullptr);

    void setHost(EditorHost* host) override;
    void setProject(TProject* project) override;
    void load() override;
    void SaveOnExit() override { frmShadingContent->btnApplyClick(); }
    void ResizeContent(int height, int width) override;

    // The scheme whose name the heading shows becomes current.
    void SchemeSelected(QObject* sender);
    // The name list follows the scheme list and the current scheme.
    void SchemesChanged(TfrmShadingContent* content);

    QFrame* pnlHeading;
    TfrmShadingHeading* frmShadingHeading;
    TfrmShadingContent* frmShadingContent;
};

EditorPage* MakeShadingPage(QWidget* sheet);

}  // namespace zor
