#pragma once
// The material selector: the material library as a tree of groups, subgroups and materials, in
// which the assessor picks the material of a construction layer.
//
// The layer grids call SelectMaterial with the layer's material number and write back the number
// it gives when it returns true; nothing else of the dialog is needed from outside.
#include <QDialog>
#include <QPushButton>
#include <QTreeWidget>

namespace zor {

class TMaterial;

// The group that the tree leaves out with all its materials (the calculation's own materials).
inline constexpr const char* kHiddenMaterialGroup = "Special";

// 0 without group names, 1 with a group name only, 2 with both; -1 with a subgroup but no group
// (such a material is never offered).
int MaterialLevel(const TMaterial& Material);

class TfrmMaterialSelector : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMaterialSelector(QWidget* owner = nullptr);

    QTreeWidget* TV;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* btnHelp;

    // The material a node carries; nullptr for a group or subgroup node.
    static const TMaterial* MaterialOf(const QTreeWidgetItem* node);
    // Selects the first node, top to bottom in the expanded tree, that carries the material with
    // that number; false (nothing selected) when none does.
    bool SelectNumber(int Number);
    // The number the dialog's OK stands for: the selected material's, or Current when the
    // selection is a group, a subgroup or nothing.
    int ChosenNumber(int Current) const;

private:
    void FormCreate();
    void TVDblClick(QTreeWidgetItem* node);
    void updateImage(QTreeWidgetItem* node);
};

// The whole choice: the dialog opened on the current material; true for OK with Chosen the
// picked material (or the current one when OK was pressed on a group), false for Cancel with
// Chosen the current one.
bool SelectMaterial(int Current, int& Chosen);

}  // namespace zor
