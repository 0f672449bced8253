#pragma once
// The Project tab of the data book: which optional modules the data book shows, the project,
// client, site and assessor details, and the design variations (new, copy, rename, delete, switch)
// with the current one's description and temperature file. The site's state and climate zone
// follow from its postcode through the postcode library; a typed site address finds its postcode.
// Client, site and assessor details load from and save to INI files the user picks.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/binding.h"
#include "common/spinfield.h"
#include "common/zorbase.h"
#include "common/zorheading.h"
#include "config/configuration.h"
#include "config/siteconfig.h"
#include "databook/editorhost.h"
#include "databook/editorpage.h"
#include "databook/pagebase.h"

namespace zor {

class TProject;
class TPostCode;

// The fields of a client or assessor group, each with the member of the details file it shows.
template <class Config>
using DetailFields = std::vector<std::pair<QLineEdit*, std::string Config::*>>;

class TfrmProjectContent : public TfrmZorBase {
    Q_OBJECT
public:
    using ClickHandler = ProjectPage::ClickHandler;

    explicit TfrmProjectContent(QWidget* parent = nullptr);
    ~TfrmProjectContent() override;

    void setProject(TProject* project) { Project = project; }
    // The shell, as the data book hands it to the page.
    EditorHost* Host = nullptr;

    // The page from the project, with IsLoading on; the page is then clean.
    void FillPage();
    void LoadDetail();
    // The page into the project; the page is then clean. False, with nothing written and the page
    // still dirty, when a field holds what the project cannot take (the user has been told).
    bool ApplyPage();
    bool SaveDetail();
    // The design-option list anew: every variation's name, the current one selected.
    void FillDesignList();
    void ShowTemperatureFile(const std::string& name);
    // The temperature-file field after a change of the program's WriteTemperatureFile setting.
    void RefreshTemperatureFile();
    void EnableModuleChoices(bool NonRating);
    // Where the bottom panel stands: the content's height less the heading, or the design height.
    void PlaceBottomPanel(int height);

    // ---- handlers ----
    void btnApplyClick();
    void btnCancelClick();
    void btnHelpClick();
    void DataWasChanged();
    void SiteDataChanged();
    void memoDesignDescriptionChange();
    void btnNewDVClick();
    void btnDeleteDVClick();
    void btnRenameDVClick();
    void cboDesignIDChange();
    void txtdvTemperatureFileChange();
    void txtdvTemperatureFileExit();
    void txtprClientSiteAddressChange();
    void txtprClientSiteAddressExit();
    void btnAutoPostcodeClick();
    void txtprClientPostcodeChange();
    void txtprClientPostcodeExit();
    // State and climate zones from the postcode field, when the postcode changed since last time.
    void DerivePostcode();
    void cboprClientStateChange();
    void cboprClimateZoneChange();
    void cboTerrainChange();
    void spinprGroundReflectanceChange();
    void chkLightingsClick();
    void chkHotwaterClick();
    void chkWaterClick();
    void chkEmbodiedClick();
    void btnClientLoadClick();
    void btnClientSaveClick();
    void btnAssessorLoadClick();
    void btnAssessorSaveClick();
    void btnSiteLoadClick();
    void btnSiteSaveClick();

    // ---- page state ----
    TProject* Project = nullptr;
    bool Dirty = false;
    bool SettingSiteAddress = false;
    bool SettingPostcode = false;
    // What the page keeps of the postcode-library record of the last derivation: its position
    // goes into the project on write-back.
    struct PostcodePosition {
        int PostCode = 0;
        float Latitude = 0, Longitude = 0;
    };
    std::optional<PostcodePosition> CurrentPostcode;
    std::string LastPostcode;
    bool PostcodeChanged = false;
    std::string LastDesignName;
    bool LightingChosen = false, HotwaterChosen = false, WaterChosen = false, EmbodiedChosen = false;
    ClickHandler OnLightingClick, OnHotwaterClick, OnWaterClick, OnEmbodiedClick;
    // The details file of each kind loaded last; none after a save of that kind.
    std::unique_ptr<TClientConfig> ClientConfig;
    std::unique_ptr<TAssessorConfig> AssessorConfig;
    std::unique_ptr<TSiteConfig> SiteConfig;

