#pragma once
// The one base of the data book's pages: a scrolling frame (TfrmZorBase) that answers the page
// protocol (EditorPage). It keeps what the data book hands over (the host, the project, the
// variation) so a page only fills its controls in load and writes them back in SaveOnExit.
#include "common/zorbase.h"
#include "databook/editorhost.h"
#include "databook/editorpage.h"

namespace zor {

class TfrmEditorPage : public TfrmZorBase, public EditorPage {
    Q_OBJECT
public:
    explicit TfrmEditorPage(QWidget* parent = nullptr) : TfrmZorBase(parent) {}

    QWidget* Frame() override { return this; }
    void setHost(EditorHost* host) override { host_ = host; }
    void setProject(TProject* project) override { Project = project; }
    void setDesignVariation(TDesignVariation* variation) override { Variation = variation; }

    // The shell, or a host that does nothing while the page stands outside a data book.
    EditorHost& Host() const { return host_ ? *host_ : DetachedEditorHost(); }

    TProject* Project = nullptr;
    TDesignVariation* Variation = nullptr;

private:
    EditorHost* host_ = nullptr;
};

}  // namespace zor
