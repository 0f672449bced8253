#pragma once
// The dialogs that ask the name of a new or copied object and refuse empty names and names already
// in use (letter case aside).
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <string>
#include <vector>

#include "common/zorbasedlg.h"

namespace zor {

class TfrmNewName : public TfrmZorBaseDlg {
    Q_OBJECT
public:
    explicit TfrmNewName(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QLabel* Label1;
    QLineEdit* txtNewName;
    QLabel* Label2;
    QListWidget* lbCurrentItems;

protected:
    void btnOkClick() override;
    void btnCancelClick() override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    QGridLayout* groupLayout;
};

// Names of design variations: at most 23 characters can be typed, none of " * / : < > ? \ |.
class TfrmNewNameDV : public TfrmNewName {
    Q_OBJECT
public:
    explicit TfrmNewNameDV(QWidget* parent = nullptr);

    QLabel* lblCopyOf;
    QComboBox* cboCopyOfNames;
    QFrame* Panel1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// True when a key typed into the variation name (already holding `length` characters) is refused.
bool RefusedInVariationName(int length, const QString& typed);

// Asks a new name, the existing ones listed; Name is emptied when the user cancels.
void AskNewName(std::string& Name, const std::string& What, const std::vector<std::string>& Existing);

// As AskNewName, with a drop-down list of the existing names to copy from ("(none)" first) shown
// when ShowCopyOf is set: CopyIndex -1 selects "(none)", k the k-th existing name from 0. On OK
// CopyIndex becomes the list's index (0 "(none)", k the k-th name from 1); on Cancel -1.
void AskNewNameDV(std::string& Name, int& CopyIndex, const std::string& What, bool ShowCopyOf,
                  const std::vector<std::string>& Existing);

}  // namespace zor