    // ---- controls ----
    QFrame* pnlTop;
    QFrame* pnlBottom;
    QGroupBox* gbxModules;
    QLabel* lblModules;
    QCheckBox *chkLightings, *chkHotwater, *chkWater, *chkEmbodied;
    QGroupBox* gbxProjectDetails;
    QLineEdit *txtprProjectName, *txtprProjectCode, *txtprDateAssessment, *txtprTimeAssessment;
    QCheckBox* chkAuditor;
    QLabel* lblAuditor;
    QGroupBox* gbxClientDetails;
    QLineEdit *txtprClientName, *txtprClientPhone, *txtprClientFax, *txtprClientEmail, *txtprClientPostalAddress;
    QPushButton *btnClientLoad, *btnClientSave;
    QGroupBox* gbxSiteDetails;
    QLineEdit *txtprClientSiteAddress, *txtprClientPostcode;
    QPushButton* btnAutoPostcode;
    QComboBox *cboprClientState, *cboprClimateZone, *cboTerrain;
    TSpinField* spinprGroundReflectance;
    QLineEdit* txtprCouncil;
    QPushButton *btnSiteLoad, *btnSiteSave;
    QGroupBox* gbxAssessorDetails;
    QLineEdit *txtprAssessorName, *txtprAssessorNumber, *txtprAssessorPhone, *txtprAssessorFax, *txtprAssessorEmail;
    QPushButton *btnAssessorLoad, *btnAssessorSave;
    QGroupBox* gbxDesignOption;
    QComboBox* cboDesignID;
    QPlainTextEdit* memoDesignDescription;
    QPushButton *btnNewDV, *btnDeleteDV, *btnRenameDV;
    QLabel* lblTemperatureFile;
    QLineEdit* txtdvTemperatureFile;
    QPushButton *btnApply, *btnCancel, *btnHelp;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildModules();
    void buildProjectDetails();
    void buildClientDetails();
    void buildSiteDetails();
    void buildAssessorDetails();
    void buildDesignOption();
    void setDirty(bool dirty);
    // The automatic-postcode button and the three Save buttons follow what the page holds.
    void updateDetailButtons();
    // Enables a drop-down list exactly when it offers a choice (two entries or more).
    void enableByChoice(QComboBox* list);
    void setPostcodeText(const QString& text);
    void setSiteAddressText(const QString& text);
    void emptySiteLists();
    void moveFocusTo(QWidget* control);
    void setModuleChosen(QCheckBox* box, bool& chosen, const ClickHandler& handler);
    void showDescription(const std::vector<std::string>& lines);
    std::vector<std::string> descriptionLines() const;
    std::vector<std::string> variationNames() const;
    bool writesTemperatureFile() const;
    // The shell, or one that does nothing while the page stands alone.
    EditorHost& host() const;
    // The fields written back as they stand, in the order the project takes them.
    void bindFields();
    // The chosen postcode of several candidates; false when the user chose none.
    bool choosePostcode(const std::vector<const TPostCode*>& candidates, const TPostCode*& chosen);
    void clearSiteFields();
    DetailFields<TClientConfig> clientFields() const;
    DetailFields<TAssessorConfig> assessorFields() const;

    int bottomTop_ = 710;
    FieldBinding<TProject> fields_;

public:
    const FieldBinding<TProject>& Fields() const { return fields_; }
};

class TfrmProjectMain : public TfrmEditorPage, public ProjectPage {
    Q_OBJECT
public:
    explicit TfrmProjectMain(QWidget* parent = nullptr);

    void setHost(EditorHost* host) override;
    void setProject(TProject* project) override;
    void ResizeContent(int height, int width) override;
    void load() override;
    void SaveOnExit() override;

    void ShowTemperatureFile(const std::string& text) override;
    void RefreshTemperatureFile() override;
    void NewDesignVariation() override;
    void EnableModuleChoices(bool flag) override;
    bool LightingChosen() const override;
    bool HotwaterChosen() const override;
    bool WaterChosen() const override;
    bool EmbodiedChosen() const override;
    void SetOnLightingClick(ClickHandler handler) override;
    void SetOnHotwaterClick(ClickHandler handler) override;
    void SetOnWaterClick(ClickHandler handler) override;
    void SetOnEmbodiedClick(ClickHandler handler) override;

    QFrame* pnlHeading;
    TfrmProjectHeading* frmProjectHeading;
    TfrmProjectContent* frmProjectContent;
};

// The Project tab's frame on its tab sheet.
EditorPage* MakeProjectPage(QWidget* sheet);

}  // namespace zor
