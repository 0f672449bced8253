/*
 * Builds a tree from the material library when the dialog is constructed, and turns the node the
 * user leaves selected into a material number. Material nodes carry the address of their library
 * object, group and subgroup nodes carry none, and this difference decides what a double click or
 * OK does. The library must therefore stay in place while the dialog is open. SelectMaterial runs
 * the steps in their order: construct, preselect the current number, show the dialog, read the
 * choice.
 */
#include "constructions/materialselector.h"

#include <QApplication>
#include <QStyle>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "common/look.h"
#include "constructions/material.h"
#include "platform/dialogrunner.h"
#include "platform/helprouter.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

constexpr int kMaterialSelectorHelp = 3810;
// Item data role for the material's address. It lies above Qt::UserRole, so it cannot clash with
// the roles Qt uses for text and icon.
constexpr int kMaterialRole = Qt::UserRole + 1;

// Counts the ancestors: 0 for a top-level node, 2 for a material inside a subgroup. The scale is
// the same as that of MaterialLevel, so ChosenNumber can compare the two.
int depthOf(const QTreeWidgetItem* node) {
    int depth = 0;
    for (const QTreeWidgetItem* p = node->parent(); p; p = p->parent()) ++depth;
    return depth;
}

// Pre-order: the order of the fully expanded tree from top to bottom.
QTreeWidgetItem* findNumber(QTreeWidgetItem* node, int number) {
    // A group node has no material, so the test fails and the search goes on into its children.
    // When two nodes carry the same number, the upper one wins.
    if (const TMaterial* m = TfrmMaterialSelector::MaterialOf(node); m && m->mtIndex == number) return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (QTreeWidgetItem* found = findNumber(node->child(i), number)) return found;
    return nullptr;
}

}  // namespace

// The result is also the depth at which FormCreate hangs the material's node; changing one without
// the other makes ChosenNumber ignore the selection.
int MaterialLevel(const TMaterial& Material) {
    const bool group = !Material.mtLevel_0_Name.empty(), subgroup = !Material.mtLevel_1_Name.empty();
    if (!group) return subgroup ? -1 : 0;
    return subgroup ? 2 : 1;
}

TfrmMaterialSelector::TfrmMaterialSelector(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmMaterialSelector"));
    setWindowTitle(QStringLiteral("Material Selector"));
    setFont(ProgramFont(11));
    setFixedSize(638, 467);

    TV = new QTreeWidget(this);
    TV->setObjectName(QStringLiteral("TV"));
    TV->setHeaderHidden(true);
    TV->setColumnCount(1);
    TV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TV->setIndentation(19);
    TV->setExpandsOnDoubleClick(false);  // the double click's own handler toggles groups
    // The selection keeps its highlight when the tree loses the focus.
    QPalette p = TV->palette();
    // Views normally paint the selection in the inactive colours once the focus is elsewhere, so
    // these are set equal to the active ones.
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    TV->setPalette(p);
    const int column = 113;
    TV->setGeometry(9, 9, width() - 9 - column, height() - 18);

    auto button = [this, column](const char* name, const QString& caption, int row) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        // Centres a 75 pixel button in the right-hand column: x = 638 - 113 + (113 - 75) / 2 =
        // 544. Rows 0, 1 and 2 start at y = 9, 41 and 73.
        b->setGeometry(width() - column + (column - 75) / 2, 9 + row * 32, 75, 25);
        // Push buttons in a dialog are auto-default unless told otherwise, and a focused one would
        // then take the Enter key. With this off, Enter goes to Ok, the default button.
        b->setAutoDefault(false);
        return b;
    };
    OKBtn = button("OKBtn", QStringLiteral("Ok"), 0);
    CancelBtn = button("CancelBtn", QStringLiteral("Cancel"), 1);
    btnHelp = button("btnHelp", QStringLiteral("Help"), 2);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this,
            [] { Help().Help({HelpCommand::Context, kMaterialSelectorHelp, {}}); });
    connect(TV, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node, int) { TVDblClick(node); });
    // The folder icon depends on the expanded state, so both signals refresh it, also when
    // SelectNumber expands the ancestors in code.
    connect(TV, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) { updateImage(node); });
    connect(TV, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* node) { updateImage(node); });
    setTabOrder(TV, OKBtn);
    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(CancelBtn, btnHelp);

    FormCreate();
    CentreOnScreen(this);
}

// A node without the role yields an invalid QVariant, which converts to 0 and so to nullptr.
const TMaterial* TfrmMaterialSelector::MaterialOf(const QTreeWidgetItem* node) {
    if (!node) return nullptr;
    return reinterpret_cast<const TMaterial*>(node->data(0, kMaterialRole).value<quintptr>());
}

