#pragma once
// The dialog "Library To Be Uploaded": what the library-update service has waiting since the last
// update, and "&Update", which installs it.
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <memory>
#include <string>

#include "common/zorbasedlg.h"
#include "library/libraryupdate.h"

namespace zor {

class TLibraryInformation;

class TfrmLibraryInformation : public TfrmZorBaseDlg {
    Q_OBJECT
public:
    // Reads the library-update record and asks Service (not owned; nullptr: no update service is
    // set) for the details. A failing call throws LibraryServiceError: the dialog is not shown.
    TfrmLibraryInformation(QWidget* owner, LibraryUpdater_phpPortType* Service);
    ~TfrmLibraryInformation() override;

    static bool SameLibraryFile(const std::string& NewName, const std::string& OldName) {
        return zor::SameLibraryFile(NewName, OldName);
    }

    // The "&Update" handler.
    void b();
    // Runs the update; the progress bar then fills up to 100. False when the update stopped (the
    // reason has been shown).
    bool UpdateLibrary();

    QFrame* pnlTop;
    QLabel* UpdateDetail;
    QProgressBar* DownloadBar;
    int FinishTickMs = 25;  // the pause between the last steps of the progress bar

    // Escape and the close button cancel, except while an update runs.
    void reject() override;

protected:
    void btnOkClick() override;

private:
    void showProgress(int P);

    LibraryUpdater_phpPortType* service_;
    TLibraryInformation* record_;
    std::unique_ptr<TLibraryInformation> ownRecord_;
    bool busy_ = false;
};

// The "Library Updater..." command: the service of the program INI, the dialog shown modally. A
// failing service call is reported and no dialog is shown. Returns the dialog's result (0 when it
// was not shown).
int ShowLibraryUpdater(QWidget* owner);

}  // namespace zor
