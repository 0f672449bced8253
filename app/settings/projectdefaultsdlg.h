#pragma once
// The project defaults dialog: the default eaves, the default sizes and options of new windows,
// doors, opaque louvres and walls, the CO2 emission-factor choice and the thirteen working folders
// of the one TConfigProjectDefaults, read when the dialog is shown and written back on OK. The
// first tab also holds controls of the open project and of the program settings (temperature file,
// air-gap threshold, embodied-CO2 library), which the caller fills and applies around the dialog.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <array>

#include "platform/helpcontexts.h"
#include "common/spinfield.h"
#include "common/zorbasedlg.h"

namespace zor {

class TConfigProjectDefaults;

class TfrmConfigProjectDefaults : public TfrmZorBaseDlg {
    Q_OBJECT
public:
    explicit TfrmConfigProjectDefaults(QWidget* owner = nullptr);

    // The help topics of the four tabs, in tab order.
    static constexpr std::array<int, 4> kHelpContexts = {helpcontext::DefaultsProgram, helpcontext::DefaultsShading,
                                                         helpcontext::DefaultsElements, helpcontext::DefaultsFolders};
    // The six window types as the list shows them, in the order of the window-type enumeration.
    static const std::array<const char*, 6>& WindowTypeNames();

    void ShowLowerFolders(bool Show);
    void ShowWindowFolder(bool Show);
    void SetProjectOpen(bool Open);
    bool ProjectOpen() const { return projectOpen_; }

    // Fills the controls from the program's project defaults; runs each time the dialog is shown.
    void FormShow();
    // Picks a folder for the box beside the pressed button.
    void btnBrowseDirectoryClick(QPushButton* Sender);
    // Opens the help topic of the active tab.
    void btnHelpClick();
    // The height the open project's settings take: the bottom panel, the shown panels of the first
    // tab among the temperature-file, scratch, ventilation-model, embodied and air-gap panels, and
    // 40 pixels.
    int ProjectPanelsHeight() const;
    // Sizes the dialog to that height, or to the least the shown tab needs when that is more.
    void FitHeightToProjectPanels();

    QPushButton* btnHelp;
    QTabWidget* pgConfigDefaults;

    QWidget* tbsConfigKelvra;
    QFrame *pnlTempFile, *pnlScratch, *pnlVentModel, *pnlAirGap, *pnlEmbodied, *pnlCO2Emissions;
    QCheckBox* cbxWriteTempFile;
    QRadioButton *rbDeleteScratch, *rbRetainScratch;
    QRadioButton *rbSimpleVentilation, *rbNetworkVentilation;
    TSpinField* spinUpDownResistanceThreshold;
    QComboBox* cbxEmbodied;
    QCheckBox* cbxDisplayECO2Changes;
    QRadioButton *rbCO2EmissionsByStates, *rbNationalCO2Emissions;

    QWidget* tbsConfigShading;
    QGroupBox* grpEaves;
    TSpinField *spnshEavesProjection, *spnshEavesOffset;

    QWidget* tbsConfigElement;
    QGroupBox *grpWindows, *grpDoors, *grpOpaqueLouvres, *grpInternalWall, *grpExternalWall;
    QComboBox* cmbWindowType;
    TSpinField *spnWindowHeadHeight, *spnWindowHeight, *spnWindowWidth;
    QCheckBox *chkWindowWeatherStripped, *chkWindowInsectScreens;
    TSpinField *spnDoorHeight, *spnDoorWidth;
    QCheckBox *chkDoorWeatherStripped, *chkDoorInsectScreens;
    QCheckBox* chkOpaqueInsectScreens;
    TSpinField* spnInternalWallHeight;
    TSpinField* spnExternalWallHeight;
    QCheckBox* chkExternalWallInsectScreens;

    QWidget* tbsConfigDirectory;
    QFrame *pnlConfigDirTop, *pnlConfigDirBottom;
    QLabel *lblWindowDirectory, *lblProjectDirectory, *lblClientDetailsDirectory, *lblSiteDetailsDirectory,
        *lblAssessorDetailsDirectory, *lblTemperatureDirectory, *lblReportDirectory, *lblOutputDirectory,
        *lblLibraryDirectory, *lblDebugDirectory, *lblWeatherDirectory, *lblHelpDirectory, *lblRainfallDirectory;
    QComboBox *cmbWindowDirectory, *cmbProjectDirectory, *cmbClientDetailsDirectory, *cmbSiteDetailsDirectory,
        *cmbAssessorDetailsDirectory, *cmbTemperatureDirectory, *cmbReportDirectory, *cmbOutputDirectory,
        *cmbLibraryDirectory, *cmbDebugDirectory, *cmbWeatherDirectory, *cmbHelpDirectory, *cmbRainfallDirectory;
    QPushButton *btnWindowDirectory, *btnProjectDirectory, *btnClientDetailsDirectory, *btnSiteDetailsDirectory,
        *btnAssessorDetailsDirectory, *btnTemperatureDirectory, *btnReportDirectory, *btnOutputDirectory,
        *btnLibraryDirectory, *btnDebugDirectory, *btnWeatherDirectory, *btnHelpDirectory, *btnRainfallDirectory;

protected:
    void btnOkClick() override;
    void showEvent(QShowEvent* event) override;

private:
    void buildKelvraTab();
    void buildShadingTab();
    void buildElementTab();
    void buildDirectoryTab();
    // Pairs each folder box with the defaults' property it edits.
    struct FolderBinding {
        QComboBox* box;
        std::string TConfigProjectDefaults::*property;
    };
    std::array<FolderBinding, 13> folderBindings() const;

    // Only the shown tab holds the dialog's height; the others give way (and hold it again when
    // shown).
    void letShownTabHoldHeight();
    bool projectOpen_ = false;
};

}  // namespace zor