// Without a library the tree stays empty, and ChosenNumber then gives back the current number.
void TfrmMaterialSelector::FormCreate() {
    TV->clear();
    const TMaterials* library = MaterialLibrary();
    if (!library) return;
    std::map<std::string, QTreeWidgetItem*> groups;
    std::map<std::pair<std::string, std::string>, QTreeWidgetItem*> subgroups;
    auto leaf = [](const TMaterial& m) {
        auto* node = new QTreeWidgetItem(QStringList{QString::fromStdString(m.boName)});
        node->setData(0, kMaterialRole, QVariant::fromValue(reinterpret_cast<quintptr>(&m)));
        return node;
    };
    // Library order throughout: a group or subgroup node stands where its first material does, and
    // its materials follow in library order.
    for (int i = 0; i < library->GetCount(); ++i) {
        const TMaterial& m = *library->GetMaterial(i);
        if (m.mtLevel_0_Name == kHiddenMaterialGroup) continue;
        const int level = MaterialLevel(m);
        if (level < 0) continue;
        if (level == 0) {
            TV->addTopLevelItem(leaf(m));
            continue;
        }
        // The reference points into the map: a new name gets a null entry, and assigning the node
        // through the reference stores it for the later materials of that group.
        QTreeWidgetItem*& group = groups[m.mtLevel_0_Name];
        if (!group) {
            group = new QTreeWidgetItem(QStringList{QString::fromStdString(m.mtLevel_0_Name)});
            TV->addTopLevelItem(group);
        }
        if (level == 1) {
            group->addChild(leaf(m));
            continue;
        }
        // The key holds both names, so equal subgroup names under two groups give two separate
        // nodes.
        QTreeWidgetItem*& subgroup = subgroups[{m.mtLevel_0_Name, m.mtLevel_1_Name}];
        if (!subgroup) {
            subgroup = new QTreeWidgetItem(QStringList{QString::fromStdString(m.mtLevel_1_Name)});
            group->addChild(subgroup);
        }
        subgroup->addChild(leaf(m));
    }
    // Icons are set once the tree is complete, because updateImage goes by the number of children
    // and a group node has none when it is created.
    std::function<void(QTreeWidgetItem*)> images = [&](QTreeWidgetItem* node) {
        updateImage(node);
        for (int i = 0; i < node->childCount(); ++i) images(node->child(i));
    };
    for (int i = 0; i < TV->topLevelItemCount(); ++i) images(TV->topLevelItem(i));
}

void TfrmMaterialSelector::updateImage(QTreeWidgetItem* node) {
    const QStyle* style = QApplication::style();
    QStyle::StandardPixmap image = QStyle::SP_FileIcon;
    if (node->childCount() > 0) image = node->isExpanded() ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon;
    node->setIcon(0, style->standardIcon(image));
}

bool TfrmMaterialSelector::SelectNumber(int Number) {
    for (int i = 0; i < TV->topLevelItemCount(); ++i) {
        if (QTreeWidgetItem* found = findNumber(TV->topLevelItem(i), Number)) {
            // Opens the ancestors from the inside out so that the found node is visible.
            for (QTreeWidgetItem* p = found->parent(); p; p = p->parent()) p->setExpanded(true);
            TV->setCurrentItem(found);
            TV->scrollToItem(found);
            return true;
        }
    }
    // Both the current item and the selection are dropped, so that OK without a new pick keeps the
    // caller's number.
    TV->setCurrentItem(nullptr);
    TV->clearSelection();
    return false;
}

int TfrmMaterialSelector::ChosenNumber(int Current) const {
    const QTreeWidgetItem* node = TV->currentItem();
    // In Qt the current item and the selected one can differ, for instance after Ctrl and a click
    // deselects the current node; such a node does not count as a choice.
    if (!node || !node->isSelected()) return Current;
    const TMaterial* m = MaterialOf(node);
    if (m && depthOf(node) == MaterialLevel(*m)) return m->mtIndex;
    return Current;
}

void TfrmMaterialSelector::TVDblClick(QTreeWidgetItem* node) {
    if (!node) return;
    if (MaterialOf(node)) {
        // accept() ends the dialog and ChosenNumber reads the current item afterwards, so the
        // clicked node has to be made current first.
        TV->setCurrentItem(node);
        accept();
    } else {
        node->setExpanded(!node->isExpanded());
    }
}

bool SelectMaterial(int Current, int& Chosen) {
    // Set before the dialog runs, so that a cancelled choice leaves Chosen equal to Current.
    Chosen = Current;
    TfrmMaterialSelector dialog;
    dialog.SelectNumber(Current);
    const bool ok = RunDialog(dialog) == QDialog::Accepted;
    if (ok) Chosen = dialog.ChosenNumber(Current);
    return ok;
}

}  // namespace zor
