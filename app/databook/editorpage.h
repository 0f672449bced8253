#pragma once
// The protocol between the data book and the main frame of each of its tabs. The data book gives a
// frame the project and the current design variation, tells it to fill its controls when its tab
// is shown, to write its pending edits back when the tab is left (or before save, check and run),
// to fit a new size and to follow a change of rating mode. A frame answers only the calls the data
// book makes to it; the others do nothing. Pages derive from TfrmEditorPage (databook/pagebase.h).
#include <QObject>
#include <functional>
#include <string>

class QWidget;

namespace zor {

class TProject;
class TDesignVariation;
class TVentilation;
class TfrmDatabook;
class EditorHost;

class EditorPage {
public:
    virtual ~EditorPage() = default;
    // The frame itself, which fills its tab sheet.
    virtual QWidget* Frame() = 0;

    // The shell around the page, given once when the data book makes the frame.
    virtual void setHost(EditorHost* host) { (void)host; }

    virtual void setProject(TProject* project) { (void)project; }
    virtual void setDesignVariation(TDesignVariation* variation) { (void)variation; }
    // The frame's own height and width.
    virtual void ResizeContent(int height, int width) {
        (void)height;
        (void)width;
    }
    virtual void load() = 0;
    virtual void SaveOnExit() = 0;
    // Read right after SaveOnExit when the user leaves the tab: the page refuses to be left (its
    // edit failed validation and the page has said why).
    virtual bool Veto() const { return false; }
    // Some frames are told with the data book, others without it (null).
    virtual void ChangeOfRatingMode(TfrmDatabook* databook) { (void)databook; }
};

// What the Project tab's frame offers beyond the protocol (TfrmDatabook::PageAs): the
// temperature-file line, new variations and the four module check boxes that decide which module
// tabs the data book shows.
class ProjectPage {
public:
    virtual ~ProjectPage() = default;
    using ClickHandler = std::function<void(QObject* sender)>;
    virtual void ShowTemperatureFile(const std::string& text) = 0;
    virtual void RefreshTemperatureFile() = 0;
    virtual void NewDesignVariation() = 0;
    virtual void EnableModuleChoices(bool flag) = 0;
    virtual bool LightingChosen() const = 0;
    virtual bool HotwaterChosen() const = 0;
    virtual bool WaterChosen() const = 0;
    virtual bool EmbodiedChosen() const = 0;
    virtual void SetOnLightingClick(ClickHandler handler) = 0;
    virtual void SetOnHotwaterClick(ClickHandler handler) = 0;
    virtual void SetOnWaterClick(ClickHandler handler) = 0;
    virtual void SetOnEmbodiedClick(ClickHandler handler) = 0;
};

// What the Ventilation tab's frame offers beyond the protocol: the building's orientation and
// ventilation reach it through the data book (rotate, mirror and the project page).
class VentilationPage {
public:
    virtual ~VentilationPage() = default;
    virtual void rotateVentilationAzimuth(int angle) = 0;
    virtual void setVentilationAzimuth(int azimuth) = 0;
    virtual void setVentilation(TVentilation* ventilation) = 0;
};

}  // namespace zor
