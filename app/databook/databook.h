#pragma once
// The data book: the MDI child in which the open project is edited, one tab per topic, each tab
// holding the main frame of an editor page. The data book owns the frames and drives them only
// through the page protocol (databook/editorpage.h): the project and the current variation go in,
// a tab loads when the user shows it and writes back when the user leaves it, and the frames follow
// resizes and changes of rating mode.
#include <QTabWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "common/mdichildbase.h"
#include "databook/editorhost.h"
#include "databook/editorpage.h"
#include "databook/pagetable.h"

namespace zor {

class TProject;
class TVentilation;

class TfrmDatabook : public TMDIchildBase {
    Q_OBJECT
public:
    using Notify = std::function<void(QObject* sender)>;

    explicit TfrmDatabook(QWidget* owner = nullptr);
    ~TfrmDatabook() override;

    // The shell the pages reach through the data book's host (not owned); null: none.
    void SetHost(EditorHost* shell) { shell_ = shell; }
    EditorHost* ShellHost() const { return shell_; }
    // The host every page of this data book is given: the shell's requests go to the shell, the
    // data book's own (variation, temperature file) to the data book.
    EditorHost& PageHost() const;

    // The project shown (not owned); then the project's current variation.
    void setProject(TProject* project);
    // The variation at that index of the project's list goes to the Constructions, Elements and
    // Zones frames; the caption names it.
    void setDesignVariation(int index);

    // The user is leaving the active tab: its frame writes back, and the Constructions frame may
    // refuse (AllowChange false).
    void pgcDesignChanging(QObject* sender, bool& AllowChange);
    // The active tab loads.
    void pgcDesignChange(QObject* sender);
    void ReloadActivePage();
    // The active tab's frame writes back (before save, check and run); nothing can refuse.
    void SaveOnExit();

    void ChangeOfRatingMode();
    void HotwaterRatingModeChanged(bool changed);
    void ThermostatRatingModeChanged(bool changed);
    void ConstructionsRatingModeChanged(bool changed);

    void EnableModuleChoices(bool flag);
    void UpdateTabVisibility();
    void UpdateLightingTab(QObject* sender);
    void UpdateHotwaterTab(QObject* sender);
    void UpdateWaterTab(QObject* sender);
    void UpdateEmbodiedTab(QObject* sender);
    // Whether the tab sheet of that name ("tbsProject" ... "tbsEmbodied") is the page shown.
    bool IsPageActive(const std::string& sheet) const;

    void ShowTemperatureFile(const std::string& text);
    void RefreshTemperatureFile();
    void NewDesignVariation();
    void rotateVentilationAzimuth(int angle);
    void setVentilationAzimuth(int azimuth);
    void setVentilation(TVentilation* ventilation);

    // Makes the n-th shown tab (from 0) active and loads it; nothing for 0 or when there is no such
    // tab.
    void ActivateVisibleTab(int n);
    // Writes "Feedback/ActivePage.txt" in the program folder for the feedback program (the
    // folder is made when missing); false, after saying which file could not be written, when it
    // fails.
    bool WriteActivePageFile();
    void ResizeProjectPage();
    void FormResize(QObject* sender);
    void FormActivate(QObject* sender);
    void SetMainCallback(Notify notify, QWidget* mainWindow);

    // ---- state ----
    TProject* Project = nullptr;
    bool ModuleChoicesEnabled = false;
    Notify OnActivated;
    QTabWidget* pgcDesign;

    // The main frame of a page; null for a tab without one or a frame that was not made.
    EditorPage* Page(int page) const { return frames_[page]; }
    ProjectPage* ProjectFrame() const { return PageAs<ProjectPage>(dpProject); }
    // A page's own interface beyond the protocol; null when the frame does not offer it.
    template <class Interface>
    Interface* PageAs(int page) const {
        return dynamic_cast<Interface*>(frames_[page]);
    }
    QWidget* TabSheet(int page) const { return sheets_[page]; }
    // The page shown (-1 while none).
    int ActivePage() const;
    // Whether the page's tab is in the tab row, its place there (-1 when it is not) and its caption.
    bool TabShown(int page) const { return shown_[page]; }
    int TabIndex(int page) const;
    QString TabCaption(int page) const { return captions_[page]; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void tabChanged(int index);
    // Changes the active page in code, which loads nothing.
    void setActivePage(int page);
    void showTab(int page, bool shown);
    void loadPage(int page);

    EditorHost* shell_ = nullptr;
    std::unique_ptr<EditorHost> pageHost_;
    std::array<QWidget*, DatabookPageCount> sheets_{};
    std::array<EditorPage*, DatabookPageCount> frames_{};
    // A hidden tab is taken out of the page control and put back in page order when it shows.
    std::array<bool, DatabookPageCount> shown_{};
    std::array<QString, DatabookPageCount> captions_;
    Notify notify_;
    QWidget* mainWindow_ = nullptr;
    // Set while the data book itself changes or hides tabs: those changes load nothing.
    bool changingInCode_ = false;
    // The page active before the page control's last change, to return to when the user's choice
    // is refused.
    int activePageBefore_ = -1;
};

// The thermostat page's frame of the data book that exists; null while there is none.
extern EditorPage*& frmThermostatMain;

}  // namespace zor
