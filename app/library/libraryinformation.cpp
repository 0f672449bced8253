/*
 * Runs the dialog that asks the update service what is new since the recorded date and, on
 * "&Update", installs it while a bar shows progress. The constructor picks the record, loads it
 * and then queries the service, so the text and the state of the button are settled before the
 * dialog appears. An update passes from btnOkClick through b to UpdateLibrary, with busy_ blocking
 * a second start and any cancel until it ends. ShowLibraryUpdater owns the service port and turns
 * a ZorError into a message box.
 */
#include "library/libraryinformation.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QVBoxLayout>

#include "common/look.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "config/projectdefaults.h"
#include "library/libraryupdaterclient.h"
#include "platform/dialogrunner.h"

namespace zor {

namespace {
// The project defaults' folder wins when it is filled in; otherwise the program-wide window
// library folder is used.
std::string windowLibraryFolder() {
    const ProgramContext& p = Program();
    if (p.ConfigProjectDefaults && !p.ConfigProjectDefaults->cfWindowLibDirectory.empty())
        return p.ConfigProjectDefaults->cfWindowLibDirectory;
    return p.WindowLibDirectory;
}

// Waits in a local event loop rather than sleeping, so the bar is still painted while mouse and
// keyboard input is held back.
void pause(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
}  // namespace

TfrmLibraryInformation::TfrmLibraryInformation(QWidget* owner, LibraryUpdater_phpPortType* Service)
    : TfrmZorBaseDlg(owner), service_(Service) {
    setObjectName(QStringLiteral("frmLibraryInformation"));
    SetCaption(QStringLiteral("Library To Be Uploaded"));
    pnlTop = MakePanel(body(), QStringLiteral("pnlTop"), Bevel::None);
    UpdateDetail = new QLabel(pnlTop);
    UpdateDetail->setObjectName(QStringLiteral("UpdateDetail"));
    UpdateDetail->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    UpdateDetail->setWordWrap(true);
    // Plain text keeps Qt from reading markup into whatever the service sends.
    UpdateDetail->setTextFormat(Qt::PlainText);
    DownloadBar = new QProgressBar(pnlTop);
    DownloadBar->setObjectName(QStringLiteral("DownloadBar"));
    DownloadBar->setRange(0, 100);
    DownloadBar->setValue(0);
    auto* top = new QVBoxLayout(pnlTop);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(UpdateDetail, 1);
    top->addWidget(DownloadBar, 0);
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(8, 8, 8, 0);
    layout->addWidget(pnlTop);
    btnOk->setText(QStringLiteral("&Update"));
    setTabOrder(btnOk, btnCancel);
    resize(566, 522);

    record_ = Program().LibraryInformation.get();
    if (!record_) {
        // With no program-wide record the dialog makes its own and keeps it alive through
        // ownRecord_; record_ only points at whichever is used.
        ownRecord_ = TLibraryInformation::make(nullptr, false);
        record_ = ownRecord_.get();
    }
    record_->LoadFromFile();
    std::string details;
    if (service_)
        details = service_->getUpdateDetails(record_->cfUpdatedDate);
    else
        details = "No library update service is set: its address belongs under Endpoint in the section "
                  "[LibraryUpdater] of the program's settings file.";
    // Empty details mean "nothing new" only when a service answered. Without a service the text
    // explains the missing setting, and the button stays disabled.
    if (service_ && details.empty()) {
        UpdateDetail->setText(QStringLiteral("No Files To Be Downloaded"));
        btnOk->setEnabled(false);
    } else {
        UpdateDetail->setText(QString::fromStdString(details));
        btnOk->setEnabled(service_ != nullptr);
    }
}

TfrmLibraryInformation::~TfrmLibraryInformation() = default;

void TfrmLibraryInformation::showProgress(int P) {
    DownloadBar->setValue(P);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool TfrmLibraryInformation::UpdateLibrary() {
    int P = 1;
    try {
        P = zor::UpdateLibrary(*service_, windowLibraryFolder(), *record_, [this](int p) { showProgress(p); })
                .Progress;
    } catch (const ZorError& e) {
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
        return false;
    }
    // Walks the bar from the progress reached to the end: from 97 it shows 97, 98, 99 and 100,
    // four pauses of 25 ms by default.
    while (P <= 100) {
        DownloadBar->setValue(P);
        ++P;
        pause(FinishTickMs);
    }
    return true;
}

void TfrmLibraryInformation::b() {
    if (!service_ || busy_) return;
    busy_ = true;
    btnOk->setEnabled(false);
    btnCancel->setEnabled(false);
    const bool done = UpdateLibrary();
    busy_ = false;
    btnCancel->setEnabled(true);
    // A stopped update changed nothing; the dialog closes as after the update, but cancelled.
    if (!done) SetModalResult(mrCancel);
}

void TfrmLibraryInformation::btnOkClick() { b(); }

void TfrmLibraryInformation::reject() {
    if (busy_) return;
    TfrmZorBaseDlg::reject();
}

int ShowLibraryUpdater(QWidget* owner) {
    try {
        std::unique_ptr<LibraryUpdater_phpPortType> port = GetLibraryUpdaterPort(false, "", nullptr);
        // The dialog keeps only a raw pointer to the service, so port is declared first and is
        // destroyed after it.
        TfrmLibraryInformation dialog(owner, port.get());
        return RunDialog(dialog);
    } catch (const ZorError& e) {
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
        return 0;
    }
}

}  // namespace zor
