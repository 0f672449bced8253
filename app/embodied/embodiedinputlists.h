#pragma once
// The Input page's lists: one grid row per embodied input of a kind, with New and Delete. Roof and
// wall framing share one list, which shows the kind the variation has chosen; windows come only
// from the take-off, so their list has neither New nor Delete.
#include <QPushButton>
#include <array>

#include "embodied/embodiedframes.h"
#include "embodied/embodiedinputframes.h"

namespace zor {

class TfrmEmbodiedInputList : public TfrmEmbodiedList, public EmbodiedInputList {
    Q_OBJECT
public:
    // Kind -1: the shared roof and wall framing list.
    TfrmEmbodiedInputList(QWidget* parent, const char* name, const char* className, int kind,
                          std::initializer_list<Column> columns);

    QWidget* Frame() override { return this; }
    void SetInputs(TEmbodiedInputs* inputs, TDesignVariation* variation) override;
    void LoadRows() override;
    TEmbodiedInput* SelectedInput() const override;
    void SelectLastRow() override;
    void ForgetSelectedInput() override;
    void SetDeleteEnabled(bool enabled) override;

    // Fills the next data row; a null input is an internal error.
    void LoadRow(TEmbodiedInput* input);
    // The kind shown: the list's own, or for the shared framing list the variation's.
    int ListKind() const;
    void grdMasterRowSelected() override;
    void btnNewClick();
    void btnDeleteClick();
    void btnHelpClick() {}

    QPushButton *btnNew, *btnDelete, *btnHelp;

protected:
    // The texts of one row from column 1 on; column 0 is the row number.
    virtual void FillRow(int row, TEmbodiedInput& input) = 0;
    void Cell(int col, int row, const std::string& text);

    TEmbodiedInputs* inputs_ = nullptr;
    TDesignVariation* variation_ = nullptr;

private:
    const char* className_;
    int kind_;
    int loaded_ = 0;
};

// Every list of the page: index by kind; kinds 2 and 4 hold the same list.
std::array<TfrmEmbodiedInputList*, 9> MakeEmbodiedInputLists(QWidget* parent);

}  // namespace zor
